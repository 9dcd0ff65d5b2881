/*
 * Works on the window, device context or strings passed in and keeps nothing between calls, so a
 * label's own text is the only record of whether it carries the marker.
 */
#include "device/config/ConfigCtrlSupport.h"

#include "platform/classlib/Dc.h"

#include <cwchar>
#include <string>
#include <string_view>

void ApplyModifiedMarker(HWND label, bool modified) {
    if (!label || !::IsWindow(label)) {
        return;
    }
    const int length = ::GetWindowTextLengthW(label);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The reported length can exceed the real one, so the text is cut to the count actually
    // copied. The extra character leaves room for the terminator.
    text.resize(static_cast<size_t>(::GetWindowTextW(label, text.data(), length + 1)));
    const std::wstring marker(kModifiedMarker);
    const bool marked =
        text.size() >= marker.size() && text.compare(text.size() - marker.size(), marker.size(), marker) == 0;
    if (modified && !marked) {
        ::SetWindowTextW(label, (text + marker).c_str());
    } else if (!modified && marked) {
        text.resize(text.size() - marker.size());
        ::SetWindowTextW(label, text.c_str());
    }
}

void PaintLockedLook(CDC& dc, const RECT& box, HFONT font, const CString& text) {
    // Font, colours and background mode go back to the caller's settings at RestoreDC.
    const int saved = dc.SaveDC();
    RECT rect = box;
    // Three fills, each one pixel smaller, leave a shadow line and a window-coloured line around
    // the grey face.
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNSHADOW));
    ::InflateRect(&rect, -1, -1);
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    ::InflateRect(&rect, -1, -1);
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    if (font) {
        dc.SelectObject(font);
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    const CString shown = CString(L"  ") + text;
    dc.DrawText(shown, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    dc.RestoreDC(saved);
}

HFONT ParentFont(HWND control) {
    const HWND parent = control ? ::GetParent(control) : nullptr;
    return parent ? reinterpret_cast<HFONT>(::SendMessageW(parent, WM_GETFONT, 0, 0)) : nullptr;
}

CString InsertLabel(const CString& message, const CString& typed, const CString& label) {
    const std::wstring& text = message.str();
    const std::wstring& user = typed.str();
    constexpr std::wstring_view placeholder = L"%s";
    size_t searchFrom = 0;
    while (searchFrom < text.size()) {
        const size_t at = text.find(placeholder, searchFrom);
        if (at == std::wstring::npos) {
            break;
        }
        // A "%s" inside a copy of the typed text belongs to the user, not to the message.
        size_t typedAt = user.empty() ? std::wstring::npos : text.find(user, searchFrom);
        // Skips copies of the typed text that end before the placeholder begins.
        while (typedAt != std::wstring::npos && typedAt + user.size() <= at) {
            typedAt = text.find(user, typedAt + 1);
        }
        // With "5%s" typed and the message "5%s is wrong for %s", the first placeholder at 1 lies
        // in the copy from 0 to 3. The search resumes at 3 and the label replaces the second.
        if (typedAt != std::wstring::npos && typedAt <= at &&
            at + placeholder.size() <= typedAt + user.size()) {
            searchFrom = typedAt + user.size();
            continue;
        }
        return CString(text.substr(0, at) + label.str() + text.substr(at + placeholder.size()));
    }
    return message;
}
