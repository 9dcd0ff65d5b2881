// The integer and the decimal configuration spin, one body and one set of tests: typed into with
// WM_CHAR, stepped with the up-down button, locked and unlocked, validated and saved against the
// simulated starter.
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "tests/config/ConfigFixture.h"
#include "tests/config/WindowPixels.h"

namespace vq::test {
namespace {

// Runs one set of tests over two spin controls, with IntegerSpin and DecimalSpin supplying the
// parameter, the texts and the way to construct and bind each control. SetUp creates the windows
// and the device value, but the control stays unattached until Open, which attaches, binds and
// activates it in that order. Tests that need several fresh controls drop the current one, make
// another and open it on the same windows. Results are read from the window texts and states, the
// painted pixels, the page's reports and the simulated device.
constexpr UINT kEditId = 300;
constexpr UINT kSpinId = 301;
constexpr UINT kLabelId = 302;
constexpr UINT kUnitId = 303;

// Parameter 22: 0 to 100, shown as it is.
struct IntegerSpin {
    using Control = CPVCtrlConfigIntegerSpinXNR;
    static constexpr long kParam = kParamWarnLevel;
    static constexpr long kDevice = 85;
    static constexpr const wchar_t* kShown = L"85";
    static constexpr const wchar_t* kTyped = L"42";
    static constexpr long kWritten = 42;
    // Above the maximum of 100, yet a well-formed number, so it fails the range check and not the
    // conversion.
    static constexpr const wchar_t* kTooLarge = L"300";
    static constexpr const wchar_t* kSteppedUp = L"86";
    // The two controls take different constructor arguments, so each case builds its own. It is
    // also called in the middle of a test to replace a control.
    static void Make(std::unique_ptr<Control>& control) {
        control = std::make_unique<Control>(kEditId, kSpinId, kLabelId);
    }
    static HRESULT Bind(const ConfigTest& test, Control& control, const wchar_t* label) {
        return control.BindValue(label, test.IntegerValue(kParam).Get(), 4);
    }
};

// Parameter 198: tenths, 0.0 to 8.0.
struct DecimalSpin {
    using Control = CPVCtrlIntegerDecimalSpinXNR;
    static constexpr long kParam = kParamCurrentTrip;
    // In device units, which are tenths: 12 is shown as 1.2.
    static constexpr long kDevice = 12;
    static constexpr const wchar_t* kShown = L"1.2";
    static constexpr const wchar_t* kTyped = L"4.25";
    // The typed 4.25 is 42.5 tenths, and the half rounds up to 43.
    static constexpr long kWritten = 43;
    // This is 95 tenths, past the maximum of 80.
    static constexpr const wchar_t* kTooLarge = L"9.5";
    // One step is one tenth, from 12 to 13 in device units.
    static constexpr const wchar_t* kSteppedUp = L"1.3";
    static void Make(std::unique_ptr<Control>& control) {
        control = std::make_unique<Control>(kEditId, kSpinId, kLabelId, kUnitId);
    }
    static HRESULT Bind(const ConfigTest& test, Control& control, const wchar_t* label) {
        return control.BindValue(label, test.DecimalValue(kParam, 1).Get(), 5, 1);
    }
};

template <class TCase> class SpinTest : public ConfigTest {
protected:
    using Control = typename TCase::Control;

    // The windows must exist before Open attaches the control to them. The control is only
    // constructed here, so a test can still replace it first.
    void SetUp() override {
        GoOnline();
        AddLabel(kLabelId, L"Level", 10, 12);
        AddSpin(kEditId, kSpinId, 130, 10);
        AddLabel(kUnitId, L"A", 240, 12);
        SetDevice(TCase::kParam, TCase::kDevice);
        TCase::Make(m_control);
    }
    // Drops the control and nothing else, so a test may call it midway and keep the windows, the
    // page and the simulated device.
    void TearDown() override { m_control.reset(); }

    // Attached, bound and shown as the page's first activation shows it.
    void Open(const wchar_t* label = L"Level") {
        Attach(*m_control, *m_control, kEditId);
        ASSERT_EQ(TCase::Bind(*this, *m_control, label), S_OK);
        ASSERT_EQ(m_control->OnActivate(), S_OK);
    }
    // The controls also have an IPVCtrl interface with a Save of its own, so the tests name the
    // configuration interface explicitly.
    IXNRConfigCtrl& Config() { return *m_control; }
    // The selection makes the typed text replace the old one. Empty text is sent as a backspace,
    // because typing nothing would leave the selected text standing.
    void SelectAllAndType(const std::wstring& text) {
        ::SendMessageW(Item(kEditId), EM_SETSEL, 0, -1);
        Type(Item(kEditId), text.empty() ? std::wstring(1, L'\b') : text);
    }
    void ClickUp() {
        RECT client = {};
        ::GetClientRect(Item(kSpinId), &client);
        // The up arrow fills the upper half of a vertical up-down control, so a quarter of the
        // height lands in its middle.
        const LPARAM point = MAKELPARAM(client.right / 2, client.bottom / 4);
        ::SendMessageW(Item(kSpinId), WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageW(Item(kSpinId), WM_LBUTTONUP, 0, point);
    }
    [[nodiscard]] std::vector<COLORREF> Pixels() const { return CaptureClient(Item(kEditId)); }

    std::unique_ptr<Control> m_control;
};

using SpinCases = testing::Types<IntegerSpin, DecimalSpin>;
TYPED_TEST_SUITE(SpinTest, SpinCases);

// The tests reach the fixture through this-> because their base class depends on the type
// parameter, and its members are not found by plain name.
TYPED_TEST(SpinTest, ShowsTheDeviceValueAndTakesATypedEdit) {
    this->Open();
    EXPECT_EQ(this->Text(kEditId), TypeParam::kShown);
    EXPECT_EQ(this->Text(kLabelId), L"Level");
    EXPECT_FALSE(this->Config().IsLocked());
    EXPECT_FALSE(this->Config().IsModified());
    EXPECT_TRUE(this->Enabled(kEditId));
    EXPECT_TRUE(this->Enabled(kSpinId));
    EXPECT_TRUE(this->m_page.m_modified.empty()) << "showing the value is no edit";

    this->SelectAllAndType(TypeParam::kTyped);
    EXPECT_EQ(this->Text(kEditId), TypeParam::kTyped);
    EXPECT_EQ(this->Text(kLabelId), L"Level *");
    EXPECT_TRUE(this->Config().IsModified());
    // Typing sends one message per character and each may report a change, so only a minimum is
    // checked.
    EXPECT_GE(this->ModifiedReports(kEditId), 1U);

    // The page's periodic refresh leaves the edit alone.
    ASSERT_EQ(this->Config().Refresh(), S_OK);
    EXPECT_EQ(this->Text(kEditId), TypeParam::kTyped);

    // Forgets the calls made so far, so the writes counted below belong to this save alone.
    this->ClearCalls();
    CPromptInfo prompt;
    ASSERT_EQ(this->Config().Validate(&prompt), S_OK);
    ASSERT_EQ(this->Config().Save(&prompt), S_OK);
    // The integer case writes 42 as typed, while the decimal case writes 43 for the typed 4.25.
    EXPECT_EQ(this->Device(TypeParam::kParam), TypeParam::kWritten);
    EXPECT_FALSE(this->Writes().empty());
    EXPECT_EQ(this->WritesBesides(TypeParam::kParam), std::vector<std::wstring>{});
    EXPECT_EQ(this->Text(kLabelId), L"Level");
    EXPECT_FALSE(this->Config().IsModified());

    this->ClearCalls();
    ASSERT_EQ(this->Config().Save(&prompt), S_OK);
    EXPECT_TRUE(this->Writes().empty()) << "a save without an edit writes nothing";
}

TYPED_TEST(SpinTest, TheUpArrowStepsTheValueAsAnEdit) {
    this->Open();
    this->ClickUp();
    EXPECT_EQ(this->Text(kEditId), TypeParam::kSteppedUp);
    EXPECT_EQ(this->Text(kLabelId), L"Level *");
    EXPECT_TRUE(this->Config().IsModified());
}

TYPED_TEST(SpinTest, ValidationPutsTheLabelIntoTheMessageAndNothingElse) {
    struct Case {
        const wchar_t* label;
    };
    // Labels with format characters in them stay as they are.
    constexpr Case kCases[] = {{L"Level"}, {L"%d%%"}, {L"50%s of %n"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "label " << testing::PrintToString(std::wstring(c.label)));
        // The label is handed over when the control is bound, so each label needs a new control.
        this->TearDown();
        TypeParam::Make(this->m_control);
        this->Open(c.label);
        this->SelectAllAndType(TypeParam::kTooLarge);
        CPromptInfo prompt;
        EXPECT_TRUE(FAILED(this->Config().Validate(&prompt)));
        const std::wstring text = prompt.m_text.str();
        // A search with rfind from position 0 can match only at the start, so this checks that the
        // message begins with the unchanged label.
        EXPECT_EQ(text.rfind(std::wstring(c.label) + L": the value ", 0), 0U) << text;
        EXPECT_NE(text.find(L"above the maximum"), std::wstring::npos) << text;
        EXPECT_EQ(this->Device(TypeParam::kParam), TypeParam::kDevice) << "validation writes nothing";
    }

    // A text that does not parse comes back in the message: what the user typed is no format either.
    for (const wchar_t* typed : {L"5%s%n", L"%d%%x"}) {
        SCOPED_TRACE(testing::Message() << "typed " << testing::PrintToString(std::wstring(typed)));
        this->Config().SetText(CString(typed), false);
        CPromptInfo prompt;
        EXPECT_TRUE(IsPromptCode(this->Config().Validate(&prompt)));
        const std::wstring text = prompt.m_text.str();
        EXPECT_NE(text.find(typed), std::wstring::npos) << text;
        // The control still has the last label of the loop above, and a conversion message does
        // not mention it.
        EXPECT_EQ(text.find(kCases[std::size(kCases) - 1].label), std::wstring::npos) << text;
    }
}

TYPED_TEST(SpinTest, APendingEditSurvivesLockAndUnlockAsTyped) {
    // -1 and texts that do not parse are edits like any other.
    const std::wstring kEdits[] = {TypeParam::kTyped, L"-1", L"", L"1.2.3", L"12x"};
    for (const std::wstring& edit : kEdits) {
        SCOPED_TRACE(testing::Message() << "edit " << testing::PrintToString(edit));
        // The pass before leaves a pending edit behind, so each edit starts on a new control that
        // shows the device value.
        this->TearDown();
        TypeParam::Make(this->m_control);
        this->Open();
        this->Config().SetText(CString(edit), false);
        ASSERT_TRUE(this->Config().IsModified());

        this->Config().SetLocked(TRUE);
        // The second lock must not replace the remembered edit with what the locked control holds.
        this->Config().SetLocked(TRUE);
        EXPECT_TRUE(this->Config().IsLocked());
        EXPECT_FALSE(this->Enabled(kEditId));
        EXPECT_FALSE(this->Enabled(kSpinId));
        EXPECT_EQ(this->Text(kLabelId), L"Level") << "no marker while locked";
        // A locked control reports no edit even though it remembers one, and the edit counts again
        // after the unlock.
        EXPECT_FALSE(this->Config().IsModified());

        // The next successful read of the page unlocks the control.
        ASSERT_EQ(this->Config().Refresh(), S_OK);
        EXPECT_FALSE(this->Config().IsLocked());
        // The refresh has read the device value successfully, but the remembered text wins, even
        // when it is empty or does not parse.
        EXPECT_EQ(this->Text(kEditId), edit);
        EXPECT_EQ(this->Text(kLabelId), L"Level *");
        EXPECT_TRUE(this->Config().IsModified());
        EXPECT_TRUE(this->Enabled(kEditId));
        EXPECT_EQ(this->Device(TypeParam::kParam), TypeParam::kDevice);
    }
}

TYPED_TEST(SpinTest, ALockedSpinShowsQuestionMarksInPlaceOfItsValue) {
    this->Open();
    const std::vector<COLORREF> unlocked = this->Pixels();
    this->Config().SetLocked(TRUE);
    const std::vector<COLORREF> locked = this->Pixels();
    EXPECT_NE(locked, unlocked);
    // Compared with a separately rendered picture of the locked look, since differing from the
    // unlocked pixels alone would not show what was painted.
    EXPECT_EQ(locked, RenderLockedLook(this->Item(kEditId), this->Item(kSpinId)));

    // Another value behind the lock paints the same.
    this->Config().SetText(CString(TypeParam::kTyped), true);
    EXPECT_EQ(this->Pixels(), locked);
}

TYPED_TEST(SpinTest, AReadFailureLocksTheSpinAndTheNextReadUnlocksIt) {
    this->Open();
    this->m_starter.Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                        SimOperation::GetCurrentRawValue);
    // The fault fires once. Refresh reports it as E_FAIL, locks the control and leaves the second
    // refresh free to succeed.
    EXPECT_EQ(this->Config().Refresh(), E_FAIL);
    EXPECT_TRUE(this->Config().IsLocked());
    EXPECT_FALSE(this->Enabled(kEditId));
    ASSERT_EQ(this->Config().Refresh(), S_OK);
    EXPECT_FALSE(this->Config().IsLocked());
    EXPECT_TRUE(this->Enabled(kEditId));
    EXPECT_EQ(this->Text(kEditId), TypeParam::kShown);
}

TYPED_TEST(SpinTest, HidingAndDisablingTheSpinTakesItsWindowsAlong) {
    this->Open();
    ::ShowWindow(this->Item(kEditId), SW_HIDE);
    // Only the edit window is hidden here, and the control passes the change on to its label and
    // its arrows.
    EXPECT_FALSE(::IsWindowVisible(this->Item(kLabelId)));
    EXPECT_FALSE(::IsWindowVisible(this->Item(kSpinId)));
    ::ShowWindow(this->Item(kEditId), SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(this->Item(kLabelId)));

    // Locked, the labels keep their state: the box shows "??", the label says what it is.
    this->Config().SetLocked(TRUE);
    EXPECT_TRUE(this->Enabled(kLabelId));
    // The refresh succeeds and so ends the lock, which leaves mode 4 as the reason for the
    // disabled windows. Unlike the lock, it reaches the label as well.
    this->m_page.m_tarvelMode = 4;
    ASSERT_EQ(this->Config().Refresh(), S_OK);
    EXPECT_FALSE(this->Enabled(kEditId));
    EXPECT_FALSE(this->Enabled(kLabelId)) << "mode 4 disables the label with the spin";
    EXPECT_FALSE(this->Enabled(kSpinId));
}

TYPED_TEST(SpinTest, ALockedSpinStaysDisabledWhenTheRangeIsReadAgain) {
    this->Open();
    this->Config().SetLocked(TRUE);
    // Reading the range and reacting to a state change both re-evaluate the enabled state, and
    // neither may enable the edit while the lock holds.
    ASSERT_EQ(this->m_control->UpdateRangeFromValue(), S_OK);
    EXPECT_FALSE(this->Enabled(kEditId)) << "a locked spin shows no value to edit";
    ASSERT_EQ(this->m_control->TarvelStateChanged(1), S_OK);
    EXPECT_FALSE(this->Enabled(kEditId));
}

TYPED_TEST(SpinTest, AFrameworkSaveShowsAConversionFailureWithTheParameterNumber) {
    this->Open();
    this->Config().SetText(L"12x", false);
    // This Save takes no prompt, so the message goes to the page's error list instead of back to
    // the caller.
    const HRESULT hr = static_cast<IPVCtrl&>(*this->m_control).Save();
    EXPECT_TRUE(IsPromptCode(hr));
    ASSERT_EQ(this->m_page.m_errors.size(), 1U);
    // The message starts with the parameter number and the rejected text, for example 22:  '12x'
    // for the integer spin.
    const std::wstring expected = std::to_wstring(TypeParam::kParam) + L":  '12x'";
    EXPECT_EQ(this->m_page.m_errors.back().rfind(expected, 0), 0U) << this->m_page.m_errors.back();
    EXPECT_TRUE(this->Config().IsModified()) << "a refused edit stays pending";
    EXPECT_EQ(this->Device(TypeParam::kParam), TypeParam::kDevice);
}

using DecimalSpinTest = SpinTest<DecimalSpin>;

// The range is in tenths: 80 stands for 8.0 and the override of 50 for 5.0. The typed 6.0 is 60
// tenths, allowed by the device but refused after the override.
TEST_F(DecimalSpinTest, AnOverriddenMaximumLimitsTheRangeFromTheNextActivation) {
    Open();
    long low = 0;
    long high = 0;
    m_control->GetRange(&low, &high);
    EXPECT_EQ(high, 80);
    m_control->OverrideMaxValue(50);
    // The new maximum reaches the range here, because activation sets the range again.
    ASSERT_EQ(m_control->OnActivate(), S_OK);
    m_control->GetRange(&low, &high);
    EXPECT_EQ(high, 50);
    SelectAllAndType(L"6.0");
    CPromptInfo prompt;
    EXPECT_TRUE(FAILED(Config().Validate(&prompt)));
}

TEST_F(DecimalSpinTest, BindingNeedsOneToFiveDecimalPlaces) {
    for (int places : {0, 6}) {
        SCOPED_TRACE(testing::Message() << places << " places");
        TearDown();
        DecimalSpin::Make(m_control);
        Attach(*m_control, *m_control, kEditId);
        // The value itself is sound and has one decimal place. Only the count given to the
        // control, 0 or 6, lies just outside the permitted range.
        EXPECT_EQ(m_control->BindValue(L"Level", DecimalValue(kParamCurrentTrip, 1).Get(), 5, places),
                  E_FAIL);
        // A refused binding leaves no value to read, so refresh and activation fail too and the
        // control ends up locked.
        EXPECT_EQ(Config().Refresh(), E_FAIL);
        EXPECT_EQ(m_control->OnActivate(), E_FAIL);
        EXPECT_TRUE(Config().IsLocked());
    }
}

} // namespace
} // namespace vq::test
