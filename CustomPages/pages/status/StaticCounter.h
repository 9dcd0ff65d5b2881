// A numeric read-out in the look of a seven-segment LED display, drawn over a static of the page's
// template. It can let the user change its value with the mouse: a click steps it, a drag slides it.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/drawing/MemDC.h"

// One paint of the read-out off screen, copied to the target in one step; it draws every pixel of its
// rectangle itself, so the buffer is not filled first.
class CStaticDC : public CMemDC {
public:
    CStaticDC(CDC* target, const CRect& rect) : CMemDC(target, rect, /*fillBackground=*/false) {}
};

class CStaticCounter : public CStatic {
public:
    CStaticCounter();

    void SetDisplayText(const CString& text);
    // Shorter texts are padded on the left with blank positions up to this count.
    void SetDigitCount(int count) { m_digitCount = count; }
    void SetColours(COLORREF lit, COLORREF background);
    // Without it, unlit segments take a third of the lit colour.
    void SetUnlitColour(COLORREF colour);
    void SetBottomBar(bool on) { m_bottomBar = on; }
    void SetMouseEditing(bool on) { m_mouseEditing = on; }
    void SetRange(float minimum, float maximum);
    void DisplayInt(int value, const CString& format);
    void DisplayFloat(float value, const CString& format);

    [[nodiscard]] const CString& GetDisplayText() const { return m_text; }
    [[nodiscard]] float GetValue() const { return m_value; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void WorkOutGeometry();
    void DrawCharacter(CDC& dc, int x, wchar_t ch);
    void DrawGlyph(CDC& dc, int x, unsigned code, COLORREF colour);
    [[nodiscard]] COLORREF UnlitColour() const;
    void EndPress(bool left);
    void ClampAndShow();
    void Redraw();

    int m_movement = 0;
    WORD m_barHeight = 10;
    bool m_drawUnlitSegments = true;
    bool m_geometryReady = false;
    bool m_explicitUnlitColour = false;
    CString m_text = L"0";
    CRect m_clientRect;
    float m_minimum = 0.0F;
    float m_maximum = 100.0F;
    int m_digitCount = 0;
    int m_lastMouseX = 0;
    int m_penWidth = 1;
    int m_segmentLength = 1;
    int m_margin = 1;
    COLORREF m_backgroundColour = RGB(0, 0, 0);
    COLORREF m_litColour = RGB(100, 255, 100);
    COLORREF m_unlitColour = RGB(0, 0, 0);
    float m_value = 0.0F;
    bool m_bottomBar = true;
    bool m_leftButtonDown = false;
    bool m_rightButtonDown = false;
    bool m_mouseEditing = true;
    bool m_floatMode = false;
};
