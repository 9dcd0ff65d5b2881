// The enable rules that follow the device: a control disabled while the motor runs unless its parameter
// may be written then, one that only volts-per-hertz control offers, and the current-trip level that
// its check box switches. The device state comes from the simulated starter through the real adapter.
#include "device/config/ConfigResourceIds.h"
#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "device/config/PVCtrlSwCurentTripCheckBoxXNR.h"
#include "device/config/TPVCtrlEnabledWhileVelquorRunning.h"
#include "device/config/TPVCtrlEnabledWhileVoltsPerHertz.h"
#include "device/config/TPVCtrlSwCurrentTripEnable.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "tests/config/ConfigFixture.h"

namespace vq::test {
namespace {

// Drives controls through changes of the device and page state and compares their enabled state
// and tooltip with what each rule promises. The running rule is table-driven: Apply sets page
// mode, connection and motor, and RunTable evaluates each row from the same disabled starting
// point. The volts-per-hertz rule is asked directly after each change of its parameter. The
// current-trip tests bind a check box and a spin to one shared value and link them both ways, so
// clicks, refreshes, locks and saves on one show up on the other.
constexpr UINT kEditId = 500;
constexpr UINT kSpinId = 501;
constexpr UINT kLabelId = 502;
constexpr UINT kComboId = 503;
constexpr UINT kComboLabelId = 504;

constexpr const wchar_t* kRunningTip = L"Disabled While Motor Running";
constexpr const wchar_t* kVectorTip = L"Disabled in Sensorless Vector Mode";
// The tip that the evaluation before left in place.
constexpr const wchar_t* kTipKept = nullptr;

enum class Motor { Stopped, Running };
// CablePulled keeps the starter online while the device cannot be reached, whereas Offline takes
// the starter itself offline.
enum class Reach { Available, CablePulled, Offline };

// One row of the running table: the state to apply, the parameter and offline flag given to the
// control, and the expected result. A null tip means that the evaluation must not touch the
// tooltip.
struct RunningCase {
    const char* name;
    long mode;
    Reach reach;
    Motor motor;
    long param;
    bool enableWhenOffline;
    bool enabled;
    const wchar_t* tip;
};

// Each row is evaluated after one that showed the running tip, so that a kept tip can be told apart.
constexpr RunningCase kRunningCases[] = {
    {"offline, may be enabled offline", 0, Reach::Offline, Motor::Running, kParamRatedVolts, true, true, L""},
    {"offline, not enabled offline", 0, Reach::Offline, Motor::Running, kParamRatedVolts, false, false, L""},
    {"mode 4", 4, Reach::Available, Motor::Stopped, kParamWarnLevel, true, false, kTipKept},
    {"mode 8", 8, Reach::Available, Motor::Stopped, kParamWarnLevel, true, false, kTipKept},
    {"online, device not reachable", 1, Reach::CablePulled, Motor::Stopped, kParamWarnLevel, true, false,
     kTipKept},
    {"running, writable while running", 1, Reach::Available, Motor::Running, kParamWarnLevel, true, true,
     kTipKept},
    {"running, written only while stopped", 3, Reach::Available, Motor::Running, kParamRatedVolts, true,
     false, kRunningTip},
    {"stopped, written only while stopped", 6, Reach::Available, Motor::Stopped, kParamRatedVolts, true, true,
     L""},
};

class EnableRuleTest : public ConfigTest {
protected:
    void SetUp() override {
        GoOnline();
        AddLabel(kLabelId, L"Volts", 10, 12);
        AddSpin(kEditId, kSpinId, 130, 10);
        AddLabel(kComboLabelId, L"Mode", 10, 52);
        AddCombo(kComboId, 130, 50);
    }

    // Sets all three parts of the state each time, so nothing leaks from the row before. The
    // offline rows also ask for a running motor, so Start is expected to succeed on an offline
    // starter too.
    void Apply(long mode, Reach reach, Motor motor) {
        m_page.m_tarvelMode = mode;
        m_starter.SetOnline(reach != Reach::Offline);
        if (reach == Reach::CablePulled) {
            m_starter.PullCable();
        } else {
            m_starter.PlugCable();
        }
        if (motor == Motor::Running) {
            ASSERT_TRUE(m_starter.Start().Succeeded());
        } else {
            m_starter.Stop();
        }
    }

    // Runs the table on one control: the rule's answer, the window after a controller state change,
    // and the tooltip.
    template <class TControl> void RunTable(TControl& control, UINT id) {
        for (const RunningCase& c : kRunningCases) {
            SCOPED_TRACE(c.name);
            // Each row starts from a control disabled with the running tip. Without this start, a
            // row that keeps the tip could not be told from one that sets it.
            Apply(1, Reach::Available, Motor::Running);
            control.SetParamAdapter(m_spAdapter.Get(), L"131", true);
            ASSERT_FALSE(control.IsEnabled());
            ASSERT_EQ(control.GetTooltipText(), kRunningTip);

            // The row's own parameter replaces 131 before the state changes, so the evaluation
            // that follows uses the new parameter and offline flag.
            control.SetParamAdapter(m_spAdapter.Get(), CString(std::to_wstring(c.param)),
                                    c.enableWhenOffline);
            Apply(c.mode, c.reach, c.motor);
            // The state change brings the window itself up to date, so the window and the rule's
            // own answer are checked separately and must agree.
            ASSERT_EQ(control.TarvelStateChanged(1), S_OK);
            EXPECT_EQ(Enabled(id), c.enabled);
            EXPECT_EQ(control.IsEnabled() != FALSE, c.enabled);
            // For the row "mode 4" the tip is null, so the running tip from the start of the pass
            // is expected although the motor is stopped by now. The offline rows expect an empty
            // tip, which means it was cleared.
            EXPECT_EQ(control.GetTooltipText(), c.tip ? c.tip : kRunningTip);
        }
    }
};

TEST_F(EnableRuleTest, WhileTheMotorRunsOnASpinAndOnACombo) {
    TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigIntegerSpinXNR> spin(kEditId, kSpinId, kLabelId);
    Attach(spin, spin, kEditId);
    ASSERT_EQ(spin.BindValue(L"Volts", IntegerValue(kParamRatedVolts).Get(), 3), S_OK);
    EXPECT_TRUE(spin.IsEnabled()) << "enabled until the page gives the adapter";
    ASSERT_EQ(spin.OnActivate(), S_OK);
    RunTable(spin, kEditId);

    TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigComboBoxXNR> combo(kComboId, kComboLabelId);
    Attach(combo, combo, kComboId);
    ASSERT_EQ(combo.BindValue(EnumValue(kParamResetMode).Get(), EnumTexts(kParamResetMode).Get()), S_OK);
    // The spin's table ends in mode 6, so the page goes back to mode 1 with the motor stopped
    // before the combo is activated.
    Apply(1, Reach::Available, Motor::Stopped);
    ASSERT_EQ(combo.OnActivate(), S_OK);
    RunTable(combo, kComboId);
}

// Only the number before the slash decides: "131/2" is judged as parameter 131, which is locked
// while the motor runs, and "22/2" as parameter 22, which stays writable.
TEST_F(EnableRuleTest, AMemberNameWithABitAsksAboutItsParameter) {
    TPVCtrlEnabledWhileVelquorRunning<CPVCtrlConfigComboBoxXNR> combo(kComboId, kComboLabelId);
    Attach(combo, combo, kComboId);
    Apply(1, Reach::Available, Motor::Running);
    combo.SetParamAdapter(m_spAdapter.Get(), L"131/2", true);
    EXPECT_FALSE(combo.IsEnabled());
    combo.SetParamAdapter(m_spAdapter.Get(), L"22/2", true);
    EXPECT_TRUE(combo.IsEnabled());
}

TEST_F(EnableRuleTest, OnlyVoltsPerHertzControlEnablesTheStartingProfile) {
    AddLabel(IDC_STARTING_PROFILE_LABEL, L"Profile", 10, 92);
    AddCombo(IDC_STARTING_PROFILE, 130, 90);
    TPVCtrlEnabledWhileVoltsPerHertz<CPVCtrlConfigComboBoxXNR> combo;
    Attach(combo, combo, IDC_STARTING_PROFILE);
    // The last argument is the ID of the unit label, 0 here because the test creates none.
    TPVCtrlEnabledWhileVoltsPerHertz<CPVCtrlIntegerDecimalSpinXNR> spin(kEditId, kSpinId, kLabelId, 0);
    Attach(spin, spin, kEditId);
    // Without an adapter this rule answers disabled, the opposite of the running rule, which
    // leaves its control enabled until then.
    EXPECT_FALSE(combo.QueryEnabled()) << "disabled until the page gives the adapter";
    EXPECT_FALSE(spin.QueryEnabled());
    combo.SetParamAdapter(m_spAdapter.Get());
    spin.SetParamAdapter(m_spAdapter.Get());

    struct Case {
        long mode;
        bool enabled;
        const wchar_t* tip;
    };
    // Going from 1 to 0 and back shows that the answer follows the parameter in both directions
    // and that the tip is cleared and then set again. It also leaves the vector tip in place for
    // the failed read at the end.
    constexpr Case kCases[] = {{1, false, kVectorTip}, {0, true, L""}, {1, false, kVectorTip}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "parameter 225 = " << c.mode);
        SetDevice(kParamControlMode, c.mode);
        // The tooltip is read after QueryEnabled, because evaluating the rule is what updates it.
        EXPECT_EQ(combo.QueryEnabled() != FALSE, c.enabled);
        EXPECT_EQ(combo.GetTooltipText(), c.tip);
        EXPECT_EQ(spin.QueryEnabled() != FALSE, c.enabled);
        EXPECT_EQ(spin.GetTooltipText(), c.tip);
    }
    // Modes 4 and 8 allow no edit, whatever the motor control.
    m_page.m_tarvelMode = 4;
    EXPECT_FALSE(combo.QueryEnabled());
    EXPECT_FALSE(spin.QueryEnabled());
    // Back in a mode that permits edits, so that the next query gets as far as reading the device.
    m_page.m_tarvelMode = 1;

    // A failed read disables and leaves the tip as it was.
    m_starter.Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::GetCurrentValue);
    EXPECT_FALSE(combo.QueryEnabled());
    EXPECT_EQ(combo.GetTooltipText(), kVectorTip);
}

// The check box has no value of its own: a level of zero means the trip is off, and any other
// level tested here means it is on. Both controls therefore work on the same parameter.
class CurrentTripTest : public ConfigTest {
protected:
    void SetUp() override {
        GoOnline();
        AddCheckBox(IDC_CURRENT_TRIP_ENABLE, L"Current trip", 10, 10);
        AddSpin(IDC_CURRENT_TRIP_LEVEL, IDC_CURRENT_TRIP_LEVEL_SPIN, 180, 10);
    }

    // Bound as the T65 Fault Configuration page binds the pair; the box first, as the page registers it.
    void Open(long level) {
        // The device gets its level before the controls are bound and refreshed, so the first
        // refresh already shows it.
        SetDevice(kParamCurrentTrip, level);
        Attach(m_box, m_box, IDC_CURRENT_TRIP_ENABLE);
        Attach(m_spin, m_spin, IDC_CURRENT_TRIP_LEVEL);
        const TComPtr<IPVGetSetValue> value = DecimalValue(kParamCurrentTrip, 1);
        // The link runs both ways: the box reaches the spin through its partner, and the spin asks
        // the box through m_pLinkedCheckBox whether it may be edited.
        m_box.SetPartner(&m_spin);
        ASSERT_EQ(m_box.BindValue(value.Get()), S_OK);
        m_spin.m_pLinkedCheckBox = &m_box;
        ASSERT_EQ(m_spin.BindValue(L"Current trip level", value.Get(), 5, 1), S_OK);
        m_spin.m_keepLabelEnabled = TRUE;
        m_spin.m_keepUnitLabelEnabled = TRUE;
        RefreshBoth();
    }
    // Keeps the page's order, box before spin. A refresh is also what ends a lock, as the locking
    // test relies on.
    void RefreshBoth() {
        ASSERT_EQ(static_cast<IXNRConfigCtrl&>(m_box).Refresh(), S_OK);
        ASSERT_EQ(static_cast<IXNRConfigCtrl&>(m_spin).Refresh(), S_OK);
    }
    void Click() { ::SendMessageW(Item(IDC_CURRENT_TRIP_ENABLE), BM_CLICK, 0, 0); }
    // The answer has three values, since a locked box shows BST_INDETERMINATE instead of on or
    // off.
    [[nodiscard]] int Check() const {
        return static_cast<int>(::SendMessageW(Item(IDC_CURRENT_TRIP_ENABLE), BM_GETCHECK, 0, 0));
    }

    CPVCtrlSwCurentTripCheckBoxXNR m_box{IDC_CURRENT_TRIP_ENABLE};
    // Declared after the box and so destroyed before it, which keeps the spin's pointer to the box
    // valid for as long as the spin exists.
    TPVCtrlSwCurrentTripEnable<CPVCtrlIntegerDecimalSpinXNR> m_spin;
};

TEST_F(CurrentTripTest, TheLevelShowsWhetherTheTripIsOn) {
    struct Case {
        long level;
        int check;
        const wchar_t* shown;
        bool spinEnabled;
    };
    // The level is held in tenths, so 12 is shown as 1.2, and 0 as 0.0 with the box cleared and
    // the spin disabled.
    constexpr Case kCases[] = {{0, BST_UNCHECKED, L"0.0", false}, {12, BST_CHECKED, L"1.2", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        SetDevice(kParamCurrentTrip, c.level);
        // The controls are attached and bound in the first pass only. Later passes refresh the
        // same pair, which also proves that the box follows a level changed on the device.
        if (!m_box.GetSafeHwnd()) {
            Open(c.level);
        } else {
            RefreshBoth();
        }
        EXPECT_EQ(Check(), c.check);
        EXPECT_EQ(Text(IDC_CURRENT_TRIP_LEVEL), c.shown);
        EXPECT_EQ(Enabled(IDC_CURRENT_TRIP_LEVEL), c.spinEnabled);
        EXPECT_TRUE(Enabled(IDC_CURRENT_TRIP_ENABLE));
        EXPECT_EQ(m_spin.QueryEnabled() != FALSE, c.spinEnabled);
        EXPECT_EQ(Text(IDC_CURRENT_TRIP_ENABLE), L"Current trip");
    }
}

TEST_F(CurrentTripTest, SwitchingOffSavesZeroThroughTheSpinAlone) {
    Open(12);
    // Clearing the box puts 0.0 into the spin as a pending edit. The box carries the modified
    // marker in its own caption, although the edit belongs to the spin.
    Click();
    EXPECT_EQ(Check(), BST_UNCHECKED);
    EXPECT_EQ(Text(IDC_CURRENT_TRIP_LEVEL), L"0.0");
    EXPECT_FALSE(Enabled(IDC_CURRENT_TRIP_LEVEL));
    EXPECT_TRUE(Enabled(IDC_CURRENT_TRIP_ENABLE)) << "the spin never disables its switch";
    EXPECT_TRUE(m_spin.IsModified());
    EXPECT_EQ(Text(IDC_CURRENT_TRIP_ENABLE), L"Current trip *");

    ClearCalls();
    CPromptInfo prompt;
    // The box is saved first and must leave both the device and the marker alone. The marker goes
    // only once the spin has written the zero.
    ASSERT_EQ(m_box.Save(&prompt), S_OK);
    EXPECT_TRUE(Writes().empty()) << "the switch writes nothing itself";
    EXPECT_EQ(Text(IDC_CURRENT_TRIP_ENABLE), L"Current trip *") << "the spin's edit still pending";
    ASSERT_EQ(m_spin.Validate(&prompt), S_OK);
    ASSERT_EQ(m_spin.Save(&prompt), S_OK);
    EXPECT_EQ(Device(kParamCurrentTrip), 0);
    EXPECT_FALSE(Writes().empty());
    EXPECT_EQ(WritesBesides(kParamCurrentTrip), std::vector<std::wstring>{});
    EXPECT_EQ(Text(IDC_CURRENT_TRIP_ENABLE), L"Current trip");

    // Switched on again, the spin may be edited; its text stays until the user changes it.
    Click();
    EXPECT_EQ(Check(), BST_CHECKED);
    EXPECT_TRUE(Enabled(IDC_CURRENT_TRIP_LEVEL));
    EXPECT_EQ(Text(IDC_CURRENT_TRIP_LEVEL), L"0.0");
}

TEST_F(CurrentTripTest, TheSpinLocksItsSwitchAndAPendingLevelSurvives) {
    Open(12);
    // Passing false makes the text count as a user's edit, so 3.5 is pending while the device
    // still holds 1.2.
    m_spin.SetText(L"3.5", false);
    static_cast<IXNRConfigCtrl&>(m_box).SetLocked(TRUE);
    static_cast<IXNRConfigCtrl&>(m_spin).SetLocked(TRUE);
    EXPECT_EQ(Check(), BST_INDETERMINATE);
    EXPECT_FALSE(Enabled(IDC_CURRENT_TRIP_ENABLE));
    EXPECT_FALSE(Enabled(IDC_CURRENT_TRIP_LEVEL));
    EXPECT_TRUE(m_box.IsLocked());
    EXPECT_FALSE(m_spin.QueryEnabled()) << "an indeterminate switch disables the level";

    // The refresh unlocks both. The box is checked again because the device level of 12 is not
    // zero, while the spin brings back the pending 3.5 and not the 1.2 it has just read.
    RefreshBoth();
    EXPECT_EQ(Check(), BST_CHECKED);
    EXPECT_TRUE(Enabled(IDC_CURRENT_TRIP_ENABLE));
    EXPECT_TRUE(Enabled(IDC_CURRENT_TRIP_LEVEL));
    EXPECT_EQ(Text(IDC_CURRENT_TRIP_LEVEL), L"3.5");
    EXPECT_TRUE(m_spin.IsModified());
}

} // namespace
} // namespace vq::test
