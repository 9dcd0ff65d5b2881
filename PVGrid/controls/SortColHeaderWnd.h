// A column header that sorts the grid's data rows by its column when it is double-clicked; a second
// double click on the same column reverses the order. No grid of ours registers one by default.
#pragma once

#include "platform/gridkit/controls/GXStatic.h"

class CPVSortColHeaderWnd : public CGXHeader {
    GX_DECLARE_CONTROL(CPVSortColHeaderWnd)
public:
    explicit CPVSortColHeaderWnd(CGXGridCore* grid);

    // The grid's answer to a double click on the header cell (row, col): TRUE once it sorted.
    virtual BOOL OnHeaderDblClk(ROWCOL row, ROWCOL col);

    [[nodiscard]] ROWCOL SortedCol() const { return m_sortedCol; }
    [[nodiscard]] BOOL IsDescending() const { return m_descending; }

private:
    ROWCOL m_sortedCol = GX_INVALID;
    BOOL m_descending = FALSE;
};
