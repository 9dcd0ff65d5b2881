// The Motor Protection pages beside their bindings: the T61's full load current when the device does
// not give its decimal places, the T65's two values that only sensorless vector control uses, the
// module's special state, and an Advanced dialog opened while the controller is offline.
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "resources/resource.h"
#include "tests/motor/support/ModalScript.h"
#include "tests/motor/support/MotorClassIds.h"
#include "tests/pages/support/DevicePageTest.h"

namespace vq::test {
namespace {

constexpr long kParamTripClass = 107;
constexpr long kParamControlMode = 225;
constexpr long kSensorlessVector = 1;
constexpr long kVoltsPerHertz = 0;
// Two groups of four, one for each value: the edit, its spin buttons, the label and the unit. They
// must appear and vanish together.
constexpr UINT kDependentItems[] = {IDC_T65_STATOR_IR_DROP,
                                    IDC_T65_STATOR_IR_DROP_SPIN,
                                    IDC_T65_STATOR_IR_DROP_LABEL,
                                    IDC_T65_STATOR_IR_DROP_UNIT,
                                    IDC_T65_MAGNETIZING_CURRENT,
                                    IDC_T65_MAGNETIZING_CURRENT_SPIN,
                                    IDC_T65_MAGNETIZING_CURRENT_LABEL,
                                    IDC_T65_MAGNETIZING_CURRENT_UNIT};

class T61MotorPageTest : public CDevicePageTest {
protected:
    T61MotorPageTest() : CDevicePageTest(Family::T61) {}
    void Open() { OpenPage(kT61MotorProtection, IDD_T61_MOTOR_PROTECTION); }
};

class T65MotorPageTest : public CDevicePageTest {
protected:
    T65MotorPageTest() : CDevicePageTest(Family::T65) {}
    void Open() { OpenPage(kT65MotorProtection, IDD_T65_MOTOR_PROTECTION); }
    // Whether the two spins, with their buttons, labels and units, are shown; fails when only some are.
    [[nodiscard]] bool DependentSpinsShown() const {
        // Counts the visible items and accepts 0 or 8. With 4 shown, for instance, the expectation
        // fails and the result is false. It is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        size_t shown = 0;
        for (const UINT id : kDependentItems) {
            shown += IsShown(id) ? 1 : 0;
        }
        EXPECT_TRUE(shown == 0 || shown == std::size(kDependentItems)) << shown << " of the items shown";
        return shown == std::size(kDependentItems);
    }
    // Runs the page through a deactivation and an activation without closing it, so its object and
    // state live on. A failed ASSERT leaves this helper only; the calling test goes on.
    void Reactivate() {
        ASSERT_EQ(m_page->OnDeactivate(), S_OK);
        ASSERT_EQ(m_page->OnActivate(), S_OK);
    }
    // Gives the dialog opened last, or null before one is open, which is how the script finds the
    // window it drives.
    [[nodiscard]] HWND OpenDialog() {
        const auto& open = m_host.DialogManager().OpenDialogs();
        return open.empty() ? nullptr : open.back();
    }
};

// One control without a scale must not hold back the others. The current is locked, yet the trip
// class is read when the page opens and again at a later tick, with raw 1 as Class 15 and raw 3 as
// Class 30.
TEST_F(T61MotorPageTest, WithoutTheDevicesDecimalPlacesTheCurrentStaysLockedAndTheRestIsRead) {
    // The device does not say how many decimal places its full load current has.
    m_host.Log().SetObserver([](const CCallRecord& record) {
        // Matches the requested property and not the parameter number, so any request for decimal
        // places on the device fails while other parameter data is still given.
        return record.object == kDeviceObject && record.operation == L"GetParameterData" &&
                       record.arguments.find(L"DecimalPrecision") != std::wstring::npos
                   ? E_FAIL
                   : S_OK;
    });
    SetOnDevice(kParamTripClass, 1);
    GoOnline();
    Open();
    // From here the device would answer again. The current must nevertheless stay locked after the
    // tick below: its scale is not asked for anew while the page is open.
    m_host.Log().SetObserver(nullptr);
    EXPECT_FALSE(IsEnabled(IDC_T61_MOTOR_FLA)) << "no scale is guessed";
    EXPECT_FALSE(IsEnabled(IDC_T61_MOTOR_FLA_SPIN));
    EXPECT_EQ(SelectedText(IDC_T61_TRIP_CLASS), L"Class 15");
    EXPECT_FALSE(IsShown(IDC_COMM_ERROR_TEXT)) << "an unbound control is no failed read";
    SetOnDevice(kParamTripClass, 3);
    EXPECT_TRUE(Tick()) << "the page goes on reading";
    EXPECT_EQ(SelectedText(IDC_T61_TRIP_CLASS), L"Class 30");
    EXPECT_FALSE(IsEnabled(IDC_T61_MOTOR_FLA));
}

TEST_F(T65MotorPageTest, StatorDropAndMagnetizingCurrentShowForSensorlessVectorControlOnline) {
    SetOnDevice(kParamControlMode, kSensorlessVector);
    GoOnline();
    Open();
    EXPECT_TRUE(DependentSpinsShown());
    // Chosen on the page without pressing Set. The spins follow the selection shown in the combo,
    // not the value stored on the device.
    Choose(IDC_T65_CONTROL_MODE, static_cast<int>(kVoltsPerHertz));
    EXPECT_FALSE(DependentSpinsShown());
    Choose(IDC_T65_CONTROL_MODE, static_cast<int>(kSensorlessVector));
    EXPECT_TRUE(DependentSpinsShown());
}

// Three conditions are told apart. The choice of sensorless control is not enough offline, the
// change to online is not enough by itself, and the activation that follows shows the spins.
TEST_F(T65MotorPageTest, OfflineTheyStayHiddenUntilTheNextActivationOnline) {
    SetOnDevice(kParamControlMode, kSensorlessVector);
    Open();
    // The device already holds sensorless control, so this text proves that the offline page took
    // its value from the project.
    EXPECT_EQ(SelectedText(IDC_T65_CONTROL_MODE), L"Volts per Hertz") << "the project's value";
    Choose(IDC_T65_CONTROL_MODE, static_cast<int>(kSensorlessVector));
    EXPECT_FALSE(DependentSpinsShown()) << "offline";
    GoOnline();
    EXPECT_FALSE(DependentSpinsShown()) << "going online alone applies nothing";
    Reactivate();
    EXPECT_TRUE(DependentSpinsShown());
}

// The page meets the state when it opens. Clearing it and activating the page again must not bring
// the buttons back.
TEST_F(T65MotorPageTest, InTheSpecialStateTheAdvancedButtonsAreDisabledForGood) {
    m_host.Module().SetSpecialState(true);
    Open();
    EXPECT_FALSE(IsEnabled(IDC_MOTOR_PROTECTION_ADVANCED));
    EXPECT_FALSE(IsEnabled(IDC_MOTOR_CONTROL_ADVANCED));
    m_host.Module().SetSpecialState(false);
    Reactivate();
    EXPECT_FALSE(IsEnabled(IDC_MOTOR_PROTECTION_ADVANCED));
    EXPECT_FALSE(IsEnabled(IDC_MOTOR_CONTROL_ADVANCED));
}

TEST_F(T65MotorPageTest, AnAdvancedDialogOpensOfflineWithTheProjectsValuesAndLeavesThePageAlone) {
    Open();
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
    CModalScript script([this] { return OpenDialog(); });
    script.Run([&] { Click(IDC_MOTOR_CONTROL_ADVANCED); },
               [&](HWND dialog) {
                   EXPECT_TRUE(ItemShown(dialog, IDC_BANNER_OFFLINE_TEXT));
                   EXPECT_EQ(SelectedItemText(dialog, IDC_ADV_PWM_FREQUENCY), L"4 kHz");
                   EXPECT_EQ(ComboItemTexts(dialog, IDC_ADV_REVERSE_DISABLE),
                             (std::vector<std::wstring>{L"Enabled", L"Disabled"}));
                   EXPECT_EQ(ComboItemTexts(dialog, IDC_ADV_KEYPAD_MODE),
                             (std::vector<std::wstring>{L"Disabled", L"Momentary", L"Maintained"}));
                   // Index 4 is also the raw value that the single write below must carry for
                   // parameter 197.
                   ChooseIn(dialog, IDC_ADV_PWM_FREQUENCY, 4);
                   ClearCalls();
                   EXPECT_EQ(ClickAnswering(dialog, IDOK), 0) << "offline nothing asks";
               });
    EXPECT_FALSE(script.LeftOpen());
    // Offline the project is the sole target, so one write appears where the online case would
    // have two.
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(197, \"ExtendedProperties\", 4)"}));
    // The dialog saves its own edit on OK, so nothing is left pending on the page behind it.
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET)) << "the page has nothing to set";
}

} // namespace
} // namespace vq::test

namespace vq::test {
namespace {

// A write that the host refuses leaves every edited value on the page, and Set offered again.
struct CSpinEdit {
    // One spin's control and a text that differs from its current value; otherwise Set would not
    // be enabled and the test would stop at its ASSERT.
    UINT id;
    const wchar_t* text;
};
// Takes the host and Open from the T61 page test and adds the spin as parameter.
class T61MotorRefusedWriteTest : public T61MotorPageTest, public testing::WithParamInterface<CSpinEdit> {};

TEST_P(T61MotorRefusedWriteTest, ARefusedWriteKeepsSetOffered) {
    Open();
    Type(GetParam().id, GetParam().text);
    ASSERT_TRUE(IsEnabled(IDC_PARAM_SET));
    ClearCalls();
    bool refused = false;
    // Refuses the first write to the device object and accepts later ones. The lambda refers to a
    // local variable, so it must be removed before the test returns.
    m_host.Log().SetObserver([&refused](const CCallRecord& record) {
        if (!refused && record.object == kDeviceObject &&
            (record.operation == L"SetValue" || record.operation == L"SetRawValue")) {
            refused = true;
            return E_FAIL;
        }
        return S_OK;
    });
    (void)PressSet();
    m_host.Log().SetObserver(nullptr);
    // Collects the writes and errors for the failure message alone; the outcome does not depend on
    // it.
    std::wstring seen;
    for (const auto& write : Writes()) {
        seen += write + L"; ";
    }
    for (const auto& error : Errors()) {
        seen += L"error: " + error + L"; ";
    }
    // Proves that Set did try to write. Without a refusal the button's state would say nothing
    // about a failed save.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET))
        << "the write failed, yet Set is no longer offered: " << std::string(seen.begin(), seen.end());
}

// A lock hides a pending edit; when the reads stop part way down the page, the trip class stays hidden
// while the current comes back. A Set then saves the current alone, and the trip class, shown again
// later, must have Set offered for it.
TEST_F(T61MotorPageTest, AnEditThatALockHidThroughASetIsOfferedForSetWhenItComesBack) {
    Open();
    // Both edits are made offline and stay pending: index 2 for the trip class and 1.5 for the
    // current. Neither has been saved when the cable is pulled.
    Choose(IDC_T61_TRIP_CLASS, 2);
    Type(IDC_T61_MOTOR_FLA, L"1.5");
    // The cable goes before the controller does online, so the reads fail and the controls lock.
    // The change back to offline then refreshes the page part of the way, which frees the current
    // but not the trip class.
    PullCable();
    GoOnline();
    SetControllerMode(kTarvelModeOffline);
    ASSERT_TRUE(IsEnabled(IDC_T61_MOTOR_FLA)) << "the current's edit is back";
    ASSERT_FALSE(IsEnabled(IDC_T61_TRIP_CLASS)) << "the failed read stopped the refresh before it";
    ClearCalls();
    (void)PressSet();
    // An ASSERT, because the second half needs the trip class to be still unsaved.
    ASSERT_EQ(Writes().size(), 1u) << "the current alone";
    // The current is saved and the trip class is still locked, so Set has nothing to offer for the
    // moment.
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    // With the cable back, the same two mode changes run the refresh to its end, and the trip
    // class returns with its pending edit.
    PlugCable();
    GoOnline();
    SetControllerMode(kTarvelModeOffline);
    // The trailing star on the label marks an edit that has not been saved.
    ASSERT_TRUE(Text(IDC_T61_TRIP_CLASS_LABEL).ends_with(L" *")) << "the trip class's edit is back";
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET)) << "an edit is shown that Set does not offer";
    ClearCalls();
    (void)PressSet();
    // One write with the index chosen at the start, to the project alone since the controller is
    // offline. The current, saved by the first Set, is not written again.
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(107, \"ExtendedProperties\", 2)"}));
}

// Makes a separate test of each of the two spins, so a failure names the one whose edit was lost.
INSTANTIATE_TEST_SUITE_P(EverySpin, T61MotorRefusedWriteTest,
                         testing::Values(CSpinEdit{IDC_T61_MOTOR_FLA, L"1.5"},
                                         CSpinEdit{IDC_T61_OL_RESET_LEVEL, L"50"}));

} // namespace
} // namespace vq::test
