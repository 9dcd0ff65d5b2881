// The Starting page's profile: its points dragged with the mouse edit their spins within their
// limits, Set writes them, and the graph shows what can be dragged and nothing else.
#include "host/core/CallLog.h"
#include "host/objects/HostCorrelation.h"
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "host/simulator/SimulatedStarter.h"
#include "platform/classlib/owners/Variant.h"
#include "resources/resource.h"
#include "tests/motor2/support/T65PageTest.h"

namespace vq::test {
namespace {

constexpr long kParamProfile = 184;
constexpr long kParamBoost = 185;
constexpr long kParamKneeVolts = 186;
constexpr long kParamKneeFrequency = 187;
// Held in whole hertz, unlike the knee frequency, which is in tenths: 50 here is 50 Hz, while 150
// there is 15.0 Hz.
constexpr long kParamRatedFrequency = 132;
constexpr long kParamControlMode = 225;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The custom profile in the device's tenths, with the rated frequency of 60 Hz: SB 2.5 % at y = 360,
// the knee 25.0 % at y = 324 and 15.0 Hz at x = 362.
struct Profile {
    // On the graph 0 % lies at y = 364 and one percent is 1.6 pixels, so 2.5 % is 4 pixels up, at
    // y = 360. The frequency axis starts at x = 310 and the rated frequency lies 210 pixels out:
    // 15.0 of 60 Hz is 52 pixels, at x = 362.
    long boost = 25;
    long kneeVolts = 250;
    long kneeFrequency = 150;
};

class StartingProfileTest : public CT65PageTest {
protected:
    // Profile 0 is the custom one, whose points can be dragged. The values are set before the page
    // opens, so that its first read finds them; the controller must be online for the page to show
    // them instead of the project's.
    void OpenCustom(const Profile& profile = {}) {
        SetOnDevice(kParamProfile, 0);
        SetOnDevice(kParamBoost, profile.boost);
        SetOnDevice(kParamKneeVolts, profile.kneeVolts);
        SetOnDevice(kParamKneeFrequency, profile.kneeFrequency);
        OpenPage(kT65Starting, IDD_T65_STARTING);
    }

    // The project's copy, which the page shows while the controller is offline.
    void SetInProject(long parameter, long raw) {
        EXPECT_TRUE(
            Starter().SetRawValue(parameter, ValueSource::Project, CVariant::FromLong(raw).Get()).Succeeded())
            << parameter;
        Starter().Commit();
    }

    // One press, one move and one release, in client pixels. The release carries no MK_LBUTTON
    // because the flags of a mouse message tell the state after the event.
    void Drag(POINT from, POINT to) {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from.x, from.y);
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, to.x, to.y);
        Mouse(WM_LBUTTONUP, 0, to.x, to.y);
    }
};

TEST_F(StartingProfileTest, DraggingAPointEditsItsSpinWithinItsLimitsAndSetWritesIt) {
    const struct {
        const char* name;
        Profile start;
        POINT from;
        // The end point decides the value: y = 340 is (364 - 340) / 1.6 = 15.0 %, and x = 380 is
        // 70 of 210 pixels, 20.0 of 60 Hz. Some rows end far outside, such as y = 200, which would
        // be 102.5 % and is held at the boost's top of 25.0 %. Several presses miss the point by a
        // few pixels and must still take hold of it.
        POINT to;
        UINT spin;
        UINT label;
        const wchar_t* shown;
        long parameter;
        // In tenths, as the device holds it: 15.0 % is written as 150.
        long written;
    } drags[] = {
        {"boost",
         {},
         {310, 360},
         {310, 340},
         IDC_STARTING_BOOST,
         IDC_STARTING_BOOST_LABEL,
         L"15.0",
         kParamBoost,
         150},
        {"boost past its top",
         {},
         {312, 358},
         {310, 200},
         IDC_STARTING_BOOST,
         IDC_STARTING_BOOST_LABEL,
         L"25.0",
         kParamBoost,
         250},
        {"boost below the axis",
         {},
         {308, 362},
         {310, 400},
         IDC_STARTING_BOOST,
         IDC_STARTING_BOOST_LABEL,
         L"0.0",
         kParamBoost,
         0},
        {"knee voltage",
         {},
         {311, 324},
         {311, 300},
         IDC_STARTING_KNEE_VOLTS,
         IDC_STARTING_KNEE_VOLTS_LABEL,
         L"40.0",
         kParamKneeVolts,
         400},
        {"knee voltage past its top",
         {},
         {315, 320},
         {311, 100},
         IDC_STARTING_KNEE_VOLTS,
         IDC_STARTING_KNEE_VOLTS_LABEL,
         L"50.0",
         kParamKneeVolts,
         500},
        {"knee frequency",
         {},
         {362, 363},
         {380, 363},
         IDC_STARTING_KNEE_FREQ,
         IDC_STARTING_KNEE_FREQ_LABEL,
         L"20.0",
         kParamKneeFrequency,
         200},
        {"knee frequency past half the rated",
         {},
         {366, 360},
         {600, 340},
         IDC_STARTING_KNEE_FREQ,
         IDC_STARTING_KNEE_FREQ_LABEL,
         L"30.0",
         kParamKneeFrequency,
         300},
        {"boost and knee at one place: the boost",
         {250, 250, 150},
         {310, 324},
         {310, 340},
         IDC_STARTING_BOOST,
         IDC_STARTING_BOOST_LABEL,
         L"15.0",
         kParamBoost,
         150},
    };
    GoOnline();
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        OpenCustom(drag.start);
        // A fatal assertion in a helper ends just that helper, so the test has to stop by itself
        // before it drags on a page that did not open.
        if (HasFatalFailure()) {
            return;
        }
        Drag(drag.from, drag.to);
        EXPECT_EQ(Text(drag.spin), drag.shown);
        // The asterisk at the end of the label marks a value that is edited but not yet set.
        EXPECT_EQ(Text(drag.label).back(), L'*');
        // Drops the calls made while the page was opened and dragged, so that the writes checked
        // below are those of Set alone.
        ClearCalls();
        EXPECT_EQ(PressSet(IDOK), 1);
        // The whole set is compared: a drag must not cause the other points of the profile to be
        // written along with its own.
        EXPECT_EQ(WrittenParameters(), std::set<long>{drag.parameter});
        EXPECT_EQ(Starter().DeviceRaw(drag.parameter), drag.written);
        ClosePage();
    }
}

TEST_F(StartingProfileTest, ADragEndsWithTheButtonWhereverItWasReleased) {
    GoOnline();
    OpenCustom();
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 310, 360);
    EXPECT_EQ(::GetCapture(), Page()) << "the release comes back to the page";
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 310, 340);
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"15.0");
    // Released outside the page: the next move over it comes without the button.
    Mouse(WM_MOUSEMOVE, 0, 310, 330);
    // The button is down again in this message, but no press came before it. A drag still alive
    // would take y = 320 as 27.5 % and show the top, 25.0.
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 310, 320);
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"15.0");
    EXPECT_EQ(::GetCapture(), nullptr);

    // Another window taking the mouse ends the drag as well.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 310, 340);
    ::SetCapture(Frame());
    ::ReleaseCapture();
    // The capture given to the frame sends the page WM_CAPTURECHANGED, which has to end the drag
    // although no button message came. Otherwise y = 330 would show about 21.3 %.
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 310, 330);
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"15.0");
}

TEST_F(StartingProfileTest, TheCursorShowsWhatAPressWouldDrag) {
    GoOnline();
    OpenCustom();
    // Loaded with a null instance these are shared system cursors: their handles can be compared
    // directly and must not be destroyed.
    const HCURSOR upDown = ::LoadCursorW(nullptr, IDC_SIZENS);
    const HCURSOR sideways = ::LoadCursorW(nullptr, IDC_SIZEWE);
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_EQ(CursorAt(310, 360), upDown);
    EXPECT_EQ(CursorAt(312, 326), upDown);
    EXPECT_EQ(CursorAt(362, 363), sideways);
    EXPECT_EQ(CursorAt(450, 250), arrow);

    // A preset has no points to take hold of.
    Choose(IDC_STARTING_PROFILE_SELECT, 9);
    // The points are gone as soon as the preset is chosen, before any Set. The spin keeps its 2.5
    // through the drag, although the same movement makes it 15.0 in the custom profile.
    EXPECT_EQ(CursorAt(310, 360), arrow);
    Drag({310, 360}, {310, 340});
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"2.5");
}

TEST_F(StartingProfileTest, APresetShowsItsValuesInPlaceOfTheSpins) {
    const struct {
        long profile;
        const wchar_t* boost;
        const wchar_t* kneeVolts;
        const wchar_t* kneeFrequency;
    } presets[] = {
        {9, L"7.5", L"50.0", L"30.0"},
        {2, L"0.0", L"35.0", L"30.0"},
        {5, L"0.0", L"0.0", L"0.0"},
    };
    GoOnline();
    OpenCustom();
    EXPECT_TRUE(IsShown(IDC_STARTING_BOOST));
    EXPECT_FALSE(IsShown(IDC_STARTING_PRESET_BOOST));
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.profile);
        SetOnDevice(kParamProfile, preset.profile);
        Tick();
        for (UINT spin : {IDC_STARTING_BOOST, IDC_STARTING_KNEE_VOLTS, IDC_STARTING_KNEE_FREQ,
                          IDC_STARTING_BOOST_LABEL}) {
            EXPECT_FALSE(IsShown(spin)) << spin;
        }
        // The unit stands beside the spin as well as beside the preset's text, so it stays when
        // the two change places.
        EXPECT_TRUE(IsShown(IDC_STARTING_BOOST_UNIT));
        EXPECT_TRUE(IsShown(IDC_STARTING_PRESET_BOOST_LABEL));
        EXPECT_EQ(Text(IDC_STARTING_PRESET_BOOST), preset.boost);
        EXPECT_EQ(Text(IDC_STARTING_PRESET_KNEE_VOLTS), preset.kneeVolts);
        EXPECT_EQ(Text(IDC_STARTING_PRESET_KNEE_FREQ), preset.kneeFrequency);
    }
    // Only the profile number was changed on the device, so its custom boost of 25 tenths is still
    // there to be shown.
    SetOnDevice(kParamProfile, 0);
    Tick();
    EXPECT_TRUE(IsShown(IDC_STARTING_BOOST));
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"2.5") << "the device's custom profile again";
}

TEST_F(StartingProfileTest, TypedValuesAreKeptToThePagesRangesAndTheDevicesAtSet) {
    GoOnline();
    OpenCustom();
    // The two spins differ: a boost above its range is cut to 25.0 on the page at once, whereas
    // the knee voltage stays as typed and is refused at Set.
    Type(IDC_STARTING_BOOST, L"30");
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"25.0");
    Type(IDC_STARTING_KNEE_VOLTS, L"80");
    EXPECT_EQ(Text(IDC_STARTING_KNEE_VOLTS), L"80");
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // The boost was edited too and is valid, yet it is not written either: one refused value holds
    // back the whole Set. The focus moves to the spin that caused it.
    EXPECT_TRUE(Writes().empty()) << "80 % is above the knee voltage's 50 %";
    EXPECT_EQ(Errors().size(), 1U);
    EXPECT_EQ(::GetFocus(), Item(IDC_STARTING_KNEE_VOLTS));
}

TEST_F(StartingProfileTest, AFailedCorrelationLeavesTheActivationToThePageBaseWithoutARead) {
    GoOnline();
    m_host.Module().Correlation().SetCorrelationState(kCorrelationStateUnresolved, kResultDeviceUnavailable,
                                                      L"The drive does not answer.");
    // The log has to be cleared before the page opens, since the reads looked for are those of the
    // activation itself.
    ClearCalls();
    OpenPage(kT65Starting, IDD_T65_STARTING);
    // No current value of the device is read, neither the page's own four nor its controls'.
    std::vector<std::wstring> reads;
    // The reads are gathered as text rather than counted, so a failure prints the calls that
    // should not have been made.
    for (const CCallRecord& record : m_host.State()->Log().Records()) {
        if (record.object == kDeviceObject &&
            (record.operation == L"GetCurrentRawValue" || record.operation == L"GetCurrentValue")) {
            reads.push_back(record.ToString());
        }
    }
    EXPECT_EQ(reads, std::vector<std::wstring>{});
    EXPECT_TRUE(IsShown(IDC_COMM_ERROR_TEXT));
    EXPECT_EQ(Text(IDC_COMM_ERROR_TEXT), L"The drive does not answer.");
    EXPECT_FALSE(Tick());
    m_host.Module().Correlation().ClearCorrelationState();
}

TEST_F(StartingProfileTest, WithoutVoltsPerHertzOrWithoutARatedFrequencyTheGraphHasNoProfile) {
    GoOnline();
    SetOnDevice(kParamControlMode, 1);
    OpenCustom();
    Capture();
    // This pixel lies on the vertical axis, x = 310. Its colour tells whether the profile can be
    // edited: grey here, black in the second half of the test.
    EXPECT_EQ(Pixel(310, 300), kGrey) << "grey axes";
    EXPECT_TRUE(IsShown(IDC_STARTING_VECTOR_NOTE));
    EXPECT_FALSE(IsShown(IDC_STARTING_RATED_VOLTS_NOTE));
    EXPECT_FALSE(ColourNear(304, 360, kRed)) << "no boost marker";
    Drag({310, 360}, {310, 340});
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"2.5");
    ClosePage();

    // A rated frequency that cannot be read leaves the graph without a scale: axes, and no points.
    SetControllerMode(0);
    for (const long parameter : {kParamProfile, kParamBoost, kParamKneeVolts, kParamKneeFrequency}) {
        // The page is about to show the project's copy, so that copy is given the device's custom
        // values. The boost then reads 2.5 again and the checks below can use the same points.
        SetInProject(parameter, parameter == kParamProfile ? 0 : Starter().DeviceRaw(parameter));
    }
    // The observer's result decides whether a recorded call fails. It is set before the page
    // opens, so that the first read of the rated frequency is already refused.
    m_host.Log().SetObserver([](const CCallRecord& record) {
        const bool read =
            record.operation.find(L"Get") == 0 && record.operation.find(L"Value") != std::wstring::npos;
        // 132 is the number of the rated frequency, matched at the start of the recorded
        // arguments. Other parameters are still read, so the missing scale is the sole reason for
        // the missing points.
        return read && record.object == kDeviceObject && record.arguments.rfind(L"132", 0) == 0
                   ? kResultDeviceUnavailable
                   : S_OK;
    });
    OpenPage(kT65Starting, IDD_T65_STARTING);
    Capture();
    EXPECT_EQ(Pixel(310, 300), kBlack) << "the axes of a profile that may be edited";
    EXPECT_TRUE(IsShown(IDC_STARTING_RATED_VOLTS_NOTE));
    EXPECT_FALSE(ColourNear(304, 360, kRed)) << "no boost marker";
    EXPECT_EQ(CursorAt(310, 360), ::LoadCursorW(nullptr, IDC_ARROW));
    Drag({310, 360}, {310, 340});
    EXPECT_EQ(Text(IDC_STARTING_BOOST), L"2.5");
    // Removed before the fixture is torn down, so that later calls are answered normally again.
    m_host.Log().SetObserver(nullptr);
}

TEST_F(StartingProfileTest, TheGraphShowsTheProfileOfTheDevice) {
    GoOnline();
    OpenCustom();
    Capture();
    EXPECT_TRUE(ColourNear(304, 360, kRed)) << "boost marker at 2.5 %";
    // Its label at (286, 354) stands in a box of the drawing's own background colour, not the page's.
    EXPECT_EQ(Pixel(286, 354), kWhite) << "the top-left corner of the SB label's box";
    EXPECT_NE(Pixel(284, 354), kWhite) << "the page beside the box";
    // 10.0 % is 16 pixels above the axis, at y = 348. The new rated frequency moves the knee
    // although its 15.0 Hz stay: 210 * 15 / 50 = 63 pixels from x = 310, at x = 373.
    SetOnDevice(kParamBoost, 100);
    SetOnDevice(kParamRatedFrequency, 50);
    Tick();
    Capture();
    // The old marker must be gone, which shows that the graph was drawn afresh and not painted
    // over.
    EXPECT_FALSE(ColourNear(304, 360, kRed));
    EXPECT_TRUE(ColourNear(304, 348, kRed)) << "boost marker at 10.0 %";
    // 15.0 Hz of 50 Hz is 63 pixels out.
    EXPECT_TRUE(ColourNear(373, 369, RGB(4, 4, 255))) << "knee frequency marker";
}

} // namespace
} // namespace vq::test
