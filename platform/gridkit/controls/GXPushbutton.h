// A push button in a cell, labelled with the style's choice-list text; a click calls
// OnClickedButton, which tells the grid (OnClickedButtonRowCol).
#pragma once

#include "platform/gridkit/controls/GXChild.h"
#include "platform/gridkit/controls/GXControl.h"

class CGXPushbutton : public CGXControl {
    GX_DECLARE_CONTROL(CGXPushbutton)
public:
    // withButton FALSE: the derived control adds a button of its own (m_pButton).
    explicit CGXPushbutton(CGXGridCore* grid, BOOL withButton = TRUE);

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    void OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonDblClk(UINT flags, CPoint point) override;
    BOOL KeyPressed(UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnClickedButton(CGXChild* child) override;

protected:
    CGXButton* m_pButton = nullptr;
};
