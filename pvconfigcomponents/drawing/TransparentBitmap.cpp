#include "pvconfigcomponents/drawing/TransparentBitmap.h"

#include "platform/classlib/Dc.h"
#include "platform/classlib/owners/SelectObject.h"

void DrawTransparentBitmap(POINT topLeft, CDC* dc, HBITMAP bitmap) {
    BITMAP info = {};
    if (!dc || !dc->GetSafeHdc() || !bitmap || !::GetObjectW(bitmap, sizeof info, &info)) {
        return;
    }
    const HDC target = dc->GetSafeHdc();
    const HDC picture = ::CreateCompatibleDC(target);
    const HDC mask = ::CreateCompatibleDC(target);
    const HBITMAP maskBitmap = ::CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    if (picture && mask && maskBitmap) {
        const CSelectObject pictureSelection(picture, bitmap);
        const CSelectObject maskSelection(mask, maskBitmap);
        // The mask is white where the picture has its transparent colour and black elsewhere.
        ::SetBkColor(picture, ::GetPixel(picture, 0, 0));
        ::BitBlt(mask, 0, 0, info.bmWidth, info.bmHeight, picture, 0, 0, SRCCOPY);
        const COLORREF oldBackground = ::SetBkColor(target, RGB(255, 255, 255));
        const COLORREF oldText = ::SetTextColor(target, RGB(0, 0, 0));
        // XOR, AND, XOR: the target stays where the mask is white and takes the picture elsewhere.
        ::BitBlt(target, topLeft.x, topLeft.y, info.bmWidth, info.bmHeight, picture, 0, 0, SRCINVERT);
        ::BitBlt(target, topLeft.x, topLeft.y, info.bmWidth, info.bmHeight, mask, 0, 0, SRCAND);
        ::BitBlt(target, topLeft.x, topLeft.y, info.bmWidth, info.bmHeight, picture, 0, 0, SRCINVERT);
        ::SetBkColor(target, oldBackground);
        ::SetTextColor(target, oldText);
    }
    if (maskBitmap) {
        ::DeleteObject(maskBitmap);
    }
    if (mask) {
        ::DeleteDC(mask);
    }
    if (picture) {
        ::DeleteDC(picture);
    }
}
