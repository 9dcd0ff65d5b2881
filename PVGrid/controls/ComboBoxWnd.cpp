/*
 * Runs the drop-down list in a grid cell and decides when a highlighted entry becomes the cell's
 * value. While the list is open, moves through it are only noted in m_closingSelection; closing
 * the list selects that entry and, if the choice changed, OnModifyCell stores it in the grid and
 * has the cell commit it. A typed letter joins this path through m_pendingSelection, which the
 * next opening of the list picks up. The remaining code draws inactive cells, measures list and
 * cell, and keeps read-only cells from changing.
 */
#include "PVGrid/controls/ComboBoxWnd.h"

#include "include/PVGridInterfaces.h"
#include "platform/classlib/owners/SelectObject.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/CellControlIds.h"

#include <algorithm>

using namespace pvgrid;

GX_IMPLEMENT_CONTROL(CPVComboBoxWnd, CGXComboBoxWnd)

namespace {

// Pixels kept free beside the text, for the button and for the margin. GetCellRect takes both off
// the cell and CalcSize adds both, 18 in all, so the two methods must change together.
constexpr int kButtonSpace = 15;
constexpr int kTextMargin = 3;

bool RightAligned(const CGXStyle* style) {
    return style && style->GetIncludeHorizontalAlignment() && style->GetHorizontalAlignment() == kAlignRight;
}

} // namespace

CPVComboBoxWnd::CPVComboBoxWnd(CGXGridCore* grid) : CGXComboBoxWnd(grid) {}

WORD CPVComboBoxWnd::GetControlId() const {
    return kCtrlComboBox;
}

void CPVComboBoxWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlComboBox, this, FALSE, FALSE);
}

const CMessageMapRecord* CPVComboBoxWnd::GetThisMessageMap() {
    // Handlers are named as text, so the compiler does not tie them to the methods: a rename has
    // to be made here too. The zero entry ends the table.
    static constexpr CMessageMapEntry kEntries[] = {
        {WM_KEYDOWN, 0, FALSE, L"OnKeyDown"},
        {WM_GETDLGCODE, 0, FALSE, L"OnGetDlgCode"},
        {0, 0, FALSE, nullptr},
    };
    static constexpr CMessageMapRecord kMap{nullptr, kEntries};
    return &kMap;
}

const CMessageMapRecord* CPVComboBoxWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

const CGXStyle* CPVComboBoxWnd::GetStyleForRowCol(ROWCOL row, ROWCOL col) {
    // The cell the control is set up on uses the control's own style; other cells are looked up in
    // the grid. Without a grid the result is null, which RightAligned accepts.
    if (IsInit(row, col)) {
        return &Style();
    }
    if (m_pGrid) {
        return &m_pGrid->LookupStyleRowCol(row, col);
    }
    QEV_LOG_ERROR(L"Error: Failed to get Cell's Style");
    return nullptr;
}

void CPVComboBoxWnd::Init(ROWCOL row, ROWCOL col) {
    CGXComboBoxWnd::Init(row, col);
    // Without a window the selection is -1, which is also what CB_GETCURSEL returns when nothing
    // is selected.
    m_currentSelection = m_hWnd ? static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
    // A choice pending from a typed letter belongs to the cell left behind and must not carry over
    // to this one.
    m_pendingSelection = -1;
    if (m_hWnd) {
        // The same window moves from cell to cell, so the right-aligned style has to be taken away
        // as well as set.
        if (RightAligned(GetStyleForRowCol(row, col))) {
            ModifyStyleEx(0, WS_EX_RIGHT);
        } else {
            ModifyStyleEx(WS_EX_RIGHT, 0);
        }
    }
}

BOOL CPVComboBoxWnd::OnStartEditing() {
    // The base is asked first, even if the read-only check then refuses. m_editableWhileReadOnly
    // lifts that refusal.
    const BOOL agreed = CGXComboBoxWnd::OnStartEditing();
    if (IsReadOnly() && !m_editableWhileReadOnly) {
        return FALSE;
    }
    return agreed;
}

void CPVComboBoxWnd::OnModifyCell() {
    if (IsReadOnly()) {
        return;
    }
    CGXControl::OnModifyCell();
    auto* cell = static_cast<IPVCell*>(Style().GetItemDataPtr());
    // Checked ahead of Store, so that without a cell nothing is written to the grid either.
    if (!cell) {
        QEV_LOG_ERROR(L"Error: CPVComboBoxWnd::OnModifyCell - pIPVCell = NULL!");
        return;
    }
    // The choice goes to the grid first, so that the cell reads it there.
    Store();
    cell->CommitControlText();
}

CRect CPVComboBoxWnd::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    const CGXStyle* used = style ? style : GetStyleForRowCol(row, col);
    CRect cell = CGXStatic::GetCellRect(row, col, rect, used);
    // Away from the active cell the text leaves room for the button on the side opposite its
    // alignment. If the base returns 0 to 100, left-aligned text gets 3 to 85 and right-aligned
    // text 15 to 97.
    if (!(IsActive() && IsInit(row, col))) {
        if (RightAligned(used)) {
            cell.left += kButtonSpace;
            cell.right -= kTextMargin;
        } else {
            cell.right -= kButtonSpace;
            cell.left += kTextMargin;
        }
    }
    return cell;
}

void CPVComboBoxWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                          const CGXStyle* standardStyle) {
    if (!dc || !dc->m_hDC) {
        QEV_LOG_ERROR(L"Error: Invalid Device Context");
    }
    if (row > m_pGrid->GetRowCount() || col > m_pGrid->GetColCount()) {
        QEV_LOG_ERROR(L"Error: Cell coordinates out of range");
    }
    // The active cell shows its own control, so the placeholder for an indeterminate value is
    // considered only for the others. A cell that does not offer IPVCanBeIndeterminate is drawn in
    // the usual way.
    if (!(IsInit(row, col) && IsActive())) {
        auto* cell = static_cast<IUnknown*>(style.GetItemDataPtr());
        IPVCanBeIndeterminate* pending = nullptr;
        if (cell && SUCCEEDED(cell->QueryInterface(__uuidof(IPVCanBeIndeterminate),
                                                   reinterpret_cast<void**>(&pending)))) {
            const BOOL determinate = pending->IsDeterminate();
            // Only the answer is needed, so the reference from QueryInterface is given back before
            // any of the ways out.
            pending->Release();
            if (!determinate && dc && dc->m_hDC) {
                DrawBackground(dc, rect, style);
                DrawIndeterminateText(dc, GetCellRect(row, col, &rect, &style), style);
                return;
            }
        }
    }
    CGXComboBoxWnd::Draw(dc, rect, row, col, style, standardStyle);
}

void CPVComboBoxWnd::DrawIndeterminateText(CDC* dc, const CRect& rect, const CGXStyle& style) {
    // The placeholder goes into a copy and so does not reach the cell's value.
    CGXStyle shown = style;
    shown.SetValue(L"??");
    DrawCellText(dc, rect, L"??", shown);
}

BOOL CPVComboBoxWnd::LButtonDown(UINT flags, CPoint point, UINT hitState) {
    return IsReadOnly() ? FALSE : CGXComboBoxWnd::LButtonDown(flags, point, hitState);
}

BOOL CPVComboBoxWnd::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    if (IsReadOnly()) {
        return FALSE;
    }
    constexpr UINT kActivatingClicks = kActivateOnClick | kActivateOnFirstClick | kActivateOnKey;
    // For a click off the child controls, in a grid that activates cells by click or key, the list
    // is set to the cell's value and the cell made active before the kit sees the release.
    if (!(hitState & kHitStateChild) && (m_pGrid->GetActivateCellFlags() & kActivatingClicks)) {
        SetSelectionValue();
        CGXComboBoxWnd::LButtonUp(flags, point, hitState);
        return TRUE;
    }
    return CGXComboBoxWnd::LButtonUp(flags, point, hitState);
}

BOOL CPVComboBoxWnd::LButtonDblClk(UINT flags, CPoint point) {
    if (IsReadOnly()) {
        return FALSE;
    }
    // Only a cell that is not yet active needs loading; in an active one a double-click goes
    // straight to the kit.
    if (!IsActive() && (m_pGrid->GetActivateCellFlags() & kActivateOnDblClk)) {
        SetSelectionValue();
        CGXComboBoxWnd::LButtonDblClk(flags, point);
        return TRUE;
    }
    return CGXComboBoxWnd::LButtonDblClk(flags, point);
}

void CPVComboBoxWnd::SetSelectionValue() {
    if (m_hWnd) {
        // The entry is looked up from the value in the grid, so the list starts from what the cell
        // holds and not from what it last showed.
        const int entry = FindValue(Style(), m_pGrid->GetValueRowCol(m_nRow, m_nCol));
        m_loading = TRUE;
        ::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        m_loading = FALSE;
    }
    // A cell that may not be edited still gets its list entry set but does not become active.
    if (!IsActive() && OnStartEditing()) {
        SetActive(TRUE);
        Refresh();
    }
}

int CPVComboBoxWnd::GetDroppedListWidth() {
    if (!m_hWnd) {
        return 0;
    }
    HDC dc = ::GetDC(m_hWnd);
    // The cell's font must be in the device context before measuring, or the widths would be those
    // of another font.
    const HGDIOBJ old = ::SelectObject(dc, m_pGrid->LoadFont(Style()));
    const int count = static_cast<int>(::SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0));
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        CString entry;
        const int length = static_cast<int>(::SendMessageW(m_hWnd, CB_GETLBTEXTLEN, i, 0));
        // Skips empty entries and also CB_ERR, which is -1. For the rest the buffer gets one
        // character more than the length, for the terminator that CB_GETLBTEXT writes.
        if (length <= 0) {
            continue;
        }
        ::SendMessageW(m_hWnd, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.GetBuffer(length + 1)));
        entry.ReleaseBuffer(length);
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, entry, entry.GetLength(), &extent);
        widest = std::max<int>(widest, extent.cx);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    // A widest text of 80 with an edge of 2 pixels gives 80 + 4 + 2 = 86, before any scroll bar.
    int width = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + 2;
    // The list scrolls when it holds more entries than it shows.
    if ((GetStyle() & WS_VSCROLL) && count > m_nDropDownLines) {
        width += ::GetSystemMetrics(SM_CXVSCROLL);
    }
    return width;
}

// The widest choice beside the drop-down button, one line of the cell's font high. An owner-drawn
// list (the bit fields' check list) draws a face of its own, which the kit measures: a zero size
// would let the column's fitting cut its text.
CSize CPVComboBoxWnd::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                               const CGXStyle* standardStyle, BOOL vertical) {
    if (m_hWnd && (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) {
        return CGXComboBoxWnd::CalcSize(dc, row, col, style, standardStyle, vertical);
    }
    CSize size = CGXStatic::CalcSize(dc, row, col, style, standardStyle, vertical);
    TEXTMETRICW metrics{};
    {
        // The braces limit how long the font stays selected: it is needed only for reading the
        // metrics.
        const CSelectObject font(dc->m_hDC, m_pGrid->LoadFont(style), CSelectObject::IfNotSelected{});
        ::GetTextMetricsW(dc->m_hDC, &metrics);
    }
    size.cy = AddBorders(CSize(0, metrics.tmHeight + metrics.tmExternalLeading + 1), style).cy;
    LONG widest = 0;
    CString choices = style.GetChoiceList();
    // Splits the list at line feeds. For "Red\nBlue", of length 8, the first round measures 0 to 3
    // and continues at 4; the second finds no further break, measures up to 8 and sets start to 9,
    // which ends the loop. An empty list leaves widest at 0 and the base's width in force.
    for (int start = 0; start < choices.GetLength();) {
        int end = choices.Find(L'\n', start);
        if (end < 0) {
            end = choices.GetLength();
        }
        widest = std::max<LONG>(widest, TextExtent(dc, choices.Mid(start, end - start), style).cx);
        start = end + 1;
    }
    if (widest > 0) {
        size.cx = std::max<LONG>(size.cx, AddBorders(CSize(widest, 0), style).cx);
    }
    // The text shows beside the button and its margin (GetCellRect).
    size.cx += kButtonSpace + kTextMargin;
    return size;
}

BOOL CPVComboBoxWnd::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!m_hWnd) {
        return CGXComboBoxWnd::OnGridKeyDown(key, repeat, flags);
    }
    // Delete is taken here, so the key cannot clear the value. The test comes before the one for
    // Ctrl, so Ctrl+Delete is taken as well.
    if (key == VK_DELETE) {
        return TRUE;
    }
    // Other Ctrl combinations go to the kit before the special cases for F2, Home and End below
    // can catch them.
    if ((::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        return CGXComboBoxWnd::OnGridKeyDown(key, repeat, flags);
    }
    // The low two bits of the window style hold the combo box type, and CBS_DROPDOWNLIST has both
    // set.
    if ((GetStyle() & 0x3) == CBS_DROPDOWNLIST) {
        if (key == VK_F2) {
            return TRUE;
        }
        if (key == VK_HOME || key == VK_END) {
            return FALSE;
        }
    }
    return CGXComboBoxWnd::OnGridKeyDown(key, repeat, flags);
}

BOOL CPVComboBoxWnd::IsDropDownList() const {
    return m_hWnd && (GetStyle() & 0x3) == CBS_DROPDOWNLIST;
}

int CPVComboBoxWnd::CurrentSelection() const {
    // Needs a window; both callers have checked IsDropDownList first.
    return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0));
}

void CPVComboBoxWnd::SelectEntry(int entry) {
    m_loading = TRUE;
    ::SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    m_loading = FALSE;
}

// The entries moved through in the open list are no choice yet: the one the list closes on is,
// and a list closed by Escape (or by losing the focus) closes on the entry it opened with.
BOOL CPVComboBoxWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // lParam is the window that sent the notification. Messages from other windows, or for an
    // inactive cell, are left to the kit.
    if (!m_hWnd || reinterpret_cast<HWND>(lParam) != m_hWnd || !IsActive() || !IsDropDownList()) {
        return CGXComboBoxWnd::OnCommand(wParam, lParam);
    }
    const int selection = CurrentSelection();
    switch (HIWORD(wParam)) {
    case CBN_SELCHANGE:
        if (IsReadOnly()) {
            // The control has already moved its selection by the time this arrives, so a read-only
            // cell has to put the old entry back.
            SelectEntry(m_selectionWhenDropped);
            return TRUE;
        }
        if (m_bDroppedDown) {
            m_closingSelection = selection;
            // Returning here keeps the kit from treating a move through the open list as a change.
            return TRUE;
        }
        // With the list closed an arrow key chooses, as closing the list on the entry would.
        break;
    case CBN_EDITCHANGE:
        return TRUE;
    case CBN_DROPDOWN:
        // Cleared at each opening, so that at closing the flag speaks only for this use of the
        // list.
        SetModify(FALSE);
        ::SendMessageW(m_hWnd, CB_SETDROPPEDWIDTH,
                       static_cast<WPARAM>(std::max(m_pGrid->GetColWidth(m_nCol), GetDroppedListWidth())), 0);
        // Noted before a pending choice is applied. With entry 2 shown and 5 pending,
        // m_selectionWhenDropped becomes 2 and m_closingSelection 5, and the list shows 5.
        // Accepting then finds 5 different from 2 and marks a change; cancelling goes back to 2.
        m_selectionWhenDropped = selection;
        m_closingSelection = selection;
        if (m_pendingSelection >= 0) {
            SelectEntry(m_pendingSelection);
            m_closingSelection = m_pendingSelection;
            m_pendingSelection = -1;
        }
        break;
    case CBN_CLOSEUP: {
        (void)CGXComboBoxWnd::OnCommand(wParam, lParam);
        // Set after the kit has handled the closing, so that m_closingSelection decides the entry
        // whatever the control selected meanwhile.
        SelectEntry(m_closingSelection);
        m_currentSelection = m_closingSelection;
        // Only a changed choice is stored: a list closed on its old entry leaves the cell's value
        // alone, also one that the list does not hold.
        if (GetModify()) {
            OnModifyCell();
        }
        Refresh();
        return TRUE;
    }
    case CBN_SELENDOK:
        if (IsReadOnly()) {
            SelectEntry(m_selectionWhenDropped);
        } else {
            m_closingSelection = selection;
            // Accepting the entry the list opened with leaves the flag clear, and nothing is
            // stored at closing.
            if (selection != m_selectionWhenDropped) {
                SetModify(TRUE);
            }
        }
        break;
    case CBN_SELENDCANCEL:
        if (m_bDroppedDown) {
            m_closingSelection = m_selectionWhenDropped;
        }
        break;
    default:
        break;
    }
    return CGXComboBoxWnd::OnCommand(wParam, lParam);
}

// A typed letter picks the next entry that starts with it as the pending choice and opens the
// list on it; only closing the list makes it the cell's.
BOOL CPVComboBoxWnd::OnGridDoubleByteChar(const CString& chars, UINT repeat, UINT flags) {
    const bool modifiers =
        (::GetKeyState(VK_CONTROL) & 0x8000) != 0 || (::GetKeyState(VK_MENU) & 0x8000) != 0;
    // Characters below the space, such as Backspace, are control codes and no search text; they go
    // to the kit, as do keys pressed with Ctrl or Alt.
    if (!IsDropDownList() || modifiers || chars.IsEmpty() || chars[0] < L' ') {
        return CGXComboBoxWnd::OnGridDoubleByteChar(chars, repeat, flags);
    }
    // Has to come before the selection is read, since Init sets the control up for the current
    // cell and drops any older pending choice.
    if (!IsInit()) {
        ROWCOL row = 0;
        ROWCOL col = 0;
        if (m_pGrid->GetCurrentCell(row, col)) {
            Init(row, col);
        }
    }
    const int shown = CurrentSelection();
    if (!IsReadOnly()) {
        // CB_FINDSTRING searches from the entry after the given one and wraps round at the end.
        // With Ash, Birch and Beech, a "b" from entry 0 finds 1, from 1 finds 2, and from 2 finds
        // 1 again.
        const int after = m_pendingSelection >= 0 ? m_pendingSelection : shown;
        const int found = static_cast<int>(::SendMessageW(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(after),
                                                          reinterpret_cast<LPARAM>(chars.GetString())));
        // If the search only comes back to the entry already shown, no new choice becomes pending.
        if (found != CB_ERR && found != shown) {
            m_pendingSelection = found;
        }
    }
    const BOOL dropped = ::SendMessageW(m_hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
    // An open list handles the letter itself through the kit, and so does a cell that may not be
    // edited.
    if (!OnStartEditing() || dropped) {
        return CGXComboBoxWnd::OnGridDoubleByteChar(chars, repeat, flags);
    }
    // Must happen before the list opens: CB_SHOWDROPDOWN sends CBN_DROPDOWN, and OnCommand picks
    // up the pending choice only for an active cell.
    if (!IsActive()) {
        SetActive(TRUE);
    }
    if (!m_pGrid->ScrollCellInView(m_nRow, m_nCol, kUpdateNow, FALSE)) {
        Refresh();
    }
    if (m_pendingSelection >= 0) {
        ::SendMessageW(m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
    }
    return TRUE;
}

// Tab in the open list ends the choice as Enter does.
void CPVComboBoxWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_TAB) {
        ::SendMessageW(m_hWnd, WM_KEYDOWN, VK_RETURN, MAKELPARAM(repeat, flags));
        return;
    }
    CGXComboBoxWnd::OnKeyDown(key, repeat, flags);
}

UINT CPVComboBoxWnd::OnGetDlgCode() {
    // Claims arrows, Tab and characters for the control. Without DLGC_WANTTAB a dialog would use
    // Tab to move the focus, and OnKeyDown could not turn it into Enter.
    return CGXComboBoxWnd::OnGetDlgCode() | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
}
