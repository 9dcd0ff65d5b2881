// Every binding of the Speed Limits, Starting and Stopping pages: a value put on the device shows in its
// control in the control's scale, and an edit of the control reaches that parameter and no other.
#include "resources/resource.h"
#include "tests/motor2/support/T65PageTest.h"

namespace vq::test {
namespace {

enum class PageKind { SpeedLimits, Starting, Stopping };

// Parameter 0 marks an unused entry; the test skips it, so a row may name none, one or two values
// in before.
struct DeviceValue {
    long parameter = 0;
    long raw = 0;
};

// One row is one round trip. For the minimum frequency, raw 125 on the device must show as "12.5",
// and typing "7.5" must write raw 75. In each row writtenRaw differs from deviceRaw, so the edit
// is a real change and a Set that wrote nothing would be noticed.
struct BindingCase {
    const char* name;
    PageKind page;
    UINT control;
    long parameter;
    long deviceRaw;
    const wchar_t* shown;
    // The edit: a typed text, or for a combo the list item chosen.
    const wchar_t* typed;
    // An index into the list, not a raw value: the speed reference row picks index 2 and expects
    // raw 3. Rows with a typed text carry -1 here, which is not used.
    int chosen;
    long writtenRaw;
    // What the page needs on the device first to show the control at all.
    DeviceValue before[2] = {};
};

// Defaults that the table's rows rely on: the custom starting profile, and brake modes 2 and 1.
constexpr DeviceValue kCustomProfile = {184, 0};
constexpr DeviceValue kBrakeAboveFrequency = {155, 6};
constexpr DeviceValue kDriveBrake = {155, 22};
// The two delay rows put this on the device after kDriveBrake; the entries of before are applied
// in the order in which they are listed.
constexpr DeviceValue kRampBrakeStop = {137, 8};

// All rows run in one test on one device, and the loop resets nothing between them, so a row must
// name in before what it depends on. The profile row leaves parameter 184 at 9, for example, and
// the boost and knee rows after it put it back to 0 through kCustomProfile.
const BindingCase kBindings[] = {
    // Speed Limits.
    {"speed reference", PageKind::SpeedLimits, IDC_SPEED_REFERENCE, 138, 2, L"Voltage Input", nullptr, 2, 3},
    {"maximum frequency", PageKind::SpeedLimits, IDC_SPEED_MAX_FREQ, 135, 50, L"50", L"75", -1, 75},
    {"minimum frequency", PageKind::SpeedLimits, IDC_SPEED_MIN_FREQ, 134, 125, L"12.5", L"7.5", -1, 75},
    {"accel time 1", PageKind::SpeedLimits, IDC_SPEED_ACCEL_TIME, 139, 100, L"10.0", L"25.5", -1, 255},
    {"decel time 1", PageKind::SpeedLimits, IDC_SPEED_DECEL_TIME, 140, 50, L"5.0", L"12", -1, 120},
    {"S-curve", PageKind::SpeedLimits, IDC_SPEED_S_CURVE, 183, 30, L"30", L"45", -1, 45},
    {"jog frequency", PageKind::SpeedLimits, IDC_SPEED_JOG_FREQ, 178, 100, L"10.0", L"6.5", -1, 65},
    {"jog ramp", PageKind::SpeedLimits, IDC_SPEED_JOG_RAMP, 179, 100, L"10.0", L"2.5", -1, 25},
    // Starting.
    {"start source", PageKind::Starting, IDC_STARTING_SOURCE, 196, 2, L"Two-Wire", nullptr, 1, 1},
    {"restart tries", PageKind::Starting, IDC_STARTING_RESTART_TRIES, 192, 3, L"3", L"5", -1, 5},
    {"restart delay", PageKind::Starting, IDC_STARTING_RESTART_DELAY, 193, 25, L"2.5", L"4.5", -1, 45},
    {"profile", PageKind::Starting, IDC_STARTING_PROFILE_SELECT, 184, 3, L"VT 40 %", nullptr, 9, 9},
    {"start boost",
     PageKind::Starting,
     IDC_STARTING_BOOST,
     185,
     30,
     L"3.0",
     L"4.5",
     -1,
     45,
     {kCustomProfile}},
    {"knee voltage",
     PageKind::Starting,
     IDC_STARTING_KNEE_VOLTS,
     186,
     300,
     L"30.0",
     L"42.0",
     -1,
     420,
     {kCustomProfile}},
    {"knee frequency",
     PageKind::Starting,
     IDC_STARTING_KNEE_FREQ,
     187,
     200,
     L"20.0",
     L"25.5",
     -1,
     255,
     {kCustomProfile}},
    // Stopping.
    {"stop mode", PageKind::Stopping, IDC_STOPPING_STOP_MODE, 137, 5, L"Coast", nullptr, 6, 6},
    {"DC bus limiter", PageKind::Stopping, IDC_STOPPING_BUS_LIMITER, 217, 0, L"Disable", nullptr, 1, 1},
    {"DC brake time", PageKind::Stopping, IDC_STOPPING_DC_TIME, 181, 15, L"1.5", L"3.0", -1, 30},
    {"DC brake level", PageKind::Stopping, IDC_STOPPING_DC_LEVEL, 180, 20, L"2.0", L"3.5", -1, 35},
    {"braking resistor", PageKind::Stopping, IDC_STOPPING_RESISTOR, 182, 1, L"Internal Duty", nullptr, 2, 2},
    {"chopper level", PageKind::Stopping, IDC_STOPPING_CHOPPER_LEVEL, 263, 900, L"90.0", L"85.5", -1, 855},
    {"brake level",
     PageKind::Stopping,
     IDC_STOPPING_BRAKE_LEVEL,
     156,
     60,
     L"60",
     L"80",
     -1,
     80,
     {kBrakeAboveFrequency}},
    {"brake lift delay",
     PageKind::Stopping,
     IDC_STOPPING_LIFT_DELAY,
     261,
     50,
     L"0.50",
     L"1.25",
     -1,
     125,
     {kDriveBrake, kRampBrakeStop}},
    {"brake set delay",
     PageKind::Stopping,
     IDC_STOPPING_SET_DELAY,
     260,
     10,
     L"0.10",
     L"0.75",
     -1,
     75,
     {kDriveBrake, kRampBrakeStop}},
};

class BindingsTest : public CT65PageTest {
protected:
    // OpenPage needs a class id and a template that belong together; a new PageKind needs its own
    // case here, as a value without one opens nothing.
    void Open(PageKind page) {
        switch (page) {
        case PageKind::SpeedLimits:
            OpenPage(kT65SpeedLimits, IDD_T65_SPEED_LIMITS);
            break;
        case PageKind::Starting:
            OpenPage(kT65Starting, IDD_T65_STARTING);
            break;
        case PageKind::Stopping:
            OpenPage(kT65Stopping, IDD_T65_STOPPING);
            break;
        }
    }

    // The window class decides how the control is read, so the table needs no column for it: a
    // combo answers its selected item, any other control its window text.
    [[nodiscard]] std::wstring Shown(UINT control) const {
        wchar_t className[32] = {};
        ::GetClassNameW(Item(control), className, 32);
        return std::wstring(className) == L"ComboBox" ? SelectedText(control) : Text(control);
    }
};

TEST_F(BindingsTest, EachControlShowsItsParameterAndSetWritesItAlone) {
    GoOnline();
    for (const BindingCase& row : kBindings) {
        SCOPED_TRACE(row.name);
        for (const DeviceValue& value : row.before) {
            if (value.parameter != 0) {
                SetOnDevice(value.parameter, value.raw);
            }
        }
        // Set before the page opens, so the page finds the value when it first reads the device.
        SetOnDevice(row.parameter, row.deviceRaw);
        Open(row.page);
        // A fatal failure inside a helper ends only that helper. Without this check the loop would
        // go on with a page that may not be open.
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(IsShown(row.control));
        EXPECT_EQ(Shown(row.control), row.shown);

        if (row.typed) {
            Type(row.control, row.typed);
        } else {
            Choose(row.control, row.chosen);
        }
        EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
        // Cleared after the edit and just before Set, so that calls made while preparing the
        // device, opening the page or editing do not count as writes of Set.
        ClearCalls();
        EXPECT_EQ(PressSet(IDOK), 1);
        // Compares which parameters were written, not how often: a write to any second parameter
        // fails the row, while a repeated write of the same one does not.
        EXPECT_EQ(WrittenParameters(), std::set<long>{row.parameter});
        // The value must arrive in both places. For the decel time, "12" typed in a scale of
        // tenths must give raw 120 on the device and in the committed project.
        EXPECT_EQ(Starter().DeviceRaw(row.parameter), row.writtenRaw);
        EXPECT_EQ(Starter().CommittedProjectRaw(row.parameter), row.writtenRaw);
        // Set has nothing left to write, so its button must be disabled again before the page
        // closes.
        EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
        ClosePage();
    }
}

TEST_F(BindingsTest, TheSpeedReferenceLeavesTwoSourcesOutAndShowsThemAsTheOtherSetting) {
    GoOnline();
    // Raw 4 is one of the two values without a list entry of their own, so the page must fall back
    // on the text for other values instead of an empty selection.
    SetOnDevice(138, 4);
    Open(PageKind::SpeedLimits);
    EXPECT_EQ(ListTexts(IDC_SPEED_REFERENCE),
              (std::vector<std::wstring>{L"Network", L"Voltage Input", L"Current Input", L"Serial Port",
                                         ResourceText(IDS_COMBO_OTHER_VALUE)}));
    EXPECT_EQ(SelectedText(IDC_SPEED_REFERENCE), ResourceText(IDS_COMBO_OTHER_VALUE));
    // The second such value is set while the page is open, so this also covers the refresh through
    // Tick and not just the first read. The text stays the same although the raw value went from 4
    // to 0.
    SetOnDevice(138, 0);
    Tick();
    EXPECT_EQ(SelectedText(IDC_SPEED_REFERENCE), ResourceText(IDS_COMBO_OTHER_VALUE));
}

} // namespace
} // namespace vq::test
