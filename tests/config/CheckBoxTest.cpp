// Parameter-bound check boxes, clicked the way a user clicks them (BM_CLICK), against the simulated
// starter's parameter 24, a bit field.
#include "device/config/PVCtrlConfigCheckBoxXNR.h"
#include "device/config/PVCtrlConfigDisabledCheckBoxXNR.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "tests/config/ConfigFixture.h"

namespace vq::test {
namespace {

constexpr UINT kBoxId = 200;
// The mask of bit 3 is 1 << 3 = 8. A device value of 0x0001 therefore shows as unchecked, and
// ticking and saving turns it into 0x0009.
constexpr int kBit = 3;

class CheckBoxTest : public ConfigTest {
protected:
    void SetUp() override {
        GoOnline();
        // The default style is BS_3STATE, not the automatic variant, so Windows leaves the mark
        // alone on a click. Any change the tests see in it was made by the control.
        AddCheckBox(kBoxId, L"Stall", 10, 10);
    }

    // The box is passed to Attach twice because it is both the CPVCtrl and the CWnd. A failed
    // ASSERT here leaves just this helper: the failure is recorded, but the test body goes on.
    template <class TBox> void Bind(TBox& box, int bit = kBit) {
        Attach(box, box, kBoxId);
        // BitValue returns a temporary pointer that gives up its reference at the end of this
        // statement, so the box cannot count on the caller to keep the value object alive.
        ASSERT_EQ(box.BindValue(BitValue(kParamTripEnable, bit).Get()), S_OK);
    }
    // SendMessage returns after the click has been handled, so the checks that follow need no
    // message loop.
    void Click() { ::SendMessageW(Item(kBoxId), BM_CLICK, 0, 0); }
    [[nodiscard]] int Check() const {
        return static_cast<int>(::SendMessageW(Item(kBoxId), BM_GETCHECK, 0, 0));
    }
};

TEST_F(CheckBoxTest, RefreshShowsTheBitAndAClickIsAnEditOfThatBitOnly) {
    // Bit 0 is set beforehand so that a save which overwrote the whole word, instead of changing
    // bit 3, would be caught.
    SetDevice(kParamTripEnable, 0x0001);
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    // A bound box stays locked until its first successful Refresh, since it has no device value to
    // show yet.
    EXPECT_TRUE(box.IsLocked());

    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    EXPECT_EQ(Check(), BST_UNCHECKED);
    EXPECT_EQ(Text(kBoxId), L"Stall");
    EXPECT_FALSE(box.IsLocked());
    EXPECT_FALSE(box.IsModified());
    EXPECT_TRUE(Enabled(kBoxId));

    Click();
    EXPECT_EQ(Check(), BST_CHECKED);
    EXPECT_EQ(Text(kBoxId), L"Stall *");
    EXPECT_TRUE(box.IsModified());
    ASSERT_EQ(ModifiedReports(kBoxId), 1U);
    EXPECT_EQ(m_page.m_modified.back().makesDirty, VARIANT_TRUE);

    // A refresh while the edit is pending leaves it alone.
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    EXPECT_EQ(Check(), BST_CHECKED);

    ClearCalls();
    CPromptInfo prompt;
    ASSERT_EQ(box.Validate(&prompt), S_OK);
    ASSERT_EQ(box.Save(&prompt), S_OK);
    EXPECT_EQ(Device(kParamTripEnable), 0x0001 | (1 << kBit)) << "one bit changed, the others kept";
    EXPECT_FALSE(Writes().empty());
    EXPECT_EQ(WritesBesides(kParamTripEnable), std::vector<std::wstring>{});
    EXPECT_EQ(Text(kBoxId), L"Stall");
    EXPECT_FALSE(box.IsModified());

    // Nothing pending: a save writes nothing.
    ClearCalls();
    ASSERT_EQ(box.Save(&prompt), S_OK);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(CheckBoxTest, ClicksToggleAndTheMarkerIsNeverDoubled) {
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    ::SendMessageW(Item(kBoxId), BM_SETCHECK, BST_INDETERMINATE, 0);
    // The first click takes the box from indeterminate to checked. Further clicks alternate
    // between the two plain states and do not pass through the third.
    constexpr int kAfterClick[] = {BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED};
    for (int expected : kAfterClick) {
        Click();
        EXPECT_EQ(Check(), expected);
        EXPECT_EQ(Text(kBoxId), L"Stall *");
    }
    // Each click is reported to the page, including those that bring the box back to an earlier
    // state: four clicks, four reports.
    EXPECT_EQ(ModifiedReports(kBoxId), std::size(kAfterClick));
}

TEST_F(CheckBoxTest, APendingClickSurvivesLockAndUnlock) {
    SetDevice(kParamTripEnable, 0);
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    Click();

    // Twice, as a failed read after a lost connection does: the second lock must not take the locked look.
    box.SetLocked(TRUE);
    box.SetLocked(TRUE);
    EXPECT_EQ(Check(), BST_INDETERMINATE);
    EXPECT_FALSE(Enabled(kBoxId));
    EXPECT_EQ(Text(kBoxId), L"Stall *") << "the caption keeps its marker through the lock";
    // While locked, the box does not count as modified although its caption still has the marker.
    // The edit is set aside, not dropped.
    EXPECT_FALSE(box.IsModified());

    // Refresh is also what unlocks. The device still holds 0, so the checked state below can come
    // from nothing but the click that was set aside.
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    EXPECT_EQ(Check(), BST_CHECKED);
    EXPECT_TRUE(box.IsModified());
    EXPECT_TRUE(Enabled(kBoxId));
    EXPECT_EQ(Device(kParamTripEnable), 0) << "nothing written by lock or refresh";
}

TEST_F(CheckBoxTest, ASavedOrRevertedEditIsNotShownAgainAfterALock) {
    SetDevice(kParamTripEnable, 0);
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    Click();
    ASSERT_EQ(static_cast<IPVEventHandler2&>(box).Reverted(), S_OK);
    EXPECT_EQ(Check(), BST_UNCHECKED) << "the device's value again";
    EXPECT_FALSE(box.IsModified());

    box.SetLocked(TRUE);
    SetDevice(kParamTripEnable, 1 << kBit);
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    EXPECT_EQ(Check(), BST_CHECKED);
    // A revived click would show as checked too, just like the new device value 8. The plain
    // caption and the cleared flag are what tell the two apart.
    EXPECT_EQ(Text(kBoxId), L"Stall");
    EXPECT_FALSE(box.IsModified());
}

TEST_F(CheckBoxTest, AReadFailureLocksTheBox) {
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    // The fault is set after one good refresh, so the box has to go from unlocked back to locked.
    m_starter.Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::GetCurrentRawValue);
    EXPECT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), E_FAIL);
    EXPECT_TRUE(box.IsLocked());
    EXPECT_EQ(Check(), BST_INDETERMINATE);
    EXPECT_FALSE(Enabled(kBoxId));
}

TEST_F(CheckBoxTest, OnlyAThreeStateButtonBinds) {
    ::DestroyWindow(Item(kBoxId));
    // The window is replaced under the same id before anything attaches to it. Bind is not used
    // here because it asserts that the binding succeeds.
    AddCheckBox(kBoxId, L"Stall", 10, 10, BS_AUTO3STATE);
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Attach(box, box, kBoxId);
    EXPECT_EQ(box.BindValue(BitValue(kParamTripEnable, kBit).Get()), E_FAIL);
    // The refused binding leaves the box without a value to read, so a refresh fails and cannot
    // unlock it.
    EXPECT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), E_FAIL);
    EXPECT_TRUE(box.IsLocked());
}

TEST_F(CheckBoxTest, ASecondBindingIsRefused) {
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    // Another bit of the same parameter still counts as a second binding.
    EXPECT_EQ(box.BindValue(BitValue(kParamTripEnable, 4).Get()), E_FAIL);
}

TEST_F(CheckBoxTest, ModeFourDisablesTheBoxOnlyOnAModeChange) {
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    Bind(box);
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    // Changing the page's mode has no effect by itself. The box reacts when the event arrives with
    // an odd state.
    m_page.m_tarvelMode = 4;
    ASSERT_EQ(box.TarvelStateChanged(0), S_OK);
    EXPECT_TRUE(Enabled(kBoxId)) << "an even state is no mode change";
    ASSERT_EQ(box.TarvelStateChanged(1), S_OK);
    EXPECT_FALSE(Enabled(kBoxId));
    m_page.m_tarvelMode = 1;
    ASSERT_EQ(box.TarvelStateChanged(1), S_OK);
    EXPECT_FALSE(Enabled(kBoxId)) << "the event never enables";
}

TEST_F(CheckBoxTest, ADisplayBoxIsNeverEnabledAndIndeterminateWhileLocked) {
    SetDevice(kParamTripEnable, 1 << kBit);
    CPVCtrlConfigDisabledCheckBoxXNR box(kBoxId);
    Bind(box);
    EXPECT_FALSE(Enabled(kBoxId));
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    EXPECT_EQ(Check(), BST_CHECKED);
    // For this class a successful refresh brings back the value but not the enabled state, unlike
    // the editable box.
    EXPECT_FALSE(Enabled(kBoxId));
    box.SetLocked(TRUE);
    EXPECT_EQ(Check(), BST_INDETERMINATE);
    EXPECT_TRUE(box.IsLocked());
    ASSERT_EQ(box.TarvelStateChanged(1), S_OK);
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(box).Refresh(), S_OK);
    EXPECT_EQ(Check(), BST_CHECKED);
    EXPECT_FALSE(Enabled(kBoxId));
}

TEST_F(CheckBoxTest, TheInterfaceIsAnsweredOnEveryFace) {
    CPVCtrlConfigCheckBoxXNR box(kBoxId);
    // Both pointers are declared after the box, so they release it before it is destroyed. The box
    // has no page, window or value here, and the answers below are those of a fresh object.
    TComPtr<IXNRConfigCtrl> config;
    ASSERT_EQ(static_cast<IPVCtrl&>(box).QueryInterface(__uuidof(IXNRConfigCtrl), config.PutVoid()), S_OK);
    // Each base of the box can have its own address, so the pointer is compared with the matching
    // cast and not with the address of the box.
    EXPECT_EQ(config.Get(), static_cast<IXNRConfigCtrl*>(&box));
    TComPtr<IPVCtrl> control;
    ASSERT_EQ(config->QueryInterface(__uuidof(IPVCtrl), control.PutVoid()), S_OK);
    EXPECT_EQ(control.Get(), static_cast<IPVCtrl*>(&box));
    EXPECT_EQ(config->GetCtrlId(), kBoxId);
    EXPECT_EQ(config->GetValueText(), L"??");
    EXPECT_TRUE(config->IsLocked());
    EXPECT_FALSE(config->IsModified());
}

} // namespace
} // namespace vq::test
