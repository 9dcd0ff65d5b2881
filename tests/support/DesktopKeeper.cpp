// Keeps a test session's Wine desktop open between test processes. Wine closes a desktop shortly after
// its last user leaves and starts it again for the next one, which costs every test about a second.
// The scripts start this once per session, and end it with the session.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // A message-only window: it holds the desktop without showing anything or taking the focus.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window)
        return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
