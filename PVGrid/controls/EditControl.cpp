/*
 * Runs the in-place edit of a grid cell from the first click or key to commit or cancel.
 * CEditControl settles layout, keys, focus and the context menu, and CEditDataControl adds a bound
 * cell and an edit mask on top. Init binds the cell, OnStartEditing records its text and dirty
 * state, OnValidate hands the normalized text to the grid, and then OnEndEditing commits or
 * OnCanceledEditing restores what was recorded. The cell pointer is dropped by Reset and
 * OnLeftCell, and both it and the mask may be null, so they are checked before use.
 */
#include "PVGrid/controls/EditControl.h"

#include "platform/classlib/owners/Bstr.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/controls/EditMenu.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridUtil.h"
#include "PVGrid/grid/GridWnd.h"

using namespace pvgrid;

GX_IMPLEMENT_CONTROL(CEditControl, CGXEditControl)
GX_IMPLEMENT_CONTROL(CEditDataControl, CEditControl)

namespace {

// Character codes as they arrive in ch, not virtual keys.
constexpr UINT kTab = 9;
constexpr UINT kEnter = 13;
constexpr UINT kEscape = 27;

} // namespace

// --- CEditControl -------------------------------------------------------------------------------------

CEditControl::CEditControl(CGXGridCore* grid, UINT controlId) : CGXEditControl(grid, controlId) {}

CEditControl::~CEditControl() = default;

// With Ctrl held a letter arrives as its place in the alphabet, so Ctrl+V is 22 and Ctrl+Z is 26.
bool CEditControl::IsClipboardShortcut(UINT ch) {
    return ch == 26 || ch == 24 || ch == 3 || ch == 22 || ch == 1;
}

// Measures a string of count threes, so a count of 4 gives the width of "3333" plus borders.
int CEditControl::DigitsWidth(CDC* dc, int count, const CGXStyle& style) {
    const CString digits(L'3', count);
    return AddBorders(TextExtent(dc, digits, style), style).cx;
}

// Half the sizing frame's width in whole pixels, but at least 2: a frame of 8 gives 4, while 5
// halves to 2 and takes the fallback.
int CEditControl::Margin() {
    const int half = ::GetSystemMetrics(SM_CXFRAME) / 2;
    return half >= 3 ? half : 2;
}

void CEditControl::Init(ROWCOL row, ROWCOL col) {
    CGXEditControl::Init(row, col);
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    SetTextAlign(style.GetVerticalAlignment() | style.GetHorizontalAlignment());
}

CRect CEditControl::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    const CGXStyle& used = style ? *style : m_pGrid->LookupStyleRowCol(row, col);
    CRect cell = CGXEditControl::GetCellRect(row, col, rect, &used);
    const int m = Margin();
    // The spare pixel goes to the side the text is aligned to. With a margin of 4, a cell from 100
    // to 180 becomes 104 to 175 when right-aligned and 105 to 176 otherwise, so the width is 71
    // either way.
    if (used.GetIncludeHorizontalAlignment() && used.GetHorizontalAlignment() == kAlignRight) {
        cell.left += m;
        cell.right -= m + 1;
    } else {
        cell.left += m + 1;
        cell.right -= m;
    }
    return cell;
}

CSize CEditControl::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                             const CGXStyle* standardStyle, BOOL vertical) {
    CSize size = CGXEditControl::CalcSize(dc, row, col, style, standardStyle, vertical);
    const WORD maxLength = style.GetMaxLength();
    // A maximum length only widens the cell: the kit's size stands when it is already larger than
    // that many digits. Without a maximum length, or without a device context to measure with, the
    // cell gets the margin on both sides instead.
    if (maxLength > 0 && m_sizeToMaxLength && dc) {
        size.cx = std::max<LONG>(size.cx, DigitsWidth(dc, static_cast<int>(maxLength), style));
    } else {
        size.cx += 2 * Margin();
    }
    return size;
}

BOOL CEditControl::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    if (m_hWnd && (m_pGrid->GetActivateCellFlags() & kActivateOnClick)) {
        bool place = true;
        // The edit may refuse to start; then it stays inactive and the caret is not placed, but
        // the click still counts as handled.
        if (!IsActive()) {
            place = OnStartEditing() != FALSE;
            if (place) {
                SetActive(TRUE);
            }
        }
        if (place) {
            // A negative position means no character was hit, and the caret goes behind the last
            // one. Equal start and end in EM_SETSEL set a caret without selecting anything.
            int at = CalcTextPosUnderPt(point);
            if (at < 0) {
                at = ::GetWindowTextLengthW(m_hWnd);
            }
            ::SendMessageW(m_hWnd, EM_SETSEL, at, at);
        }
        if (IsActive() && ::GetFocus() != m_hWnd) {
            Refresh();
        }
    }
    // Goes straight to CGXControl, so the kit edit's own handling of the button release does not
    // run after the caret has been placed.
    CGXControl::LButtonUp(flags, point, hitState);
    return TRUE;
}

BOOL CEditControl::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!m_hWnd) {
        return FALSE;
    }
    // Plain Home and End are reported as not handled here; with Ctrl or Alt held they go on to the
    // kit.
    if ((key == VK_HOME || key == VK_END) && !KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
        return FALSE;
    }
    return CGXEditControl::OnGridKeyDown(key, repeat, flags);
}

BOOL CEditControl::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    if (!m_hWnd) {
        return FALSE;
    }
    // Reported as handled, so the control character never reaches the kit as typed text that would
    // start an edit.
    if (KeyHeld(VK_CONTROL) && IsClipboardShortcut(ch)) {
        return TRUE;
    }
    return CGXEditControl::OnGridChar(ch, repeat, flags);
}

// An inactive edit leaves the replacement to the kit. An active one changes its window directly
// and undoably, unless it is read-only; null text deletes the selection.
void CEditControl::ReplaceSel(LPCWSTR text) {
    if (!IsActive()) {
        CGXEditControl::ReplaceSel(text);
        return;
    }
    if (!IsReadOnly()) {
        SetModify(TRUE);
        ::SendMessageW(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text ? text : L""));
    }
}

// BuildEditMenu asks this before it enables cut, paste and clear; copying needs no such
// permission.
BOOL CEditControl::CanEditText() {
    return IsInit() && IsActive() && !IsReadOnly() && !(GetStyle() & ES_READONLY);
}

void CEditControl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // Until the edit is active the key belongs to the grid, which may move the current cell with
    // it.
    if (!IsActive()) {
        m_pGrid->ProcessKeys(this, WM_KEYDOWN, key, repeat, flags);
        return;
    }
    m_pGrid->ScrollCellInView(m_nRow, m_nCol, kUpdateNow, FALSE);
    if (!KeyHeld(VK_CONTROL) && (key == VK_LEFT || key == VK_RIGHT)) {
        CEdit::OnKeyDown(key, repeat, flags); // the caret moves, never the current cell
        return;
    }
    CGXEditControl::OnKeyDown(key, repeat, flags);
}

void CEditControl::OnKillFocus(CWnd* newWnd) {
    CGXEditControl::OnKillFocus(newWnd);
    // A null window means the focus went to no window known here, as when another application
    // takes it. The grid did not hold the focus itself, so it is told explicitly.
    if (!newWnd || !newWnd->m_hWnd) {
        if (HWND grid = m_pGrid->GetGridHwnd()) {
            ::SendMessageW(grid, WM_KILLFOCUS, 0, 0);
        }
    }
}

void CEditControl::RunEditCommand(UINT command) {
    switch (command) {
    case kCmdEditClear:
        ::SendMessageW(m_hWnd, WM_CLEAR, 0, 0);
        break;
    case kCmdEditCopy:
        CGXEditControl::Copy();
        break;
    case kCmdEditCut:
        CGXEditControl::Cut();
        break;
    // Unlike copy and cut, this is a virtual call, so in a CEditDataControl the menu's paste is
    // judged by the mask too.
    case kCmdEditPaste:
        Paste();
        break;
    case kCmdEditSelectAll:
        ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
        ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
        break;
    case kCmdEditUndo:
        ::SendMessageW(m_hWnd, EM_UNDO, 0, 0);
        break;
    default:
        break;
    }
}

void CEditControl::OnContextMenu(CWnd* wnd, CPoint point) {
    (void)wnd;
    HMENU menu = BuildEditMenu(*this, false);
    if (!menu) {
        return;
    }
    const POINT at = MenuPoint(m_hWnd, point);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending WM_COMMAND. A dismissed
    // menu returns 0, for which RunEditCommand has no case.
    const UINT command = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, at.x, at.y, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    RunEditCommand(command);
}

// --- CEditDataControl ------------------------------------------------------------------------------------

CEditDataControl::CEditDataControl(CGXGridCore* grid, UINT controlId) : CEditControl(grid, controlId) {}

CEditDataControl::~CEditDataControl() = default;

void CEditDataControl::Unbind() {
    m_pIPVCell = nullptr;
    m_pGridWnd = nullptr;
    m_editAttribute = 0;
    m_memberName.Empty();
    m_editedHere = FALSE;
}

void CEditDataControl::Init(ROWCOL row, ROWCOL col) {
    // Comes first so that the early returns below cannot leave the control bound to the previous
    // cell.
    Unbind();
    CEditControl::Init(row, col);
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    m_editAttribute = style.GetUserAttribute(kAttrEditAttribute).GetLongValue();
    m_pIPVCell = static_cast<IPVCell*>(style.GetItemDataPtr());
    if (!m_pIPVCell) {
        QEV_LOG_ERROR(L"Error: m_pIPVCell = NULL!\n");
        return;
    }
    // Not fatal: the binding goes on without the grid window, since editing and committing use
    // only the cell.
    if (FAILED(m_pIPVCell->GetGrid(&m_pGridWnd))) {
        QEV_LOG_ERROR(L"Error: Failed to get CGridWnd");
    }
    IPVGetSetValue* value = nullptr;
    if (FAILED(m_pIPVCell->GetGetSetValue(&value)) || !value) {
        QEV_LOG_ERROR(L"Error: pGetSetValue = NULL!\n");
        return;
    }
    if (FAILED(value->GetMemberName(0, &m_memberName)) || m_memberName.IsEmpty()) {
        QEV_LOG_ERROR(L"Error: Member name is empty");
    }
}

// The grid resets its controls before it deletes its cells: nothing here points at a cell after.
void CEditDataControl::Reset() {
    Unbind();
    CEditControl::Reset();
}

BOOL CEditDataControl::OnStartEditing() {
    const BOOL agreed = CEditControl::OnStartEditing();
    if (agreed && m_hWnd) {
        m_loadingText = TRUE;
        SetWindowText(Style().GetValue());
        m_loadingText = FALSE;
    }
    if (agreed) {
        // Taken only once the edit has been agreed to, and before any typing, because
        // OnCanceledEditing compares the cell with these two values.
        m_cellDirtyAtStart = m_pIPVCell && m_pIPVCell->IsDirty();
        m_cellTextAtStart = BoundCellText();
    }
    return agreed;
}

CString CEditDataControl::BoundCellText() const {
    CBstr text;
    if (m_pIPVCell) {
        (void)m_pIPVCell->GetText(text.Put());
    }
    return CString(text.c_str());
}

void CEditDataControl::OnModifyCell() {
    // Set before the cell is checked, so OnValidate judges the text even when no cell is bound.
    m_editedHere = TRUE;
    if (!m_pIPVCell) {
        QEV_LOG_ERROR(L"Error: m_pIPVCell = NULL!\n");
        return;
    }
    m_pIPVCell->SetGridCellDirty(TRUE);
}

// Escape drops this edit only: an earlier edit of the cell that is not yet saved stays, dirty. The
// kit puts the cell's stored text back into the edit first; a text that a spin step already
// committed goes back to the cell from there.
void CEditDataControl::OnCanceledEditing() {
    m_editedHere = FALSE;
    CEditControl::OnCanceledEditing();
    if (!m_pIPVCell) {
        QEV_LOG_ERROR(L"Error: m_pIPVCell = NULL!\n");
        return;
    }
    // If the cell held "5" at the start and a spin step committed "6", the edit shows "5" again by
    // now, and committing it brings the cell back to "5".
    if (BoundCellText() != m_cellTextAtStart) {
        (void)m_pIPVCell->CommitControlText();
    }
    // Compared after the commit above, which may itself have changed the dirty state.
    if (m_pIPVCell->IsDirty() != m_cellDirtyAtStart) {
        (void)m_pIPVCell->SetGridCellDirty(m_cellDirtyAtStart);
    }
}

BOOL CEditDataControl::OnEndEditing() {
    const BOOL answer = CEditControl::OnEndEditing();
    if (!m_pIPVCell) {
        QEV_LOG_ERROR(L"Error: m_pIPVCell = NULL!\n");
        return TRUE;
    }
    // Either flag is enough, as the kit's may already be cleared by now. An untouched edit commits
    // nothing and so leaves the cell alone.
    if (GetModify() || m_editedHere) {
        m_editedHere = FALSE;
        m_pIPVCell->CommitControlText();
    }
    return answer;
}

BOOL CEditDataControl::OnLeftCell(ROWCOL newRow, ROWCOL newCol) {
    Unbind();
    return CEditControl::OnLeftCell(newRow, newCol);
}

// The text is both input and result: the mask may rewrite it. S_FALSE is a success code, so
// without a mask OnValidate accepts the text unchanged.
HRESULT CEditDataControl::IsTextValid(CString& text, CPromptInfo* prompt) {
    if (!m_pIEditMask) {
        QEV_LOG_ERROR(L"Error: m_pIEditMask = NULL!\n");
        return S_FALSE;
    }
    BOOL changed = FALSE;
    return m_pIEditMask->NormalizeValueText(text, &changed, prompt);
}

// Only an edit the user made is judged: the kit also asks when the current cell merely moves
// away from a cell that shows a text of the system ("??", an empty cell).
BOOL CEditDataControl::OnValidate() {
    if (!IsActive() || !(GetModify() || m_editedHere)) {
        return CEditControl::OnValidate();
    }
    CString text;
    GetCurrentText(text);
    CPromptInfo prompt;
    const HRESULT hr = IsTextValid(text, &prompt);
    if (SUCCEEDED(hr)) {
        // The text is handed over to the cell here, and the grid's own check of it follows: a
        // grid shows its refusal only while this flag says so, once for the edit.
        const BOOL storingBefore = m_pGrid->m_bStoringCell;
        m_pGrid->m_bStoringCell = TRUE;
        if (!SetControlText(m_nRow, m_nCol, text, kUpdateNow, nullptr)) {
            QEV_LOG_ERROR(L"Error: Failed to write validated text back to cell");
        } else if (m_hWnd) {
            CString shown;
            GetWindowText(shown);
            // The window is rewritten only when the normalized text differs from what it shows,
            // which spares the caret a needless reset.
            if (shown != text) {
                m_loadingText = TRUE;
                SetWindowText(text);
                m_loadingText = FALSE;
            }
        }
        const BOOL valid = CEditControl::OnValidate();
        // Puts back the earlier value rather than FALSE, so a store already under way around this
        // call keeps its flag.
        m_pGrid->m_bStoringCell = storingBefore;
        return valid;
    }
    // An unknown failure is only logged in addition; the text is still refused and the prompt
    // still shown.
    if (!IsPromptCode(hr)) {
        QEV_LOG_ERROR(L"Unexpected validation error.");
    }
    ShowValidationPrompt(hr, &prompt);
    return FALSE;
}

void CEditDataControl::ShowValidationPrompt(HRESULT result, CPromptInfo* prompt) {
    (void)result;
    // A message on screen can move the focus and cause another validation, which must not open a
    // second prompt over the first.
    if (m_promptShown || !m_pIPVCell) {
        return;
    }
    PrefixPromptText(prompt, m_memberName);
    m_promptShown = TRUE;
    const BOOL lockedBefore = m_pGrid->m_bLockActivateGrid;
    m_pGrid->m_bLockActivateGrid = TRUE;
    m_pGrid->m_bWarningTextDisplayed = TRUE;
    // The grid may be rebuilt while the message is up: the cell is reached only through this call.
    IPVCell* cell = m_pIPVCell;
    cell->ShowPrompt(prompt);
    m_pGrid->m_bLockActivateGrid = lockedBefore;
    m_promptShown = FALSE;
}

BOOL CEditDataControl::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    if (!m_hWnd) {
        return FALSE;
    }
    if (!KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU) && ch != kTab) {
        if (!m_pIEditMask) {
            QEV_LOG_ERROR(L"Error: No Edit Mask object defined");
            return CGXEditControl::OnGridChar(ch, repeat, flags);
        }
        // The typed character replaces the whole text when the edit starts.
        ::SendMessageW(m_hWnd, EM_SETSEL, 0, -1);
        // Runs after the selection, so the mask sees the character as a replacement for the whole
        // text. A refused one beeps, and TRUE keeps it from starting the edit.
        if (FAILED(m_pIEditMask->ValidateChar(this, static_cast<wchar_t>(ch),
                                              static_cast<int>(m_editAttribute)))) {
            ::MessageBeep(0);
            return TRUE;
        }
        return CGXEditControl::OnGridChar(ch, repeat, flags);
    }
    return CEditControl::OnGridChar(ch, repeat, flags);
}

void CEditDataControl::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Tab, Escape and Enter bypass the mask because they steer the edit rather than add text.
    // Backspace is not exempt, so the mask must accept it. Without a mask the character passes
    // after the error is logged.
    if (!KeyHeld(VK_CONTROL) && ch != kTab && ch != kEscape && ch != kEnter) {
        if (!m_pIEditMask) {
            QEV_LOG_ERROR(L"Error: No Edit Mask object defined");
        } else if (FAILED(m_pIEditMask->ValidateChar(this, static_cast<wchar_t>(ch),
                                                     static_cast<int>(m_editAttribute)))) {
            ::MessageBeep(0);
            return;
        }
    }
    CEditControl::OnChar(ch, repeat, flags);
}

BOOL CEditDataControl::TakesPaste() {
    return m_hWnd && ::IsWindowEnabled(m_hWnd) && !(GetStyle() & ES_READONLY);
}

HRESULT CEditDataControl::TextAfterPaste(CString& paste, CString& wouldBe) {
    const HRESULT hr = GetPasteText(m_pGrid, this, Style(), this, paste);
    if (FAILED(hr)) {
        return hr;
    }
    CString text;
    GetCurrentText(text);
    DWORD start = 0;
    DWORD stop = 0;
    ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    // With "12345" in the edit, "23" selected (1 to 3) and "9" to paste, this gives "1" + "9" +
    // "45" = "1945". An empty selection inserts at the caret.
    wouldBe = text.Left(static_cast<int>(start)) + paste + text.Mid(static_cast<int>(stop));
    return S_OK;
}

BOOL CEditDataControl::Paste() {
    if (!TakesPaste()) {
        return TRUE;
    }
    if (!m_pIEditMask) {
        QEV_LOG_ERROR(L"Error: No Edit Mask object defined");
        return CGXEditControl::Paste();
    }
    CString paste;
    CString wouldBe;
    if (FAILED(TextAfterPaste(paste, wouldBe))) {
        return FALSE;
    }
    // The mask gets both the inserted piece and the complete result, and nothing has changed in
    // the window if it refuses. The refusal returns TRUE, as the paste has been dealt with.
    if (FAILED(m_pIEditMask->ValidateInsertText(wouldBe, paste, static_cast<int>(m_editAttribute)))) {
        ::MessageBeep(0);
        return TRUE;
    }
    ::SendMessageW(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(paste.GetString()));
    // OnValidate and OnEndEditing read this flag to decide whether there is an edit to judge and
    // commit.
    SetModify(TRUE);
    return TRUE;
}
