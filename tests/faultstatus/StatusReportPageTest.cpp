// The status report from the Status pages' button: the script that reaches the host, line by line as
// the host reads it, online and offline; a text with quotes, backslashes, line breaks or markup that
// arrives in the report file as plain text.
#include "host/simulator/ParameterDefinition.h"
#include "resources/resource.h"
#include "tests/motor/support/ModalScript.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/ProgressWindow.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vq::test {
namespace {

inline constexpr CLSID kT61Status = {
    0xEF73BE14, 0x0AA0, 0x4787, {0x84, 0xDB, 0xA7, 0x12, 0x12, 0x30, 0x8C, 0xB9}};
inline constexpr CLSID kT65Status = {
    0xF581ADAB, 0x2CE6, 0x4756, {0x9F, 0xFC, 0xEA, 0x2D, 0x46, 0xA1, 0x8F, 0x8C}};

// The file name box of the save dialog, in either of its forms.
constexpr UINT kFileNameEdit = 0x480;
constexpr UINT kFileNameCombo = 0x47C;

// The eight spaces and the closing line feed are part of the expected script. Whole scripts are
// compared for equality, so a change to the script's indentation has to be made here too.
std::wstring Indented(const std::wstring& statement) {
    return L"        " + statement + L"\n";
}

// Only adds the quotes and escapes nothing. A text that itself holds a quote, a backslash or a
// line break would not match the script's literal, so the escaping test spells its literals out by
// hand.
std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

std::wstring TempFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// Reads in binary mode so that line ends stay as written. The wide string starts with one unit per
// byte, which is enough for any UTF-8 text, and then shrinks to the count that was converted: a
// two-byte letter ends as one unit, a four-byte character as two. A missing or empty file gives an
// empty string.
std::wstring ReadUtf8(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(::MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

HWND FindSaveDialog() {
    return FindThreadDialog([](HWND dialog) {
        return ::GetDlgItem(dialog, kFileNameEdit) || ::GetDlgItem(dialog, kFileNameCombo);
    });
}

// Runs one family's Status page against the simulated host. A test opens the page, ReportTo
// presses the button and answers the save dialog, and LastReportScript gives back the script the
// host received. The expected text comes from the simulator's own state through ProgramLines and
// ParameterLines, so these have to be called while that state is still the one the report saw.
// ReportTo needs an open page, because it clicks one of its controls.
class StatusReportTest : public CDevicePageTest {
protected:
    explicit StatusReportTest(Family family) : CDevicePageTest(family) {}

    // Presses the report button and saves to the path in the dialog that opens. beforeSave runs in the
    // dialog just before the user saves, where no refresh of the page comes between it and the report.
    void ReportTo(const std::wstring& path, const std::function<void()>& beforeSave = {}) {
        (void)::DeleteFileW(path.c_str());
        // With the old file gone the dialog has no overwriting to ask about, and ReadUtf8 cannot
        // pick up the text of an earlier run.
        CModalScript script(&FindSaveDialog);
        // The click does not return while the save dialog is open, so the answer is handed over
        // beforehand and runs from within the dialog.
        script.Run([this] { Click(IDC_STATUS_REPORT); },
                   [&path, &beforeSave](HWND dialog) {
                       for (const UINT id : {kFileNameEdit, kFileNameCombo}) {
                           if (const HWND box = ::GetDlgItem(dialog, static_cast<int>(id))) {
                               ::SetWindowTextW(box, path.c_str());
                           }
                       }
                       if (beforeSave) {
                           beforeSave();
                       }
                       ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                   });
        EXPECT_TRUE(script.Ran());
        EXPECT_FALSE(script.LeftOpen()) << "the dialog took the file name";
    }

    // The report's reads: the trip count first, then the active trip.
    void FailSecondRead() {
        // The 2 counts attribute reads from this call on. Armed before the dialog opened, the
        // fault could be used up by a refresh of the page, so the tests pass this to ReportTo as
        // beforeSave.
        Starter().Calls().InjectFault(2, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                      SimOperation::ReadAttribute);
    }

    // The lines of the logic program that the host's module reports.
    std::wstring ProgramLines() {
        const CHostModule::CProgram& program = m_host.Module().Program();
        const CModuleIdentity& identity = m_host.Module().Identity();
        const std::wstring revision =
            std::to_wstring(identity.majorRevision) + L"." + std::to_wstring(identity.minorRevision);
        // The layout is uneven and has to stay so: the first three statements are indented lines
        // of their own, the last three follow each other without indent or line feed. The first
        // parameter line therefore continues directly after the note's semicolon. Size and
        // revision time are bare numbers, the texts are quoted.
        return Indented(L"SetValueData(cnt++, \"IDX_DATA_MVN_PROG_SIZE\", " + std::to_wstring(program.size) +
                        L");") +
               Indented(L"SetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", " + Quoted(program.author) + L");") +
               Indented(L"SetValueData(cnt++, \"IDX_DATA_MVN_DESCRIPTION\", " + Quoted(program.description) +
                        L");") +
               L"SetValueData(cnt++, \"IDX_DATA_MVN_REVISION\", " + Quoted(revision) + L");" +
               L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_DATETIME\", " +
               std::to_wstring(program.revisionTime) + L");" +
               L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_NOTE\", " + Quoted(program.note) + L");";
    }

    // One line per writeable parameter, and online per status parameter, in ascending order.
    std::wstring ParameterLines(bool online, const std::set<long>& status) {
        std::wstring lines;
        for (const ParameterDefinition& parameter : Starter().Family().parameters) {
            // A writeable parameter is written in both states. A read-only one needs both the
            // online state and a place in the status set, so offline the set has no effect. The
            // order is that of the family's table.
            if (parameter.access == Access::ReadOnly && !(online && status.count(parameter.number) != 0)) {
                continue;
            }
            wchar_t number[8] = {};
            (void)::swprintf(number, 8, L"%03ld", parameter.number);
            const long raw =
                online ? Starter().DeviceRaw(parameter.number) : Starter().ProjectRaw(parameter.number);
            lines += Indented(L"SetValueData(cnt++, \"IDX_" + std::wstring(number) + L"\", " +
                              std::to_wstring(raw) + L");");
        }
        return lines;
    }
};

class T61StatusReportTest : public StatusReportTest {
protected:
    T61StatusReportTest() : StatusReportTest(Family::T61) {}
};

class T65StatusReportTest : public StatusReportTest {
protected:
    T65StatusReportTest() : StatusReportTest(Family::T65) {}
};

TEST_F(T61StatusReportTest, OnlineTheScriptHoldsTheStatusTheTripsTheProgramAndTheDevicesValues) {
    GoOnline();
    OpenPage(kT61Status, IDD_T61_STATUS);
    // The logic is enabled for the bIsMvnEnabled line, and the trip puts code 6 at the front of
    // the history. Both come before the tick, so the page has refreshed with them when the button
    // is pressed.
    ASSERT_TRUE(Starter().SetDeviceValue(Starter().Family().settings.logicEnable, 1).Succeeded());
    ASSERT_TRUE(Starter().Trip(6).Succeeded());
    Tick();
    ReportTo(TempFile(L"vq-report-online.htm"));

    const DeviceIdentity& identity = Starter().Family().identity;
    wchar_t firmware[64] = {};
    (void)::swprintf(firmware, 64, L"%d.%03d Build %ld", static_cast<int>(identity.revisionMajor),
                     static_cast<int>(identity.revisionMinor), static_cast<long>(identity.buildNumber));
    std::wstring expected =
        L"bShowStatus = true;\n" + Indented(L"bIsMvnEnabled = true;") +
        Indented(L"SetValueData(cnt++, \"IDX_DATA_FIRM_REV\", " + Quoted(firmware) + L");") +
        Indented(L"SetValueData(cnt++, \"IDX_DATA_FAN_SPEED\", 1);");
    const auto& history = Starter().TripHistory();
    // The report carries at most five trips: a history of eight gives 5, one of two gives 2.
    const long kept = static_cast<long>(std::min<std::size_t>(history.size(), 5));
    expected += Indented(L"SetValueData(cnt++, \"IDX_DATA_NUM_FAULTS\", " + std::to_wstring(kept) + L");");
    ASSERT_GE(kept, 1);
    EXPECT_EQ(6, history.front()) << "the newest trip is record 1";
    for (long k = 0; k < kept; ++k) {
        const long code = history[static_cast<std::size_t>(k)];
        // Stays null when the family's table lacks the code, and the assertion after the loop then
        // ends the test before the pointer is used.
        const TripCode* trip = nullptr;
        for (const TripCode& known : Starter().Family().tripCodes) {
            trip = known.code == code ? &known : trip;
        }
        ASSERT_NE(nullptr, trip) << code;
        std::wstring name = trip->name;
        std::wstring description = trip->description;
        // The T61 names the unswitched power trip for its supply.
        if (code == 21) {
            // The counts 4 and 15 are the lengths of the words searched for and must change with
            // them. Both words have to be present, since replace throws when find returns npos.
            name.replace(name.find(L"DNet"), 4, L"Unswitched");
            description.replace(description.find(L"DeviceNet Power"), 15, L"Unswitched (A3) power");
        }
        // The snapshot index counts from 0, so the newest trip, record 1, is expected with index 0
        // and code 6.
        expected += Indented(L"SetSnapshotData(" + std::to_wstring(k) + L", " + std::to_wstring(code) +
                             L", " + Quoted(name) + L", " + Quoted(description) + L");");
    }
    expected += Indented(L"SetValueData(cnt++, \"IDX_DATA_ACTIVE_FAULT_INSTANCE\", 1);");
    expected += ProgramLines();
    expected += ParameterLines(true, {1, 5, 7, 101, 102, 103, 104, 105});
    EXPECT_EQ(expected, Starter().LastReportScript());
    EXPECT_EQ(1u, HostCalls(L"WriteReport", kDeviceObject));
}

TEST_F(T65StatusReportTest, OfflineTheScriptHoldsTheProgramAndTheProjectsWriteableValuesOnly) {
    OpenPage(kT65Status, IDD_T65_STATUS);
    ReportTo(TempFile(L"vq-report-offline.htm"));
    // Offline the script has no lines for the logic state, firmware, fan or trips: the program
    // follows the first line directly, and no read-only parameter is written.
    EXPECT_EQ(L"bShowStatus = false;\n" + ProgramLines() + ParameterLines(false, {}),
              Starter().LastReportScript());
}

TEST_F(T61StatusReportTest, AnAuthorWithQuotesBackslashesLineBreaksAndMarkupArrivesAsPlainText) {
    m_host.Module().Program().author = L"Jo \"JJ\" O'Neil \\ team\n</script><script>alert(1)</script>";
    // U+2028 and U+2029 count as line ends in older JavaScript string literals. The slash in 1/2
    // has no < before it and is expected back unchanged.
    m_host.Module().Program().description = L"one\u2028two\u2029three </b> 1/2";
    GoOnline();
    OpenPage(kT61Status, IDD_T61_STATUS);
    const std::wstring path = TempFile(L"vq-report-escaped.htm");
    ReportTo(path);
    // The script's literals as the host's page would hold them: no "</" to end its script element,
    // no raw line separator to end a literal.
    EXPECT_NE(std::wstring::npos,
              Starter().LastReportScript().find(L"\"IDX_DATA_MVN_AUTHOR\", \"Jo \\\"JJ\\\" O'Neil \\\\ "
                                                L"team\\n<\\/script><script>alert(1)<\\/script>\");"));
    EXPECT_NE(std::wstring::npos,
              Starter().LastReportScript().find(
                  L"\"IDX_DATA_MVN_DESCRIPTION\", \"one\\u2028two\\u2029three <\\/b> 1/2\");"));
    // The saved file holds the text itself rather than a script literal: the backslash is single
    // again, the line break is a br element, and quotes and angle brackets are entities.
    const std::wstring html = ReadUtf8(path);
    EXPECT_NE(
        std::wstring::npos,
        html.find(
            L"Jo &quot;JJ&quot; O&#39;Neil \\ team<br>&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_EQ(std::wstring::npos, html.find(L"<script")) << "nothing of the text is markup";
}

TEST_F(T65StatusReportTest, TheProgressWindowOpensAsTheCorrelationsAndStepsUnderTheReportsCaption) {
    GoOnline();
    OpenPage(kT65Status, IDD_T65_STATUS);
    // What the window shows at each host call of the build, each change once.
    std::vector<CProgressSample> shown;
    // Equal neighbours are dropped, so shown[0] is the first state of the window and shown[1] its
    // first change. Host calls made while the window is closed add nothing.
    m_host.Log().SetObserver([&shown](const CCallRecord&) {
        const CProgressSample sample = SampleProgressWindow();
        if (sample.open && (shown.empty() || shown.back().caption != sample.caption ||
                            shown.back().text != sample.text || shown.back().position != sample.position)) {
            shown.push_back(sample);
        }
        return S_OK;
    });
    ReportTo(TempFile(L"vq-report-progress.htm"));
    // The observer refers to the local vector and must be gone before that is destroyed.
    m_host.Log().SetObserver(nullptr);

    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(L"Velquor Correlation", shown[0].caption);
    EXPECT_EQ(L"Correlating project data with Velquor...0% complete.", shown[0].text);
    EXPECT_EQ(0, shown[0].position);
    const std::wstring caption = ResourceText(IDS_REPORT_PROGRESS_CAPTION);
    // Were the two captions equal, the checks below would not show that the caption changes.
    EXPECT_NE(L"Velquor Correlation", caption);
    EXPECT_EQ(caption, shown[1].caption) << "the first step";
    EXPECT_EQ(10, shown[1].position);
    EXPECT_EQ(caption, shown.back().caption);
    EXPECT_FALSE(SampleProgressWindow().open) << "closed with the build";
}

TEST_F(T65StatusReportTest, TheT65CountsItsActiveTripFromZeroAndGoesOnWithoutIt) {
    GoOnline();
    OpenPage(kT65Status, IDD_T65_STATUS);
    ASSERT_TRUE(Starter().Trip(Starter().Family().tripCodes[1].code).Succeeded());
    Tick();
    ReportTo(TempFile(L"vq-report-t65.htm"));
    EXPECT_NE(std::wstring::npos, Starter().LastReportScript().find(Indented(
                                      L"SetValueData(cnt++, \"IDX_DATA_ACTIVE_FAULT_INSTANCE\", 0);")));

    // The second read of the report is the active trip's.
    ReportTo(TempFile(L"vq-report-t65.htm"), [this] { FailSecondRead(); });
    // The failed read costs the T65 only the active trip: the line says -1 and the report is still
    // written.
    EXPECT_NE(std::wstring::npos, Starter().LastReportScript().find(Indented(
                                      L"SetValueData(cnt++, \"IDX_DATA_ACTIVE_FAULT_INSTANCE\", -1);")));
    EXPECT_EQ(2u, HostCalls(L"WriteReport", kDeviceObject));
}

// The T61 answers the same fault the other way from the T65: it gives up the whole report and
// stops refreshing. The save dialog is still answered in full, because the report's reads come
// after the path is chosen.
TEST_F(T61StatusReportTest, AFailedReadOfTheActiveTripWritesNoReportAndShowsWhy) {
    GoOnline();
    OpenPage(kT61Status, IDD_T61_STATUS);
    ClearCalls();
    ReportTo(TempFile(L"vq-report-failed.htm"), [this] { FailSecondRead(); });
    EXPECT_EQ(0u, HostCalls(L"WriteReport", kDeviceObject));
    EXPECT_EQ(1u, HostCalls(L"ReportResult", L"Correlation")) << "the failure goes to the correlation object";
    EXPECT_TRUE(IsShown(IDC_COMM_ERROR_TEXT));
    EXPECT_NE(std::wstring::npos, Text(IDC_COMM_ERROR_TEXT).find(L"Simulated failure"))
        << "the host's own words";
    EXPECT_FALSE(Tick()) << "the refresh stopped";
    EXPECT_TRUE(Errors().empty()) << "no message box";
}

} // namespace
} // namespace vq::test
