// The Tag Configuration pages: the produced tags of both families, and the T65's digital inputs with
// their fixed list of functions, the extra item and the brake release rule.
#include "host/core/CallLog.h"
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

namespace vq::test {
namespace {

constexpr long kParamInput1 = 151;
constexpr long kParamInput3 = 153;
constexpr long kParamRelayOut = 155;
constexpr long kRelayBrakeControl = 22;
constexpr long kRelayNetworkControl = 24;
constexpr UINT kInputCombos[] = {IDC_DIGITAL_INPUT1, IDC_DIGITAL_INPUT2, IDC_DIGITAL_INPUT3,
                                 IDC_DIGITAL_INPUT4};
// The order matters: Choose and Selection work with positions in this list, not with device
// values. Position 3, for example, is "Jog Reverse", which is written as 10. The extra item
// follows these seven and so has position 7.
const std::vector<std::wstring> kInputChoices = {
    L"Not Used",         L"Jog",        L"Jog Forward", L"Jog Reverse", L"External Fault",
    L"EM Brake Release", L"Clear Fault"};
// Positions in kInputChoices; the device values that belong to them are 27 for the brake release
// and 25 for the external fault.
constexpr int kChoiceEmBrakeRelease = 5;
constexpr int kChoiceExternalFault = 4;

class T61TagConfigurationTest : public CDevicePageTest {};

TEST_F(T61TagConfigurationTest, FourTagsNoTitlesNoHelp) {
    OpenPage(kT61TagConfiguration, IDD_T61_TAG_CONFIGURATION);
    EXPECT_FALSE(QueryAs<IPVProvideHelp>(m_page.Get()));
    // Item gives null for a control that the page does not have, but also when there is no page
    // window. The title check below rules out the second case, since a missing window would give
    // an empty title.
    for (UINT input : kInputCombos) {
        EXPECT_EQ(Item(input), nullptr);
    }
    wchar_t title[64] = {};
    ::GetWindowTextW(Page(), title, 64);
    EXPECT_STREQ(title, L"Tag Configuration");
}

class T65TagConfigurationTest : public CDevicePageTest {
protected:
    T65TagConfigurationTest() : CDevicePageTest(Family::T65) {}
    void Open() { OpenPage(kT65TagConfiguration, IDD_T65_TAG_CONFIGURATION); }
};

TEST_F(T65TagConfigurationTest, EightCombosBoldTitlesAndHelp) {
    GoOnline();
    Open();
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
    for (UINT title : {IDC_PAGE_HEADING, IDC_PAGE_SUBHEADING}) {
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(Item(title), WM_GETFONT, 0, 0));
        LOGFONTW description{};
        // WM_GETFONT answers null for a control that was never given a font, so the handle is
        // checked before its description is read.
        ASSERT_TRUE(font && ::GetObjectW(font, sizeof description, &description));
        EXPECT_EQ(description.lfWeight, FW_BOLD) << title;
    }
    for (UINT combo : kInputCombos) {
        std::vector<std::wstring> expected = kInputChoices;
        expected.emplace_back(L"(other setting)");
        EXPECT_EQ(ListTexts(combo), expected) << combo;
        EXPECT_TRUE(IsEnabled(combo)) << combo;
    }
}

TEST_F(T65TagConfigurationTest, AnInputFunctionOutsideTheListShowsTheExtraItem) {
    // The cases lead through listed and unlisted values: 25 selects position 4, 3 selects 6 and 0
    // selects 0, while 5 has no entry and falls to the extra item at 7. The last step, 27 to
    // position 5, shows that the page also finds its way back from the extra item.
    const struct {
        long device;
        int selection;
    } cases[] = {{25, kChoiceExternalFault}, {3, 6}, {0, 0}, {5, 7}, {27, kChoiceEmBrakeRelease}};
    GoOnline();
    Open();
    for (const auto& step : cases) {
        SetOnDevice(kParamInput1, step.device);
        // A changed device value reaches the combo through a refresh, so each step needs its own
        // tick before the selection is read.
        Tick();
        EXPECT_EQ(Selection(IDC_DIGITAL_INPUT1), step.selection) << "device value " << step.device;
    }
    // The extra item leaves the list while it is open, so it cannot be picked.
    ::SendMessageW(Item(IDC_DIGITAL_INPUT1), CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(ListTexts(IDC_DIGITAL_INPUT1), kInputChoices);
    ::SendMessageW(Item(IDC_DIGITAL_INPUT1), CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(T65TagConfigurationTest, AChoiceWritesItsDeviceValue) {
    GoOnline();
    Open();
    ClearCalls();
    // Position 3 goes out as 10: the page must translate the position into the device's value and
    // not write the position itself.
    Choose(IDC_DIGITAL_INPUT3, 3);
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(153, \"Velquor\", 10)",
                                                   L"SetValue(153, \"ExtendedProperties\", 10)"}));
    EXPECT_EQ(Starter().DeviceRaw(kParamInput3), 10);
}

TEST_F(T65TagConfigurationTest, BrakeReleaseOnAnInputNeedsTheRelayOnTheBrake) {
    // Set before the page opens, so the rule is already broken when the brake release is chosen.
    SetOnDevice(kParamRelayOut, kRelayNetworkControl);
    GoOnline();
    Open();
    Choose(IDC_DIGITAL_INPUT3, kChoiceEmBrakeRelease);
    ClearCalls();
    // The warning is still counted although the save is refused; the empty list of writes is what
    // proves the refusal.
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_TRUE(Writes().empty());
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find(L"3"), std::wstring::npos) << "the message names input 3: " << Errors()[0];
    EXPECT_EQ(::GetFocus(), Item(IDC_DIGITAL_INPUT3));
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));

    // With the relay on the brake the same choice is accepted.
    SetOnDevice(kParamRelayOut, kRelayBrakeControl);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(153, \"Velquor\", 27)",
                                                   L"SetValue(153, \"ExtendedProperties\", 27)"}));
}

// The same rule reached through the host's save: besides the message and the focus, the failure
// has to come back as the HRESULT, since the host learns of the refusal from there.
TEST_F(T65TagConfigurationTest, TheHostsApplyRefusesWhatSetRefusesAndAnswersTheFailure) {
    SetOnDevice(kParamRelayOut, kRelayNetworkControl);
    GoOnline();
    Open();
    Choose(IDC_DIGITAL_INPUT3, kChoiceEmBrakeRelease);
    ClearCalls();
    int warnings = 0;
    EXPECT_TRUE(FAILED(PressApply(IDOK, &warnings)));
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Writes().empty());
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find(L"3"), std::wstring::npos) << "the message names input 3: " << Errors()[0];
    EXPECT_EQ(::GetFocus(), Item(IDC_DIGITAL_INPUT3));
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_NE(Starter().DeviceRaw(kParamInput3), 27);
}

TEST_F(T65TagConfigurationTest, AWriteRefusedWhileTheMotorRunsShowsTheDevicesReasonAndStopsTheRest) {
    GoOnline();
    Open();
    // The motor starts after the page has opened, and the tick gives the page a chance to react to
    // it before the controls are checked.
    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    Tick();
    // The page has no rule of its own for a running motor: the controls stay enabled.
    for (UINT combo : kInputCombos) {
        EXPECT_TRUE(IsEnabled(combo)) << combo;
    }
    // The two edits stand for 25 on parameter 151 and 9 on parameter 153, in the order in which
    // the page writes them.
    Choose(IDC_DIGITAL_INPUT1, kChoiceExternalFault);
    Choose(IDC_DIGITAL_INPUT3, 2);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // The refused device write is logged too, as the attempt it was. It ends the save at once: the
    // project write of 151 does not follow, so the project cannot get ahead of the device, and 153
    // is left untouched.
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(151, \"Velquor\", 25)"})
        << "input 3 is not tried";
    // The combo has no words of its own for a refused write: the box shows the device's, which is
    // also what the correlation object is told.
    const std::wstring reason =
        L"\"Parameter 151 (Input 1 Function) cannot be changed while the motor is running.\"";
    ASSERT_EQ(Errors().size(), 1U);
    // rfind with position 0 can match at the very start alone, so this asks whether the text
    // begins with the reason and lets the box add more after it.
    EXPECT_EQ(Errors()[0].rfind(reason, 0), 0U) << "shown: " << Errors()[0];
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    const CCallRecord* report = m_host.Log().Last(L"ReportResult", L"Correlation");
    ASSERT_NE(report, nullptr);
    EXPECT_NE(report->arguments.find(L"0x8"), std::wstring::npos) << report->arguments;
    EXPECT_NE(report->arguments.find(reason), std::wstring::npos) << report->arguments;

    m_bench.StopMotor();
    ClearCalls();
    // No choice is repeated after the motor stops; all four writes come from the edits that the
    // failed save left pending.
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{
                            L"SetValue(151, \"Velquor\", 25)", L"SetValue(151, \"ExtendedProperties\", 25)",
                            L"SetValue(153, \"Velquor\", 9)", L"SetValue(153, \"ExtendedProperties\", 9)"}))
        << "both inputs once the motor stopped";
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(Starter().DeviceRaw(kParamInput1), 25);
}

} // namespace
} // namespace vq::test
