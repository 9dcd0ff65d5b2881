// A grid cell drawn by the grid itself into a bitmap, so that a test can read its pixels.
#pragma once

#include "platform/gridkit/core/GXGridCore.h"

#include <windows.h>

namespace vq::test {

// A cell as the grid draws it, in a bitmap that holds the grid's client area up to the cell.
class CDrawnCell {
public:
    CDrawnCell(CGXGridCore& grid, ROWCOL row, ROWCOL col) : m_rect(grid.CalcRectFromRowColEx(row, col)) {
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, m_rect.right, m_rect.bottom);
        ::ReleaseDC(nullptr, screen);
        m_old = ::SelectObject(m_dc, m_bitmap);
        CDC dc;
        dc.Attach(m_dc);
        grid.DrawCell(&dc, row, col, m_rect);
        (void)dc.Detach();
    }
    ~CDrawnCell() {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    CDrawnCell(const CDrawnCell&) = delete;
    CDrawnCell& operator=(const CDrawnCell&) = delete;

    [[nodiscard]] COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    [[nodiscard]] const CRect& Rect() const { return m_rect; }

private:
    CRect m_rect;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

} // namespace vq::test
