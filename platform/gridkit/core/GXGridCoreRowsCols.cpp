// Rows and columns of the grid core: counts, frozen lines, sizes, hiding and moves.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXCoveredCells.h"

#include <algorithm>

BOOL CGXGridCore::SetRowCount(ROWCOL rows, UINT flags) {
    const ROWCOL old = GetRowCount();
    if (rows < old) {
        if (m_currentRow != GX_INVALID && m_currentRow > rows) {
            ResetCurrentCell(kUpdateNone);
        }
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
            it = it->first.row > rows ? m_cellStyles.erase(it) : std::next(it);
        }
        m_rowStyles.erase(m_rowStyles.upper_bound(rows), m_rowStyles.end());
        if (m_covered) {
            m_covered->RemoveOverlapping(CGXRange(rows + 1, 0, GX_INVALID - 1, GX_INVALID - 1));
        }
    }
    m_rows.SetCount(rows, m_rows.GetDefaultSize());
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL cols, UINT flags) {
    const ROWCOL old = GetColCount();
    if (cols < old) {
        if (m_currentCol != GX_INVALID && m_currentCol > cols) {
            ResetCurrentCell(kUpdateNone);
        }
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
            it = it->first.col > cols ? m_cellStyles.erase(it) : std::next(it);
        }
        m_colStyles.erase(m_colStyles.upper_bound(cols), m_colStyles.end());
        if (m_covered) {
            m_covered->RemoveOverlapping(CGXRange(0, cols + 1, GX_INVALID - 1, GX_INVALID - 1));
        }
    }
    m_cols.SetCount(cols, m_cols.GetDefaultSize());
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenRows(ROWCOL frozenRows, ROWCOL headerRows, UINT flags) {
    m_headerRows = headerRows;
    m_frozenRows = std::max(frozenRows, headerRows);
    m_topRow = std::max(m_topRow, m_frozenRows + 1);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL frozenCols, ROWCOL headerCols, UINT flags) {
    m_headerCols = headerCols;
    m_frozenCols = std::max(frozenCols, headerCols);
    m_leftCol = std::max(m_leftCol, m_frozenCols + 1);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetRowHeight(ROWCOL top, ROWCOL bottom, int height, const int* heights, UINT flags) {
    if (top > bottom || top > GetRowCount()) {
        return FALSE;
    }
    bottom = std::min(bottom, GetRowCount());
    for (ROWCOL row = top; row <= bottom; ++row) {
        m_rows.SetSize(row, heights ? heights[row - top] : height);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetColWidth(ROWCOL left, ROWCOL right, int width, const int* widths, UINT flags) {
    if (left > right || left > GetColCount()) {
        return FALSE;
    }
    right = std::min(right, GetColCount());
    for (ROWCOL col = left; col <= right; ++col) {
        m_cols.SetSize(col, widths ? widths[col - left] : width);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

int CGXGridCore::GetRowHeight(ROWCOL row) const {
    return m_rows.GetSize(row);
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
    return m_cols.GetSize(col);
}

void CGXGridCore::SetDefaultRowHeight(int height) {
    // Rows that still have the old default follow the new one.
    const int old = m_rows.GetDefaultSize();
    m_rows.SetDefaultSize(height);
    for (ROWCOL row = 0; row <= GetRowCount(); ++row) {
        if (m_rows.GetShownSize(row) == old) {
            m_rows.SetSize(row, height);
        }
    }
    AfterLayoutChange(kUpdateInvalidate);
}

void CGXGridCore::SetDefaultColWidth(int width) {
    const int old = m_cols.GetDefaultSize();
    m_cols.SetDefaultSize(width);
    for (ROWCOL col = 0; col <= GetColCount(); ++col) {
        if (m_cols.GetShownSize(col) == old) {
            m_cols.SetSize(col, width);
        }
    }
    AfterLayoutChange(kUpdateInvalidate);
}

BOOL CGXGridCore::HideRows(ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    if (from > to || from > GetRowCount()) {
        return FALSE;
    }
    for (ROWCOL row = from; row <= std::min(to, GetRowCount()); ++row) {
        m_rows.HideLine(row, hide != FALSE);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::HideCols(ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    if (from > to || from > GetColCount()) {
        return FALSE;
    }
    for (ROWCOL col = from; col <= std::min(to, GetColCount()); ++col) {
        m_cols.HideLine(col, hide != FALSE);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

long CGXGridCore::CalcSumOfRowHeights(ROWCOL from, ROWCOL to) const {
    return static_cast<long>(m_rows.GetSum(from, to));
}

long CGXGridCore::CalcSumOfColWidths(ROWCOL from, ROWCOL to) const {
    return static_cast<long>(m_cols.GetSum(from, to));
}

BOOL CGXGridCore::ResizeRowHeightsToFit(const CGXRange& range, BOOL resizeCoveredCells, UINT flags) {
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    if (!r.IsValid() || !GetGridHwnd()) {
        return FALSE;
    }
    CGXDCRef dc(::GetDC(GetGridHwnd()));
    OnGridPrepareDC(&dc);
    for (ROWCOL row = r.top; row <= r.bottom; ++row) {
        int height = 0;
        for (ROWCOL col = r.left; col <= r.right; ++col) {
            CGXRange covered;
            if (GetCoveredCellsRowCol(row, col, covered) &&
                (!resizeCoveredCells || covered.GetHeight() > 1)) {
                continue;
            }
            const CGXStyle& style = LookupStyleRowCol(row, col);
            if (CGXControl* control = GetControl(row, col)) {
                height =
                    std::max<int>(height, control->CalcSize(&dc, row, col, style, &m_standardStyle, TRUE).cy);
            }
        }
        if (height > 0) {
            m_rows.SetSize(row, height);
        }
    }
    ::ReleaseDC(GetGridHwnd(), dc.m_hDC);
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::ResizeColWidthsToFit(const CGXRange& range, BOOL resizeCoveredCells, UINT flags) {
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    if (!r.IsValid() || !GetGridHwnd()) {
        return FALSE;
    }
    CGXDCRef dc(::GetDC(GetGridHwnd()));
    OnGridPrepareDC(&dc);
    for (ROWCOL col = r.left; col <= r.right; ++col) {
        int width = 0;
        for (ROWCOL row = r.top; row <= r.bottom; ++row) {
            CGXRange covered;
            if (GetCoveredCellsRowCol(row, col, covered) && (!resizeCoveredCells || covered.GetWidth() > 1)) {
                continue;
            }
            const CGXStyle& style = LookupStyleRowCol(row, col);
            if (CGXControl* control = GetControl(row, col)) {
                width =
                    std::max<int>(width, control->CalcSize(&dc, row, col, style, &m_standardStyle, FALSE).cx);
            }
        }
        if (width > 0) {
            m_cols.SetSize(col, width);
        }
    }
    ::ReleaseDC(GetGridHwnd(), dc.m_hDC);
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::MoveRows(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    if (from > to || to > GetRowCount() || dest > GetRowCount() - (to - from) || dest == from) {
        return FALSE;
    }
    // The block [from, to] lands at dest; the rows between slide to make room.
    const ROWCOL first = std::min(from, dest);
    const ROWCOL last = std::max(to, dest + (to - from));
    std::vector<ROWCOL> order;
    for (ROWCOL row = first; row <= last; ++row) {
        if (row < from || row > to) {
            order.push_back(row);
        }
    }
    std::vector<ROWCOL> block;
    for (ROWCOL row = from; row <= to; ++row) {
        block.push_back(row);
    }
    order.insert(order.begin() + (dest - first), block.begin(), block.end());
    CDWordArray index;
    for (ROWCOL row : order) {
        index.Add(row - first);
    }
    ResetCurrentCell(kUpdateNone);
    StoreMoveDataRows(CGXRange().SetRows(first, last), index);
    m_rows.MoveLines(from, to, dest);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::MoveCols(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    if (from > to || to > GetColCount() || dest > GetColCount() - (to - from) || dest == from) {
        return FALSE;
    }
    const ROWCOL first = std::min(from, dest);
    const ROWCOL last = std::max(to, dest + (to - from));
    std::vector<ROWCOL> order;
    for (ROWCOL col = first; col <= last; ++col) {
        if (col < from || col > to) {
            order.push_back(col);
        }
    }
    std::vector<ROWCOL> block;
    for (ROWCOL col = from; col <= to; ++col) {
        block.push_back(col);
    }
    order.insert(order.begin() + (dest - first), block.begin(), block.end());
    CDWordArray index;
    for (ROWCOL col : order) {
        index.Add(col - first);
    }
    ROWCOL row = m_currentRow;
    ROWCOL col = m_currentCol;
    ResetCurrentCell(kUpdateNone);
    StoreMoveDataCols(CGXRange().SetCols(first, last), index);
    m_cols.MoveLines(from, to, dest);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    if (row != GX_INVALID && col != GX_INVALID) {
        for (ROWCOL i = 0; i < order.size(); ++i) {
            if (order[i] == col) {
                col = first + i;
                break;
            }
        }
        SetCurrentCell(row, col, flags);
    }
    return TRUE;
}

void CGXGridCore::StoreMoveDataRows(const CGXRange& sortRange, const CDWordArray& rowIndex) {
    const ROWCOL top = sortRange.top;
    const ROWCOL count = static_cast<ROWCOL>(rowIndex.GetSize());
    if (m_covered) {
        m_covered->RemoveOverlapping(CGXRange(top, 0, top + count - 1, GX_INVALID - 1));
    }
    CellStyles moved;
    std::map<ROWCOL, CGXStyle> movedRows;
    for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
        if (it->first.row >= top && it->first.row < top + count) {
            moved.emplace(it->first, std::move(it->second));
            it = m_cellStyles.erase(it);
        } else {
            ++it;
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        const ROWCOL source = top + rowIndex[static_cast<INT_PTR>(i)];
        if (auto found = m_rowStyles.find(source); found != m_rowStyles.end()) {
            movedRows.emplace(top + i, found->second);
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        m_rowStyles.erase(top + i);
    }
    m_rowStyles.merge(movedRows);
    // Source row of each destination, and back.
    std::vector<ROWCOL> destOf(count);
    for (ROWCOL i = 0; i < count; ++i) {
        destOf[rowIndex[static_cast<INT_PTR>(i)]] = top + i;
    }
    for (auto& [key, style] : moved) {
        m_cellStyles.emplace(CellKey{destOf[key.row - top], key.col}, std::move(style));
    }
    InvalidateStyleCache();
}

void CGXGridCore::StoreMoveDataCols(const CGXRange& sortRange, const CDWordArray& colIndex) {
    const ROWCOL left = sortRange.left;
    const ROWCOL count = static_cast<ROWCOL>(colIndex.GetSize());
    if (m_covered) {
        m_covered->RemoveOverlapping(CGXRange(0, left, GX_INVALID - 1, left + count - 1));
    }
    CellStyles moved;
    for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
        if (it->first.col >= left && it->first.col < left + count) {
            moved.emplace(it->first, std::move(it->second));
            it = m_cellStyles.erase(it);
        } else {
            ++it;
        }
    }
    std::map<ROWCOL, CGXStyle> movedCols;
    for (ROWCOL i = 0; i < count; ++i) {
        const ROWCOL source = left + colIndex[static_cast<INT_PTR>(i)];
        if (auto found = m_colStyles.find(source); found != m_colStyles.end()) {
            movedCols.emplace(left + i, found->second);
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        m_colStyles.erase(left + i);
    }
    m_colStyles.merge(movedCols);
    std::vector<ROWCOL> destOf(count);
    for (ROWCOL i = 0; i < count; ++i) {
        destOf[colIndex[static_cast<INT_PTR>(i)]] = left + i;
    }
    for (auto& [key, style] : moved) {
        m_cellStyles.emplace(CellKey{key.row, destOf[key.col - left]}, std::move(style));
    }
    InvalidateStyleCache();
}
