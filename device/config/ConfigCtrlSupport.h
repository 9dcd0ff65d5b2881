// What the configuration controls share apart from their state: the modified marker on a label,
// the locked look, and the label put into a validation message.
#pragma once

#include "platform/classlib/String.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"

#include <windows.h>

class CDC;
class CWnd;

// In controller modes 4 and 8 no control may be edited.
[[nodiscard]] constexpr bool IsDisablingTarvelMode(long mode) {
    return mode == 4 || mode == 8;
}

// Set while a control holds an unsaved edit: space and asterisk after the label text.
inline constexpr wchar_t kModifiedMarker[] = L" *";

// Adds the marker to the window's text or removes it; a text that already says so is left alone.
void ApplyModifiedMarker(HWND label, bool modified);

// A grey framed box with two spaces and the text in grey, in the font given (none: the DC's).
void PaintLockedLook(CDC& dc, const RECT& box, HFONT font, const CString& text);
// The font that the locked look uses: that of the control's parent window.
[[nodiscard]] HFONT ParentFont(HWND control);

// The message with the label in place of its first "%s" that the typed text did not bring in.
// Nothing else is read as a format, so a label or a typed text with "%" in it stays as it is.
[[nodiscard]] CString InsertLabel(const CString& message, const CString& typed, const CString& label);
