// Draws a window's paint area off screen and copies it back in one step, so a repaint never flickers.
#pragma once

#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/Geometry.h"

class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* target) : CMemDC(target, CRect(), /*fillBackground=*/true) {}
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;
    ~CMemDC() override;

    [[nodiscard]] const CRect& GetRect() const { return m_rect; }

protected:
    // An empty area stands for the target's clip box. Without the background fill the drawing
    // starts on whatever the new bitmap holds, for a control that paints every pixel itself.
    CMemDC(CDC* target, const CRect& area, bool fillBackground);

private:
    void FillBackground();

    BOOL m_offScreen;
    CBitmap m_bitmap;
    HGDIOBJ m_previousBitmap = nullptr;
    CDC* m_target;
    CRect m_rect;
};
