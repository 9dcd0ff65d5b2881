// Rows and columns are numbered from 0; row 0 and column 0 are the headers.
#pragma once

#include <windows.h>

using ROWCOL = DWORD;

// The one "no row / no column" value of the kit, all bits set.
constexpr ROWCOL GX_INVALID = 0xFFFFFFFF;

// A block of cells, or whole rows, whole columns or the whole table.
class CGXRange {
public:
    enum Kind { kCells, kRows, kCols, kTable };

    CGXRange() = default;
    CGXRange(ROWCOL row, ROWCOL col) : top(row), left(col), bottom(row), right(col) {}
    CGXRange(ROWCOL topRow, ROWCOL leftCol, ROWCOL bottomRow, ROWCOL rightCol)
        : top(topRow), left(leftCol), bottom(bottomRow), right(rightCol) {}

    CGXRange& SetCells(ROWCOL topRow, ROWCOL leftCol, ROWCOL bottomRow, ROWCOL rightCol);
    CGXRange& SetCells(ROWCOL row, ROWCOL col) { return SetCells(row, col, row, col); }
    CGXRange& SetRows(ROWCOL topRow, ROWCOL bottomRow);
    CGXRange& SetRows(ROWCOL row) { return SetRows(row, row); }
    CGXRange& SetCols(ROWCOL leftCol, ROWCOL rightCol);
    CGXRange& SetCols(ROWCOL col) { return SetCols(col, col); }
    CGXRange& SetTable();

    [[nodiscard]] Kind GetKind() const { return m_kind; }
    [[nodiscard]] BOOL IsCells() const { return m_kind == kCells; }
    [[nodiscard]] BOOL IsValid() const { return top != GX_INVALID && left != GX_INVALID; }

    // Whole rows and columns extend to the given counts.
    [[nodiscard]] CGXRange Expanded(ROWCOL rowCount, ROWCOL colCount) const;
    [[nodiscard]] BOOL IsCellInRange(ROWCOL row, ROWCOL col) const;
    [[nodiscard]] BOOL Intersects(const CGXRange& other) const;
    [[nodiscard]] ROWCOL GetHeight() const { return bottom - top + 1; }
    [[nodiscard]] ROWCOL GetWidth() const { return right - left + 1; }
    [[nodiscard]] BOOL operator==(const CGXRange& other) const;

    ROWCOL top = GX_INVALID;
    ROWCOL left = GX_INVALID;
    ROWCOL bottom = GX_INVALID;
    ROWCOL right = GX_INVALID;

private:
    Kind m_kind = kCells;
};
