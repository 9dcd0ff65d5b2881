// A T65 device page of the built DLL in the test frame, with what the Speed Limits, Starting and
// Stopping tests look at besides texts: where windows are, what the page painted, the parameters that
// Set wrote, the resource DLL's texts and the mouse on the page.
#pragma once

#include "tests/pages/support/DevicePageTest.h"

#include <set>
#include <string>
#include <vector>

namespace vq::test {

inline constexpr CLSID kT65SpeedLimits = {
    0xC1D40431, 0x1BAE, 0x4DB8, {0x9F, 0xAD, 0x51, 0xA2, 0x6E, 0xCD, 0xE5, 0xF6}};
inline constexpr CLSID kT65Starting = {
    0xC2671EA4, 0xBBFF, 0x45E1, {0x92, 0x6A, 0x19, 0xE1, 0xF8, 0xC1, 0x74, 0xB9}};
inline constexpr CLSID kT65Stopping = {
    0x9E432883, 0xCB54, 0x42C7, {0x9E, 0x8D, 0x63, 0xD2, 0xEE, 0xCE, 0xF6, 0xCB}};

class CT65PageTest : public CDevicePageTest {
protected:
    CT65PageTest() : CDevicePageTest(Family::T65) {}

    // The item's window rectangle in the page's client pixels.
    [[nodiscard]] RECT ItemRect(UINT id) const;
    // The page as painted after a full repaint, in COLORREF form.
    void Capture();
    [[nodiscard]] COLORREF Pixel(int x, int y) const;
    // Whether the pixel, or one beside it, has the colour: a 2-pixel pen lies on either side of its line.
    [[nodiscard]] bool ColourNear(int x, int y, COLORREF colour) const;

    // The parameters that the device writes since the last ClearCalls went to.
    [[nodiscard]] std::set<long> WrittenParameters() const;
    [[nodiscard]] bool ShowedError(const std::wstring& part) const;

    // Mouse messages to the page at page client pixels, as the window under the pointer gets them.
    void Mouse(UINT message, UINT keys, int x, int y);
    // The cursor that the page sets over the point.
    [[nodiscard]] HCURSOR CursorAt(int x, int y);

    // The visible child windows of the page, less the title band, whose rectangles overlap.
    [[nodiscard]] std::vector<std::wstring> OverlappingItems() const;

private:
    std::vector<COLORREF> m_pixels;
    int m_width = 0;
};

} // namespace vq::test
