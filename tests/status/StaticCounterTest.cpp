// The seven-segment read-out on its own: where its strokes land for the stroke sizes worked out from
// its height, its colours, and the value that clicks and drags give it.
#include "CustomPages/pages/status/StaticCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Creates the counter inside a plain popup window, repaints it and reads its client area back
// pixel by pixel, so the tests compare real colours at points worked out from the glyph sizes.
// Control runs from SetUp to Create, then to the setters under test, then to Capture, whose copy
// Pixel looks up; a change made after Capture needs another one. The mouse tests skip painting and
// send button and move messages straight to the window, then read back its text and value.
constexpr COLORREF kLit = RGB(255, 255, 255);
constexpr COLORREF kUnlit = RGB(90, 90, 90);
constexpr COLORREF kBackground = RGB(0, 0, 0);

class StaticCounterTest : public testing::Test {
protected:
    void SetUp() override {
        // Both styles matter: a child of a hidden parent is not painted, and the popup is larger
        // than the counters placed in it, so none of their pixels is clipped away.
        m_parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 120, nullptr,
                                     nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_parent, nullptr);
    }
    void TearDown() override {
        m_counter.DestroyWindow();
        ::DestroyWindow(m_parent);
    }

    void Create(int width, int height) {
        const RECT rect{0, 0, width, height};
        ASSERT_TRUE(m_counter.Create(L"", WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(m_parent), 1));
        // Row length for Pixel. It equals the captured client width because the child is created
        // without a border.
        m_width = width;
    }
    // The client area as painted now.
    void Capture() {
        ::RedrawWindow(m_counter.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client{};
        m_counter.GetClientRect(&client);
        const HDC dc = ::GetDC(m_counter.GetSafeHwnd());
        m_pixels.assign(static_cast<size_t>(client.right) * static_cast<size_t>(client.bottom), CLR_INVALID);
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                m_pixels[static_cast<size_t>(y * client.right + x)] = ::GetPixel(dc, x, y);
            }
        }
        ::ReleaseDC(m_counter.GetSafeHwnd(), dc);
    }
    // An index past the last row throws, but an x beyond the width reads from the next row
    // instead.
    [[nodiscard]] COLORREF Pixel(int x, int y) const {
        return m_pixels.at(static_cast<size_t>(y * m_width + x));
    }
    // No button flags go along, so the counter has to remember the pressed button from the earlier
    // message.
    void Mouse(UINT message, int x) { ::SendMessageW(m_counter.GetSafeHwnd(), message, 0, MAKELPARAM(x, 5)); }
    [[nodiscard]] std::wstring Shown() const { return m_counter.GetDisplayText().GetString(); }

    HWND m_parent = nullptr;
    CStaticCounter m_counter;
    std::vector<COLORREF> m_pixels;
    int m_width = 0;
};

// Cells start at 0, 14, 28, 42, 56 and 70: two blanks, then 1, 2, the point in a cell of its own,
// and 5. The upper right stroke is 11 into a cell, so the 1 is tested at 28 + 11 = 39.
TEST_F(StaticCounterTest, ShortTextsArePaddedWithBlankCellsOfTheSameWidth) {
    // 30 pixels high without the bar: margin 1 (0.06 x 30), segment 10 (0.35 x 30), cells 14 wide.
    Create(100, 30);
    m_counter.SetBottomBar(false);
    m_counter.SetDigitCount(6);
    m_counter.SetColours(kLit, kBackground);
    m_counter.SetUnlitColour(kUnlit);
    m_counter.SetDisplayText(L"12.5");
    Capture();
    const struct {
        int x;
        int y;
        COLORREF colour;
        const char* what;
    } points[] = {
        {11, 7, kUnlit, "upper right of the first blank cell"},
        {25, 7, kUnlit, "upper right of the second blank cell"},
        {39, 7, kLit, "upper right of 1"},
        {32, 1, kUnlit, "top of 1"},
        {46, 1, kLit, "top of 2"},
        {43, 18, kLit, "lower left of 2"},
        {58, 24, kLit, "the decimal point"},
        {60, 1, kUnlit, "top of the point's cell"},
        {74, 1, kLit, "top of 5"},
        {81, 7, kUnlit, "upper right of 5"},
        {95, 7, kBackground, "beyond the last cell"},
    };
    for (const auto& point : points) {
        EXPECT_EQ(Pixel(point.x, point.y), point.colour) << point.what;
    }
}

TEST_F(StaticCounterTest, TheBarTakesItsHeightFromTheGlyphsAndUnlitSegmentsAThirdOfTheLitColour) {
    // 40 pixels with the 10-pixel bar: the glyphs are worked out from 32 (margin 1, segment 11).
    Create(60, 40);
    m_counter.SetDisplayText(L"8");
    Capture();
    EXPECT_EQ(Pixel(6, 14), RGB(100, 255, 100)) << "the middle segment, at segment + 3 margins";
    EXPECT_EQ(Pixel(20, 14), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(30, 35), ::GetSysColor(COLOR_BTNFACE)) << "the bar";

    // A blank lights no segment: 100 / 3 gives 33 and 255 / 3 gives 85.
    m_counter.SetDisplayText(L" ");
    Capture();
    EXPECT_EQ(Pixel(6, 14), RGB(33, 85, 33));
}

TEST_F(StaticCounterTest, ClicksStepTheValueDragsSlideItWithinItsRange) {
    Create(100, 30);
    Mouse(WM_LBUTTONDOWN, 10);
    EXPECT_EQ(::GetCapture(), m_counter.GetSafeHwnd());
    Mouse(WM_LBUTTONUP, 10);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Shown(), L"000") << "below the minimum, so at it";
    Mouse(WM_RBUTTONDOWN, 10);
    Mouse(WM_RBUTTONUP, 10);
    EXPECT_EQ(Shown(), L"001");
    // The right button slides by a hundredth of the pixels.
    Mouse(WM_RBUTTONDOWN, 0);
    Mouse(WM_MOUSEMOVE, 250);
    Mouse(WM_RBUTTONUP, 250);
    // The drag starts from 1 and adds 250 / 100 = 2.5, with no click step on top; the text drops
    // the fraction.
    EXPECT_FLOAT_EQ(m_counter.GetValue(), 3.5F);
    EXPECT_EQ(Shown(), L"003");
    Mouse(WM_LBUTTONDOWN, 0);
    Mouse(WM_MOUSEMOVE, 500);
    Mouse(WM_LBUTTONUP, 500);
    EXPECT_EQ(Shown(), L"100") << "above the maximum, so at it";
}

TEST_F(StaticCounterTest, WithoutMouseEditingAPressOnlyTakesTheMouse) {
    Create(100, 30);
    m_counter.SetMouseEditing(false);
    m_counter.DisplayFloat(12.5F, L"%.2f");
    Mouse(WM_RBUTTONDOWN, 0);
    EXPECT_EQ(::GetCapture(), m_counter.GetSafeHwnd());
    Mouse(WM_MOUSEMOVE, 250);
    Mouse(WM_RBUTTONUP, 250);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Shown(), L"12.50");
    // DisplayFloat changes the text alone, and the drag that would have added 2.5 is ignored.
    EXPECT_FLOAT_EQ(m_counter.GetValue(), 0.0F);
}

} // namespace
