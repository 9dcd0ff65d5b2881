// Small parts inside a cell control (buttons, arrows, pictures) that react to the mouse
// without windows of their own. The control places them in OnInitChildren and owns them.
#pragma once

#include "platform/gridkit/GXClassLib.h"

class CGXControl;

class CGXChild {
public:
    explicit CGXChild(CGXControl* composite);
    virtual ~CGXChild() = default;

    [[nodiscard]] const CRect& GetRect() const { return m_rect; }
    virtual void SetRect(const CRect& rect) { m_rect = rect; }
    [[nodiscard]] BOOL Intersects(CPoint point) const { return m_rect.PtInRect(point); }

    // active: drawn for the current cell (as opposed to a cell that only shows).
    virtual void Draw(CDC* dc, BOOL active) = 0;
    virtual BOOL LButtonDown(UINT flags, CPoint point);
    virtual BOOL LButtonUp(UINT flags, CPoint point);
    virtual BOOL MouseMove(UINT flags, CPoint point);
    [[nodiscard]] BOOL HasFocus() const;
    void SetText(LPCWSTR text) { m_text = text; }
    [[nodiscard]] const CString& GetText() const { return m_text; }
    // Redraws the cell of the composite.
    void Refresh();

protected:
    CGXControl* m_pComposite;
    CRect m_rect;
    CString m_text;
    BOOL m_pressed = FALSE; // held down with the pointer on it
    BOOL m_mouseDown = FALSE;
};

// A push button face; a click calls the composite's OnClickedButton.
class CGXButton : public CGXChild {
public:
    using CGXChild::CGXChild;
    void Draw(CDC* dc, BOOL active) override;
    BOOL LButtonUp(UINT flags, CPoint point) override;

protected:
};

// A button with an arrow; up, down, left or right.
class CGXArrowButton : public CGXButton {
public:
    enum Direction { kUp, kDown, kLeft, kRight };
    CGXArrowButton(CGXControl* composite, Direction direction = kDown);
    void Draw(CDC* dc, BOOL active) override;

protected:
    Direction m_direction;
};

// A button that shows a bitmap.
class CGXBitmapButtonChild : public CGXButton {
public:
    explicit CGXBitmapButtonChild(CGXControl* composite);
    ~CGXBitmapButtonChild() override;
    // The child takes the bitmap and deletes it with itself.
    void SetBitmap(HBITMAP bitmap);
    [[nodiscard]] HBITMAP GetBitmap() const { return m_bitmap; }
    void Draw(CDC* dc, BOOL active) override;

protected:
    HBITMAP m_bitmap = nullptr;
};
