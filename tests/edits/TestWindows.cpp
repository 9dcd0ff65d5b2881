#include "tests/edits/TestWindows.h"

#include <cstring>

namespace vq::test {

CTestParent::CTestParent() {
    CreateEx(0, nullptr, L"test parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr,
             nullptr);
}

CTestParent::~CTestParent() {
    DestroyWindow();
}

HWND CTestParent::AddChild(const wchar_t* className, UINT id, DWORD style, const wchar_t* text, int x, int y,
                           int width, int height) {
    return ::CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr),
                             nullptr);
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Type(HWND window, const std::wstring& text) {
    for (wchar_t c : text) {
        ::SendMessageW(window, WM_CHAR, c, 1);
    }
}

void SetClipboardText(HWND owner, const wchar_t* text) {
    if (!::OpenClipboard(owner)) {
        return;
    }
    ::EmptyClipboard();
    if (text) {
        const size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
        if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(::GlobalLock(memory), text, bytes);
            ::GlobalUnlock(memory);
            if (!::SetClipboardData(CF_UNICODETEXT, memory)) {
                ::GlobalFree(memory);
            }
        }
    }
    ::CloseClipboard();
}

void Select(HWND edit, int start, int end) {
    ::SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), end);
}

std::pair<int, int> Selection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

} // namespace vq::test
