// Correlation, upload and download against the simulated starter, with the user's choices made in the
// real dialogs: what reached the device and the project, and what the host is told.
#include "device/correlation/CorrelateWarningDlg.h"
#include "device/correlation/CorrelationIds.h"
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "tests/correlation/CorrelationFixture.h"
#include "tests/support/ProgressWindow.h"

#include <algorithm>
#include <optional>

namespace vq::test {
namespace {

constexpr HRESULT kResolved = CPVCorrelationWorkflow::kResolved;

std::wstring Text(const CBstr& text) {
    return text.c_str();
}

// Picks the writes to one side by the quoted source name and keeps their order in the log. From
// SetValue(24, "Velquor", ...) the text after the bracket starts with 24, and stol stops at the
// comma. A parameter written twice is listed twice, so a comparison with a plain list also catches
// repeated writes.
std::vector<long> WrittenParameters(const std::vector<std::wstring>& writes, const wchar_t* source) {
    std::vector<long> numbers;
    for (const std::wstring& write : writes) {
        if (write.find(source) != std::wstring::npos) {
            numbers.push_back(std::stol(write.substr(write.find(L'(') + 1)));
        }
    }
    return numbers;
}

// The differences dialog as the user finds it: its message, whether Download may be pressed, the
// parameters of its rows and the project values that they show.
struct CDifferencesSeen {
    std::wstring message;
    bool downloadEnabled = false;
    std::vector<long> rows;
    std::vector<std::wstring> projectValues;
};

// Must run while the dialog is open, from inside a step, because it reads the live controls.
CDifferencesSeen Look(HWND dialog) {
    CDifferencesSeen seen;
    seen.message = ItemText(dialog, CorrelationId::kMessage);
    seen.downloadEnabled = ItemEnabled(dialog, CorrelationId::kDownload);
    // The permanent map gives the object that the dialog itself attached to the grid window. A
    // temporary wrapper would be a plain CWnd, and the cast to the grid class would fail.
    auto* grid = dynamic_cast<CPVCtrlParameterDiffsGrid*>(
        CWnd::FromHandlePermanent(::GetDlgItem(dialog, static_cast<int>(CorrelationId::kGrid))));
    EXPECT_NE(grid, nullptr);
    // Without a grid the loop does not run, so the failure above is reported and the rows stay
    // empty.
    for (ROWCOL row = 1; grid && row <= grid->GetRowCount(); ++row) {
        seen.rows.push_back(
            std::stol(grid->GetValueRowCol(row, CPVCtrlParameterDiffsGrid::kColId).GetString()));
        seen.projectValues.emplace_back(
            grid->GetValueRowCol(row, CPVCtrlParameterDiffsGrid::kColProjectValue).GetString());
    }
    return seen;
}

// What the progress window showed at one host call of a pass.
struct CSample : CProgressSample {
    bool wait = false;
};

using WorkflowTest = CorrelationTest;

// No step is prepared, so a dialog that came up would appear in the list of those seen. Equal
// sides must count as resolved, without a dialog, a write or an error text.
TEST_P(WorkflowTest, WithoutDifferencesNothingIsAskedNorWritten) {
    GoOnline();
    CDialogSteps steps;
    CBstr error;
    EXPECT_EQ(kResolved, m_workflow->ResolveDifferences(&error));
    EXPECT_TRUE(steps.Seen().empty());
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(error);
    EXPECT_FALSE(ProgressWindowOpen());
}

// After an upload both sides agree, which could also come from writing to the device. The values
// kept from before and the log of writes show which side gave way.
TEST_P(WorkflowTest, UploadMakesTheProjectEqualTheDevice) {
    GoOnline();
    const std::vector<long> differing = MakeDifferences();
    std::vector<CBothValues> before;
    for (const long parameter : differing) {
        before.push_back(Values(parameter));
    }
    CDialogSteps steps;
    CDifferencesSeen seen;
    steps.Add(DialogKind::Differences, [&](HWND dialog) {
        seen = Look(dialog);
        ::SendMessageW(DialogItem(dialog, CorrelationId::kUpload), BM_CLICK, 0, 0);
    });
    // Cleared as late as possible, so that the writes checked below are those of the workflow and
    // not of the preparation.
    ClearCalls();
    CBstr error;
    EXPECT_EQ(kResolved, m_workflow->ResolveDifferences(&error));

    EXPECT_EQ(CCorrelateWarningDlg::kResolveText, seen.message);
    EXPECT_TRUE(seen.downloadEnabled);
    EXPECT_EQ(differing, seen.rows) << "one row per difference, in parameter order";
    EXPECT_TRUE(Unequal().empty());
    for (size_t i = 0; i < differing.size(); ++i) {
        EXPECT_EQ(before[i].device, Values(differing[i]).device) << "the device keeps its values";
    }
    // The source "Velquor" is the device and "ExtendedProperties" the project. An upload may write
    // only to the second, and there it writes equal values too, not just the differing ones.
    EXPECT_TRUE(WrittenParameters(Writes(), L"\"Velquor\"").empty());
    EXPECT_EQ(WritableParameters(), WrittenParameters(Writes(), L"\"ExtendedProperties\""))
        << "an upload writes every writable parameter";
    EXPECT_TRUE(ProjectIsSetUp());
    EXPECT_FALSE(error);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_FALSE(WaitCursorShown());
}

// The mirror of the upload: the project keeps its values, and only differing parameters are
// written, in ascending order and once each.
TEST_P(WorkflowTest, DownloadWritesOnlyWhatDiffersToTheDevice) {
    GoOnline();
    const std::vector<long> differing = MakeDifferences();
    std::vector<long> projectBefore;
    for (const long parameter : differing) {
        projectBefore.push_back(Values(parameter).project);
    }
    CDialogSteps steps;
    steps.Click(DialogKind::Differences, CorrelationId::kDownload);
    // Download needs a second consent. The steps are taken in order, so the warning must come up
    // after the differences dialog.
    steps.Click(DialogKind::DownloadWarning, IDOK);
    ClearCalls();
    CBstr error;
    EXPECT_EQ(kResolved, m_workflow->ResolveDifferences(&error));

    EXPECT_EQ(differing, WrittenParameters(Writes(), L"\"Velquor\""));
    EXPECT_TRUE(WrittenParameters(Writes(), L"\"ExtendedProperties\"").empty());
    EXPECT_TRUE(Unequal().empty());
    for (size_t i = 0; i < differing.size(); ++i) {
        EXPECT_EQ(projectBefore[i], Values(differing[i]).project) << "the project keeps its values";
    }
    EXPECT_TRUE(ProjectIsSetUp());
    EXPECT_FALSE(error);
    EXPECT_EQ(0u, steps.StepsLeft());
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_FALSE(WaitCursorShown());
}

TEST_P(WorkflowTest, CancelChangesNothing) {
    struct CCase {
        const char* what;
        std::vector<std::pair<DialogKind, UINT>> clicks;
    };
    // Cancelling the confirmation does not end the workflow but leads back to the differences, so
    // the second case meets three dialogs in a row.
    const CCase cases[] = {
        {"cancel in the differences", {{DialogKind::Differences, IDCANCEL}}},
        {"cancel in the confirmation, then in the differences",
         {{DialogKind::Differences, CorrelationId::kDownload},
          {DialogKind::DownloadWarning, IDCANCEL},
          {DialogKind::Differences, IDCANCEL}}},
    };
    GoOnline();
    const std::vector<long> differing = MakeDifferences();
    // The cases share one set of differences. This works only because a cancelled run changes
    // nothing; a stray write in the first case would show in the second as well.
    for (const CCase& c : cases) {
        CDialogSteps steps;
        std::vector<DialogKind> expected;
        for (const auto& [kind, button] : c.clicks) {
            steps.Click(kind, button);
            expected.push_back(kind);
        }
        ClearCalls();
        CBstr error;
        EXPECT_EQ(CPVCorrelationWorkflow::kCancelled, m_workflow->ResolveDifferences(&error)) << c.what;
        EXPECT_EQ(expected, steps.Seen()) << c.what;
        EXPECT_TRUE(Writes().empty()) << c.what;
        EXPECT_EQ(differing, Unequal()) << c.what;
        // The setup mark belongs to a completed upload or download, so a cancelled run must not
        // leave it.
        EXPECT_FALSE(ProjectIsSetUp()) << c.what;
        EXPECT_FALSE(ProgressWindowOpen()) << c.what;
    }
}

// The failed read leaves the project's own value behind, equal to the device's: only its result tells
// that the project did not give it.
TEST_P(WorkflowTest, AProjectValueThatCannotBeReadIsADifference) {
    GoOnline();
    CDialogSteps steps;
    CDifferencesSeen seen;
    steps.Add(DialogKind::Differences, [&](HWND dialog) {
        seen = Look(dialog);
        ::SendMessageW(DialogItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    });
    ClearCalls();
    // A single GetValue fails and later reads succeed, so exactly one difference is expected
    // although both sides hold equal values.
    m_host.Log().FailCall(1, kResultInjectedFailure, FailMode::Once, L"GetValue");
    CBstr error;
    EXPECT_EQ(CPVCorrelationWorkflow::kCancelled, m_workflow->ResolveDifferences(&error));
    m_host.Log().ClearFailure();

    const auto& records = m_host.Log().Records();
    // The log tells which read was hit, so the test need not assume which parameter the workflow
    // reads first.
    const auto failed = std::find_if(records.begin(), records.end(), [](const CCallRecord& record) {
        return record.fault != FaultKind::None;
    });
    ASSERT_NE(failed, records.end());
    // A failed device read would be another case, so the test stops here unless the project's read
    // was hit.
    ASSERT_NE(std::wstring::npos, failed->arguments.find(L"\"ExtendedProperties\"")) << "the project's read";
    // The arguments begin with the parameter number, and stol reads up to the comma after it.
    EXPECT_EQ(std::vector<long>{std::stol(failed->arguments)}, seen.rows);
    EXPECT_EQ(std::vector<std::wstring>{L"??"}, seen.projectValues) << "the project's value is unknown";
    EXPECT_TRUE(Writes().empty());
}

// The motor may already run when the differences are found, or start while the user is still
// answering. The first is refused by the dialog, the second only by the device during the writes.
TEST_P(WorkflowTest, WhileTheMotorRunsADownloadIsRefused) {
    GoOnline();
    const std::vector<long> differing = MakeDifferences();
    // This is the first difference that needs a stopped motor. The list is ascending and downloads
    // follow it, so the download has to stop here.
    const auto whileStopped = std::find_if(differing.begin(), differing.end(), [&](long parameter) {
        return !Definition(parameter).IsWritableWhileRunning();
    });
    ASSERT_NE(whileStopped, differing.end()) << "a difference that only a stopped motor takes";

    // Found running: the dialog offers upload and cancel only.
    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    {
        CDialogSteps steps;
        CDifferencesSeen seen;
        // A disabled button ignores clicks, so the step sends the Download command straight to the
        // dialog, which must refuse it by itself. Cancel then ends the dialog.
        steps.Add(DialogKind::Differences, [&](HWND dialog) {
            seen = Look(dialog);
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(CorrelationId::kDownload, BN_CLICKED), 0);
            ::SendMessageW(DialogItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        });
        CBstr error;
        EXPECT_EQ(CPVCorrelationWorkflow::kCancelled, m_workflow->ResolveDifferences(&error));
        EXPECT_EQ(CCorrelateWarningDlg::kDownloadRefusedText, seen.message);
        EXPECT_FALSE(seen.downloadEnabled);
        EXPECT_EQ(std::vector<DialogKind>{DialogKind::Differences}, steps.Seen())
            << "a refused download asks for no confirmation";
    }

    // Started after the comparison: the download stops at the first parameter the running motor refuses.
    m_bench.StopMotor();
    CDialogSteps steps;
    steps.Click(DialogKind::Differences, CorrelationId::kDownload);
    // The motor starts while the warning is open. By then the comparison is done and Download was
    // allowed, so only the write itself can meet the refusal.
    steps.Add(DialogKind::DownloadWarning, [&](HWND dialog) {
        ASSERT_TRUE(m_bench.StartMotor().Succeeded());
        ::SendMessageW(DialogItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    ClearCalls();
    CBstr error;
    EXPECT_EQ(CPVCorrelationWorkflow::kDownloadRefusedRunning, m_workflow->ResolveDifferences(&error));
    const ParameterDefinition& refused = Definition(*whileStopped);
    EXPECT_EQ(L"Download to Velquor failed.  Setting parameter " + std::to_wstring(refused.number) + L" (" +
                  refused.name + L") failed because the Velquor is running.",
              Text(error));
    // If the differences are 5, 9, 14 and 20 and 14 is the first that needs a stopped motor, the
    // log shows 5, 9 and 14. Without the refused 14 the rest equals the part of the list before
    // it, and 20 was never tried.
    std::vector<long> before(differing.begin(), whileStopped);
    std::vector<long> written = WrittenParameters(Writes(), L"\"Velquor\"");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(refused.number, written.back()) << "the refused write is the last";
    written.pop_back();
    EXPECT_EQ(before, written) << "the differences before it are written and stay written";
    // A download that stopped halfway does not count as setup, although some values reached the
    // device.
    EXPECT_FALSE(ProjectIsSetUp());
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_FALSE(WaitCursorShown());
}

TEST_P(WorkflowTest, ThePassesShowTheirProgressAndTheWaitCursorWhileTheyRun) {
    GoOnline();
    (void)MakeDifferences();
    std::vector<CSample> samples;
    // The observer sees the host's calls during the passes, the one moment when the progress
    // window and wait cursor can be looked at from outside. Only reads are sampled.
    m_host.Log().SetObserver([&](const CCallRecord& record) {
        if (record.operation != L"GetValue") {
            return S_OK;
        }
        CSample sample;
        // Fills the inherited part from the window; the cursor state is added on the next line.
        static_cast<CProgressSample&>(sample) = SampleProgressWindow();
        sample.wait = WaitCursorShown();
        samples.push_back(sample);
        return S_OK;
    });
    CDialogSteps steps;
    steps.Click(DialogKind::Differences, CorrelationId::kUpload);
    CBstr error;
    EXPECT_EQ(kResolved, m_workflow->ResolveDifferences(&error));
    // The observer holds references to locals of this test, so it is removed before they go.
    m_host.Log().SetObserver(nullptr);

    ASSERT_FALSE(samples.empty());
    int last = 0;
    bool uploading = false;
    for (const CSample& sample : samples) {
        EXPECT_EQ(L"Velquor Correlation", sample.caption);
        EXPECT_TRUE(sample.wait);
        // rfind from position 0 finds the word only at the very start, so this tests for a prefix.
        const bool upload = sample.text.rfind(L"Uploading", 0) == 0;
        // Upload is a second pass with its own count from 0. Without this reset, the drop from 90
        // in the comparison to 0 in the upload would look like progress running backwards.
        if (upload && !uploading) {
            uploading = true;
            last = 0;
        }
        const wchar_t* format =
            upload ? CPVCorrelationWorkflow::kUploadFormat : CPVCorrelationWorkflow::kCorrelateFormat;
        CString expected;
        // The text must carry the same number as the bar, so the expected text is built from the
        // sampled position.
        expected.Format(format, sample.position);
        EXPECT_EQ(expected.GetString(), sample.text);
        EXPECT_GE(sample.position, last);
        EXPECT_LE(sample.position, 90);
        // Progress moves in steps of ten, so the permitted positions are 0, 10, 20 and so on up to
        // 90.
        EXPECT_EQ(0, sample.position % 10);
        last = sample.position;
    }
    // Shows that the samples reached the upload; otherwise the loop might have checked the
    // comparison pass alone.
    EXPECT_TRUE(uploading);
    EXPECT_EQ(90, samples.back().position) << "a long list reaches 90 %, never 100 %";
    EXPECT_FALSE(ProgressWindowOpen());
}

// Both families run the same tests, so expectations come from the family's parameter list and not
// from fixed numbers.
INSTANTIATE_TEST_SUITE_P(Families, WorkflowTest, testing::Values(Family::T61, Family::T65), FamilyName);

} // namespace
} // namespace vq::test
