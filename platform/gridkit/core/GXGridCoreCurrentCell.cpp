// The current cell of the grid core and how it moves.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"

#include <algorithm>

// Keeps track of which cell is current and moves it. IsNavigable decides which cells qualify,
// MoveCurrentCell turns a direction and a count into a target, FindNextCell searches on when that
// target does not qualify, and SetCurrentCell makes the change. SetCurrentCell first has the old
// cell validated and its edit stored, and either can refuse the move. The current row, column and
// control change together: GX_INVALID in the row means no current cell, and the control is then
// null.
BOOL CGXGridCore::IsNavigable(ROWCOL row, ROWCOL col) const {
    if (row == GX_INVALID || col == GX_INVALID || row <= m_headerRows || col <= m_headerCols ||
        row > GetRowCount() || col > GetColCount()) {
        return FALSE;
    }
    if (m_rows.IsHidden(row) || m_cols.IsHidden(col)) {
        return FALSE;
    }
    CGXRange covered;
    // Of a covered range only the top-left cell can be current.
    if (GetCoveredCellsRowCol(row, col, covered) && (covered.top != row || covered.left != col)) {
        return FALSE;
    }
    return TRUE;
}

BOOL CGXGridCore::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    (void)select;
    (void)oldRow;
    (void)oldCol;
    return IsNavigable(row, col);
}

// Returns FALSE with the old cell still current when the target does not qualify or the old cell
// refuses to let go. Naming the cell that is already current succeeds without validating or
// storing, and at most scrolls.
BOOL CGXGridCore::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (!CanSelectCurrentCell(TRUE, row, col, m_currentRow, m_currentCol)) {
        return FALSE;
    }
    if (row == m_currentRow && col == m_currentCol) {
        if (flags & kUpdateScroll) {
            ScrollCellInView(row, col, flags);
        }
        return TRUE;
    }
    const ROWCOL oldRow = m_currentRow;
    const ROWCOL oldCol = m_currentCol;
    if (oldRow != GX_INVALID) {
        CGXControl* old = m_currentControl;
        // The old cell may keep the current cell (its edit is not valid).
        if (old ? !old->OnValidate() : !OnValidateCell(oldRow, oldCol)) {
            return FALSE;
        }
        if (old) {
            if (old->IsActive()) {
                // The flag is up only while the control stores, as in TransferCurrentCell, and
                // comes down before the result is looked at, so a failed store cannot leave it
                // set.
                m_bStoringCell = TRUE;
                // An unmodified edit skips the store and counts as stored.
                const BOOL stored = !old->GetModify() || old->Store();
                m_bStoringCell = FALSE;
                if (!stored) {
                    return FALSE;
                }
                old->OnEndEditing();
                old->SetActive(FALSE);
            }
            old->OnLeftCell(row, col);
            old->Hide();
        }
        OnLeftCell(oldRow, oldCol, row, col);
        // The old position is cleared before the redraws below, so the old cell and its headers
        // are no longer current when they are drawn.
        m_currentControl = nullptr;
        m_currentRow = GX_INVALID;
        m_currentCol = GX_INVALID;
        // The scroll flag is taken out of the redraws; scrolling is asked for once, for the new
        // cell.
        RedrawRowCol(oldRow, oldCol, flags & ~kUpdateScroll);
        RedrawRowCol(CGXRange(0, oldCol, m_headerRows, oldCol), flags & ~kUpdateScroll);
        RedrawRowCol(CGXRange(oldRow, 0, oldRow, m_headerCols), flags & ~kUpdateScroll);
    }
    m_currentRow = row;
    m_currentCol = col;
    m_currentControl = GetControl(row, col);
    if (m_currentControl) {
        m_currentControl->Init(row, col);
    }
    OnInitCurrentCell(row, col);
    if (flags & kUpdateScroll) {
        ScrollCellInView(row, col, flags);
    }
    RedrawRowCol(row, col, flags & ~kUpdateScroll);
    RedrawRowCol(CGXRange(0, col, m_headerRows, col), flags & ~kUpdateScroll);
    RedrawRowCol(CGXRange(row, 0, row, m_headerCols), flags & ~kUpdateScroll);
    return TRUE;
}

void CGXGridCore::OnInitCurrentCell(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
}

// Drops the current cell without validating or storing, so a pending edit is lost. Use
// SetCurrentCell or TransferCurrentCell where the edit must be kept.
void CGXGridCore::ResetCurrentCell(UINT flags) {
    if (m_currentRow == GX_INVALID) {
        return;
    }
    if (m_currentControl) {
        m_currentControl->SetActive(FALSE);
        m_currentControl->Hide();
        m_currentControl->Reset();
    }
    const ROWCOL row = m_currentRow;
    const ROWCOL col = m_currentCol;
    m_currentControl = nullptr;
    m_currentRow = GX_INVALID;
    m_currentCol = GX_INVALID;
    // The position may lie beyond the present row or column count, and then there is nothing to
    // redraw.
    if (row <= GetRowCount() && col <= GetColCount()) {
        RedrawRowCol(row, col, flags);
    }
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
    if (m_currentRow == GX_INVALID) {
        return FALSE;
    }
    row = m_currentRow;
    col = m_currentCol;
    return TRUE;
}

// With kCurrentCellAnyRow a match on the column is enough, with kCurrentCellAnyCol a match on the
// row; that is how a header can ask whether its line holds the current cell.
BOOL CGXGridCore::IsCurrentCell(ROWCOL row, ROWCOL col, UINT flags) const {
    if (m_currentRow == GX_INVALID) {
        return FALSE;
    }
    const bool rowMatches = (flags & kCurrentCellAnyRow) || row == m_currentRow;
    const bool colMatches = (flags & kCurrentCellAnyCol) || col == m_currentCol;
    return rowMatches && colMatches;
}

BOOL CGXGridCore::IsActiveCurrentCell() const {
    return m_currentControl && m_currentControl->IsActive();
}

// Looks along one axis for a cell that can be current. The row and column passed in are changed
// only when TRUE is returned, so a caller may try another direction from the same start.
BOOL CGXGridCore::FindNextCell(int direction, ROWCOL& row, ROWCOL& col) const {
    ROWCOL r = row;
    ROWCOL c = col;
    const ROWCOL firstRow = m_headerRows + 1;
    const ROWCOL firstCol = m_headerCols + 1;
    if (r == GX_INVALID || c == GX_INVALID || GetRowCount() < firstRow || GetColCount() < firstCol) {
        return FALSE;
    }
    // A start in the headers or past the end is moved to the nearest cell of the body.
    r = std::clamp(r, firstRow, GetRowCount());
    c = std::clamp(c, firstCol, GetColCount());
    // Hidden rows and columns are skipped by search on the sizes, never by walking them.
    for (;;) {
        switch (direction) {
        case kDirUp:
        case kDirPageUp:
        case kDirTop:
            r = m_rows.PrevVisible(r);
            if (r == GX_INVALID || r < firstRow) {
                return FALSE;
            }
            break;
        case kDirDown:
        case kDirPageDown:
        case kDirBottom:
            r = m_rows.NextVisible(r);
            if (r == GX_INVALID) {
                return FALSE;
            }
            break;
        case kDirLeft:
        case kDirMostLeft:
            c = m_cols.PrevVisible(c);
            if (c == GX_INVALID || c < firstCol) {
                return FALSE;
            }
            break;
        default:
            c = m_cols.NextVisible(c);
            if (c == GX_INVALID) {
                return FALSE;
            }
            break;
        }
        // The search moves along one axis only. A hidden line on the other axis would stay hidden
        // at each step, so the search gives up.
        if (m_cols.IsHidden(c) || m_rows.IsHidden(r)) {
            return FALSE;
        }
        CGXRange covered;
        if (!GetCoveredCellsRowCol(r, c, covered) || (covered.top == r && covered.left == c)) {
            row = r;
            col = c;
            return TRUE;
        }
        // Inside a covered range: beyond it in the direction of the search, or its top-left
        // cell when the search arrives from outside.
        const bool vertical = direction == kDirUp || direction == kDirDown || direction == kDirPageUp ||
                              direction == kDirPageDown || direction == kDirTop || direction == kDirBottom;
        const bool fromInside = covered.IsCellInRange(row, col);
        if (!fromInside) {
            row = covered.top;
            col = covered.left;
            return TRUE;
        }
        if (vertical) {
            // From row 6 of a range covering rows 5 to 7, the search goes on from row 8 downward
            // or from row 4 upward.
            r = (direction == kDirUp || direction == kDirPageUp || direction == kDirTop) ? covered.top - 1
                                                                                         : covered.bottom + 1;
            if (r > GetRowCount() || r < firstRow) {
                return FALSE;
            }
        } else {
            c = (direction == kDirLeft || direction == kDirMostLeft) ? covered.left - 1 : covered.right + 1;
            if (c > GetColCount() || c < firstCol) {
                return FALSE;
            }
        }
    }
}

// Picks a target by direction, adjusts it for covered ranges and hidden lines, and hands it to
// SetCurrentCell, which may still refuse. FALSE also means that there was nowhere to go.
BOOL CGXGridCore::MoveCurrentCell(int direction, UINT count, BOOL canSelectRange) {
    (void)canSelectRange;
    ROWCOL row = m_currentRow;
    ROWCOL col = m_currentCol;
    if (row == GX_INVALID) {
        row = m_headerRows + 1;
        col = m_headerCols + 1;
        // Without a current cell, any direction goes to the first cell that qualifies, looked for
        // along the first body row, then down the first body column.
        if (!FindNextCell(kDirRight, row, col) && !FindNextCell(kDirDown, row, col)) {
            return FALSE;
        }
        return SetCurrentCell(row, col, kUpdateNow | kUpdateScroll);
    }
    count = std::max<UINT>(count, 1);
    ROWCOL r = row;
    ROWCOL c = col;
    CGXRange covered;
    // The current cell may span several lines; a step starts from the edge that faces the
    // direction, so one step leaves the whole range.
    GetCellRangeRowCol(row, col, covered);
    // The line count lines on from the given one, counting shown lines, not line numbers;
    // GX_INVALID beyond the grid or in its headers.
    auto step = [&](const Lines& lines, ROWCOL from, bool back) {
        const CGXAxis& axis = this->*lines.axis;
        const ROWCOL index = axis.GetVisibleBefore(from);
        // The number of shown lines before a line is also its place among the shown ones, counted
        // from 0. With row 6 hidden, row 5 has place 5, and one step down asks for place 6, which
        // is row 7. Going back stops at place 0, so the subtraction cannot wrap.
        const ROWCOL line = axis.GetNthVisible(back ? (index >= count ? index - count : 0) : index + count);
        return line != GX_INVALID && line <= this->*lines.headers ? GX_INVALID : line;
    };
    switch (direction) {
    case kDirUp:
    case kDirDown:
        r = step(kRows, direction == kDirUp ? covered.top : covered.bottom, direction == kDirUp);
        if (r == GX_INVALID) {
            return FALSE;
        }
        break;
    case kDirLeft:
    case kDirRight:
        c = step(kCols, direction == kDirLeft ? covered.left : covered.right, direction == kDirLeft);
        if (c == GX_INVALID) {
            return FALSE;
        }
        break;
    case kDirPageUp:
    case kDirPageDown: {
        // A page is the rows in view below the frozen ones.
        const ROWCOL top = m_topRow;
        const ROWCOL last = GetLastVisibleRow();
        // With the top row at place 10 and the last at place 19 a page is 9 rows. It is at least
        // 1, so the key still moves when a single row fills the view.
        const ROWCOL pageRows =
            std::max<ROWCOL>(1, m_rows.GetVisibleBefore(last) - m_rows.GetVisibleBefore(top));
        const ROWCOL index = m_rows.GetVisibleBefore(row);
        const ROWCOL first = m_rows.GetVisibleBefore(m_headerRows + 1);
        // Compared before subtracting: with the first body row at place 1 and a page of 9, place 6
        // goes to 1 and place 15 to 6.
        ROWCOL target = direction == kDirPageUp ? (index >= first + pageRows ? index - pageRows : first)
                                                : index + pageRows;
        r = m_rows.GetNthVisible(target);
        // A page down past the end stops at the last shown row.
        if (r == GX_INVALID) {
            r = m_rows.PrevVisible(GetRowCount());
        }
        if (r == GX_INVALID || r <= m_headerRows) {
            return FALSE;
        }
        if (direction == kDirPageDown) {
            DoScrollRows(static_cast<int>(pageRows));
        } else {
            DoScrollRows(-static_cast<int>(pageRows));
        }
        break;
    }
    case kDirTop:
        r = m_headerRows + 1;
        // The direction is turned inward: should the first row not qualify, the search below has
        // to go down from it, as nothing lies above. The other three jumps to an edge do the same.
        direction = kDirDown;
        break;
    case kDirBottom:
        r = GetRowCount();
        direction = kDirUp;
        break;
    case kDirMostLeft:
        c = m_headerCols + 1;
        direction = kDirRight;
        break;
    case kDirMostRight:
        c = GetColCount();
        direction = kDirLeft;
        break;
    default:
        return FALSE;
    }
    CGXRange target;
    // When the target lies in the range that holds the current cell, it is not pulled back to the
    // top-left cell, which would undo the move.
    if (GetCoveredCellsRowCol(r, c, target) && !target.IsCellInRange(row, col)) {
        // Arriving at a covered range from outside lands on its top-left cell.
        r = target.top;
        c = target.left;
    }
    if (!IsNavigable(r, c)) {
        // Onto the nearest cell in the direction that can be current.
        const int search = direction == kDirPageUp     ? kDirUp
                           : direction == kDirPageDown ? kDirDown
                                                       : direction;
        // Searches on copies, so the target changes only when a cell is found.
        ROWCOL sr = r;
        ROWCOL sc = c;
        if (!FindNextCell(search, sr, sc)) {
            return FALSE;
        }
        r = sr;
        c = sc;
    }
    return SetCurrentCell(r, c, kUpdateNow | kUpdateScroll);
}
