// The Speed Limits page: the diagram's end points follow the S-curve, read from the device or typed,
// and the captions that go with the ramps follow them; the Advanced button opens its dialog.
#include "resources/resource.h"
#include "tests/motor2/support/T65PageTest.h"

namespace vq::test {
namespace {

constexpr long kParamSCurve = 183;
// The zero corner of the diagram, in the pixels of the page. y grows downwards, so the top line at
// y = 137 lies 120 pixels above it.
constexpr POINT kOrigin = {215, 257};
constexpr COLORREF kGreen = RGB(0, 175, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(4, 4, 255);

// The end of the rising ramp, the start of the falling one and its end.
struct DiagramPoints {
    POINT risingEnd;
    POINT fallingStart;
    POINT fallingEnd;
};

// The dialogs that come up while the hook is set: each is closed with Cancel once it is shown, after
// its keypad frequency was looked for.
struct CDialogWatch {
    int shown = 0;
    bool hasKeypadFrequency = false;
};
// A hook procedure is given no pointer of its caller's, so what it sees has to go into a global.
// The counts outlive a test and are therefore reset before the hook is set.
CDialogWatch g_dialogs;

LRESULT CALLBACK CloseShownDialog(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto window = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        ::GetClassNameW(window, className, 16);
        // #32770 is the window class of the standard dialogs, and the WS_CHILD test leaves out
        // those embedded in another window. A class name too long for the buffer is cut off and
        // cannot match.
        if (std::wstring(className) == L"#32770" &&
            (::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) {
            ++g_dialogs.shown;
            // Cancel is posted, not sent, so it waits in the queue until the activation is over
            // and the dialog takes messages. The lookup is done first, while the dialog still
            // exists.
            g_dialogs.hasKeypadFrequency = ::GetDlgItem(window, IDC_ADV_KEYPAD_FREQ) != nullptr;
            ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

class SpeedLimitsTest : public CT65PageTest {
protected:
    void Open() { OpenPage(kT65SpeedLimits, IDD_T65_SPEED_LIMITS); }

    // The diagram as painted has its corners where the points say.
    void ExpectDiagram(const DiagramPoints& points) {
        Capture();
        // Both ramps are equally wide and 120 pixels high, so one half width serves for both
        // middles. At 0 % it is (289 - 215) / 2 = 37, which gives (252, 197) on the rising ramp
        // and (426, 197) on the falling one.
        const int halfWidth = (points.risingEnd.x - kOrigin.x) / 2;
        EXPECT_TRUE(ColourNear(kOrigin.x + halfWidth, kOrigin.y - 60, kGreen)) << "middle of the rising ramp";
        EXPECT_TRUE(ColourNear(points.risingEnd.x, points.risingEnd.y + 3, kGreen)) << "guide under its end";
        EXPECT_TRUE(ColourNear(points.risingEnd.x + 50, points.risingEnd.y, kBlue)) << "top line";
        EXPECT_TRUE(ColourNear(points.fallingStart.x + halfWidth, kOrigin.y - 60, kRed)) << "falling ramp";
        EXPECT_TRUE(ColourNear(points.fallingEnd.x, kOrigin.y + 8, kRed)) << "tick at its end";
        // Bounds the tick on its right: red three pixels beyond the end point fails, so a tick
        // that is too wide is noticed.
        EXPECT_NE(Pixel(points.fallingEnd.x + 3, kOrigin.y + 8), kRed) << "tick at its end";

        const RECT time = ItemRect(IDC_SPEED_TIME_CAPTION);
        EXPECT_EQ(time.left, points.fallingEnd.x + 25);
        EXPECT_EQ(time.top, kOrigin.y - 10);
        const RECT accel = ItemRect(IDC_SPEED_ACCEL_RAMP_CAPTION);
        const int accelWidth = accel.right - accel.left;
        // The caption is centred under its ramp. The two halves are rounded down separately;
        // joining them into one division could move the expected edge by a pixel.
        EXPECT_EQ(accel.left, kOrigin.x + (points.risingEnd.x - kOrigin.x) / 2 - accelWidth / 2);
        EXPECT_EQ(accel.top, kOrigin.y + 20);
        const RECT decel = ItemRect(IDC_SPEED_DECEL_RAMP_CAPTION);
        const int decelWidth = decel.right - decel.left;
        EXPECT_EQ(decel.left,
                  points.fallingStart.x + (points.fallingEnd.x - points.fallingStart.x) / 2 - decelWidth / 2);
        EXPECT_EQ(decel.top, points.fallingEnd.y + 20);
    }
};

constexpr struct {
    // The ramps are 74, 110 and 148 pixels wide for 0, 50 and 100 %. The top line stays 100 pixels
    // long, so a wider rising ramp pushes the falling one to the right.
    long sCurve;
    DiagramPoints points;
} kPoints[] = {
    {0, {{289, 137}, {389, 137}, {463, 257}}},
    {50, {{325, 137}, {425, 137}, {535, 257}}},
    {100, {{363, 137}, {463, 137}, {611, 257}}},
};

TEST_F(SpeedLimitsTest, TheRampsEndWhereTheSCurveOfTheDevicePutsThem) {
    GoOnline();
    Open();
    for (const auto& step : kPoints) {
        SCOPED_TRACE(step.sCurve);
        SetOnDevice(kParamSCurve, step.sCurve);
        Tick();
        EXPECT_EQ(Text(IDC_SPEED_S_CURVE), std::to_wstring(step.sCurve));
        ExpectDiagram(step.points);
    }
}

TEST_F(SpeedLimitsTest, TheRampsFollowTheTypedSCurveBeforeItIsSet) {
    const struct {
        const wchar_t* typed;
        DiagramPoints points;
    } typings[] = {
        {L"50", kPoints[1].points},
        {L"150", kPoints[2].points}, // drawn as the largest S-curve
        {L"", kPoints[0].points},    // no number: no S-curve
    };
    GoOnline();
    Open();
    for (const auto& typing : typings) {
        SCOPED_TRACE(typing.typed);
        // Neighbouring rows expect different end points, so a diagram that is not drawn again
        // after the typing fails.
        Type(IDC_SPEED_S_CURVE, typing.typed);
        ExpectDiagram(typing.points);
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SpeedLimitsTest, TheDiagramIsDrawnOfflineAndInTheSpecialStateWhichDisablesAdvanced) {
    SetOnDevice(kParamSCurve, 50);
    Open();
    EXPECT_TRUE(IsEnabled(IDC_SPEED_ADVANCED));
    Capture();
    EXPECT_TRUE(ColourNear(kPoints[0].points.risingEnd.x + 50, 137, kBlue)) << "offline: the project's 0 %";
    ClosePage();

    m_host.Module().SetSpecialState(true);
    GoOnline();
    Open();
    EXPECT_FALSE(IsEnabled(IDC_SPEED_ADVANCED));
    Capture();
    EXPECT_TRUE(ColourNear(kPoints[0].points.risingEnd.x + 50, 137, kBlue));
}

} // namespace
} // namespace vq::test

namespace vq::test {
namespace {

TEST_F(SpeedLimitsTest, AdvancedOpensTheSpeedControlDialogAndLeavesThePageAsItWas) {
    GoOnline();
    Open();
    Type(IDC_SPEED_ACCEL_TIME, L"12.0");
    g_dialogs = {};
    const HHOOK hook = ::SetWindowsHookExW(WH_CBT, &CloseShownDialog, nullptr, ::GetCurrentThreadId());
    // Has to end the test here: without the hook nothing would cancel the dialog that the click
    // opens.
    ASSERT_NE(hook, nullptr);
    Click(IDC_SPEED_ADVANCED);
    ::UnhookWindowsHookEx(hook);
    EXPECT_EQ(g_dialogs.shown, 1);
    EXPECT_TRUE(g_dialogs.hasKeypadFrequency);
    EXPECT_EQ(Text(IDC_SPEED_ACCEL_TIME), L"12.0") << "the page's edit stays";
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_TRUE(Tick()) << "and so does its refresh";
}

} // namespace
} // namespace vq::test
