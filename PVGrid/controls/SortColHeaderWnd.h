// The kind of column header that sorts: the grid hands it the double clicks on its cells. No grid
// of ours registers one; a grid that does derives its own and says what a double click does.
#pragma once

#include "platform/gridkit/controls/GXStatic.h"

class CPVSortColHeaderWnd : public CGXHeader {
    GX_DECLARE_CONTROL(CPVSortColHeaderWnd)
public:
    explicit CPVSortColHeaderWnd(CGXGridCore* grid) : CGXHeader(grid) {}

    // The grid's answer to a double click on the header cell (row, col).
    virtual BOOL OnHeaderDblClk(ROWCOL row, ROWCOL col) = 0;
};
