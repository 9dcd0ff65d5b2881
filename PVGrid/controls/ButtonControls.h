// A push button and a check box in a cell; a click ends in the cell's commit.
#pragma once

#include "platform/gridkit/controls/GXCheckBox.h"
#include "platform/gridkit/controls/GXPushbutton.h"

// The child that CPVPushBtnWnd creates: it paints the face and turns a release inside its
// rectangle into OnClickedButton on its parent.
class CPVButton : public CGXButton {
public:
    using CGXButton::CGXButton;
    void Draw(CDC* dc, BOOL active) override;
    BOOL LButtonUp(UINT flags, CPoint point) override;
};

class CPVPushBtnWnd : public CGXPushbutton {
    GX_DECLARE_CONTROL(CPVPushBtnWnd)
public:
    explicit CPVPushBtnWnd(CGXGridCore* grid);
    // Constructing the control does not make it known to the grid; this call does, under the
    // control's id.
    void RegisterInGrid();

    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonDblClk(UINT flags, CPoint point) override;
    BOOL KeyPressed(UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    void OnClickedButton(CGXChild* child) override;
};

class CPVCheckBoxWnd : public CGXCheckBox {
    GX_DECLARE_CONTROL(CPVCheckBoxWnd)
public:
    explicit CPVCheckBoxWnd(CGXGridCore* grid);
    void RegisterInGrid();

    // Reads the value from the style passed in, so it can serve cells other than the current one;
    // only the focus and pressed looks depend on the current cell.
    UINT GetCheckDrawState(ROWCOL row, ROWCOL col, const CGXStyle& style) override;
    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnClickedButton(CGXChild* child) override;
};
