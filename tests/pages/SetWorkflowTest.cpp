// The Set button: the warning while online, validation before any write, the writes in the page's
// order, and what a failed write leaves behind.
#include "host/core/CallLog.h"
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

namespace vq::test {
namespace {

// These two numbers stand in the log text between "SetValue(" and the first comma, so a write for
// the first tag begins with "SetValue(13, ".
constexpr long kParamTag1 = 13;
constexpr long kParamTag3 = 15;
// Each tag choice serves twice: as the list index handed to Choose and as the raw value expected
// in the writes. The tests therefore rely on index and value being equal for the produced tags,
// which does not hold for the digital inputs of the T65.
constexpr long kTagInputStatus = 4;
constexpr long kTagL2Current = 9;
constexpr long kParamTripEnable = 24;
// A bit position and not a mask: shifted as 1L << 6 it selects the value 64 in the word of
// parameter 24.
constexpr long kJamBit = 6;

// Builds the log texts that a single saved parameter must leave, with the device write ahead of
// the project write. WritesOf(13, 4, true) gives SetValue(13, "Velquor", 4) and then SetValue(13,
// "ExtendedProperties", 4); with false the first one is left out. The tests compare whole vectors,
// so a changed order fails just as a missing write does.
std::vector<std::wstring> WritesOf(long param, long value, bool device) {
    std::vector<std::wstring> writes;
    const std::wstring prefix = L"SetValue(" + std::to_wstring(param) + L", ";
    if (device) {
        writes.push_back(prefix + L"\"Velquor\", " + std::to_wstring(value) + L")");
    }
    writes.push_back(prefix + L"\"ExtendedProperties\", " + std::to_wstring(value) + L")");
    return writes;
}

// Appends the parts in the order given, which makes the order of the arguments the expected order
// of the parameters.
std::vector<std::wstring> Joined(std::initializer_list<std::vector<std::wstring>> parts) {
    std::vector<std::wstring> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The length test has to come first: for a text shorter than two characters size() - 2 would wrap
// to a huge position and compare would throw.
bool HasMarker(const std::wstring& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, L" *") == 0;
}

class SetWorkflowTest : public CDevicePageTest {
protected:
    void OpenTags() { OpenPage(kT61TagConfiguration, IDD_T61_TAG_CONFIGURATION); }
    // The two edits, the third tag first: the page writes in its own order, not the user's.
    void EditTwoTags() {
        // With tag 3 chosen first, a page that wrote in the order of editing would log parameter
        // 15 before 13 and fail the comparisons.
        Choose(IDC_PRODUCED_TAG3, static_cast<int>(kTagL2Current));
        Choose(IDC_PRODUCED_TAG1, static_cast<int>(kTagInputStatus));
    }
};

TEST_F(SetWorkflowTest, ConfirmedWritesExactlyTheEditedParametersToDeviceAndProjectInPageOrder) {
    GoOnline();
    OpenTags();
    EditTwoTags();
    EXPECT_TRUE(HasMarker(Text(IDC_PRODUCED_TAG1_LABEL)));
    EXPECT_TRUE(HasMarker(Text(IDC_PRODUCED_TAG3_LABEL)));
    EXPECT_FALSE(HasMarker(Text(IDC_PRODUCED_TAG2_LABEL)));
    ASSERT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_FALSE(m_host.State()->IsProfileDirty()) << "a device page edit does not touch the host's profile";
    // Opening and editing leave calls in the log as well; clearing here makes Writes() and
    // Errors() speak of the press alone.
    ClearCalls();

    // PressSet returns how many dialogs were shown, not a status: 1 means that the warning came up
    // a single time. Whether the save worked has to be read from the writes, the errors and the
    // button.
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Writes(), Joined({WritesOf(kParamTag1, kTagInputStatus, true),
                                WritesOf(kParamTag3, kTagL2Current, true)}));
    EXPECT_EQ(Starter().DeviceRaw(kParamTag1), kTagInputStatus);
    EXPECT_EQ(Starter().CommittedProjectRaw(kParamTag3), kTagL2Current);
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    EXPECT_FALSE(HasMarker(Text(IDC_PRODUCED_TAG1_LABEL)));
    EXPECT_FALSE(HasMarker(Text(IDC_PRODUCED_TAG3_LABEL)));
    EXPECT_TRUE(Errors().empty());

    // Nothing is pending any more: the next refresh shows the device, and writes nothing.
    ClearCalls();
    // Tick is true when the refresh made at least one call on the device object, so an empty list
    // of writes cannot come from a refresh that did nothing.
    EXPECT_TRUE(Tick());
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Selection(IDC_PRODUCED_TAG1), static_cast<int>(kTagInputStatus));
}

TEST_F(SetWorkflowTest, DeclinedWarningWritesNothingAndKeepsTheEdits) {
    GoOnline();
    OpenTags();
    EditTwoTags();
    ClearCalls();
    EXPECT_EQ(PressSet(IDCANCEL), 1);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_TRUE(HasMarker(Text(IDC_PRODUCED_TAG1_LABEL)));
    // A refresh leaves a pending edit alone.
    Tick();
    EXPECT_EQ(Selection(IDC_PRODUCED_TAG3), static_cast<int>(kTagL2Current));
}

// The host frame's Apply and OK save the page: an edit that waits for Set goes only the way Set takes it.
class HostSaveTest : public SetWorkflowTest, public testing::WithParamInterface<bool> {
protected:
    // The parameter picks the button: true presses OK, which deactivates the page before saving,
    // and false presses Apply, which saves it while active. Both report the number of dialogs
    // through the pointer.
    HRESULT PressHostButton(int warningAnswer, int* warnings) {
        return GetParam() ? PressOk(warningAnswer, warnings) : PressApply(warningAnswer, warnings);
    }
};

TEST_P(HostSaveTest, OnlineItAsksAsSetDoesAndADeclineWritesNothingAndFails) {
    GoOnline();
    OpenTags();
    // The values are noted before the edit, so the check after the decline needs no knowledge of
    // the simulator's defaults.
    const long deviceBefore = Starter().DeviceRaw(kParamTag1);
    const long projectBefore = Starter().CommittedProjectRaw(kParamTag1);
    EditTwoTags();
    ClearCalls();
    int warnings = 0;
    EXPECT_TRUE(FAILED(PressHostButton(IDCANCEL, &warnings))) << "the host must not report a save";
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Starter().DeviceRaw(kParamTag1), deviceBefore);
    EXPECT_EQ(Starter().CommittedProjectRaw(kParamTag1), projectBefore);
    EXPECT_TRUE(HasMarker(Text(IDC_PRODUCED_TAG1_LABEL)));
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));

    // Nothing is edited again before this press, so it succeeds only if the declined one kept both
    // edits. For OK it also follows the reactivation that PressOk does after a failed save. The
    // counter is overwritten by each press, so 1 again means one new warning.
    EXPECT_EQ(PressHostButton(IDOK, &warnings), S_OK);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Writes(), Joined({WritesOf(kParamTag1, kTagInputStatus, true),
                                WritesOf(kParamTag3, kTagL2Current, true)}));
    EXPECT_EQ(Starter().CommittedProjectRaw(kParamTag1), kTagInputStatus);
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    EXPECT_FALSE(HasMarker(Text(IDC_PRODUCED_TAG1_LABEL)));

    // Nothing waits any more: nothing to ask, nothing to write.
    ClearCalls();
    EXPECT_EQ(PressHostButton(IDOK, &warnings), S_OK);
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_P(HostSaveTest, OfflineItAsksNothingAndWritesTheProjectOnly) {
    OpenTags();
    EditTwoTags();
    ClearCalls();
    int warnings = 0;
    // Offline the scripted answer should go unused; a dialog that did appear would raise the count
    // from 0.
    EXPECT_EQ(PressHostButton(IDOK, &warnings), S_OK);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(Writes(), Joined({WritesOf(kParamTag1, kTagInputStatus, false),
                                WritesOf(kParamTag3, kTagL2Current, false)}));
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
}

// Bool() runs each HostSaveTest case with false and with true, and the lambda turns these into the
// name endings "Apply" and "Ok".
INSTANTIATE_TEST_SUITE_P(ApplyAndOk, HostSaveTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Ok" : "Apply";
                         });

TEST_F(SetWorkflowTest, OfflineSetAsksNothingAndWritesTheProjectOnly) {
    OpenTags();
    EditTwoTags();
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 0);
    EXPECT_EQ(Writes(), Joined({WritesOf(kParamTag1, kTagInputStatus, false),
                                WritesOf(kParamTag3, kTagL2Current, false)}));
    // This comparison has meaning because the simulated device starts with a value other than 4
    // for the first tag.
    EXPECT_NE(Starter().DeviceRaw(kParamTag1), kTagInputStatus);
    EXPECT_EQ(Starter().CommittedProjectRaw(kParamTag1), kTagInputStatus);
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
}

// The button is enabled by hand so that the click can reach the page although no edit waits. The
// last check expects the page to leave the button as it found it when there was nothing to save.
TEST_F(SetWorkflowTest, SetWithoutAnEditAsksNothingAndWritesNothing) {
    GoOnline();
    OpenTags();
    ::EnableWindow(Item(IDC_PARAM_SET), TRUE);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 0);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
}

TEST_F(SetWorkflowTest, ASaveThatFailsBeforeReachingTheDeviceStillFails) {
    OpenPage(kT61FaultConfig, IDD_T61_FAULT_CONFIG);
    // The click comes before the fault is set up, so the read that fails belongs to the save and
    // not to the edit.
    Click(IDC_TRIP_ENABLE_BIT6);
    ClearCalls();
    // The check box reads the word before it changes its bit; a read that answers nothing usable
    // stops the save before any write, while the adapter's last call succeeded.
    m_host.Log().InjectFault(1, FaultKind::Null, FailMode::Once, S_OK, L"GetCurrentRawValue", L"VelquorInfo");
    // The page is offline here, so 0 is expected for a failed save as well as for the good one
    // below; the failure shows in the error box and the report.
    EXPECT_EQ(PressSet(IDOK), 0);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET)) << "the edit was not written";
    EXPECT_TRUE(HasMarker(Text(IDC_TRIP_ENABLE_BIT6)));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1U);
    // Without a reason from the control or the device, the box still says what happened.
    EXPECT_NE(errors.front().find(L"was not written"), std::wstring::npos) << errors.front();
    const CCallRecord* report = m_host.Log().Last(L"ReportResult", L"Correlation");
    ASSERT_NE(report, nullptr);
    // A failing HRESULT has its top bit set, so its hex text starts with 8 for the usual codes.
    // Matching that prefix proves that a failure was reported without tying the test to a certain
    // code.
    EXPECT_NE(report->arguments.find(L"\"Parameters\", 0x8"), std::wstring::npos) << report->arguments;
    EXPECT_NE(report->arguments.find(L"was not written"), std::wstring::npos) << report->arguments;

    m_host.Log().ClearFailure();
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 0);
    // Read after the save, because the word also holds bits that this test does not set. The write
    // must carry exactly the stored word, and the check of bit 6 then proves that the click is in
    // it.
    const long enabled = Starter().ProjectRaw(kParamTripEnable);
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetRawValue(24, \"ExtendedProperties\", " +
                                                  std::to_wstring(enabled) + L")"});
    EXPECT_NE(enabled & (1L << kJamBit), 0);
}

} // namespace
} // namespace vq::test
