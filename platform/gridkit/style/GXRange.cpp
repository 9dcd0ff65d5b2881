/*
 * Keeps a range as four inclusive bounds plus a kind. Whole rows, columns and tables get bounds
 * that run up to the highest valid number, so the cell and overlap tests need no case for each
 * kind. Expanded swaps those open bounds for the real size of a grid.
 */
#include "platform/gridkit/style/GXRange.h"

#include <algorithm>

CGXRange& CGXRange::SetCells(ROWCOL topRow, ROWCOL leftCol, ROWCOL bottomRow, ROWCOL rightCol) {
    m_kind = kCells;
    // The corners may come in either order; sorting them keeps top <= bottom and left <= right,
    // which the tests below rely on.
    top = std::min(topRow, bottomRow);
    bottom = std::max(topRow, bottomRow);
    left = std::min(leftCol, rightCol);
    right = std::max(leftCol, rightCol);
    return *this;
}

CGXRange& CGXRange::SetRows(ROWCOL topRow, ROWCOL bottomRow) {
    SetCells(topRow, 0, bottomRow, GX_INVALID - 1);
    // Must follow SetCells, which resets the kind to kCells.
    m_kind = kRows;
    return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL leftCol, ROWCOL rightCol) {
    SetCells(0, leftCol, GX_INVALID - 1, rightCol);
    m_kind = kCols;
    return *this;
}

CGXRange& CGXRange::SetTable() {
    SetCells(0, 0, GX_INVALID - 1, GX_INVALID - 1);
    m_kind = kTable;
    return *this;
}

CGXRange CGXRange::Expanded(ROWCOL rowCount, ROWCOL colCount) const {
    CGXRange r = *this;
    if (m_kind == kRows || m_kind == kTable) {
        r.left = 0;
        // The count is itself the last index, since column 0 is the header: rows 3 to 5 with
        // colCount 4 become columns 0 to 4.
        r.right = colCount;
    }
    if (m_kind == kCols || m_kind == kTable) {
        r.top = 0;
        r.bottom = rowCount;
    }
    r.bottom = std::min(r.bottom, rowCount);
    r.right = std::min(r.right, colCount);
    return r;
}

BOOL CGXRange::IsCellInRange(ROWCOL row, ROWCOL col) const {
    return IsValid() && row >= top && row <= bottom && col >= left && col <= right;
}

BOOL CGXRange::Intersects(const CGXRange& other) const {
    // Bounds are inclusive, so rows 1 to 3 and rows 3 to 5 overlap in row 3.
    return IsValid() && other.IsValid() && top <= other.bottom && other.top <= bottom &&
           left <= other.right && other.left <= right;
}

BOOL CGXRange::operator==(const CGXRange& other) const {
    return m_kind == other.m_kind && top == other.top && left == other.left && bottom == other.bottom &&
           right == other.right;
}
