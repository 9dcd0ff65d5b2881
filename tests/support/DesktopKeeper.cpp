// Keeps a test session's Wine desktop open between test processes. Wine closes a desktop shortly after
// its last user leaves and starts it again for the next one, which costs every test about a second.
// The scripts start this once per session, and end it with the session.
//   vq_desktop_keeper.exe [READY_FILE]
// READY_FILE is made once the desktop is up. The scripts start the tests only then: the desktop's
// process is started by the first program that needs it, and one started by a test would inherit the
// test's output and hold it open for as long as the desktop lives, so that CTest waits on it for ever.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    // A message-only window: it holds the desktop without showing anything or taking the focus.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    // Asking for the desktop's window waits until its process has made it.
    if (!GetDesktopWindow())
        return 1;
    if (commandLine && *commandLine) {
        const HANDLE ready = CreateFileW(commandLine, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (ready == INVALID_HANDLE_VALUE)
            return 1;
        CloseHandle(ready);
    }
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
