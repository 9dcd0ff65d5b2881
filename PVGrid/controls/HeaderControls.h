// Header cells that show a picture beside their text: a bitmap of the resources, or the host's
// check box that a click toggles (the state lives in the cell's style).
#pragma once

#include "platform/gridkit/controls/GXChild.h"
#include "platform/gridkit/controls/GXStatic.h"

// A header's picture; the kit draws it at the child's top-left corner, magenta showing through.
class CPVBitmapChild : public CGXBitmapButtonChild {
public:
    using CGXBitmapButtonChild::CGXBitmapButtonChild;
    // The bitmap resource with this number, loaded only when the child holds another one.
    [[nodiscard]] BOOL ShowResource(long resourceId);

protected:
    // What the bitmap shows (a resource number, a check state); 0 while the child holds none.
    long m_shown = 0;
};

// The check box of a column header: the host's image for the check state.
class CPVColHeaderBitmapChild : public CPVBitmapChild {
public:
    using CPVBitmapChild::CPVBitmapChild;
    // The image service is asked only when the child holds another state's image.
    [[nodiscard]] BOOL ShowCheckState(long state);
};

// What both picture headers share: where the picture goes, and the room the text leaves it.
class CPVImageHeaderWnd : public CGXHeader {
public:
    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    // A click finds the picture where the cell shows it.
    void OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) override;

    // Two values of the header that nothing in the framework reads.
    [[nodiscard]] virtual int GetSecondValue() { return m_second; }
    virtual void SetSecondValue(int value) { m_second = value; }
    [[nodiscard]] virtual int GetFirstValue() { return m_first; }
    virtual void SetFirstValue(int value) { m_first = value; }
    virtual void PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) = 0;

    [[nodiscard]] int ImageSide() const { return m_imageSide; }
    [[nodiscard]] long ImageNumber() const { return m_imageNumber; }
    [[nodiscard]] const CPVBitmapChild* BitmapChild() const { return m_child; }

protected:
    // strip: the width kept free of text; the picture lies in it.
    CPVImageHeaderWnd(CGXGridCore* grid, int strip);
    // The picture child, which the header owns; called once by each concrete header.
    void AdoptChild(CPVBitmapChild* child);
    void ReadImageSettings(const CGXStyle& style);
    // The child's place for a picture of the given height, inset from the cell's edges.
    void PlaceChild(const CRect& cell, int imageHeight, int inset);

    int m_first = 0;
    int m_second = 0;
    CPVBitmapChild* m_child = nullptr;
    int m_imageSide = 2;
    long m_imageNumber = 0;
    int m_strip;
};

class CPVBitmapHeaderWnd : public CPVImageHeaderWnd {
    GX_DECLARE_CONTROL(CPVBitmapHeaderWnd)
public:
    explicit CPVBitmapHeaderWnd(CGXGridCore* grid);
    void RegisterInGrid();
    // The bitmap whose resource number the style names, 8 pixels high.
    void PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) override;
};

class CPVColHeaderCheckBoxWnd : public CPVImageHeaderWnd {
    GX_DECLARE_CONTROL(CPVColHeaderCheckBoxWnd)
public:
    explicit CPVColHeaderCheckBoxWnd(CGXGridCore* grid);
    void RegisterInGrid();

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    // Toggles the check state in the cell's style and commits the cell.
    void OnClickedButton(CGXChild* child) override;
    // The host's box for the check state; none for state 0.
    void PlaceBitmap(ROWCOL row, ROWCOL col, const CRect& cell) override;

private:
    [[nodiscard]] CPVColHeaderBitmapChild* Box() const {
        return static_cast<CPVColHeaderBitmapChild*>(m_child);
    }

    BOOL m_mouseDown = FALSE;
    BOOL m_armed = FALSE;
};
