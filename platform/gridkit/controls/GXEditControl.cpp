/*
 * Edits a cell in a Windows edit control that is a child of the grid window. Init creates the
 * window once and refills it for each cell; PlaceWindow then fits it to the cell with what
 * ComputeEditStyle works out. Init, SetValue and a cancelled edit load text under m_loadingText,
 * so that OnCommand does not take it for typing. Typed characters pass through FilterEditChar,
 * which tests the text that would result before the edit sees them, and Paste makes the same test.
 * Store writes the current text to the cell through SetControlText.
 */
#include "platform/gridkit/controls/GXEditControl.h"

#include "platform/classlib/Clipboard.h"
#include "platform/gridkit/core/GXGridCore.h"

#include <algorithm>

namespace {
// Ctrl with a letter arrives in WM_CHAR as the letter's place in the alphabet: C is the 3rd letter
// and gives 3, V the 22nd and gives 22.
constexpr wchar_t kCtrlA = 1;
constexpr wchar_t kCtrlC = 3;
constexpr wchar_t kCtrlV = 22;
constexpr wchar_t kCtrlX = 24;
constexpr wchar_t kCtrlZ = 26;

bool KeyHeld(int key) {
    // The high bit says the key is down; the low bit is only the toggle state and must not count.
    return (::GetKeyState(key) & 0x8000) != 0;
}

CString ClipboardText(HWND owner) {
    CString text;
    // Another program may hold the clipboard open; the text then stays empty.
    if (::OpenClipboard(owner)) {
        (void)GetClipboardUnicodeText(text);
        ::CloseClipboard();
    }
    return text;
}
} // namespace

// Names CGXStatic as the base record, so IsKindOfControl also answers TRUE for CGXStatic.
GX_IMPLEMENT_CONTROL(CGXEditControl, CGXStatic)

CGXEditControl::CGXEditControl(CGXGridCore* grid, UINT windowId)
    : TGXWndControl(grid), m_windowId(windowId) {}

CGXEditControl::~CGXEditControl() = default;

BOOL CGXEditControl::CreateEditWindow() {
    // Init calls this for every cell, so an existing window is simply kept.
    if (m_hWnd) {
        return TRUE;
    }
    CWnd* grid = GridWnd();
    if (!grid) {
        return FALSE;
    }
    CRect rect;
    int height = 0;
    // The window starts hidden and without size; PlaceWindow gives it its place later.
    const DWORD style = ComputeEditStyle(rect, height) & ~WS_VISIBLE;
    return CreateEx(0, L"EDIT", L"", style, CRect(0, 0, 0, 0), grid, m_windowId);
}

// Fills rect only when the control is bound. A height of 0 asks for the height of one line, which
// is returned through the same parameter.
DWORD CGXEditControl::ComputeEditStyle(CRect& rect, int& height) {
    const CGXStyle& style = Style();
    // EM_SETRECTNP, which PlaceWindow uses for centring, works only on a multi-line edit, so even
    // a one-line cell gets ES_MULTILINE. ES_NOHIDESEL keeps the selection visible when the focus
    // is elsewhere.
    DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_NOHIDESEL;
    if (m_wantReturn) {
        editStyle |= ES_WANTRETURN;
    }
    if (!style.GetWrapText()) {
        // A multi-line edit wraps its lines unless it scrolls sideways, so this flag is what turns
        // wrapping off.
        editStyle |= ES_AUTOHSCROLL;
    } else if (m_verticalScrollBar) {
        editStyle |= WS_VSCROLL;
    }
    const DWORD align = style.GetHorizontalAlignment();
    editStyle |= align == kAlignRight ? ES_RIGHT : align == kAlignCenter ? ES_CENTER : ES_LEFT;
    if (IsInit()) {
        CRect cell = m_pGrid->CalcRectFromRowColEx(m_nRow, m_nCol);
        cell.right -= 1;
        cell.bottom -= 1;
        rect = GetCellRect(m_nRow, m_nCol, &cell, &style);
        rect.top = cell.top + 1;
        // A cell from 10 to 30 gives a window from 11 to 28, as the height of 0 from PlaceWindow
        // matters only in very low rows. There the second term keeps the bottom below the top.
        rect.bottom = std::max<int>(cell.bottom - 1, rect.top + height + 1);
    }
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, m_pGrid->LoadFont(style));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    // PlaceWindow centres with this value, so it has to call this method before it sets the
    // formatting rectangle.
    m_lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    if (height == 0) {
        height = m_lineHeight;
    }
    return editStyle;
}

void CGXEditControl::PlaceWindow() {
    if (!m_hWnd || !IsInit()) {
        return;
    }
    CRect rect;
    int height = 0;
    const DWORD style = ComputeEditStyle(rect, height);
    const DWORD alignBits = ES_LEFT | ES_CENTER | ES_RIGHT;
    const DWORD current = GetStyle();
    // Only the alignment bits are exchanged. The computed style includes WS_VISIBLE, so writing it
    // whole would overwrite the window's present visibility.
    if ((current & alignBits) != (style & alignBits)) {
        ::SetWindowLongPtrW(m_hWnd, GWL_STYLE,
                            static_cast<LONG_PTR>((current & ~alignBits) | (style & alignBits)));
    }
    HFONT font = m_pGrid->LoadFont(Style());
    if (font != m_font) {
        m_font = font;
        ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // Vertically centred by the edit's formatting rectangle.
    ::SetWindowPos(m_hWnd, HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    // Set after the move, because resizing an edit changes its formatting rectangle. EM_SETRECTNP
    // does not repaint, hence the InvalidateRect at the end.
    CRect format(0, 0, rect.Width(), rect.Height());
    if (!Style().GetWrapText() && format.Height() > m_lineHeight) {
        // A window 30 high with lines of 16 starts its text at 7. Wrapped text keeps the full
        // height and starts at the top.
        format.top = (format.Height() - m_lineHeight) / 2;
    }
    ::SendMessageW(m_hWnd, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format));
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// Selects the whole text, so that the next typed character replaces it.
void CGXEditControl::OnWindowShown() {
    ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
}

void CGXEditControl::Init(ROWCOL row, ROWCOL col) {
    // Binding comes first, since creating the window and loading the text both read the style of
    // the new cell. If the window cannot be created, the control stays bound without one.
    CGXStatic::Init(row, col);
    if (!CreateEditWindow()) {
        return;
    }
    m_loadingText = TRUE;
    SetWindowText(Style().GetValue());
    m_loadingText = FALSE;
    // A length of 0 means no limit of the cell's own, both for EM_LIMITTEXT and in ValidateString.
    const WORD maxLength = Style().GetMaxLength();
    ::SendMessageW(m_hWnd, EM_LIMITTEXT, maxLength, 0);
    SetModify(FALSE);
}

CSize CGXEditControl::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                               const CGXStyle* standardStyle, BOOL vertical) {
    return CGXStatic::CalcSize(dc, row, col, style, standardStyle, vertical);
}

BOOL CGXEditControl::OnStartEditing() {
    return CGXControl::OnStartEditing();
}

BOOL CGXEditControl::OnEndEditing() {
    return CGXControl::OnEndEditing();
}

void CGXEditControl::OnCanceledEditing() {
    CGXControl::OnCanceledEditing();
    if (m_hWnd && IsInit()) {
        m_loadingText = TRUE;
        // Asks the grid itself for the stored value, so the cached style plays no part in what is
        // restored.
        SetWindowText(m_pGrid->GetValueRowCol(m_nRow, m_nCol));
        m_loadingText = FALSE;
    }
    SetModify(FALSE);
}

BOOL CGXEditControl::OnValidate() {
    return CGXControl::OnValidate();
}

void CGXEditControl::OnModifyCell() {
    CGXControl::OnModifyCell();
}

BOOL CGXEditControl::OnLeftCell(ROWCOL newRow, ROWCOL newCol) {
    return CGXControl::OnLeftCell(newRow, newCol);
}

BOOL CGXEditControl::IsReadOnly() {
    return CGXControl::IsReadOnly();
}

void CGXEditControl::SetModify(BOOL modified) {
    CGXControl::SetModify(modified);
    // The change is noted twice, in m_modified and in the edit window; both are set here so that
    // GetModify, which accepts either, cannot see a stale one.
    if (m_hWnd) {
        ::SendMessageW(m_hWnd, EM_SETMODIFY, modified, 0);
    }
}

BOOL CGXEditControl::GetModify() {
    return m_hWnd ? (::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0) != 0 || m_modified) : m_modified;
}

BOOL CGXEditControl::Store() {
    CString text;
    if (!IsInit() || !GetCurrentText(text)) {
        return FALSE;
    }
    return SetControlText(m_nRow, m_nCol, text, kUpdateNow, nullptr);
}

BOOL CGXEditControl::GetValue(CString& text) {
    if (!IsInit()) {
        return FALSE;
    }
    // The window's text counts only during an edit; otherwise the value comes from the cell's
    // style.
    if (m_hWnd && IsActive()) {
        GetWindowText(text);
    } else {
        text = Style().GetValue();
    }
    return TRUE;
}

// Unlike the base method, this changes only the window and not the cell; the cell is written by
// Store or SetControlText.
void CGXEditControl::SetValue(LPCWSTR text) {
    if (m_hWnd) {
        m_loadingText = TRUE;
        SetWindowText(text);
        m_loadingText = FALSE;
    }
}

void CGXEditControl::SetCurrentText(const CString& text) {
    if (m_hWnd) {
        SetWindowText(text);
        // The text counts as an edit, as if the user had typed it, which is the difference from
        // SetValue.
        SetModify(TRUE);
    }
}

void CGXEditControl::Refresh() {
    if (IsActive()) {
        PlaceWindow();
    }
    CGXControl::Refresh();
}

void CGXEditControl::UpdateEditStyle() {
    PlaceWindow();
}

BOOL CGXEditControl::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    (void)key;
    (void)repeat;
    (void)flags;
    // The grid's own keys (moves, F2, Enter, Escape) do the work while the cell only shows.
    return FALSE;
}

BOOL CGXEditControl::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    // During an edit the window receives its own characters, and codes below 0x20, such as
    // Backspace (8), do not start one.
    if (!m_hWnd || IsActive() || ch < 0x20) {
        return FALSE;
    }
    // OnStartEditing stands last, so the grid is asked only when the cell opens on a key and may
    // be written.
    if (!(m_pGrid->GetActivateCellFlags() & kActivateOnKey) || IsReadOnly() || !OnStartEditing()) {
        return FALSE;
    }
    // Must precede the character, because FilterEditChar refuses input while the control is not
    // active.
    SetActive(TRUE);
    // The typed character replaces the whole text, as the edit's own typing would.
    ::SendMessageW(m_hWnd, WM_CHAR, ch, MAKELPARAM(std::max<UINT>(repeat, 1), flags));
    return TRUE;
}

int CGXEditControl::CalcTextPosUnderPt(CPoint point) {
    if (!m_hWnd || !m_pGrid->GetGridHwnd()) {
        return -1;
    }
    // The point is in the grid window's coordinates, while EM_CHARFROMPOS expects the edit's own.
    POINT local = point;
    ::MapWindowPoints(m_pGrid->GetGridHwnd(), m_hWnd, &local, 1);
    const LRESULT found = ::SendMessageW(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(local.x, local.y));
    return found == -1 ? -1 : LOWORD(found);
}

BOOL CGXEditControl::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    if (m_hWnd && (m_pGrid->GetActivateCellFlags() & kActivateOnClick) && (hitState & kHitStateDownHere)) {
        if (!IsActive()) {
            if (IsReadOnly() || !OnStartEditing()) {
                // Even when no edit starts, the base must see the release, or the pressed child
                // would stay remembered.
                return CGXControl::LButtonUp(flags, point, hitState);
            }
            SetActive(TRUE);
        }
        int pos = CalcTextPosUnderPt(point);
        // Where no character is found, the caret goes to the end of the text.
        if (pos < 0) {
            pos = GetWindowTextLength();
        }
        ::SendMessageW(m_hWnd, EM_SETSEL, pos, pos);
    }
    CGXControl::LButtonUp(flags, point, hitState);
    return TRUE;
}

BOOL CGXEditControl::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The test of m_hWnd matters: menu commands carry a null lParam, which would otherwise match a
    // control that has no window yet.
    if (m_hWnd && reinterpret_cast<HWND>(lParam) == m_hWnd) {
        // Other notices of the window are reported as handled too, but only a change during an
        // edit marks the cell as modified.
        if (HIWORD(wParam) == EN_CHANGE && !m_loadingText && IsActive()) {
            m_modified = TRUE;
            OnModifyCell();
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CGXEditControl::Copy() {
    if (!m_hWnd) {
        return FALSE;
    }
    ::SendMessageW(m_hWnd, WM_COPY, 0, 0);
    return TRUE;
}

BOOL CGXEditControl::Cut() {
    if (!m_hWnd || !IsActive() || IsReadOnly()) {
        return FALSE;
    }
    ::SendMessageW(m_hWnd, WM_CUT, 0, 0);
    return TRUE;
}

BOOL CGXEditControl::Paste() {
    if (!m_hWnd || !IsActive() || IsReadOnly()) {
        return FALSE;
    }
    // The text is fetched here instead of by WM_PASTE, so that it can be shortened and tested
    // before it goes in.
    CString paste = ClipboardText(m_hWnd);
    // A multi-line text goes in up to its first line end: the cell holds one value.
    const int end = paste.FindOneOf(L"\r\n");
    if (end >= 0) {
        paste = paste.Left(end);
    }
    CString text;
    GetWindowText(text);
    DWORD start = 0;
    DWORD stop = 0;
    ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    // With "abcdef", characters 2 to 4 selected and "XY" pasted, this gives "abXYef". With no
    // selection, start equals stop and the text is inserted.
    const CString wouldBe = text.Left(static_cast<int>(start)) + paste + text.Mid(static_cast<int>(stop));
    if (!ValidateString(wouldBe)) {
        OnInvalidKeyPressed(paste);
        // The command counts as handled although the text was refused.
        return TRUE;
    }
    ::SendMessageW(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(paste)));
    SetModify(TRUE);
    return TRUE;
}

void CGXEditControl::ReplaceSel(LPCWSTR text) {
    if (!IsActive()) {
        if (IsInit() && !IsReadOnly()) {
            // Without an edit there is no selection to replace, so the text becomes the cell's
            // whole value. SetValue then brings the window into line.
            SetControlText(m_nRow, m_nCol, text ? text : L"", kUpdateNow, nullptr);
            SetValue(text);
        }
        return;
    }
    if (!IsReadOnly()) {
        ::SendMessageW(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text ? text : L""));
        SetModify(TRUE);
    }
}

BOOL CGXEditControl::ValidateString(const CString& text) {
    const WORD maxLength = Style().GetMaxLength();
    return maxLength == 0 || text.GetLength() <= maxLength;
}

void CGXEditControl::OnInvalidKeyPressed(LPCWSTR text) {
    (void)text;
    ::MessageBeep(0);
}

BOOL CGXEditControl::FilterEditChar(UINT ch, UINT repeat, UINT flags) {
    (void)repeat;
    (void)flags;
    // TRUE lets the edit insert the character, FALSE keeps it away. Text left in m_strPending is
    // inserted by OnChar instead, so a leftover from an earlier key must go first.
    m_strPending.Empty();
    // Worked out before the shortcuts because copying and selecting all stay possible in a
    // read-only cell, while the changing ones ask for it.
    const BOOL refused = !IsInit() || !IsActive() || IsReadOnly() || (GetStyle() & ES_READONLY);
    if (KeyHeld(VK_CONTROL)) {
        switch (ch) {
        case kCtrlC:
            Copy();
            return FALSE;
        case kCtrlA:
            ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
            return FALSE;
        case kCtrlV:
            if (!refused) {
                Paste();
            }
            return FALSE;
        case kCtrlX:
            if (!refused) {
                Cut();
            }
            return FALSE;
        case kCtrlZ:
            if (!refused && ::SendMessageW(m_hWnd, EM_CANUNDO, 0, 0)) {
                ::SendMessageW(m_hWnd, EM_UNDO, 0, 0);
            }
            return FALSE;
        // Ctrl+Enter arrives as a line feed. The edit needs the pair of carriage return and line
        // feed for a new line, and only a wrapped cell may have one.
        case L'\n':
            if (!refused && Style().GetWrapText()) {
                m_strPending = L"\r\n";
            }
            return FALSE;
        default:
            return FALSE;
        }
    }
    if (refused) {
        return FALSE;
    }
    // Backspace is itself below 0x20, so it has to pass before the next test; it only shortens the
    // text and needs no length check.
    if (ch == VK_BACK) {
        return TRUE;
    }
    if (ch < 0x20) {
        return FALSE;
    }
    CString text;
    GetWindowText(text);
    DWORD start = 0;
    DWORD stop = 0;
    ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    // The selection is taken out before the length is tested. With a limit of 5, "abcde" refuses
    // another letter, but typing X over "bc" gives "aXde" and passes.
    const CString wouldBe = text.Left(static_cast<int>(start)) + CString(static_cast<wchar_t>(ch)) +
                            text.Mid(static_cast<int>(stop));
    if (!ValidateString(wouldBe)) {
        OnInvalidKeyPressed(CString(static_cast<wchar_t>(ch)));
        return FALSE;
    }
    return TRUE;
}

void CGXEditControl::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Enter, Escape and Tab did their work as keys; a multi-line edit would insert them.
    if (ch == VK_RETURN || ch == VK_ESCAPE || ch == VK_TAB) {
        return;
    }
    if (FilterEditChar(ch, repeat, flags)) {
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    if (!m_strPending.IsEmpty()) {
        m_applyingPending = TRUE;
        ReplaceSel(m_strPending);
        m_applyingPending = FALSE;
        m_strPending.Empty();
    }
}

void CGXEditControl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        // The grid gets these keys first; the edit sees them only when the grid does not take
        // them. Left and Right are not in the list and move the caret.
        if (m_pGrid->ProcessKeys(this, WM_KEYDOWN, key, repeat, flags)) {
            return;
        }
        break;
    default:
        break;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CGXEditControl::OnSetFocus(CWnd* oldWnd) {
    CEdit::OnSetFocus(oldWnd);
}
