#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/owners/SelectObject.h"
#include "platform/classlib/Wnd.h"

#include <gtest/gtest.h>

namespace {

TEST(Gdi, SelectionOwnerPutsThePreviousObjectBack) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HGDIOBJ original = ::GetCurrentObject(dc, OBJ_PEN);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    {
        const CSelectObject selected(dc, pen);
        ASSERT_TRUE(selected);
        EXPECT_EQ(original, selected.Previous());
        EXPECT_EQ(pen.GetSafeHandle(), ::GetCurrentObject(dc, OBJ_PEN));
    }
    EXPECT_EQ(original, ::GetCurrentObject(dc, OBJ_PEN));

    // The library's own selection answers the previous object as a wrapper that does not own it.
    CPen* previous = dc.SelectObject(&pen);
    ASSERT_NE(nullptr, previous);
    EXPECT_EQ(original, previous->GetSafeHandle());
    dc.SelectObject(previous);
    CWnd::DeleteTempMap();
    LOGPEN info{};
    EXPECT_NE(0, ::GetObjectW(original, sizeof(info), &info)) << "the wrapper must not delete the pen";
}

TEST(Gdi, ASelectionIfNotSelectedLeavesAFontThatIsInTheDcAlone) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont first;
    CFont second;
    ASSERT_TRUE(first.CreatePointFont(90, L"Tahoma"));
    ASSERT_TRUE(second.CreatePointFont(120, L"Tahoma"));
    const HGDIOBJ original = ::SelectObject(dc, first);
    {
        const CSelectObject same(dc, first, CSelectObject::IfNotSelected{});
        EXPECT_FALSE(same) << "nothing selected, nothing to restore";
        {
            const CSelectObject other(dc, second, CSelectObject::IfNotSelected{});
            ASSERT_TRUE(other);
            EXPECT_EQ(first.GetSafeHandle(), other.Previous());
            EXPECT_EQ(second.GetSafeHandle(), ::GetCurrentObject(dc, OBJ_FONT));
        }
        EXPECT_EQ(first.GetSafeHandle(), ::GetCurrentObject(dc, OBJ_FONT));
    }
    EXPECT_EQ(first.GetSafeHandle(), ::GetCurrentObject(dc, OBJ_FONT));
    ::SelectObject(dc, original);
}

TEST(Gdi, DrawsIntoAMemoryBitmap) {
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 10));
    ::ReleaseDC(nullptr, screen.Detach());
    BITMAP info{};
    ASSERT_NE(0, bitmap.GetBitmap(&info));
    EXPECT_EQ(20, info.bmWidth);

    const CSelectObject selected(dc, bitmap);
    dc.SetBkColor(RGB(1, 2, 3));
    dc.FillSolidRect(0, 0, 20, 10, RGB(0, 128, 255));
    EXPECT_EQ(RGB(0, 128, 255), dc.GetPixel(5, 5));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetBkColor()) << "FillSolidRect keeps the background color";

    CBrush brush(RGB(255, 255, 0));
    const CRect right(10, 0, 20, 10);
    dc.FillRect(&right, &brush);
    EXPECT_EQ(RGB(255, 255, 0), dc.GetPixel(15, 5));
    EXPECT_EQ(RGB(0, 128, 255), dc.GetPixel(5, 5));
}

TEST(Gdi, PointFontsAreSizedInTenthsOfAPoint) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
    LOGFONTW info{};
    ASSERT_NE(0, font.GetLogFont(&info));
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(-::MulDiv(90, dpi, 720), info.lfHeight);
    EXPECT_STREQ(L"Tahoma", info.lfFaceName);
}

} // namespace
