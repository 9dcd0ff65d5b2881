// Window hooks, the off-screen DC and the title band, on real windows; pixels are read back.
#include "platform/classlib/Dc.h"
#include "pvconfigcomponents/drawing/MemDC.h"
#include "pvconfigcomponents/drawing/PVSheetGradientBar.h"
#include "pvconfigcomponents/drawing/SubclassWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq::test {
namespace {

// Checks the hooks, the band and the memory DC by what real windows receive and show. The hook
// tests share g_journal: hooks and the window procedure append to it, and Journal() returns the
// joined entries and empties it, so an expectation covers what arrived since the last read. The
// drawing tests work out the colour a pixel should have and compare it with GetPixel.
constexpr UINT kProbeMessage = WM_APP + 7;

std::vector<std::wstring> g_journal;

// A hook that writes its name into the journal for the probe message and passes everything on.
class CJournalHook final : public CSubclassWnd {
public:
    explicit CJournalHook(const wchar_t* name) : m_name(name) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kProbeMessage) {
            g_journal.push_back(m_name);
        }
        if (message == WM_NCDESTROY) {
            g_journal.push_back(m_name + L" saw WM_NCDESTROY");
        }
        // The probe's answer comes back through this call: the 42 from OwnProcedure reaches the
        // sender only if each hook returns what the base class returns.
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::wstring m_name;
};

// Points at hooks on a test's stack, without owning them, so that OwnProcedure can look at them
// during WM_NCDESTROY. The test has to null both before the hooks go out of scope.
CJournalHook* g_watched[2] = {};

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbeMessage) {
        g_journal.push_back(L"window");
        return 42;
    }
    if (message == WM_NCDESTROY) {
        const bool ownProcedure =
            ::GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&OwnProcedure);
        // Null entries make this false without a dereference, as when the ordering test destroys
        // its window after taking its hooks off.
        const bool unhooked = g_watched[0] && !g_watched[0]->GetHookedWindow() && g_watched[1] &&
                              !g_watched[1]->GetHookedWindow();
        g_journal.push_back(std::wstring(L"window saw WM_NCDESTROY") +
                            (ownProcedure ? L", own procedure" : L"") + (unhooked ? L", unhooked" : L""));
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// Registering a name a second time fails and is ignored: the class from the first call is used.
// The two hook tests share a name this way, which works because they pass the same procedure and
// brush. A new procedure needs a new class name.
HWND MakeWindow(const wchar_t* className, WNDPROC procedure, HBRUSH background, HWND parent = nullptr) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    ::RegisterClassW(&windowClass);
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    return ::CreateWindowExW(0, className, L"", style, 0, 0, 300, 200, parent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

std::wstring Journal() {
    std::wstring text;
    for (const std::wstring& entry : g_journal) {
        text += (text.empty() ? L"" : L" | ") + entry;
    }
    g_journal.clear();
    return text;
}

TEST(SubclassWndTest, NewestHookFirstAndUnhookingInAnyOrder) {
    const HWND window = MakeWindow(L"VqHookedWindow", OwnProcedure, nullptr);
    ASSERT_NE(window, nullptr);
    g_journal.clear();
    CJournalHook older(L"older");
    CJournalHook middle(L"middle");
    CJournalHook newer(L"newer");
    EXPECT_TRUE(older.HookWindow(window));
    EXPECT_TRUE(middle.HookWindow(window));
    EXPECT_TRUE(newer.HookWindow(window));
    EXPECT_EQ(::SendMessageW(window, kProbeMessage, 0, 0), 42);
    EXPECT_EQ(Journal(), L"newer | middle | older | window");

    // The middle hook leaves while a newer one still sits on top of it, so the window's procedure
    // cannot simply be set back; the newer hook has to go on to the older one.
    EXPECT_TRUE(middle.HookWindow(nullptr));
    EXPECT_EQ(middle.GetHookedWindow(), nullptr);
    ::SendMessageW(window, kProbeMessage, 0, 0);
    EXPECT_EQ(Journal(), L"newer | older | window");

    EXPECT_TRUE(older.HookWindow(nullptr));
    ::SendMessageW(window, kProbeMessage, 0, 0);
    EXPECT_EQ(Journal(), L"newer | window") << "the newer hook goes on working";

    EXPECT_TRUE(newer.HookWindow(nullptr));
    EXPECT_EQ(::GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProcedure));
    ::SendMessageW(window, kProbeMessage, 0, 0);
    EXPECT_EQ(Journal(), L"window");
    ::DestroyWindow(window);
}

TEST(SubclassWndTest, DestroyingTheWindowUnhooksEveryHookFirst) {
    const HWND window = MakeWindow(L"VqHookedWindow", OwnProcedure, nullptr);
    ASSERT_NE(window, nullptr);
    CJournalHook first(L"first");
    CJournalHook second(L"second");
    g_watched[0] = &first;
    g_watched[1] = &second;
    first.HookWindow(window);
    second.HookWindow(window);
    // The ordering test destroys its window after its last read, which leaves a WM_NCDESTROY entry
    // behind; it must not show up here.
    g_journal.clear();
    ::DestroyWindow(window);
    // Neither hook's own entry appears: both were detached and the window's procedure restored
    // before WM_NCDESTROY was handed on, so the WindowProc of the hooks did not see it.
    EXPECT_EQ(Journal(), L"window saw WM_NCDESTROY, own procedure, unhooked");
    g_watched[0] = g_watched[1] = nullptr;
}

// The title band's rows, for the heights its owners use and the smallest ones.
HFONT g_parentFont = nullptr;

// Lets the band's parent report a font; DefWindowProc has none for a plain window. The font is
// deleted after the parent is destroyed, so the handle is valid while it can be asked for.
LRESULT CALLBACK FontParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETFONT) {
        return reinterpret_cast<LRESULT>(g_parentFont);
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

COLORREF ExpectedRow(int row, int height, COLORREF edge, COLORREF middle) {
    // Tested before the edges, because at height 2 row 1 is both the last row and the middle one.
    // It also covers height 1, so steps below is not zero when it divides.
    if (row == height / 2) {
        return middle; // drawn last
    }
    if (row == 0 || row == height - 1) {
        return edge;
    }
    // Distance from the nearer edge. At height 20 rows 5 and 14 both give 5; row 9 gives 9 but row
    // 11 gives 8, since the middle row 10 belongs to the lower half.
    const int i = row < height / 2 ? row : height - 1 - row;
    const int steps = height / 2;
    auto channel = [&](int e, int m) {
        // Signed arithmetic, so a channel may fall as well as rise, and the division comes last.
        // At row 5 of 20 red goes from 10 to 10 + 5 * 190 / 10 = 105, blue from 250 to 250 - 5 *
        // 200 / 10 = 150.
        return e + (i * (m - e)) / steps;
    };
    return RGB(channel(GetRValue(edge), GetRValue(middle)), channel(GetGValue(edge), GetGValue(middle)),
               channel(GetBValue(edge), GetBValue(middle)));
}

TEST(GradientBarTest, RowsShadeFromTheEdgesToTheMiddle) {
    LOGFONTW logFont{};
    logFont.lfHeight = -11;
    std::wcscpy(logFont.lfFaceName, L"Tahoma");
    g_parentFont = ::CreateFontIndirectW(&logFont);
    const HWND parent =
        MakeWindow(L"VqBandParent", FontParentProcedure, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(::GetDeviceCaps(::GetDC(parent), NUMCOLORS), -1)
        << "the rows are shaded by height on a display "
           "without a palette";

    struct Case {
        int height;
        bool defaultColours;
    };
    constexpr int kWidth = 200;
    const COLORREF edge = RGB(10, 20, 250);
    const COLORREF middle = RGB(200, 100, 50);
    // The bars are placed at 0, 24, 31 and 37, so the last one ends at 57, well inside the parent.
    // GetPixel fails for a pixel that is clipped away.
    int top = 0;
    for (const Case& c : {Case{20, false}, Case{3, false}, Case{2, false}, Case{20, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "height " << c.height << (c.defaultColours ? ", default colours" : ""));
        CPVSheetGradientBar bar;
        ASSERT_TRUE(
            bar.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, 0, top, kWidth, c.height, parent, nullptr));
        top += c.height + 4;
        if (!c.defaultColours) {
            bar.SetEdgeColor(edge);
            bar.SetMiddleColor(middle);
        }
        EXPECT_TRUE(::SendMessageW(bar.GetSafeHwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Title")));
        EXPECT_EQ(::GetWindowTextLengthW(bar.GetSafeHwnd()), 0) << "the caption is not the window text";
        EXPECT_EQ(std::wstring(bar.GetCaption().GetString()), L"Title");

        ::InvalidateRect(bar.GetSafeHwnd(), nullptr, TRUE);
        ::UpdateWindow(bar.GetSafeHwnd());
        const HDC dc = ::GetDC(bar.GetSafeHwnd());
        const COLORREF rowEdge = c.defaultColours ? RGB(0, 0, 255) : edge;
        const COLORREF rowMiddle = c.defaultColours ? ::GetSysColor(COLOR_ACTIVECAPTION) : middle;
        for (int row = 0; row < c.height; ++row) {
            // The rightmost column: the caption is drawn at the left.
            EXPECT_EQ(::GetPixel(dc, kWidth - 1, row), ExpectedRow(row, c.height, rowEdge, rowMiddle))
                << "row " << row;
        }
        ::ReleaseDC(bar.GetSafeHwnd(), dc);
        bar.DestroyWindow();
    }
    ::DestroyWindow(parent);
    ::DeleteObject(g_parentFont);
    g_parentFont = nullptr;
}

// What is drawn into the memory DC reaches the target only when it goes, within the target's clip box,
// on the background that the target's window asks for.
TEST(MemDCTest, CopiesTheOffScreenResultBackOnItsBackground) {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    // Made for the screen DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // that would be monochrome too.
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 32, 32);
    const HGDIOBJ previousBitmap = ::SelectObject(memory, bitmap);
    ::ReleaseDC(nullptr, screen);

    const HBRUSH classBrush = ::CreateSolidBrush(RGB(10, 200, 30));
    const HWND dialog = ::CreateWindowExW(0, L"#32770", L"", WS_OVERLAPPED | WS_VISIBLE, 400, 0, 100, 100,
                                          nullptr, nullptr, nullptr, nullptr);
    const HWND brushed = MakeWindow(L"VqBrushedWindow", ::DefWindowProcW, classBrush);
    ASSERT_TRUE(dialog && brushed);

    struct Case {
        const char* target;
        HWND window; // null: the memory DC
        COLORREF background;
    };
    for (const Case& c : {Case{"memory DC", nullptr, RGB(0, 255, 0)},
                          Case{"dialog window", dialog, ::GetSysColor(COLOR_BTNFACE)},
                          Case{"window with a class brush", brushed, RGB(10, 200, 30)}}) {
        SCOPED_TRACE(c.target);
        const HDC dc = c.window ? ::GetDC(c.window) : memory;
        ::UpdateWindow(c.window);
        RECT all{0, 0, 32, 32};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(c.window ? BLACK_BRUSH : WHITE_BRUSH)));
        const COLORREF untouched = c.window ? kBlack : kWhite;
        ::IntersectClipRect(dc, 8, 8, 24, 24);
        ::SetBkColor(dc, RGB(0, 255, 0));
        // Here the clip box runs from 8 up to but not including 24, and the DC's background colour
        // is green. The memory DC should show that green, while the two windows should show their
        // own brushes instead.
        CDC target;
        target.Attach(dc);
        {
            CMemDC offScreen(&target);
            EXPECT_EQ(offScreen.GetRect().left, 8);
            EXPECT_EQ(offScreen.GetRect().bottom, 24);
            // The off-screen DC takes the target's coordinates: a spot drawn at 10,10 is expected
            // at 10,10 although the clip box starts at 8.
            const RECT spot{10, 10, 12, 12};
            const HBRUSH red = ::CreateSolidBrush(kRed);
            ::FillRect(offScreen.GetSafeHdc(), &spot, red);
            ::DeleteObject(red);
            EXPECT_EQ(::GetPixel(dc, 10, 10), untouched) << "nothing reaches the target before the copy";
        }
        (void)target.Detach();
        ::SelectClipRgn(dc, nullptr);
        EXPECT_EQ(::GetPixel(dc, 10, 10), kRed);
        // 9,9 and 23,23 are inside the clip box but outside the spot; 24,24 is the first pixel
        // past the box.
        EXPECT_EQ(::GetPixel(dc, 9, 9), c.background);
        EXPECT_EQ(::GetPixel(dc, 23, 23), c.background);
        EXPECT_EQ(::GetPixel(dc, 24, 24), untouched) << "outside the clip box";
        EXPECT_EQ(::GetPixel(dc, 4, 4), untouched);
        if (c.window) {
            ::ReleaseDC(c.window, dc);
        }
    }
    ::DestroyWindow(dialog);
    ::DestroyWindow(brushed);
    ::DeleteObject(classBrush);
    ::SelectObject(memory, previousBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

} // namespace
} // namespace vq::test
