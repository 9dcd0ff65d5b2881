// Geometry of the grid core: where rows, columns and cells are drawn, and hit-testing.
#include "platform/gridkit/core/GXGridCore.h"

#include <algorithm>

CRect CGXGridCore::GetGridRect() const {
    CRect rect;
    if (HWND hwnd = GetGridHwnd()) {
        ::GetClientRect(hwnd, &rect);
    }
    return rect;
}

int CGXGridCore::FrozenHeight() const {
    return static_cast<int>(m_rows.GetSum(0, std::min(m_frozenRows, GetRowCount())));
}

int CGXGridCore::FrozenWidth() const {
    return static_cast<int>(m_cols.GetSum(0, std::min(m_frozenCols, GetColCount())));
}

long long CGXGridCore::RowY(ROWCOL row) const {
    if (row <= m_frozenRows) {
        return m_rows.GetOffset(row);
    }
    return FrozenHeight() + m_rows.GetOffset(row) - m_rows.GetOffset(m_topRow);
}

long long CGXGridCore::ColX(ROWCOL col) const {
    if (col <= m_frozenCols) {
        return m_cols.GetOffset(col);
    }
    return FrozenWidth() + m_cols.GetOffset(col) - m_cols.GetOffset(m_leftCol);
}

ROWCOL CGXGridCore::CalcClientRowFromPt(int y) const {
    if (y < 0) {
        return GX_INVALID;
    }
    if (y < FrozenHeight()) {
        return m_rows.GetLineAt(y);
    }
    return m_rows.GetLineAt(y - FrozenHeight() + m_rows.GetOffset(m_topRow));
}

ROWCOL CGXGridCore::CalcClientColFromPt(int x) const {
    if (x < 0) {
        return GX_INVALID;
    }
    if (x < FrozenWidth()) {
        return m_cols.GetLineAt(x);
    }
    return m_cols.GetLineAt(x - FrozenWidth() + m_cols.GetOffset(m_leftCol));
}

ROWCOL CGXGridCore::GetClientRow(ROWCOL n) const {
    const ROWCOL frozenVisible = m_rows.GetVisibleBefore(std::min(m_frozenRows, GetRowCount()) + 1);
    if (n < frozenVisible) {
        return m_rows.GetNthVisible(n);
    }
    return m_rows.GetNthVisible(m_rows.GetVisibleBefore(m_topRow) + (n - frozenVisible));
}

ROWCOL CGXGridCore::GetClientCol(ROWCOL n) const {
    const ROWCOL frozenVisible = m_cols.GetVisibleBefore(std::min(m_frozenCols, GetColCount()) + 1);
    if (n < frozenVisible) {
        return m_cols.GetNthVisible(n);
    }
    return m_cols.GetNthVisible(m_cols.GetVisibleBefore(m_leftCol) + (n - frozenVisible));
}

ROWCOL CGXGridCore::GetLastVisibleRow() const {
    const CRect grid = GetGridRect();
    const ROWCOL row = CalcClientRowFromPt(grid.bottom - 1);
    return row == GX_INVALID ? m_rows.PrevVisible(GetRowCount()) : row;
}

ROWCOL CGXGridCore::GetLastVisibleCol() const {
    const CRect grid = GetGridRect();
    const ROWCOL col = CalcClientColFromPt(grid.right - 1);
    return col == GX_INVALID ? m_cols.PrevVisible(GetColCount()) : col;
}

CRect CGXGridCore::CalcRectFromRowColEx(ROWCOL row, ROWCOL col) const {
    CGXRange range;
    GetCellRangeRowCol(row, col, range);
    const long long top = RowY(range.top);
    const long long left = ColX(range.left);
    const long long bottom = RowY(range.bottom) + m_rows.GetSize(range.bottom);
    const long long right = ColX(range.right) + m_cols.GetSize(range.right);
    auto clampCoord = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -30000, 30000));
    };
    return CRect(clampCoord(left), clampCoord(top), clampCoord(right), clampCoord(bottom));
}

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL row, ROWCOL col) const {
    CRect rect = CalcRectFromRowColEx(row, col);
    CRect visible;
    const CRect grid = GetGridRect();
    if (!::IntersectRect(&visible, &rect, &grid)) {
        return CRect();
    }
    return rect;
}

int CGXGridCore::HitTest(CPoint point, ROWCOL* rowOut, ROWCOL* colOut, CRect* rectHit) const {
    ROWCOL row = CalcClientRowFromPt(point.y);
    ROWCOL col = CalcClientColFromPt(point.x);
    // Scrolled-away rows under the frozen ones cannot be hit.
    if (row != GX_INVALID && row > m_frozenRows && row < m_topRow) {
        row = GX_INVALID;
    }
    if (col != GX_INVALID && col > m_frozenCols && col < m_leftCol) {
        col = GX_INVALID;
    }
    if (rowOut) {
        *rowOut = row;
    }
    if (colOut) {
        *colOut = col;
    }
    if (row == GX_INVALID || col == GX_INVALID) {
        return kHitNone;
    }
    const CRect cell = CalcRectFromRowColEx(row, col);
    if (rectHit) {
        *rectHit = cell;
    }
    const BOOL inHeaderRow = row <= m_headerRows;
    const BOOL inHeaderCol = col <= m_headerCols;
    if (inHeaderRow || inHeaderCol) {
        // Near the right edge of a column header, or the bottom edge of a row header.
        constexpr int kSlack = 3;
        const CRect own(static_cast<int>(ColX(col)), static_cast<int>(RowY(row)),
                        static_cast<int>(ColX(col) + m_cols.GetSize(col)),
                        static_cast<int>(RowY(row) + m_rows.GetSize(row)));
        const bool nearRight = point.x >= own.right - kSlack;
        const bool nearLeft = point.x < own.left + kSlack && col > 0;
        const bool nearBottom = point.y >= own.bottom - kSlack;
        const bool nearTop = point.y < own.top + kSlack && row > 0;
        if ((inHeaderRow && !inHeaderCol && (nearRight || nearLeft)) ||
            (inHeaderCol && !inHeaderRow && (nearBottom || nearTop))) {
            return kHitSizeLine;
        }
        if (inHeaderRow && inHeaderCol) {
            return kHitCorner;
        }
        return kHitHeader;
    }
    CGXRange covered;
    if (GetCoveredCellsRowCol(row, col, covered)) {
        if (rowOut) {
            *rowOut = covered.top;
        }
        if (colOut) {
            *colOut = covered.left;
        }
    }
    return kHitCell;
}
