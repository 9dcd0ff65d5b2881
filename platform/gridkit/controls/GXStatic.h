// Text that shows only (52513) and the header look (52520).
#pragma once

#include "platform/gridkit/controls/GXControl.h"

class CGXStatic : public CGXControl {
    GX_DECLARE_CONTROL(CGXStatic)
public:
    explicit CGXStatic(CGXGridCore* grid);

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    CSize AddBorders(CSize size, const CGXStyle& style) override;
    // The text never changes through the control.
    BOOL OnStartEditing() override { return FALSE; }
};

// Row and column headers: a raised face, pressed for the current row and column.
class CGXHeader : public CGXStatic {
    GX_DECLARE_CONTROL(CGXHeader)
public:
    explicit CGXHeader(CGXGridCore* grid);

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
};
