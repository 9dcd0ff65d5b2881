/*
 * Draws a check box into a new GDI bitmap for each valid request and keeps no copy, so the caller
 * owns the bitmap and must delete it. Requests are logged first, and a failure from the log ends
 * them.
 */
#include "host/services/HeaderImageService.h"

#include <string>

namespace {

constexpr COLORREF kFrame = RGB(96, 96, 96);
constexpr COLORREF kFace = RGB(255, 255, 255);
constexpr COLORREF kTick = RGB(0, 0, 0);

// The tick: three pixels high in each of seven columns, down to the fifth and up again.
constexpr int kTickLeft = 3;
// Top y of each column from x = 3 to 9. The lowest column, x = 5, covers y 7 to 9; the last, x =
// 9, covers 3 to 5.
constexpr int kTickTops[] = {5, 6, 7, 6, 5, 4, 3};
constexpr int kTickHeight = 3;

HBITMAP DrawCheckBox(bool ticked) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would give
    // another one.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kHeaderCheckBoxSize, kHeaderCheckBoxSize);
    ::ReleaseDC(nullptr, screen);
    if (!memory || !bitmap) {
        if (bitmap) {
            ::DeleteObject(bitmap);
        }
        if (memory) {
            ::DeleteDC(memory);
        }
        return nullptr;
    }
    // Put back before the DC is deleted, so that the returned bitmap is not selected anywhere.
    const HGDIOBJ old = ::SelectObject(memory, bitmap);
    RECT box{0, 0, kHeaderCheckBoxSize, kHeaderCheckBoxSize};
    HBRUSH frame = ::CreateSolidBrush(kFrame);
    ::FillRect(memory, &box, frame);
    ::DeleteObject(frame);
    ::InflateRect(&box, -1, -1);
    HBRUSH face = ::CreateSolidBrush(kFace);
    ::FillRect(memory, &box, face);
    ::DeleteObject(face);
    if (ticked) {
        int x = kTickLeft;
        for (const int top : kTickTops) {
            for (int y = top; y < top + kTickHeight; ++y) {
                ::SetPixelV(memory, x, y, kTick);
            }
            ++x;
        }
    }
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    return bitmap;
}

} // namespace

CHostHeaderImageService::CHostHeaderImageService(std::shared_ptr<CHostState> state)
    : m_state(std::move(state)) {}

HRESULT CHostHeaderImageService::GetCheckBoxImage(long checkState, HBITMAP* bitmap) {
    if (bitmap) {
        *bitmap = nullptr;
    }
    if (const HRESULT hr =
            m_state->Log().Record(L"HeaderImageService", L"GetCheckBoxImage", std::to_wstring(checkState));
        FAILED(hr)) {
        return hr;
    }
    if (!bitmap) {
        return E_POINTER;
    }
    // S_FALSE passes SUCCEEDED, so a caller must also test the bitmap, which stays null.
    if (checkState != kHeaderCheckClear && checkState != kHeaderCheckSet) {
        return S_FALSE;
    }
    *bitmap = DrawCheckBox(checkState == kHeaderCheckSet);
    return *bitmap ? S_OK : E_OUTOFMEMORY;
}
