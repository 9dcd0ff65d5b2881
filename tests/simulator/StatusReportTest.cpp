// The host's status report: a script is read strictly or refused whole, and the HTML file shows every
// value as text, whatever quotes, backslashes, line breaks or markup it holds.

#include "SimTestSupport.h"

#include "host/simulator/StatusReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

std::wstring ReadUtf8(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    std::wstring wide(text.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

constexpr wchar_t kOnlineScript[] =
    L"bShowStatus = true;\n"
    L"        bIsMvnEnabled = true;\n"
    L"        SetValueData(cnt++, \"IDX_DATA_FIRM_REV\", \"2.004 Build 17\");\n"
    L"        SetValueData(cnt++, \"IDX_DATA_FAN_SPEED\", 1);\n"
    L"        SetValueData(cnt++, \"IDX_DATA_NUM_FAULTS\", 1);\n"
    L"        SetSnapshotData(0, 21, \"Say \\\"hi\\\" \\\\ bye\", \"line one\\nline two "
    L"<\\/script><b>x<\\/b>\\u2028 1/2\");\n"
    L"        SetValueData(cnt++, \"IDX_DATA_ACTIVE_FAULT_INSTANCE\", 1);\n"
    L"        SetValueData(cnt++, \"IDX_DATA_MVN_PROG_SIZE\", 2048);\n"
    L"        SetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"O'Neil & <Sons>\");\n"
    L"SetValueData(cnt++, \"IDX_DATA_MVN_REVISION\", \"1.1\");"
    L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_DATETIME\", 133000000000000000);"
    L"SetValueData(cnt++, \"IDX_DATA_MVN_REV_NOTE\", \"ok\");"
    L"        SetValueData(cnt++, \"IDX_007\", 12);\n";

TEST(StatusReport, AWellFormedScriptIsReadWithItsEscapesUndone) {
    ReportScript script;
    ASSERT_TRUE(ParseReportScript(kOnlineScript, script)) << "the page's own form of every line";
    EXPECT_TRUE(script.showStatus);
    ASSERT_EQ(1u, script.snapshots.size());
    EXPECT_EQ(L"Say \"hi\" \\ bye", script.snapshots[0].text);
    EXPECT_EQ(L"line one\nline two </script><b>x</b>\u2028 1/2", script.snapshots[0].description);
    ASSERT_NE(nullptr, script.Find(L"IDX_DATA_MVN_REV_DATETIME"));
    EXPECT_EQ(133000000000000000LL, script.Find(L"IDX_DATA_MVN_REV_DATETIME")->number) << "all 64 bits";
    ASSERT_NE(nullptr, script.Find(L"IDX_007"));
    EXPECT_EQ(12, script.Find(L"IDX_007")->number);
}

TEST(StatusReport, AMalformedScriptIsRefusedWhole) {
    struct Case {
        const wchar_t* what;
        const wchar_t* script;
    };
    const Case cases[] = {
        {L"empty", L""},
        {L"no status line", L"SetValueData(cnt++, \"IDX_001\", 1);\n"},
        {L"status not a flag", L"bShowStatus = yes;\n"},
        {L"missing semicolon", L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_001\", 1)\n"},
        {L"unknown statement", L"bShowStatus = false;\nalert(1);\n"},
        {L"unknown value name", L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_OTHER\", 1);\n"},
        {L"text where a number goes", L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_001\", \"1\");\n"},
        {L"number where a text goes",
         L"bShowStatus = true;\nSetValueData(cnt++, \"IDX_DATA_FIRM_REV\", 2);\n"},
        {L"raw line break in a string",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"a\nb\");\n"},
        {L"unterminated string",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"a);\n"},
        {L"unknown escape",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"\\x41\");\n"},
        {L"unicode escape without four digits",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"\\u20g8\");\n"},
        {L"raw line separator in a string",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"a\u2028b\");\n"},
        {L"raw end of the script element in a string",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_MVN_AUTHOR\", \"a</script>\");\n"},
        {L"number too large",
         L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_001\", 99999999999999999999);\n"},
        {L"status value offline", L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_DATA_FAN_SPEED\", 1);\n"},
        {L"parameter twice", L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_001\", 1);\n"
                             L"SetValueData(cnt++, \"IDX_001\", 2);\n"},
        {L"records out of order", L"bShowStatus = true;\nSetValueData(cnt++, \"IDX_DATA_NUM_FAULTS\", 1);\n"
                                  L"SetSnapshotData(1, 2, \"a\", \"b\");\n"},
        {L"records not as counted", L"bShowStatus = true;\nSetValueData(cnt++, \"IDX_DATA_NUM_FAULTS\", 2);\n"
                                    L"SetSnapshotData(0, 2, \"a\", \"b\");\n"},
        {L"trailing text", L"bShowStatus = false;\nSetValueData(cnt++, \"IDX_001\", 1); x"},
    };
    for (const Case& c : cases) {
        ReportScript script;
        script.showStatus = true;
        const COutcome outcome = ParseReportScript(c.script, script);
        EXPECT_EQ(E_INVALIDARG, outcome.Result()) << c.what;
        EXPECT_NE(std::wstring::npos, outcome.Message().find(L"malformed at line")) << c.what;
        EXPECT_FALSE(script.showStatus) << c.what << ": nothing of a refused script is kept";
    }
}

TEST(StatusReport, TheDeviceAccessObjectWritesEveryValueAsPlainText) {
    CSimFixture fixture(T61Family());
    const std::wstring path = TempPath(L"vq-status-report-test.htm");
    (void)::DeleteFileW(path.c_str());
    CBstr script(kOnlineScript);
    CBstr file(path.c_str());
    ASSERT_EQ(S_OK, fixture.info->WriteReport(1033, script.Get(), file.Get()));
    EXPECT_EQ(kOnlineScript, fixture.starter.LastReportScript());

    const std::wstring html = ReadUtf8(path);
    EXPECT_NE(std::wstring::npos, html.find(L"<td>Say &quot;hi&quot; \\ bye</td>"));
    EXPECT_NE(std::wstring::npos, html.find(L"line one<br>line two &lt;/script&gt;&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_NE(std::wstring::npos, html.find(L"O&#39;Neil &amp; &lt;Sons&gt;"));
    EXPECT_EQ(std::wstring::npos, html.find(L"<script")) << "the report runs nothing";
    EXPECT_EQ(std::wstring::npos, html.find(L"<b>"));
    EXPECT_EQ(std::wstring::npos, html.find(L"Fan speed")) << "the T61 has no fan";
    EXPECT_NE(std::wstring::npos, html.find(L"2022-06-18 04:26:40 UTC")) << "the revision time as a date";
    const ParameterDefinition* seven = fixture.starter.FindParameter(7);
    ASSERT_NE(nullptr, seven);
    EXPECT_NE(std::wstring::npos,
              html.find(L"<td>7</td><td>" + EscapeHtml(seven->name) + L"</td><td>12</td>"));

    // A refused script writes nothing and says why; so does a path that cannot be written.
    (void)::DeleteFileW(path.c_str());
    CBstr broken(L"bShowStatus = true;\nSetValueData(cnt++, \"IDX_001\", );\n");
    EXPECT_EQ(E_INVALIDARG, fixture.info->WriteReport(1033, broken.Get(), file.Get()));
    EXPECT_NE(std::wstring::npos, TakeErrorText().find(L"line 2"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(path.c_str()));
    CBstr nowhere(L"Z:\\no such folder\\report.htm");
    EXPECT_TRUE(FAILED(fixture.info->WriteReport(1033, script.Get(), nowhere.Get())));
    EXPECT_EQ(E_INVALIDARG, fixture.info->WriteReport(1033, nullptr, file.Get()));
}

} // namespace
