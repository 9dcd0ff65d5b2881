/*
 * Two images of a control are made here in one format, so a test can compare them pixel by pixel:
 * what the window itself paints, and the locked look drawn afresh. Both go through Pixels, which
 * owns the bitmap and memory DC and lets a callback fill them. The bitmap takes the control's
 * client size, so both images of one control have equal length.
 */
#include "tests/config/WindowPixels.h"

#include "device/config/ConfigCtrlSupport.h"
#include "platform/classlib/Dc.h"

#include <cstring>

namespace vq::test {
namespace {

// Runs draw on a 32-bit bitmap of the window's client size and answers its pixels.
template <class TDraw> std::vector<COLORREF> Pixels(HWND window, TDraw&& draw) {
    RECT client = {};
    ::GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, so pixel 0 is the top left corner.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ::ReleaseDC(nullptr, screen);
    if (!memory || !bitmap || !bits) {
        return {};
    }
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    draw(memory, client);
    ::GdiFlush();
    // GDI may batch drawing, so the flush has to come before this read. Rows of 32-bit pixels have
    // no padding: a 100 by 20 client area is 2000 values, copied as 8000 bytes in one go.
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(COLORREF));
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    // The bitmap holds 0x00RRGGBB; the comparison only needs the same form on both sides.
    return pixels;
}

void DrawLocked(HDC target, const RECT& box, HWND control) {
    CDC dc;
    dc.Attach(target);
    PaintLockedLook(dc, box, ParentFont(control), CString(L"??"));
    // Pixels still restores and deletes this DC, so the wrapper must let go of it before it is
    // destroyed.
    static_cast<void>(dc.Detach());
}

} // namespace

std::vector<COLORREF> CaptureClient(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return Pixels(window, [window](HDC memory, const RECT& client) {
        const HDC dc = ::GetDC(window);
        ::BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
        ::ReleaseDC(window, dc);
    });
}

std::vector<COLORREF> RenderLockedLook(HWND edit, HWND spinButton) {
    return Pixels(edit, [edit, spinButton](HDC memory, const RECT& client) {
        RECT box = client;
        ::InflateRect(&box, 2, 2);
        RECT button = {};
        ::GetClientRect(spinButton, &button);
        box.right += button.right - 2;
        DrawLocked(memory, box, edit);
    });
}

std::vector<COLORREF> RenderLockedLook(HWND combo) {
    return Pixels(combo, [combo](HDC memory, const RECT& client) { DrawLocked(memory, client, combo); });
}

} // namespace vq::test
