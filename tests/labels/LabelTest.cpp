// Label controls on real static windows: fonts read back from the window, colours from the device
// context and brush that the colour messages answer, blinking on the window timer, the tooltip's
// tool, and the link's clicks as the page sees them.

#include "platform/classlib/Controls.h"
#include "platform/classlib/Dc.h"
#include "pvconfigcomponents/labels/ColorCtrl.h"
#include "pvconfigcomponents/labels/CtrlStaticToolTip.h"
#include "pvconfigcomponents/labels/FontCtrl.h"
#include "pvconfigcomponents/labels/PVCtrlHyperLinkBtn.h"
#include "tests/edits/TestWindows.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::test::CTestParent;

constexpr UINT kLabelId = 200;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// Records what a page is told; every other service is refused.
class CRecordingPage : public IPVPropPageEnum {
public:
    // A failed query has to hand back a null pointer, so the output is cleared before the refusal.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The page is a local variable of the test, so these counts are fixed answers and Release
    // destroys nothing.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override {
        m_modified.push_back({control, controlId, makesDirty});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR, LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR, INT_PTR) override { return E_NOTIMPL; }

    struct Modified {
        CWnd* control;
        UINT id;
        VARIANT_BOOL makesDirty;
    };
    // One entry for each call, in the order of the calls, so the size tells how often the page was
    // notified.
    std::vector<Modified> m_modified;
};

// The colours a colour message left in a device context, and the brush it answered.
struct Painted {
    HBRUSH brush;
    COLORREF text;
    COLORREF background;
    int mode;
    // Stays zeroed when the message was answered without a brush, so check brush before reading
    // it.
    LOGBRUSH logBrush;
};

// Gives each test its own parent, label, font and memory device context. The tests attach a local
// label object to m_label; that object is gone when the test body ends, before TearDown deletes
// the font and the context.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_label = m_parent.AddChild(L"STATIC", kLabelId, 0, L"Fault Status", 10, 10, 150, 20);
        // Normal weight and no italic, underline or strikeout: when WindowFont later shows one of
        // these, the label class has put it there.
        m_font = ::CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                               L"Tahoma");
        ::SendMessageW(m_label, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        m_dc = ::CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        ::DeleteDC(m_dc);
        ::DeleteObject(m_font);
    }

    // Asks the window for its font instead of the label object, so a font that was built but never
    // sent to the window does not pass. For a window with the system font the handle is 0 and the
    // result stays zeroed.
    [[nodiscard]] LOGFONTW WindowFont() const {
        LOGFONTW font = {};
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(m_label, WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    }

    // The colour message as the label's parent receives it from the label, of the given kind.
    Painted Paint(UINT message = WM_CTLCOLORSTATIC, HWND to = nullptr) {
        ::SetTextColor(m_dc, RGB(1, 2, 3));
        ::SetBkColor(m_dc, RGB(4, 5, 6));
        ::SetBkMode(m_dc, OPAQUE);
        Painted painted = {};
        // SendMessageW returns only after the handler has run, so the context can be read straight
        // afterwards. The values set above act as markers: a text colour that is still RGB(1, 2,
        // 3) was not touched by the handler.
        painted.brush = reinterpret_cast<HBRUSH>(::SendMessageW(to ? to : m_parent.m_hWnd, message,
                                                                reinterpret_cast<WPARAM>(m_dc),
                                                                reinterpret_cast<LPARAM>(m_label)));
        painted.text = ::GetTextColor(m_dc);
        painted.background = ::GetBkColor(m_dc);
        painted.mode = ::GetBkMode(m_dc);
        if (painted.brush) {
            ::GetObjectW(painted.brush, sizeof painted.logBrush, &painted.logBrush);
        }
        return painted;
    }

    CTestParent m_parent;
    HWND m_label = nullptr;
    HFONT m_font = nullptr;
    HDC m_dc = nullptr;
};

TEST_F(LabelTest, FontFlagsBuildOnTheFontMadeLastTime) {
    CFontCtrlEx<CStatic, kFontBold | kFontItalic, 0> label;
    // Attaching is enough to apply the template's flags; ApplyFont is not called for this first
    // font.
    ASSERT_TRUE(label.SubclassDlgItem(kLabelId, &m_parent));
    EXPECT_EQ(FW_BOLD, WindowFont().lfWeight);
    EXPECT_TRUE(WindowFont().lfItalic);

    // Italic is in neither mask, so it must survive from the previous font. Bold is cleared and
    // takes the weight from 700 back to 400, while underline and strikeout are added and the
    // height goes from -13 to -20.
    label.m_nSetFlags = kFontUnderline | kFontStrikeOut;
    label.m_nClearFlags = kFontBold;
    label.m_nHeight = -20;
    label.ApplyFont(TRUE);
    const LOGFONTW font = WindowFont();
    EXPECT_EQ(FW_NORMAL, font.lfWeight);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_TRUE(font.lfUnderline);
    EXPECT_TRUE(font.lfStrikeOut);
    EXPECT_EQ(-20, font.lfHeight);
    EXPECT_EQ(label.m_font.GetSafeHandle(), reinterpret_cast<HGDIOBJ>(label.SendMessage(WM_GETFONT)));

    // Without flags the owned font is handed to the window again.
    label.m_nSetFlags = label.m_nClearFlags = 0;
    label.m_nHeight = 0;
    ::SendMessageW(m_label, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    // The window has just been given the fixture's font, so the handles can match again only if
    // ApplyFont sends the label's own font once more.
    label.ApplyFont(FALSE);
    EXPECT_EQ(label.m_font.GetSafeHandle(), reinterpret_cast<HGDIOBJ>(label.SendMessage(WM_GETFONT)));
}

TEST_F(LabelTest, FontOfALabelWithTheSystemFontIsLeftAlone) {
    ::SendMessageW(m_label, WM_SETFONT, 0, FALSE);
    CFontCtrl<CStatic> label;
    label.m_nSetFlags = kFontBold;
    // Bold is requested, yet WM_GETFONT answers 0 and there is no font to derive a bold one from.
    // The label must then make none and leave the window as it is.
    ASSERT_TRUE(label.SubclassDlgItem(kLabelId, &m_parent));
    EXPECT_EQ(nullptr, label.m_font.GetSafeHandle());
    EXPECT_EQ(0, label.SendMessage(WM_GETFONT));
}

TEST_F(LabelTest, ColoursResolveToBrushAndDeviceContext) {
    CColorCtrl<CStatic> label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabelId, &m_parent));
    // With no colour set the label answers no brush. One colour of its own, text or background, is
    // enough to change that, as the next steps show.
    EXPECT_EQ(nullptr, label.CtlColor(CDC::FromHandle(m_dc), CTLCOLOR_STATIC));

    label.m_crText = kRed;
    Painted painted = Paint();
    ASSERT_NE(nullptr, painted.brush);
    EXPECT_EQ(label.m_brush.GetSafeHandle(), painted.brush);
    EXPECT_EQ(kRed, painted.text);
    EXPECT_EQ(TRANSPARENT, painted.mode);
    EXPECT_EQ(static_cast<COLORREF>(BS_SOLID), painted.logBrush.lbStyle);
    // Only the text colour was set, so the background falls back to the default for a static
    // control, the button face.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), painted.logBrush.lbColor);

    // The flag marks the low part as a GetSysColor index and not as an RGB value; the brush must
    // come out in the colour that the index stands for.
    label.m_crBackground = kSystemColorFlag | COLOR_WINDOW;
    label.m_crText = kDefaultColor;
    label.m_bOpaque = TRUE;
    painted = Paint();
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), painted.logBrush.lbColor);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), painted.background);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), painted.text);
    EXPECT_EQ(OPAQUE, painted.mode);

    // The kind of control decides the default colours.
    label.m_bOpaque = FALSE;
    label.m_crBackground = kDefaultColor;
    label.m_crText = kBlue;
    CDC* dc = CDC::FromHandle(m_dc);
    // A scroll bar gets no brush even though a text colour is set, whereas an edit control gets
    // one with the window colour as its default background.
    EXPECT_EQ(nullptr, label.CtlColor(dc, CTLCOLOR_SCROLLBAR));
    ASSERT_NE(nullptr, label.CtlColor(dc, CTLCOLOR_EDIT));
    LOGBRUSH brush = {};
    ::GetObjectW(label.m_brush.GetSafeHandle(), sizeof brush, &brush);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), brush.lbColor);
    label.m_crText = kDefaultColor;
    // Needed to get an answer at all, since the text colour is back to its default; it leaves the
    // button's default text colour to be checked.
    label.m_crBackground = kGreen;
    label.CtlColor(dc, CTLCOLOR_BTN);
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), ::GetTextColor(m_dc));

    // Nearest colours are painted opaque, unless a pattern is in use.
    label.m_bNearestColor = TRUE;
    // m_bOpaque is still FALSE here, so the opaque mode can only come from m_bNearestColor.
    EXPECT_EQ(OPAQUE, Paint().mode);
    // CreateBitmap expects each scan line to fill whole 16-bit words, so 8 rows of 8 monochrome
    // pixels take 8 WORDs.
    const WORD bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    label.m_bmpBackground.CreateBitmap(8, 8, 1, 1, bits);
    painted = Paint();
    EXPECT_EQ(TRANSPARENT, painted.mode);
    EXPECT_EQ(static_cast<COLORREF>(BS_PATTERN), painted.logBrush.lbStyle);

    // A colour message of a child of the label is answered with the label's own colours.
    label.m_bNearestColor = FALSE;
    // While the bitmap exists the brush is a pattern; it has to go before the plain green
    // background can show again.
    label.m_bmpBackground.DeleteObject();
    painted = Paint(WM_CTLCOLORSTATIC, m_label);
    EXPECT_EQ(kGreen, painted.background);
}

TEST_F(LabelTest, BlinkingAlternatesOnTheTimerUntilSwitchedOff) {
    CColorCtrl<CFontCtrlEx<CStatic, kFontBold, 0>> label;
    // The blink settings come before attaching because the timer is expected to run as soon as the
    // label has its window.
    label.m_bBlinkText = TRUE;
    label.m_crBlinkText[0] = kRed;
    label.m_crBlinkText[1] = kBlue;
    label.m_nBlinkInterval = 40;
    ASSERT_TRUE(label.SubclassDlgItem(kLabelId, &m_parent));
    EXPECT_EQ(FW_BOLD, WindowFont().lfWeight);
    ASSERT_EQ(CColorCtrl<CStatic>::kBlinkTimer, label.m_nBlinkTimerId);
    EXPECT_EQ(kRed, Paint().text);

    // The real timer flips the phase.
    const DWORD start = ::GetTickCount();
    // WM_TIMER arrives only when the queue is pumped, so the loop dispatches messages and
    // otherwise waits up to 10 ms at a time. It gives up after 2 seconds. The unsigned difference
    // holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 it gives 32. The loop ends at the
    // first flip, before another tick can undo it.
    while (label.m_nBlinkPhase == 0 && ::GetTickCount() - start < 2000) {
        MSG msg;
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::DispatchMessageW(&msg);
        } else {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    ASSERT_EQ(1, label.m_nBlinkPhase);
    EXPECT_EQ(kBlue, Paint().text);
    // A tick sent by hand runs at once and takes the phase from 1 back to 0, which is red again.
    label.SendMessage(WM_TIMER, label.m_nBlinkTimerId);
    EXPECT_EQ(kRed, Paint().text);

    label.m_bBlinkText = FALSE;
    // The phase is 0 at this point and a blinking label would go to 1. With blinking off the tick
    // leaves it at 0, and the timer id is kept so that a later tick can pick blinking up again.
    label.SendMessage(WM_TIMER, label.m_nBlinkTimerId);
    EXPECT_EQ(0, label.m_nBlinkPhase);
    EXPECT_EQ(CColorCtrl<CStatic>::kBlinkTimer, label.m_nBlinkTimerId);

    label.m_bBlinkText = TRUE;
    label.SendMessage(WM_TIMER, label.m_nBlinkTimerId);
    // The tick before has moved the phase to 1, so the 0 found afterwards shows that destroying
    // the window resets it along with the timer id.
    label.DestroyWindow();
    EXPECT_EQ(0U, label.m_nBlinkTimerId);
    EXPECT_EQ(0, label.m_nBlinkPhase);
}

TEST_F(LabelTest, BlinkingStartsWhenTheLabelIsCreated) {
    CColorCtrlEx<CStatic, kDefaultColor, kDefaultColor> label;
    EXPECT_EQ(kDefaultColor, label.m_crText);
    label.m_bBlinkBackground = TRUE;
    // Here the label makes its own window instead of taking over an existing one, so the timer
    // must also start on this path.
    ASSERT_TRUE(
        label.Create(L"made here", WS_CHILD | WS_VISIBLE, CRect(10, 40, 150, 60), &m_parent, kLabelId + 1));
    EXPECT_EQ(CColorCtrl<CStatic>::kBlinkTimer, label.m_nBlinkTimerId);
}

TEST_F(LabelTest, ToolTipOfTheLabel) {
    TCtrlStaticToolTip<CStatic> label;
    ASSERT_TRUE(label.SubclassDlgItem(kLabelId, &m_parent));
    // A static control without SS_NOTIFY lets the mouse through to its parent, and a tooltip on it
    // would see no hovering.
    EXPECT_NE(0U, label.GetStyle() & SS_NOTIFY);
    ASSERT_TRUE(label.m_bToolAdded);
    EXPECT_EQ(CString(L"Fault Status"), label.m_strTipText);
    EXPECT_EQ(1, label.m_wndToolTip.SendMessage(TTM_GETTOOLCOUNT));

    // Reads the text from the tooltip control itself, which finds the tool by window and id
    // together; m_strTipText alone would not show what the user gets.
    auto tipText = [&] {
        wchar_t text[80] = {};
        TOOLINFOW tool = {};
        tool.cbSize = sizeof tool;
        tool.hwnd = label.m_hWnd;
        tool.uId = TCtrlStaticToolTip<CStatic>::kToolId;
        tool.lpszText = text;
        label.m_wndToolTip.SendMessage(TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        return std::wstring(text);
    };
    // The label already holds its caption as tip text, but the tooltip gets it only once m_bShow
    // is set and UpdateTip has run.
    EXPECT_EQ(L"", tipText());
    label.m_strTipText = L"Opens the fault status page";
    label.m_bShow = TRUE;
    label.UpdateTip();
    EXPECT_EQ(L"Opens the fault status page", tipText());
    label.m_bShow = FALSE;
    label.UpdateTip();
    EXPECT_EQ(L"", tipText());
}

class CTestLink : public CPVCtrlHyperLinkBtn {
public:
    CTestLink() : CPVCtrlHyperLinkBtn(kLabelId) {}
    [[nodiscard]] BOOL Dirty() const { return m_dirty; }
};

TEST_F(LabelTest, LinkReportsEveryClickToItsPage) {
    // Declared before the link so that it is destroyed after it; the link is given a plain pointer
    // to it.
    CRecordingPage page;
    CTestLink link;
    ASSERT_EQ(S_OK, link.SetIPVPropPageEnum(&page));
    ASSERT_TRUE(link.SubclassDlgItem(kLabelId, &m_parent));
    EXPECT_NE(0U, link.GetStyle() & SS_NOTIFY);
    EXPECT_TRUE(WindowFont().lfUnderline);
    EXPECT_TRUE(link.IsEnabled());
    EXPECT_EQ(CPVCtrlHyperLinkBtn::kLinkColor, Paint().text);

    // Two clicks, because the second one meets a link that is already visited and must still be
    // reported.
    for (int click = 0; click < 2; ++click) {
        ::SendMessageW(m_label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageW(m_label, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    ASSERT_EQ(2U, page.m_modified.size());
    for (const auto& modified : page.m_modified) {
        EXPECT_EQ(static_cast<CWnd*>(&link), modified.control);
        EXPECT_EQ(kLabelId, modified.id);
        EXPECT_EQ(VARIANT_TRUE, modified.makesDirty);
    }
    EXPECT_TRUE(link.m_bVisited);
    // The page is told that the click makes it dirty, but the link does not mark itself.
    EXPECT_FALSE(link.Dirty());
    const Painted painted = Paint();
    EXPECT_EQ(CPVCtrlHyperLinkBtn::kVisitedColor, painted.text);
    EXPECT_EQ(TRANSPARENT, painted.mode);

    vq::test::QevLogCapture log;
    // An edit colour message that names a static control is the wrong kind for it; the answer does
    // not matter here, only the log entry. The capture has to exist before the message is sent.
    Paint(WM_CTLCOLOREDIT);
    EXPECT_TRUE(log.Contains(L"ID of color control is not equal to static color control."));
}

TEST_F(LabelTest, LinkCursorAndFocusFrame) {
    CTestLink link;
    // LoadCursorW gives the same shared handle for a system cursor each time, which the comparison
    // with GetCursor relies on.
    link.m_hHandCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
    ASSERT_TRUE(link.SubclassDlgItem(kLabelId, &m_parent));
    // TRUE tells Windows that the cursor has been set, so default handling does not replace it.
    EXPECT_EQ(TRUE, link.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_label),
                                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)), ::GetCursor());

    link.SendMessage(WM_SETFOCUS);
    EXPECT_TRUE(link.m_bFocusDrawn);
    link.SendMessage(WM_KILLFOCUS);
    EXPECT_FALSE(link.m_bFocusDrawn);
    // The frame is drawn again first, so that the click, and not the earlier loss of focus, is
    // what removes it.
    link.SendMessage(WM_SETFOCUS);
    ::SendMessageW(m_label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageW(m_label, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(link.m_bFocusDrawn);
}

} // namespace
