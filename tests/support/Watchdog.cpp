/*
 * Ends a test process that outlives its limit, after printing where it stands. A listener on the
 * test thread records the running test in g_running, and a separate thread sleeps through the
 * limit, reads that record under its lock, lists the windows and terminates the process. The limit
 * counts from the arming and covers the whole run, not a single test.
 */
#include "tests/support/Watchdog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace vq::test {
namespace {

// What the watchdog reports: the test that runs and since when.
struct CRunningTest {
    // Guards the fields below, which the test thread writes and the watchdog thread reads.
    std::mutex lock;
    std::string name;
    ULONGLONG startedMs = 0;
    int finished = 0;
};

CRunningTest g_running;

class CRunningTestListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        const std::lock_guard<std::mutex> guard(g_running.lock);
        g_running.name = std::string(test.test_suite_name()) + "." + test.name();
        g_running.startedMs = ::GetTickCount64();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        const std::lock_guard<std::mutex> guard(g_running.lock);
        // An empty name tells the watchdog that no test is running.
        g_running.name.clear();
        ++g_running.finished;
    }
};

std::string Narrow(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size includes the terminating null: "abc" gives 4 and a string of 3, empty text gives 1,
    // and a failure 0.
    if (size <= 1) {
        return {};
    }
    std::string narrow(static_cast<size_t>(size - 1), '\0');
    (void)::WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(window, &process);
    // The enumeration covers other processes' windows too; TRUE passes over them and goes on.
    if (process != ::GetCurrentProcessId()) {
        return TRUE;
    }
    wchar_t className[64] = {};
    wchar_t title[256] = {};
    ::GetClassNameW(window, className, 64);
    ::GetWindowTextW(window, title, 256);
    std::fprintf(stderr, "  window %p thread %lu class \"%s\" title \"%s\"%s%s\n", static_cast<void*>(window),
                 static_cast<unsigned long>(thread), Narrow(className).c_str(), Narrow(title).c_str(),
                 ::IsWindowVisible(window) ? " visible" : "", ::IsWindowEnabled(window) ? "" : " disabled");
    return TRUE;
}

DWORD WINAPI WatchdogMain(LPVOID parameter) {
    // The limit itself travels in the pointer's value, so there is nothing to free.
    const auto limitMs = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(parameter));
    ::Sleep(limitMs);
    {
        const std::lock_guard<std::mutex> guard(g_running.lock);
        std::fprintf(stderr, "\nwatchdog: still running after %lu s, %d tests finished\n",
                     static_cast<unsigned long>(limitMs / 1000), g_running.finished);
        if (g_running.name.empty()) {
            std::fprintf(stderr, "watchdog: no test is running (between tests, or ending)\n");
        } else {
            std::fprintf(stderr, "watchdog: waiting in %s, for %llu s\n", g_running.name.c_str(),
                         static_cast<unsigned long long>((::GetTickCount64() - g_running.startedMs) / 1000));
        }
    }
    std::fprintf(stderr, "watchdog: the process's top-level windows:\n");
    ::EnumWindows(&PrintWindow, 0);
    // TerminateProcess does not flush the C streams, so this comes first. It also needs no help
    // from the test thread, which may be stuck.
    std::fflush(stderr);
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), 3);
    return 0;
}

} // namespace

void ArmWatchdog() {
    // The listener list takes ownership. Tests are followed even when no limit is set.
    testing::UnitTest::GetInstance()->listeners().Append(new CRunningTestListener);
    const char* limit = std::getenv("VQ_TEST_LIMIT_SECONDS");
    const unsigned long seconds = limit ? std::strtoul(limit, nullptr, 10) : 0;
    // strtoul also gives 0 for text that is not a number, which leaves the watchdog off.
    if (seconds == 0) {
        return;
    }
    const auto limitMs = static_cast<UINT_PTR>(seconds) * 1000;
    const HANDLE thread =
        ::CreateThread(nullptr, 0, &WatchdogMain, reinterpret_cast<LPVOID>(limitMs), 0, nullptr);
    // Closing the handle does not stop the thread.
    if (thread) {
        ::CloseHandle(thread);
    }
}

} // namespace vq::test
