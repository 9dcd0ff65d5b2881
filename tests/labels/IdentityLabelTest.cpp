// The identity label on a real static window: a one-line text that fits shows as it is, one pixel
// wider ends with an ellipsis and gets a tooltip with the whole text; a label of more than one line
// always has its tooltip.

#include "platform/classlib/Dc.h"
#include "platform/classlib/owners/SelectObject.h"
#include "pvconfigcomponents/identity/PVCtrlStatic.h"
#include "tests/edits/TestWindows.h"

#include <gtest/gtest.h>

namespace {

using vq::test::CTestParent;

constexpr UINT kLabelId = 300;

class CTestLabel final : public CPVCtrlStatic {
public:
    CTestLabel() : CPVCtrlStatic(kLabelId, {L"Series"}) {}
};

// What the label hands its tooltip when it registers the tool.
WNDPROC g_toolTipProcedure = nullptr;
UINT g_addedToolSize = 0;

LRESULT CALLBACK RecordAddedTool(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TTM_ADDTOOLW && lParam) {
        g_addedToolSize = reinterpret_cast<const TOOLINFOW*>(lParam)->cbSize;
    }
    return ::CallWindowProcW(g_toolTipProcedure, window, message, wParam, lParam);
}

// How wide the text is in the label's own font.
int TextWidth(HWND label, const wchar_t* text) {
    const HDC dc = ::GetDC(label);
    const CSelectObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text, static_cast<int>(::wcslen(text)), &size);
    ::ReleaseDC(label, dc);
    return size.cx;
}

int TextHeight(HWND label) {
    const HDC dc = ::GetDC(label);
    const CSelectObject font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, L"X", 1, &size);
    ::ReleaseDC(label, dc);
    return size.cy;
}

TEST(IdentityLabel, AOneLineTextTooWideGetsAnEllipsisAndATooltip) {
    CTestParent parent;
    constexpr wchar_t kText[] = L"T61 Networked Motor Starter";
    // Made once to measure the text, then again exactly as wide as it.
    const HWND probe = parent.AddChild(L"Static", kLabelId + 1, WS_CHILD | WS_VISIBLE, L"", 10, 10, 100, 16);
    const int width = TextWidth(probe, kText);
    const int height = TextHeight(probe);
    const struct {
        int labelWidth;
        bool tooltip;
    } cases[] = {{width, false}, {width - 1, true}};
    for (const auto& step : cases) {
        CTestLabel label;
        const HWND window =
            parent.AddChild(L"Static", kLabelId, WS_CHILD | WS_VISIBLE, L"", 10, 40, step.labelWidth, height);
        ASSERT_TRUE(label.SubclassWindow(window));
        label.SetStaticWindowText(kText);
        EXPECT_EQ(label.IsToolTipActive(), step.tooltip) << step.labelWidth;
        EXPECT_EQ((label.GetStyle() & SS_ENDELLIPSIS) != 0, step.tooltip) << step.labelWidth;
        label.UnsubclassWindow();
        ::DestroyWindow(window);
    }
}

// The whole structure, as the comctl32 of the host's process expects it: 48 bytes in the 32-bit product.
TEST(IdentityLabel, TheToolIsRegisteredWithTheWholeToolStructure) {
    CTestParent parent;
    CTestLabel label;
    const HWND window = parent.AddChild(L"Static", kLabelId, WS_CHILD | WS_VISIBLE, L"", 10, 40, 20, 16);
    ASSERT_TRUE(label.SubclassWindow(window));
    const HWND tip = label.ToolTip().m_hWnd;
    ASSERT_NE(tip, nullptr);
    g_toolTipProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordAddedTool)));
    label.SetStaticWindowText(L"A text much wider than its label");
    ::SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_toolTipProcedure));
    EXPECT_TRUE(label.IsToolTipActive());
    EXPECT_EQ(g_addedToolSize, sizeof(TOOLINFOW));
    label.UnsubclassWindow();
    ::DestroyWindow(window);
}

// The label counts as more than one line from 1.75 text lines on, not only from two whole lines.
TEST(IdentityLabel, ALabelOfMoreThanOneLineAlwaysHasItsTooltip) {
    CTestParent parent;
    const HWND probe = parent.AddChild(L"Static", kLabelId + 1, WS_CHILD | WS_VISIBLE, L"", 10, 10, 100, 16);
    const int line = TextHeight(probe);
    const struct {
        int labelHeight;
        bool tooltip;
    } cases[] = {{line * 2, true}, {line * 7 / 4 + 1, true}, {line * 7 / 4 - 1, false}};
    for (const auto& step : cases) {
        CTestLabel label;
        const HWND window =
            parent.AddChild(L"Static", kLabelId, WS_CHILD | WS_VISIBLE, L"", 10, 40, 300, step.labelHeight);
        ASSERT_TRUE(label.SubclassWindow(window));
        label.SetStaticWindowText(L"B");
        EXPECT_EQ(label.IsToolTipActive(), step.tooltip) << step.labelHeight << " of a line of " << line;
        label.UnsubclassWindow();
        ::DestroyWindow(window);
    }
}

} // namespace
