/*
 * Lets a cell pick one entry of its style's choice list through a single combo box window, while
 * cells without the window over them get a painted button. Init fills the window and selects the
 * stored value, PlaceWindow fits it to the cell, and GetValue reads the selection back. Edits from
 * keys, mouse and notifications meet in SetModify and OnModifyCell. The cell value is the entry's
 * text or, when m_nIndexValue is not -1, the entry's index plus m_nIndexValue.
 */
#include "platform/gridkit/controls/GXComboBoxWnd.h"

#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"

#include <algorithm>

GX_IMPLEMENT_CONTROL(CGXComboBoxWnd, CGXStatic)

namespace {
// The choice list's entries, one per line.
std::vector<CString> SplitChoices(const CString& choices) {
    // Blank lines in the middle are kept so that positions still match the list; only an empty
    // last line is dropped. "a\r\n\r\nb\r\n" gives "a", "" and "b".
    std::vector<CString> entries;
    CString entry;
    for (int i = 0; i < choices.GetLength(); ++i) {
        const wchar_t ch = choices[i];
        if (ch == L'\n') {
            entries.push_back(entry);
            entry.Empty();
        } else if (ch != L'\r') {
            entry += ch;
        }
    }
    if (!entry.IsEmpty()) {
        entries.push_back(entry);
    }
    return entries;
}
} // namespace

CGXComboBoxWnd::CGXComboBoxWnd(CGXGridCore* grid) : TGXWndControl(grid) {}

CGXComboBoxWnd::~CGXComboBoxWnd() = default;

BOOL CGXComboBoxWnd::Create(DWORD style, UINT id) {
    // Kept so that Init can make the window later with the same style and id if the grid has no
    // window yet.
    m_windowStyle = style;
    m_windowId = id;
    CWnd* grid = GridWnd();
    if (!grid) {
        return TRUE; // made when the grid has its window
    }
    if (m_hWnd) {
        return TRUE;
    }
    // Style 0 means a plain drop-down list with a scroll bar. WS_VISIBLE is removed because the
    // window must stay hidden until a cell is activated.
    const DWORD listStyle = (style ? style : (CBS_DROPDOWNLIST | WS_VSCROLL)) | WS_CHILD;
    return CreateEx(0, L"COMBOBOX", L"", listStyle & ~WS_VISIBLE, CRect(0, 0, 10, 200), grid, id);
}

void CGXComboBoxWnd::LoadChoices(const CGXStyle& style) {
    // Moving between cells with the same choices skips the refill. A refill also loses the
    // selection, so callers select the value afterwards.
    if (!m_hWnd || m_loadedChoices == style.GetChoiceList()) {
        return;
    }
    m_loading = TRUE;
    ::SendMessageW(m_hWnd, CB_RESETCONTENT, 0, 0);
    for (const CString& entry : SplitChoices(style.GetChoiceList())) {
        ::SendMessageW(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(entry)));
    }
    m_loadedChoices = style.GetChoiceList();
    m_loading = FALSE;
}

// Gives the entry's position, or -1 for no match, which CB_SETCURSEL takes as "select nothing".
// With m_nIndexValue 1 and three entries, "3" is entry 2, while "4" and an empty value give -1. In
// text mode the whole text must match, and the first of equal entries wins.
int CGXComboBoxWnd::FindValue(const CGXStyle& style, const CString& value) const {
    const std::vector<CString> entries = SplitChoices(style.GetChoiceList());
    if (m_nIndexValue != -1) {
        const long index = wcstol(value, nullptr, 10) - m_nIndexValue;
        return value.IsEmpty() || index < 0 || index >= static_cast<long>(entries.size())
                   ? -1
                   : static_cast<int>(index);
    }
    const auto found = std::find(entries.begin(), entries.end(), value);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void CGXComboBoxWnd::Init(ROWCOL row, ROWCOL col) {
    CGXStatic::Init(row, col);
    if (!m_hWnd) {
        Create(m_windowStyle, m_windowId);
    }
    if (!m_hWnd) {
        return;
    }
    LoadChoices(Style());
    m_loading = TRUE;
    ::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(FindValue(Style(), Style().GetValue())), 0);
    m_loading = FALSE;
    // Selecting the stored value is not an edit, so the flag is reset after it.
    SetModify(FALSE);
}

BOOL CGXComboBoxWnd::GetControlText(CString& text, ROWCOL row, ROWCOL col, LPCWSTR value,
                                    const CGXStyle& style) {
    CGXStatic::GetControlText(text, row, col, value, style);
    if (m_nIndexValue != -1) {
        // The stored number is turned into the entry's text for display; a number outside the list
        // shows as empty.
        const int index = FindValue(style, text);
        const std::vector<CString> entries = SplitChoices(style.GetChoiceList());
        text = index >= 0 ? entries[static_cast<size_t>(index)] : CString();
    }
    return TRUE;
}

CRect CGXComboBoxWnd::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    CRect cell = CGXStatic::GetCellRect(row, col, rect, style);
    // Leaves room for the painted button, which stands on the left in right-aligned cells. The
    // active cell keeps its full rectangle.
    if (!(IsActive() && IsInit(row, col))) {
        const BOOL right = style && style->GetHorizontalAlignment() == kAlignRight;
        if (right) {
            cell.left += m_nButtonWidth;
        } else {
            cell.right -= m_nButtonWidth;
        }
    }
    return cell;
}

CSize CGXComboBoxWnd::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                               const CGXStyle* standardStyle, BOOL vertical) {
    CSize size = CGXStatic::CalcSize(dc, row, col, style, standardStyle, vertical);
    if (!vertical) {
        // Measures every entry and not just the current value, so that a column sized by this fits
        // whatever is picked later. The height stays that of the base.
        for (const CString& entry : SplitChoices(style.GetChoiceList())) {
            size.cx = std::max<LONG>(size.cx, AddBorders(TextExtent(dc, entry, style), style).cx);
        }
        size.cx += m_nButtonWidth;
    }
    return size;
}

void CGXComboBoxWnd::OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) {
    CGXStatic::OnInitChildren(row, col, rect);
}

void CGXComboBoxWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                          const CGXStyle* standardStyle) {
    TGXWndControl::Draw(dc, rect, row, col, style, standardStyle);
    // The real window paints its own button, so none is drawn beneath it.
    if (IsWindowOver(row, col)) {
        return;
    }
    // The drop-down button at the edge.
    CRect button = rect;
    if (style.GetHorizontalAlignment() == kAlignRight) {
        // Clipped to the cell: a button width of 17 in a cell 10 wide gives a button of 10.
        button.right = std::min<int>(rect.right, rect.left + m_nButtonWidth);
    } else {
        button.left = std::max<int>(rect.left, rect.right - m_nButtonWidth);
    }
    ::DrawFrameControl(dc->m_hDC, &button, DFC_SCROLL,
                       DFCS_SCROLLCOMBOBOX |
                           (style.GetEnabled() && !style.GetReadOnly() ? 0 : DFCS_INACTIVE));
}

BOOL CGXComboBoxWnd::OnStartEditing() {
    return CGXControl::OnStartEditing();
}

void CGXComboBoxWnd::PlaceWindow() {
    if (!m_hWnd || !IsInit()) {
        return;
    }
    CRect cell = m_pGrid->CalcRectFromRowColEx(m_nRow, m_nCol);
    // A combo box's window height includes its dropped list. A cell 20 high with items of 16 and 8
    // lines gives 20 + 128 + 4 = 152; with the cell height alone the list would have no room. At
    // least one line is allowed for.
    const int itemHeight = static_cast<int>(::SendMessageW(m_hWnd, CB_GETITEMHEIGHT, 0, 0));
    const int lines = std::max(1, m_nDropDownLines);
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_pGrid->LoadFont(Style())), FALSE);
    ::SetWindowPos(m_hWnd, HWND_TOP, cell.left, cell.top, cell.Width() - 1,
                   cell.Height() + itemHeight * lines + 4, SWP_NOACTIVATE);
}

BOOL CGXComboBoxWnd::GetValue(CString& text) {
    if (!IsInit()) {
        return FALSE;
    }
    if (!m_hWnd) {
        return CGXControl::GetValue(text);
    }
    const int index = static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0));
    // The reverse of FindValue: with m_nIndexValue 1, entry 2 is stored as "3". No selection is
    // stored as empty text, not as "-1".
    if (m_nIndexValue != -1) {
        text.Format(L"%d", index < 0 ? -1 : index + m_nIndexValue);
        if (index < 0) {
            text.Empty();
        }
        return TRUE;
    }
    GetWindowText(text);
    return TRUE;
}

// Shows a value without marking the cell as modified. Null counts as empty text, and a value that
// matches no entry clears the selection.
void CGXComboBoxWnd::SetValue(LPCWSTR text) {
    if (m_hWnd && IsInit()) {
        m_loading = TRUE;
        ::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(FindValue(Style(), text ? text : L"")), 0);
        m_loading = FALSE;
    }
}

void CGXComboBoxWnd::SetCurrentText(const CString& text) {
    if (!m_hWnd || !IsInit()) {
        return;
    }
    const int entry = FindValue(Style(), text);
    // Unlike SetValue, an unknown text leaves the selection alone, and a known one counts as an
    // edit. CB_SETCURSEL sends no CBN_SELCHANGE, so the change is reported by hand below.
    if (entry < 0) {
        return;
    }
    m_loading = TRUE;
    ::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    m_loading = FALSE;
    SetModify(TRUE);
    OnModifyCell();
}

void CGXComboBoxWnd::Hide() {
    // The list is closed first, so it is not left open when its window is hidden.
    if (m_hWnd && ::IsWindowVisible(m_hWnd)) {
        ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    }
    TGXWndControl::Hide();
}

void CGXComboBoxWnd::OnWindowShown() {
    if (m_bDropDownOnActivate) {
        ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
    }
}

void CGXComboBoxWnd::OnModifyCell() {
    CGXControl::OnModifyCell();
}

BOOL CGXComboBoxWnd::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    (void)repeat;
    (void)flags;
    // F4 and Alt+Down open the list from a cell that is not yet active; the high bit of
    // GetKeyState means the key is held.
    if (!IsActive() && (key == VK_F4 || (key == VK_DOWN && (::GetKeyState(VK_MENU) & 0x8000)))) {
        if (IsReadOnly() || !OnStartEditing()) {
            return FALSE;
        }
        // Activation comes before the drop-down message, so the window is in use for this cell
        // when its list opens.
        SetActive(TRUE);
        ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CGXComboBoxWnd::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    // Control characters such as Enter, Tab and Escape are left to the grid.
    if (!m_hWnd || ch < 0x20) {
        return FALSE;
    }
    return OnGridDoubleByteChar(CString(static_cast<wchar_t>(ch)), repeat, flags);
}

BOOL CGXComboBoxWnd::OnGridDoubleByteChar(const CString& chars, UINT repeat, UINT flags) {
    (void)repeat;
    (void)flags;
    if (!m_hWnd || chars.IsEmpty() || IsReadOnly() || !OnStartEditing()) {
        return FALSE;
    }
    // The next entry after the selection that starts with the character.
    const int current = static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0));
    // CB_FINDSTRING starts after the given entry, wraps round and ignores case. With "Red",
    // "Rose", "Blue" and "Red" selected, typing r goes to "Rose" and a second r back to "Red".
    // With nothing selected the search starts at the top.
    const int found = static_cast<int>(::SendMessageW(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(current),
                                                      reinterpret_cast<LPARAM>(static_cast<LPCWSTR>(chars))));
    if (!IsActive()) {
        SetActive(TRUE);
    }
    // When the only match is the entry already selected, nothing is marked as modified. The key is
    // still claimed, as it is when nothing matches.
    if (found != CB_ERR && found != current) {
        ::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        SetModify(TRUE);
        OnModifyCell();
    }
    return TRUE;
}

BOOL CGXComboBoxWnd::LButtonDown(UINT flags, CPoint point, UINT hitState) {
    return CGXControl::LButtonDown(flags, point, hitState);
}

BOOL CGXComboBoxWnd::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    // Only a press that began on this cell, while it is inactive and editable, can open the list;
    // other releases go to the base.
    if (!m_hWnd || !(hitState & kHitStateDownHere) || IsActive() || IsReadOnly()) {
        return CGXControl::LButtonUp(flags, point, hitState);
    }
    // A click on the button drops the list; elsewhere it activates when the grid says so.
    const CRect cell = m_pGrid->CalcRectFromRowColEx(m_nRow, m_nCol);
    // The same edge as in Draw: with a cell from 100 to 200 and a button width of 17, x from 183
    // on is the button.
    const BOOL onButton = Style().GetHorizontalAlignment() == kAlignRight
                              ? point.x < cell.left + m_nButtonWidth
                              : point.x >= cell.right - m_nButtonWidth;
    // OnStartEditing is asked last, so a click that would not activate the cell never begins an
    // edit.
    if ((onButton || (m_pGrid->GetActivateCellFlags() & kActivateOnClick)) && OnStartEditing()) {
        SetActive(TRUE);
        if (onButton) {
            ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
        }
    }
    return TRUE;
}

BOOL CGXComboBoxWnd::LButtonDblClk(UINT flags, CPoint point) {
    return CGXControl::LButtonDblClk(flags, point);
}

void CGXComboBoxWnd::OnClickedButton(CGXChild* child) {
    CGXControl::OnClickedButton(child);
}

BOOL CGXComboBoxWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // lParam carries the handle of the sending control, so notifications from other children of
    // the grid are passed over.
    if (!m_hWnd || reinterpret_cast<HWND>(lParam) != m_hWnd) {
        return FALSE;
    }
    switch (HIWORD(wParam)) {
    case CBN_DROPDOWN:
        m_bDroppedDown = TRUE;
        break;
    case CBN_CLOSEUP:
        m_bDroppedDown = FALSE;
        break;
    case CBN_SELCHANGE:
        // Only a selection change in the active cell counts as an edit; m_loading shuts out those
        // that occur while code fills the list or selects a stored value.
        if (!m_loading && IsActive()) {
            SetModify(TRUE);
            OnModifyCell();
        }
        break;
    default:
        break;
    }
    return TRUE;
}

void CGXComboBoxWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const BOOL dropped = ::SendMessageW(m_hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
    // With the list closed, these keys are offered to the grid first and reach the combo box only
    // if it declines them. With the list open they belong to the list, where Enter accepts and
    // Escape closes.
    if (!dropped &&
        (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB || key == VK_PRIOR || key == VK_NEXT)) {
        if (m_pGrid->ProcessKeys(this, WM_KEYDOWN, key, repeat, flags)) {
            return;
        }
    }
    CComboBox::OnKeyDown(key, repeat, flags);
}
