// Real windows for the edit and label tests: a parent of the class library, so that notifications are
// reflected to their controls, with child windows made by Windows' own classes.
#pragma once

#include "platform/classlib/Wnd.h"

#include <windows.h>

#include <string>

namespace vq::test {

class CTestParent : public CWnd {
public:
    CTestParent();
    ~CTestParent() override;

    // A child of a Windows class with the dialog identifier id.
    HWND AddChild(const wchar_t* className, UINT id, DWORD style, const wchar_t* text = L"", int x = 10,
                  int y = 10, int width = 120, int height = 24);
};

[[nodiscard]] std::wstring WindowText(HWND window);
// Types each character as WM_CHAR, the way the keyboard delivers it.
void Type(HWND window, const std::wstring& text);
// Puts Unicode text on the clipboard; an empty clipboard when text is null.
void SetClipboardText(HWND owner, const wchar_t* text);
void Select(HWND edit, int start, int end);
[[nodiscard]] std::pair<int, int> Selection(HWND edit);

} // namespace vq::test
