// The watchdog on a test that never ends: it names the test and the window that the test waits on,
// and ends the process before CTest's limit.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vq::test {
namespace {

TEST(WatchdogTest, ATestThatWaitsForEverIsNamedWithItsWindowsAndEnded) {
    if (!std::getenv("VQ_TEST_LIMIT_SECONDS")) {
        GTEST_SKIP() << "without a limit this test would wait for ever";
    }
    const HWND window =
        ::CreateWindowExW(0, L"STATIC", L"An answer that never comes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                          200, 100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&msg);
    }
    ADD_FAILURE() << "the loop ended without the watchdog";
}

} // namespace
} // namespace vq::test
