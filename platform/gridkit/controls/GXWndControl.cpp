/*
 * Shows, hides and focuses the window of an in-place control as the control becomes active or
 * inactive. SetActive drives this, and Draw leaves the text to the window while it lies over the
 * cell. Losing the focus to a window outside the grid deactivates the grid.
 */
#include "platform/gridkit/controls/GXWndControl.h"

#include "platform/gridkit/core/GXGridCore.h"

template <class TWnd> void TGXWndControl<TWnd>::Reset() {
    CGXStatic::Reset();
    Hide();
}

template <class TWnd>
void TGXWndControl<TWnd>::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                               const CGXStyle* standardStyle) {
    if (IsWindowOver(row, col)) {
        DrawBackground(dc, rect, style);
        return;
    }
    CGXStatic::Draw(dc, rect, row, col, style, standardStyle);
}

template <class TWnd> void TGXWndControl<TWnd>::SetActive(BOOL active) {
    const bool was = IsActive() != FALSE;
    CGXControl::SetActive(active);
    HWND hwnd = this->m_hWnd;
    // A repeated call with the same state stops here, so it neither takes the focus again nor runs
    // OnWindowShown twice.
    if (!hwnd || was == (active != FALSE)) {
        return;
    }
    if (active) {
        // Placed before it is shown, so that the window does not appear at its previous cell.
        PlaceWindow();
        ::ShowWindow(hwnd, SW_SHOW);
        ::SetFocus(hwnd);
        OnWindowShown();
    } else {
        // Asked before Hide, because hiding can move the focus. IsChild covers a combo box whose
        // inner edit window has it.
        const BOOL hadFocus = ::GetFocus() == hwnd || ::IsChild(hwnd, ::GetFocus());
        Hide();
        if (hadFocus && m_pGrid->GetGridHwnd()) {
            ::SetFocus(m_pGrid->GetGridHwnd());
        }
    }
    if (IsInit()) {
        m_pGrid->RedrawRowCol(m_nRow, m_nCol, kUpdateInvalidate);
    }
}

template <class TWnd> BOOL TGXWndControl<TWnd>::GetCurrentText(CString& text) {
    if (!this->m_hWnd) {
        return CGXControl::GetCurrentText(text);
    }
    this->GetWindowText(text);
    return TRUE;
}

template <class TWnd> void TGXWndControl<TWnd>::Hide() {
    if (this->m_hWnd && ::IsWindowVisible(this->m_hWnd)) {
        ::ShowWindow(this->m_hWnd, SW_HIDE);
    }
}

template <class TWnd> void TGXWndControl<TWnd>::OnKillFocus(CWnd* newWnd) {
    TWnd::OnKillFocus(newWnd);
    HWND grid = m_pGrid->GetGridHwnd();
    HWND next = newWnd ? newWnd->m_hWnd : nullptr;
    // No next window counts as outside the grid.
    const bool insideGrid = next && (next == grid || ::IsChild(grid, next) || ::IsChild(this->m_hWnd, next));
    if (grid && !insideGrid && !m_pGrid->m_bLockActivateGrid) {
        m_pGrid->OnActivateGrid(FALSE);
    }
}

template <class TWnd> UINT TGXWndControl<TWnd>::OnGetDlgCode() {
    // Keeps a surrounding dialog from taking Tab, Enter and the arrows for its own navigation.
    return TWnd::OnGetDlgCode() | DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// The member definitions live in this source file, so another window class needs its own
// instantiation here.
template class TGXWndControl<CEdit>;
template class TGXWndControl<CComboBox>;
