// A check box in a cell. The value is the checked text (user attribute 51019, "1") or the
// unchecked text (51020, "0"); a click or the space bar toggles it.
#pragma once

#include "platform/gridkit/controls/GXStatic.h"

// Bits of GetCheckDrawState.
enum GXCheckDrawState : UINT {
    kCheckFocus = 0x01,
    kCheckGrey = 0x02,
    kCheckChecked = 0x04,
    kCheckUnchecked = 0x08, // neither checked nor unchecked: indeterminate
};

class CGXCheckBox : public CGXControl {
    GX_DECLARE_CONTROL(CGXCheckBox)
public:
    // draw3d: sunken box (else flat); the bitmap ids are resources of the caller's module to
    // draw in place of the system's box, 0 for the system's.
    CGXCheckBox(CGXGridCore* grid, BOOL draw3d = TRUE, UINT checkedBitmap = 0, UINT uncheckedBitmap = 0);
    ~CGXCheckBox() override;

    virtual UINT GetCheckDrawState(ROWCOL row, ROWCOL col, const CGXStyle& style);
    virtual void DrawCheckBox(CDC* dc, CRect rect, UINT state);

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL KeyPressed(UINT message, UINT key, UINT repeat = 1, UINT flags = 0) override;
    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    // Toggles the value of the bound cell.
    void OnClickedButton(CGXChild* child) override;

    // Size of the box in pixels.
    [[nodiscard]] int GetBoxSize() const { return m_boxSize; }

protected:
    [[nodiscard]] CRect BoxRect(const CRect& cell, const CGXStyle& style) const;

    BOOL m_draw3d;
    HBITMAP m_checkedBitmap = nullptr;
    HBITMAP m_uncheckedBitmap = nullptr;
    int m_boxSize = 13;
    // The button went down on the box and has not come up.
    BOOL m_pressed = FALSE;
};
