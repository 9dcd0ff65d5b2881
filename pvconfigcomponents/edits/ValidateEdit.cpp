#include "pvconfigcomponents/edits/ValidateEdit.h"

#include "platform/classlib/Clipboard.h"

#include <string>

namespace {

constexpr UINT kSelectAll = 1; // Ctrl+A

} // namespace

bool CValidateEdit::IsKeyHeld(int virtualKey) const {
    return (::GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

void CValidateEdit::BeepRefusal() const {
    ::MessageBeep(0);
}

void CValidateEdit::OnChar(UINT c, UINT repeatCount, UINT flags) {
    const bool control = IsKeyHeld(VK_CONTROL);
    const bool alt = IsKeyHeld(VK_MENU);
    if (control) {
        if (c == kSelectAll) {
            SendMessage(EM_SETSEL, 0, -1);
            SendMessage(EM_SCROLLCARET);
            return;
        }
        Default();
        return;
    }
    if (alt) {
        Default();
        return;
    }
    if (FAILED(ValidateChar(c))) {
        return;
    }
    OnValidChar(c, repeatCount, flags);
}

void CValidateEdit::OnSetFocus(CWnd* oldFocus) {
    CEdit::OnSetFocus(oldFocus);
    if (GetStyle() & ES_READONLY) {
        const int length = GetWindowTextLength();
        SendMessage(EM_SETSEL, length, length);
        SendMessage(EM_SCROLLCARET);
    }
}

BOOL CValidateEdit::OnReflectCommand(UINT code) {
    if (code == EN_UPDATE) {
        CString text;
        GetWindowText(text);
        if (text != m_lastText) {
            // Remembered first, so that a handler that sets the text itself is not called again for it.
            m_lastText = text;
            OnTextChanged();
        }
    }
    return CEdit::OnReflectCommand(code);
}

BOOL CValidateEdit::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_PASTE && IsWindowEnabled() && !(GetStyle() & ES_READONLY)) {
        OnPaste();
        if (result) {
            *result = 0;
        }
        return TRUE;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}

void CValidateEdit::OnPaste() {
    // A window that holds the clipboard open already lets us read it where it is.
    const bool openedHere = ::GetOpenClipboardWindow() == nullptr;
    if (openedHere && !::OpenClipboard(m_hWnd)) {
        Default();
        return;
    }
    CString pasted;
    const bool hasText = ::IsClipboardFormatAvailable(CF_UNICODETEXT) && GetClipboardUnicodeText(pasted);
    if (openedHere) {
        ::CloseClipboard();
    }
    if (!hasText) {
        Default();
        return;
    }

    CString current;
    GetWindowText(current);
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring& text = current.str();
    const size_t first = std::min<size_t>(start, text.size());
    const size_t last = std::min<size_t>(std::max(start, end), text.size());
    const CString newText(text.substr(0, first) + pasted.str() + text.substr(last));

    CString insert(pasted);
    if (FAILED(ValidateInsertText(newText, insert))) {
        BeepRefusal();
        return;
    }
    SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(insert.GetString()));
}
