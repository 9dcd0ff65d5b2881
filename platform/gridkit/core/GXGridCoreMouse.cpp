// The mouse in the grid core: clicks, drags that resize or move, double clicks.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"

#include <algorithm>

// Turns mouse messages into cell clicks, line resizing and column moves. A press stores the hit,
// its cell and its point in members and may pick a tracking mode; moves and the release act on
// that state and do not judge the press again. Presses on cells go on to the control of the
// current cell, while presses on headers and lines between them stay here. EndTracking closes each
// press that reaches DoLButtonUp, before the click hooks run. The hooks at the end do nothing by
// themselves.
BOOL CGXGridCore::DoLButtonDown(UINT flags, CPoint point) {
    if (HWND hwnd = GetGridHwnd(); hwnd && ::GetFocus() != hwnd && !::IsChild(hwnd, ::GetFocus())) {
        ::SetFocus(hwnd);
    }
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    CRect rect;
    m_hitDown = HitTest(point, &row, &col, &rect);
    m_downRow = row;
    m_downCol = col;
    m_downPoint = point;
    // Cleared before the hit is judged, so a press that starts no drag cannot inherit the mode of
    // an earlier one.
    m_tracking = Tracking::None;
    if (m_hitDown == kHitNone) {
        return FALSE;
    }
    // With the capture taken below, moves and the release arrive even when the mouse leaves the
    // window, so a drag can always finish.
    m_lButtonDown = TRUE;
    if (HWND hwnd = GetGridHwnd()) {
        ::SetCapture(hwnd);
    }
    switch (m_hitDown) {
    case kHitSizeLine: {
        // A line between two column headers resizes a column, between two row headers a row.
        const Lines& lines = row <= m_headerRows ? kCols : kRows;
        const ROWCOL line = lines.rows ? SizedLine(kRows, row, point.y) : SizedLine(kCols, col, point.x);
        const UINT trackFlags =
            lines.rows ? m_param.GetTrackRowHeightFlags() : m_param.GetTrackColWidthFlags();
        // Without the flag or a line to size, the press is still used up but starts no drag.
        if ((trackFlags & kTrackInHeader) && line != GX_INVALID) {
            m_tracking = lines.rows ? Tracking::RowHeight : Tracking::ColWidth;
            m_trackLine = line;
            // The line's near edge in client coordinates. DoMouseMove gets the size as mouse minus
            // this edge: an edge at 120 and the mouse at 200 give 80.
            m_trackStart = static_cast<int>(LineStart(lines, line));
        }
        return TRUE;
    }
    case kHitHeader:
        if (row <= m_headerRows && col > m_headerCols && (m_param.GetMoveColsFlags() & kMoveColsByHeader)) {
            m_tracking = Tracking::MoveCol; // becomes a move once the mouse travels
            m_trackLine = col;
            // GX_INVALID means the mouse has not travelled yet; EndTracking then takes the press
            // for a click on the header.
            m_moveTarget = GX_INVALID;
        }
        return TRUE;
    case kHitCorner:
        return TRUE;
    default:
        break;
    }
    // Asked before SetCurrentCell, after which the answer would be yes for a first click too.
    const BOOL wasCurrent = IsCurrentCell(row, col);
    if (!wasCurrent && !SetCurrentCell(row, col, kUpdateNow)) {
        // The cell was refused. With the flag down, the coming release returns early in
        // DoLButtonUp and reports no click.
        m_lButtonDown = FALSE;
        ::ReleaseCapture();
        return TRUE;
    }
    if (CGXControl* control = m_currentControl) {
        UINT hitState = kHitStateDownHere | (wasCurrent ? UINT{kHitStateCurrent} : 0u);
        if (control->ChildFromPoint(point)) {
            hitState |= kHitStateChild;
        }
        control->LButtonDown(flags, point, hitState);
    }
    return TRUE;
}

BOOL CGXGridCore::DoMouseMove(UINT flags, CPoint point) {
    HWND hwnd = GetGridHwnd();
    if (!m_lButtonDown) {
        ROWCOL row = GX_INVALID;
        ROWCOL col = GX_INVALID;
        const int hit = HitTest(point, &row, &col);
        // With no button down, only the current cell's control hears of the mouse.
        if (hit == kHitCell && m_currentControl && IsCurrentCell(row, col)) {
            m_currentControl->MouseMove(flags, point, kHitStateCurrent);
        }
        return FALSE;
    }
    switch (m_tracking) {
    case Tracking::ColWidth:
        // The near edge stays fixed, so the width follows the mouse; left of the edge the
        // difference is negative and the minimum width holds.
        SetColWidth(m_trackLine, m_trackLine,
                    std::max(m_param.GetMinTrackColWidth(), static_cast<int>(point.x - m_trackStart)),
                    nullptr, kUpdateNow);
        return TRUE;
    case Tracking::RowHeight:
        SetRowHeight(m_trackLine, m_trackLine,
                     std::max(m_param.GetMinTrackRowHeight(), static_cast<int>(point.y - m_trackStart)),
                     nullptr, kUpdateNow);
        return TRUE;
    case Tracking::MoveCol: {
        // The drag threshold counts only until a first target is set. After that the mouse may
        // come back near its start and still steer the move.
        if (std::abs(point.x - m_downPoint.x) < ::GetSystemMetrics(SM_CXDRAG) && m_moveTarget == GX_INVALID) {
            return TRUE;
        }
        // The column before whose left edge the moved one lands.
        ROWCOL target = CalcClientColFromPt(std::max<int>(point.x, FrozenWidth()));
        if (target == GX_INVALID) {
            // Right of the last column the target is one past it: 6 in a grid of 5 columns, which
            // EndTracking turns into 5.
            target = GetColCount() + 1;
        } else if (point.x > ColX(target) + m_cols.GetSize(target) / 2) {
            // Past the middle of a column the landing place is behind it. A column at 200 that is
            // 80 wide switches at 240.
            target = target + 1;
        }
        // Keeps the moved column from landing among the header columns.
        m_moveTarget = std::max(target, m_headerCols + 1);
        if (hwnd) {
            ::InvalidateRect(hwnd, nullptr, FALSE);
        }
        return TRUE;
    }
    default:
        break;
    }
    if (m_currentControl && m_hitDown == kHitCell) {
        // No hit test here: during a press on a cell the control gets moves from outside its cell
        // as well.
        m_currentControl->MouseMove(flags, point, kHitStateDownHere);
    }
    return TRUE;
}

BOOL CGXGridCore::DoLButtonUp(UINT flags, CPoint point) {
    if (!m_lButtonDown) {
        return FALSE;
    }
    // Runs before the control and the hooks, so code they call finds no button down and no capture
    // held.
    EndTracking(point, TRUE);
    if (m_hitDown != kHitCell) {
        return TRUE;
    }
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = HitTest(point, &row, &col);
    UINT hitState = 0;
    // A click needs press and release in the same cell.
    if (hit == kHitCell && row == m_downRow && col == m_downCol) {
        hitState |= kHitStateDownHere;
    }
    if (IsCurrentCell(row, col)) {
        hitState |= kHitStateCurrent;
    }
    if (m_currentControl && m_currentControl->ChildFromPoint(point)) {
        hitState |= kHitStateChild;
    }
    // The control that got the press also gets the release, even one elsewhere; the missing
    // kHitStateDownHere tells it so.
    if (m_currentControl && IsCurrentCell(m_downRow, m_downCol)) {
        m_currentControl->LButtonUp(flags, point, hitState);
    }
    if (hitState & kHitStateDownHere) {
        OnLButtonHitRowCol(row, col, row, col, point, flags, hitState);
        OnLButtonClickedRowCol(row, col, flags, point);
    }
    return TRUE;
}

void CGXGridCore::EndTracking(CPoint point, BOOL apply) {
    const Tracking tracking = m_tracking;
    // Cleared before MoveCols or Redraw, because both may paint at once and OnGridDraw draws the
    // landing mark while this mode is set. Size drags need no more work here, as each move already
    // set the size.
    m_tracking = Tracking::None;
    m_lButtonDown = FALSE;
    if (::GetCapture() == GetGridHwnd()) {
        ::ReleaseCapture();
    }
    if (tracking == Tracking::MoveCol) {
        const ROWCOL target = m_moveTarget;
        m_moveTarget = GX_INVALID;
        if (apply && target != GX_INVALID) {
            // Landing before target; after the removal of the moved column that is one less
            // when it lies to the right.
            const ROWCOL dest = target > m_trackLine ? target - 1 : target;
            // Moving column 3: target 6 gives 5, while targets 3 and 4 both give 3, where it
            // already stands.
            if (dest != m_trackLine && dest <= GetColCount()) {
                MoveCols(m_trackLine, m_trackLine, dest, kUpdateNow);
                return;
            }
        } else if (apply && (m_param.GetSelectionFlags() & kSelectCol)) {
            // The mouse never travelled, so the header was clicked and its column is selected.
            SelectRange(CGXRange().SetCols(m_trackLine), TRUE, kUpdateNow);
        }
        // Wipes the landing mark when no move took place.
        Redraw(kUpdateNow);
    }
    (void)point;
}

BOOL CGXGridCore::DoLButtonDblClk(UINT flags, CPoint point) {
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = HitTest(point, &row, &col);
    // Only a line between column headers fits its column this way; one between row headers goes on
    // to the hook below.
    if (hit == kHitSizeLine && row <= m_headerRows && (m_param.GetTrackColWidthFlags() & kTrackFitOnDblClk)) {
        const ROWCOL line = SizedLine(kCols, col, point.x);
        if (line != GX_INVALID) {
            ResizeColWidthsToFit(CGXRange().SetCols(line), TRUE, kUpdateNow);
        }
        return TRUE;
    }
    if (hit == kHitNone) {
        return FALSE;
    }
    if (hit == kHitCell && m_currentControl && IsCurrentCell(row, col)) {
        // The control comes first; if it takes the double click, neither editing nor the hook
        // follows.
        if (m_currentControl->LButtonDblClk(flags, point)) {
            return TRUE;
        }
        // The grid is asked before the control, and a no from either leaves the cell inactive.
        if ((m_activateFlags & kActivateOnDblClk) && !m_currentControl->IsActive() &&
            OnStartEditing(row, col) && m_currentControl->OnStartEditing()) {
            m_currentControl->SetActive(TRUE);
        }
    }
    return OnLButtonDblClkRowCol(row, col, flags, point);
}

BOOL CGXGridCore::OnLButtonHitRowCol(ROWCOL hitRow, ROWCOL hitCol, ROWCOL dragRow, ROWCOL dragCol,
                                     CPoint point, UINT flags, UINT hitState) {
    (void)hitRow;
    (void)hitCol;
    (void)dragRow;
    (void)dragCol;
    (void)point;
    (void)flags;
    (void)hitState;
    // DoLButtonUp ignores this result and goes on to OnLButtonClickedRowCol.
    return FALSE;
}

BOOL CGXGridCore::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) {
    (void)row;
    (void)col;
    (void)flags;
    (void)point;
    return FALSE;
}

BOOL CGXGridCore::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) {
    (void)row;
    (void)col;
    (void)flags;
    (void)point;
    // This becomes the result of DoLButtonDblClk.
    return FALSE;
}
