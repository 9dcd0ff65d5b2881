// Rows and columns of the grid core: counts, frozen lines, sizes, hiding and moves.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXCoveredCells.h"

#include <algorithm>
#include <utility>

// Changes the number, size, visibility and order of rows and columns with one set of methods for
// both. Each public row or column method passes kRows or kCols, a table of member pointers, to a
// shared method that reaches its axis, counts and styles through it. Line numbers are the keys of
// cell styles, line styles and covered ranges, so these have to change together with the axis.
// Most changes end in AfterLayoutChange, which does the display work once. Moves build an index of
// source lines, and StoreMoveData carries it out.
constinit const CGXGridCore::Lines CGXGridCore::kRows{&CGXGridCore::m_rows,
                                                      &CGXGridCore::m_frozenRows,
                                                      &CGXGridCore::m_headerRows,
                                                      &CGXGridCore::m_topRow,
                                                      &CGXGridCore::m_currentRow,
                                                      &CGXGridCore::m_rowStyles,
                                                      &CGXGridCore::CellKey::row,
                                                      &RECT::bottom,
                                                      SB_VERT,
                                                      true};
// Filled by position, so the order must match that of kRows. The last value is what shared code
// tests as lines.rows. Being constant initialized, both tables are ready before any constructor of
// a static object runs.
constinit const CGXGridCore::Lines CGXGridCore::kCols{&CGXGridCore::m_cols,
                                                      &CGXGridCore::m_frozenCols,
                                                      &CGXGridCore::m_headerCols,
                                                      &CGXGridCore::m_leftCol,
                                                      &CGXGridCore::m_currentCol,
                                                      &CGXGridCore::m_colStyles,
                                                      &CGXGridCore::CellKey::col,
                                                      &RECT::right,
                                                      SB_HORZ,
                                                      false};

namespace {
// Where a line lands when the block [from, to] moves so that from lands at dest.
ROWCOL MovedLine(ROWCOL line, ROWCOL from, ROWCOL to, ROWCOL dest) {
    // dest is the block's first line after the move, not the line it is put before. Moving [2, 3]
    // to 5 sends 2 to 5 and 3 to 6.
    const ROWCOL count = to - from + 1;
    if (line >= from && line <= to) {
        return dest + (line - from);
    }
    if (from < dest && line > to && line < dest + count) {
        return line - count;
    }
    if (dest < from && line >= dest && line < from) {
        return line + count;
    }
    return line;
}
} // namespace

BOOL CGXGridCore::SetLineCount(const Lines& lines, ROWCOL count, UINT flags) {
    CGXAxis& axis = this->*lines.axis;
    // Only shrinking leaves anything behind that refers to lines no longer there. The test needs
    // the old count, so the axis changes last.
    if (count < axis.GetCount()) {
        const ROWCOL current = this->*lines.current;
        if (current != GX_INVALID && current > count) {
            // No repaint here, as the one at the end covers it.
            ResetCurrentCell(kUpdateNone);
        }
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
            // Numbering starts at 0 and count is the last line kept, so only greater numbers go.
            // erase returns the next entry, because the erased iterator may no longer be used.
            it = it->first.*lines.cellLine > count ? m_cellStyles.erase(it) : std::next(it);
        }
        auto& styles = this->*lines.styles;
        styles.erase(styles.upper_bound(count), styles.end());
        if (m_covered) {
            // The band stops one short of GX_INVALID, which marks no line at all.
            m_covered->RemoveOverlapping(LineBand(lines, count + 1, GX_INVALID - 1));
        }
    }
    axis.SetCount(count, axis.GetDefaultSize());
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetRowCount(ROWCOL rows, UINT flags) {
    return SetLineCount(kRows, rows, flags);
}

BOOL CGXGridCore::SetColCount(ROWCOL cols, UINT flags) {
    return SetLineCount(kCols, cols, flags);
}

BOOL CGXGridCore::SetFrozenLines(const Lines& lines, ROWCOL frozen, ROWCOL headers, UINT flags) {
    this->*lines.headers = headers;
    // Header lines are part of the frozen ones: 1 frozen line with 2 headers gives 2 frozen lines.
    this->*lines.frozen = std::max(frozen, headers);
    // The first scrolled line must lie behind the frozen ones. With 3 frozen lines a first line of
    // 2 becomes 4, while one further on stays.
    this->*lines.first = std::max(this->*lines.first, this->*lines.frozen + 1);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenRows(ROWCOL frozenRows, ROWCOL headerRows, UINT flags) {
    return SetFrozenLines(kRows, frozenRows, headerRows, flags);
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL frozenCols, ROWCOL headerCols, UINT flags) {
    return SetFrozenLines(kCols, frozenCols, headerCols, flags);
}

BOOL CGXGridCore::SetLineSizes(const Lines& lines, ROWCOL first, ROWCOL last, int size, const int* sizes,
                               UINT flags) {
    CGXAxis& axis = this->*lines.axis;
    if (first > last || first > axis.GetCount()) {
        return FALSE;
    }
    last = std::min(last, axis.GetCount());
    for (ROWCOL line = first; line <= last; ++line) {
        axis.SetSize(line, sizes ? sizes[line - first] : size);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetRowHeight(ROWCOL top, ROWCOL bottom, int height, const int* heights, UINT flags) {
    return SetLineSizes(kRows, top, bottom, height, heights, flags);
}

BOOL CGXGridCore::SetColWidth(ROWCOL left, ROWCOL right, int width, const int* widths, UINT flags) {
    return SetLineSizes(kCols, left, right, width, widths, flags);
}

int CGXGridCore::GetRowHeight(ROWCOL row) const {
    return m_rows.GetSize(row);
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
    return m_cols.GetSize(col);
}

void CGXGridCore::SetDefaultLineSize(const Lines& lines, int size) {
    // Lines that still have the old default follow the new one.
    CGXAxis& axis = this->*lines.axis;
    // Read before the new default replaces it, as the loop compares against it.
    const int old = axis.GetDefaultSize();
    axis.SetDefaultSize(size);
    for (ROWCOL line = 0; line <= axis.GetCount(); ++line) {
        // The comparison is by size alone. Going from 20 to 24, a line set to 20 by hand also
        // becomes 24, and one of 30 stays.
        if (axis.GetShownSize(line) == old) {
            axis.SetSize(line, size);
        }
    }
    AfterLayoutChange(kUpdateInvalidate);
}

void CGXGridCore::SetDefaultRowHeight(int height) {
    SetDefaultLineSize(kRows, height);
}

BOOL CGXGridCore::HideLines(const Lines& lines, ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    CGXAxis& axis = this->*lines.axis;
    if (from > to || from > axis.GetCount()) {
        return FALSE;
    }
    for (ROWCOL line = from; line <= std::min(to, axis.GetCount()); ++line) {
        axis.HideLine(line, hide != FALSE);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::HideRows(ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    return HideLines(kRows, from, to, hide, flags);
}

BOOL CGXGridCore::HideCols(ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    return HideLines(kCols, from, to, hide, flags);
}

long CGXGridCore::CalcSumOfRowHeights(ROWCOL from, ROWCOL to) const {
    // A long has 32 bits on Windows, so the result can hold totals up to 2147483647.
    return static_cast<long>(m_rows.GetSum(from, to));
}

long CGXGridCore::CalcSumOfColWidths(ROWCOL from, ROWCOL to) const {
    return static_cast<long>(m_cols.GetSum(from, to));
}

BOOL CGXGridCore::ResizeLinesToFit(const Lines& lines, const CGXRange& range, BOOL resizeCoveredCells,
                                   UINT flags) {
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    // Text is measured in the window's device context, so there is no fitting without a window.
    if (!r.IsValid() || !GetGridHwnd()) {
        return FALSE;
    }
    const ROWCOL first = lines.rows ? r.top : r.left;
    const ROWCOL last = lines.rows ? r.bottom : r.right;
    // The cross lines are the cells along the line being sized: columns for a row, rows for a
    // column.
    const ROWCOL crossFirst = lines.rows ? r.left : r.top;
    const ROWCOL crossLast = lines.rows ? r.right : r.bottom;
    // Held until ReleaseDC after the loop; a return in between would leak it.
    CGXDCRef dc(::GetDC(GetGridHwnd()));
    OnGridPrepareDC(&dc);
    for (ROWCOL line = first; line <= last; ++line) {
        // Stays 0 when no cell of the line was measured, and the line then keeps its size.
        int size = 0;
        for (ROWCOL cross = crossFirst; cross <= crossLast; ++cross) {
            const CellKey cell = CellAt(lines, line, cross);
            CGXRange covered;
            // A range over several lines would load its whole size onto one of them, so it is
            // skipped in any case. When rows are sized, a range of one row and three columns
            // counts if resizeCoveredCells is set; one of two rows never does.
            if (GetCoveredCellsRowCol(cell.row, cell.col, covered) &&
                (!resizeCoveredCells || (lines.rows ? covered.GetHeight() : covered.GetWidth()) > 1)) {
                continue;
            }
            // Composed here and not kept: sizing visits every cell, and the cache is for those in view.
            CGXStyle style;
            const BOOL ownOnly = std::exchange(m_bCompose, FALSE);
            ComposeStyleRowCol(cell.row, cell.col, &style, TRUE);
            // Put back right after the call, so that the changed setting holds for this one
            // composition only.
            m_bCompose = ownOnly;
            if (CGXControl* control = ControlOfStyle(style)) {
                const CSize fit =
                    control->CalcSize(&dc, cell.row, cell.col, style, &m_standardStyle, lines.rows);
                size = std::max<int>(size, lines.rows ? fit.cy : fit.cx);
            }
        }
        if (size > 0) {
            (this->*lines.axis).SetSize(line, size);
        }
    }
    ::ReleaseDC(GetGridHwnd(), dc.m_hDC);
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::ResizeRowHeightsToFit(const CGXRange& range, BOOL resizeCoveredCells, UINT flags) {
    return ResizeLinesToFit(kRows, range, resizeCoveredCells, flags);
}

BOOL CGXGridCore::ResizeColWidthsToFit(const CGXRange& range, BOOL resizeCoveredCells, UINT flags) {
    return ResizeLinesToFit(kCols, range, resizeCoveredCells, flags);
}

BOOL CGXGridCore::MoveLines(const Lines& lines, ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    CGXAxis& axis = this->*lines.axis;
    const ROWCOL count = axis.GetCount();
    // The block must fit behind dest: with 10 lines, a block [2, 4] can land at 8 at most. Landing
    // where it stands counts as no move and returns FALSE.
    if (from > to || to > count || dest > count - (to - from) || dest == from) {
        return FALSE;
    }
    // The block [from, to] lands at dest; the lines between slide to make room. Element i of
    // the index is the offset of the line that goes to first + i.
    const ROWCOL first = std::min(from, dest);
    // Only lines between the old and the new place change. For [2, 3] to 5 that is 2 to 6.
    const ROWCOL last = std::max(to, dest + (to - from));
    CDWordArray index;
    index.SetSize(static_cast<INT_PTR>(last - first) + 1);
    for (ROWCOL line = first; line <= last; ++line) {
        // For the same move the index becomes 2, 3, 4, 0, 1: the first place gets the line from
        // offset 2, and the block ends up in the last two.
        index.SetAt(static_cast<INT_PTR>(MovedLine(line, from, to, dest) - first), line - first);
    }
    // The current cell is known by its line numbers, which mean other cells after the move, so it
    // is given up first.
    ResetCurrentCell(kUpdateNone);
    if (lines.rows) {
        StoreMoveDataRows(CGXRange().SetRows(first, last), index);
    } else {
        StoreMoveDataCols(CGXRange().SetCols(first, last), index);
    }
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::MoveRows(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    return MoveLines(kRows, from, to, dest, flags);
}

BOOL CGXGridCore::MoveCols(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    // The current cell goes with its column.
    const ROWCOL row = m_currentRow;
    const ROWCOL col = m_currentCol;
    if (!MoveLines(kCols, from, to, dest, flags)) {
        return FALSE;
    }
    if (row != GX_INVALID && col != GX_INVALID) {
        // Uses the same mapping as the move, so a current cell outside the moved column also
        // follows its own column.
        SetCurrentCell(row, MovedLine(col, from, to, dest), flags);
    }
    return TRUE;
}

// Puts the line from start + index[i] at start + i, with its styles, size and hidden state. The
// index must hold each offset from 0 to count - 1 exactly once: a repeated one would leave a line
// without a destination, and a larger one would write outside destOf. It repaints nothing;
// MoveLines does that afterwards.
void CGXGridCore::StoreMoveData(const Lines& lines, ROWCOL start, const CDWordArray& index) {
    const ROWCOL count = static_cast<ROWCOL>(index.GetSize());
    if (m_covered) {
        // Covered ranges that touch the moved lines are dropped, since their cells may not stay
        // together.
        m_covered->RemoveOverlapping(LineBand(lines, start, start + count - 1));
    }
    CellStyles moved;
    for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
        const ROWCOL line = it->first.*lines.cellLine;
        if (line >= start && line < start + count) {
            // Taken out first, because a style written straight to its new key could meet one that
            // has not moved yet.
            moved.emplace(it->first, std::move(it->second));
            it = m_cellStyles.erase(it);
        } else {
            ++it;
        }
    }
    auto& styles = this->*lines.styles;
    std::map<ROWCOL, CGXStyle> movedLines;
    for (ROWCOL i = 0; i < count; ++i) {
        const ROWCOL source = start + index[static_cast<INT_PTR>(i)];
        if (auto found = styles.find(source); found != styles.end()) {
            movedLines.emplace(start + i, found->second);
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        // The old entries have to go before the merge, which keeps what is already in the target
        // and would let old styles win.
        styles.erase(start + i);
    }
    styles.merge(movedLines);
    // The destination of each source line.
    std::vector<ROWCOL> destOf(count);
    std::vector<ROWCOL> offsets(count);
    for (ROWCOL i = 0; i < count; ++i) {
        offsets[i] = index[static_cast<INT_PTR>(i)];
        destOf[offsets[i]] = start + i;
    }
    // Sizes and hidden states go with their lines here, beside the styles, so that a sort handed
    // to StoreMoveDataRows carries them too and MoveRows moves them once.
    (this->*lines.axis).ReorderLines(start, offsets);
    for (auto& [key, style] : moved) {
        CellKey target = key;
        target.*lines.cellLine = destOf[key.*lines.cellLine - start];
        m_cellStyles.emplace(target, std::move(style));
    }
    // Needed here as well as in MoveLines, because a sort comes in without passing through it.
    InvalidateStyleCache();
}

void CGXGridCore::StoreMoveDataRows(const CGXRange& sortRange, const CDWordArray& rowIndex) {
    // Only the top row is used; the number of rows comes from the length of the index.
    StoreMoveData(kRows, sortRange.top, rowIndex);
}

void CGXGridCore::StoreMoveDataCols(const CGXRange& sortRange, const CDWordArray& colIndex) {
    StoreMoveData(kCols, sortRange.left, colIndex);
}
