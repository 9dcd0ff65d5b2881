// Geometry of the grid core: where rows, columns and cells are drawn, and hit-testing.
#include "platform/gridkit/core/GXGridCore.h"

#include <algorithm>

// Converts between lines of the grid and client pixels, and tells what lies under a point. Rows
// and columns share one set of routines: a Lines value names the members to use for the axis, the
// frozen lines and the first scrolled line. Lines up to the frozen one sit at their plain offset;
// the others follow the frozen block, shifted by the offset of the first scrolled line. The cell
// rectangles and HitTest build on these positions, so they hold only for the present scroll
// position.
CRect CGXGridCore::GetGridRect() const {
    CRect rect;
    if (HWND hwnd = GetGridHwnd()) {
        ::GetClientRect(hwnd, &rect);
    }
    return rect;
}

int CGXGridCore::FrozenSize(const Lines& lines) const {
    const CGXAxis& axis = this->*lines.axis;
    return static_cast<int>(axis.GetSum(0, std::min(this->*lines.frozen, axis.GetCount())));
}

// With 40 pixels frozen, the first scrolled line at offset 140 and this line at offset 200, the
// result is 40 + 200 - 140 = 100. A line scrolled away comes out before the end of the frozen
// block, possibly negative.
long long CGXGridCore::LineStart(const Lines& lines, ROWCOL line) const {
    const CGXAxis& axis = this->*lines.axis;
    if (line <= this->*lines.frozen) {
        return axis.GetOffset(line);
    }
    return FrozenSize(lines) + axis.GetOffset(line) - axis.GetOffset(this->*lines.first);
}

// The inverse of LineStart: with the same numbers, position 100 looks up offset 100 - 40 + 140 =
// 200. A negative position has no line.
ROWCOL CGXGridCore::LineAtClient(const Lines& lines, int position) const {
    const CGXAxis& axis = this->*lines.axis;
    if (position < 0) {
        return GX_INVALID;
    }
    const int frozen = FrozenSize(lines);
    if (position < frozen) {
        return axis.GetLineAt(position);
    }
    return axis.GetLineAt(position - frozen + axis.GetOffset(this->*lines.first));
}

// A point just past the start of a line means the border of the shown line before it, so that line
// is the one to size.
ROWCOL CGXGridCore::SizedLine(const Lines& lines, ROWCOL line, int position) const {
    return position < LineStart(lines, line) + kSizeLineSlack ? (this->*lines.axis).PrevVisible(line - 1)
                                                              : line;
}

ROWCOL CGXGridCore::CalcClientRowFromPt(int y) const {
    return LineAtClient(kRows, y);
}

ROWCOL CGXGridCore::CalcClientColFromPt(int x) const {
    return LineAtClient(kCols, x);
}

// Finds the n-th shown line on the screen, counted from 0. With 2 frozen lines shown and the first
// scrolled line at place 10, n = 3 gives place 10 + (3 - 2) = 11.
ROWCOL CGXGridCore::ClientLine(const Lines& lines, ROWCOL n) const {
    const CGXAxis& axis = this->*lines.axis;
    const ROWCOL frozenVisible = axis.GetVisibleBefore(std::min(this->*lines.frozen, axis.GetCount()) + 1);
    if (n < frozenVisible) {
        return axis.GetNthVisible(n);
    }
    return axis.GetNthVisible(axis.GetVisibleBefore(this->*lines.first) + (n - frozenVisible));
}

ROWCOL CGXGridCore::LastVisibleLine(const Lines& lines) const {
    const CRect grid = GetGridRect();
    // The right and bottom of a client rectangle lie one past its last pixel, hence the - 1.
    const ROWCOL line = LineAtClient(lines, grid.*lines.clientEnd - 1);
    const CGXAxis& axis = this->*lines.axis;
    // No line at the edge means the lines end before the window does, so the last shown one is
    // taken.
    return line == GX_INVALID ? axis.PrevVisible(axis.GetCount()) : line;
}

ROWCOL CGXGridCore::GetLastVisibleRow() const {
    return LastVisibleLine(kRows);
}

ROWCOL CGXGridCore::GetLastVisibleCol() const {
    return LastVisibleLine(kCols);
}

// Gives the rectangle of the whole covered range that holds the cell, in view or not.
CRect CGXGridCore::CalcRectFromRowColEx(ROWCOL row, ROWCOL col) const {
    CGXRange range;
    GetCellRangeRowCol(row, col, range);
    const long long top = RowY(range.top);
    const long long left = ColX(range.left);
    const long long bottom = RowY(range.bottom) + m_rows.GetSize(range.bottom);
    const long long right = ColX(range.right) + m_cols.GetSize(range.right);
    auto clampCoord = [](long long v) {
        // Offsets in a long grid can exceed what an int coordinate holds. A cell from 40000 to
        // 40020 gets 30000 for both edges and so becomes empty.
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
    // The full rectangle is returned, not the part in view.
    return rect;
}

// The row and column are written even for kHitNone, where either may be GX_INVALID; the rectangle
// is written only when both were found.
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
        const CRect own(static_cast<int>(ColX(col)), static_cast<int>(RowY(row)),
                        static_cast<int>(ColX(col) + m_cols.GetSize(col)),
                        static_cast<int>(RowY(row) + m_rows.GetSize(row)));
        // The edges are those of the single line, not of a covered range, so each column under a
        // wide header can be sized.
        const bool nearRight = point.x >= own.right - kSizeLineSlack;
        // Near its left edge a column is still the one reported, though the border belongs to the
        // column before; SizedLine makes that step. Column 0 has none before it.
        const bool nearLeft = point.x < own.left + kSizeLineSlack && col > 0;
        const bool nearBottom = point.y >= own.bottom - kSizeLineSlack;
        const bool nearTop = point.y < own.top + kSizeLineSlack && row > 0;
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
    // Only a body cell is mapped to the top-left of its covered range; header hits keep the line
    // under the point.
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
