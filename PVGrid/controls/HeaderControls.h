// Header cells that show a picture: a bitmap of the resources, or the host's check-box image that
// a click toggles (state in the cell's style).
#pragma once

#include "platform/gridkit/controls/GXChild.h"
#include "platform/gridkit/controls/GXStatic.h"

class CPVBitmapChild : public CGXBitmapButtonChild {
public:
    using CGXBitmapButtonChild::CGXBitmapButtonChild;
    void Draw(CDC* dc, BOOL active) override;
};

class CPVBitmapHeaderWnd : public CGXHeader {
    GX_DECLARE_CONTROL(CPVBitmapHeaderWnd)
public:
    explicit CPVBitmapHeaderWnd(CGXGridCore* grid, int stripWidth = 12);
    void RegisterInGrid();

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;

    [[nodiscard]] virtual int GetSecondValue() { return m_second; }
    virtual void SetSecondValue(int value) { m_second = value; }
    [[nodiscard]] virtual int GetFirstValue() { return m_first; }
    virtual void SetFirstValue(int value) { m_first = value; }
    virtual void PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell);

    [[nodiscard]] int ImageSide() const { return m_imageSide; }
    [[nodiscard]] long ImageNumber() const { return m_imageNumber; }
    [[nodiscard]] const CPVBitmapChild* BitmapChild() const { return m_child; }

protected:
    void ReadImageSettings(const CGXStyle& style);
    // The child's place for an image of the given height in a strip of the header's width.
    void PlaceChild(const CRect& cell, int imageHeight, int inset, int farInset);

    int m_first = 0;
    int m_second = 0;
    CPVBitmapChild* m_child;
    int m_imageSide = 2;
    long m_imageNumber = 0;
    int m_strip;
};

class CPVColHeaderCheckBoxWnd : public CPVBitmapHeaderWnd {
    GX_DECLARE_CONTROL(CPVColHeaderCheckBoxWnd)
public:
    explicit CPVColHeaderCheckBoxWnd(CGXGridCore* grid);
    void RegisterInGrid();

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    void OnClickedButton(CGXChild* child) override;
    void PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) override;

private:
    BOOL m_mouseDown = FALSE;
    BOOL m_armed = FALSE;
};
