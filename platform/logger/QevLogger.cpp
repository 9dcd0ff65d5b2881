// QEVLogger2.dll: one log for the whole process, written to the debugger and to stderr unless a test
// has installed a sink.

#include "platform/logger/QevLog.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

CRITICAL_SECTION g_lock;
QevLogSink g_sink = nullptr;
void* g_sinkContext = nullptr;

constexpr const wchar_t* OrEmpty(const wchar_t* text) {
    return text ? text : L"";
}

// stderr gets UTF-8 through the handle itself, so the line does not depend on the caller's CRT.
void WriteToStderr(const wchar_t* line, int length) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE)
        return;
    char buffer[2048];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, line, length, buffer, sizeof buffer, nullptr, nullptr);
    if (bytes > 0) {
        DWORD written = 0;
        WriteFile(err, buffer, static_cast<DWORD>(bytes), &written, nullptr);
    }
}

void WriteDefault(long level, const wchar_t* message, const wchar_t* file, const wchar_t* function,
                  long line) {
    wchar_t text[1024];
    int length = _snwprintf(text, ARRAYSIZE(text) - 1, L"%ld %ls %ls(%ld): %ls\n", level, OrEmpty(file),
                            OrEmpty(function), line, OrEmpty(message));
    if (length < 0) { // truncated: keep what fits and still end the line
        length = ARRAYSIZE(text) - 1;
        text[length - 1] = L'\n';
    }
    text[length] = L'\0';
    OutputDebugStringW(text);
    WriteToStderr(text, length);
}

} // namespace

extern "C" void __stdcall QevLog(long level, const wchar_t* message, const wchar_t* file,
                                 const wchar_t* function, long line) {
    EnterCriticalSection(&g_lock);
    if (g_sink)
        g_sink(level, OrEmpty(message), OrEmpty(file), OrEmpty(function), line, g_sinkContext);
    else
        WriteDefault(level, message, file, function, line);
    LeaveCriticalSection(&g_lock);
}

extern "C" void __stdcall QevSetLogSink(QevLogSink sink, void* context) {
    EnterCriticalSection(&g_lock);
    g_sink = sink;
    g_sinkContext = sink ? context : nullptr;
    LeaveCriticalSection(&g_lock);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(instance);
        InitializeCriticalSection(&g_lock);
        break;
    case DLL_PROCESS_DETACH:
        DeleteCriticalSection(&g_lock);
        break;
    default:
        break;
    }
    return TRUE;
}
