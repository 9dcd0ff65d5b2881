// The Parameters page as the host opens it: the group list in the host's order, the grid beside
// it, help, and a group choice that only filters.
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"

#include <algorithm>
#include <map>

namespace vq::test {
namespace {

constexpr CLSID kParameters = {0x6E5CF149, 0x4AF9, 0x4B64, {0x9F, 0x06, 0xA0, 0xCF, 0x95, 0x84, 0x1E, 0xAE}};

class ParametersPageTest : public CDevicePageTest {
protected:
    void Open() { OpenPage(kParameters, IDD_PARAMETERS); }

    // The user walks the grid with the keys to the parameter's value: Ctrl+Home and Home to the
    // first cell, right to the Value column, down to the parameter's row (rows go by ascending
    // number).
    void GoToValue(long parameter) {
        const HWND grid = Item(IDC_PARAMETERS_GRID);
        ASSERT_NE(grid, nullptr);
        ::SetFocus(grid);
        std::vector<long> members;
        ASSERT_TRUE(Starter().GetGroupMembers(0, members).Succeeded());
        std::sort(members.begin(), members.end());
        const auto found = std::find(members.begin(), members.end(), parameter);
        ASSERT_NE(found, members.end());
        Press(VK_DOWN); // a first cell, if the grid has none yet
        PressWithControl(VK_HOME);
        Press(VK_HOME);
        Press(VK_RIGHT, 2);
        Press(VK_DOWN, static_cast<int>(found - members.begin()));
    }
    // Where the keyboard's input goes: the grid's editor while one is open, else the grid.
    [[nodiscard]] HWND KeyTarget() const {
        const HWND grid = Item(IDC_PARAMETERS_GRID);
        const HWND focus = ::GetFocus();
        if (focus && (focus == grid || ::IsChild(grid, focus))) {
            return focus;
        }
        const HWND editor = ::FindWindowExW(grid, nullptr, L"Edit", nullptr);
        return editor && ::IsWindowVisible(editor) ? editor : grid;
    }
    void Press(UINT key, int times = 1) const {
        for (int i = 0; i < times; ++i) {
            ::SendMessageW(KeyTarget(), WM_KEYDOWN, key, 1);
        }
    }
    void PressWithControl(UINT key) const {
        BYTE keys[256] = {};
        ASSERT_TRUE(::GetKeyboardState(keys));
        const BYTE control = keys[VK_CONTROL];
        keys[VK_CONTROL] |= 0x80;
        ASSERT_TRUE(::SetKeyboardState(keys));
        Press(key);
        keys[VK_CONTROL] = control;
        ASSERT_TRUE(::SetKeyboardState(keys));
    }
    void TypeKeys(const wchar_t* text) const {
        for (const wchar_t* c = text; *c; ++c) {
            ::SendMessageW(KeyTarget(), WM_CHAR, *c, 1);
        }
    }
    // How often each parameter's current value was read since the last ClearCalls.
    [[nodiscard]] std::map<std::wstring, int> CurrentValueReads() const {
        std::map<std::wstring, int> reads;
        for (const CCallRecord& record : m_host.State()->Log().Records()) {
            if (record.object == kDeviceObject && record.operation == L"GetCurrentValue") {
                ++reads[record.arguments];
            }
        }
        return reads;
    }
    // The group names in the host's order.
    [[nodiscard]] std::vector<std::wstring> HostGroups() {
        std::vector<std::wstring> names;
        for (long group = 0; group < Starter().GroupCount(); ++group) {
            std::wstring name;
            EXPECT_TRUE(Starter().GetGroupName(group, name).Succeeded()) << group;
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(ParametersPageTest, TheGroupListFollowsTheHostAndAChoiceWritesNothing) {
    GoOnline();
    Open();
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
    ASSERT_NE(Item(IDC_PARAMETERS_GRID), nullptr);
    const std::vector<std::wstring> groups = ListTexts(IDC_PARAMETERS_GROUP);
    ASSERT_GT(groups.size(), 1U);
    EXPECT_EQ(groups, HostGroups());
    EXPECT_EQ(Selection(IDC_PARAMETERS_GROUP), 0);
    // Chosen with the arrow key in the closed list, which reads no group list as opening it does.
    // The adapter keeps a group's members once it has them, but asks the host for its name each time.
    ClearCalls();
    ::SendMessageW(Item(IDC_PARAMETERS_GROUP), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(SelectedText(IDC_PARAMETERS_GROUP), groups[1]);
    EXPECT_EQ(HostCalls(L"GetGroupName", L"VelquorInfo"), 1U)
        << "the group is read once for the whole filter run, not once a row";
    Choose(IDC_PARAMETERS_GROUP, 2);
    EXPECT_EQ(SelectedText(IDC_PARAMETERS_GROUP), groups[2]);
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
}

TEST_F(ParametersPageTest, OfflineTheGridIsReadOnceAtActivationAndTheTimerDoesNotRun) {
    ClearCalls();
    Open();
    // At each activation, the first and one after leaving the page.
    for (int activation = 1; activation <= 2; ++activation) {
        SCOPED_TRACE(activation);
        const std::map<std::wstring, int> reads = CurrentValueReads();
        EXPECT_FALSE(reads.empty());
        for (const auto& [parameter, count] : reads) {
            EXPECT_EQ(count, 1) << "parameter " << parameter;
        }
        ClearCalls();
        EXPECT_FALSE(Tick());
        ASSERT_EQ(m_page->OnDeactivate(), S_OK);
        ClearCalls();
        ASSERT_EQ(m_page->OnActivate(), S_OK);
    }
}

TEST_F(ParametersPageTest, ATypedValueEnablesSetWhichWritesThatParameterAlone) {
    constexpr long kOlWarnAbove = 22;
    Open();
    ClearCalls();
    GoToValue(kOlWarnAbove);
    TypeKeys(L"90");
    Press(VK_RETURN);
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_TRUE(Writes().empty());
    PressSet();
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(22, \"ExtendedProperties\", 90)"});
    EXPECT_EQ(Starter().ProjectRaw(kOlWarnAbove), 90);
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
}

TEST_F(ParametersPageTest, TheHostsApplyWritesAGridEditOnlyAsSetDoes) {
    constexpr long kOlWarnAbove = 22;
    GoOnline();
    Open();
    const long before = Starter().CommittedProjectRaw(kOlWarnAbove);
    GoToValue(kOlWarnAbove);
    // Online the rows in view are read on the tick.
    Tick();
    TypeKeys(L"90");
    Press(VK_RETURN);
    ASSERT_TRUE(IsEnabled(IDC_PARAM_SET));
    ClearCalls();
    int warnings = 0;
    EXPECT_TRUE(FAILED(PressApply(IDCANCEL, &warnings))) << "the host must not report a save";
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Starter().CommittedProjectRaw(kOlWarnAbove), before);
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));

    EXPECT_EQ(PressApply(IDOK, &warnings), S_OK);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(22, \"Velquor\", 90)",
                                                   L"SetValue(22, \"ExtendedProperties\", 90)"}));
    EXPECT_EQ(Starter().DeviceRaw(kOlWarnAbove), 90);
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
}

// Escape on a second edit of a value takes back that edit alone: Set still writes the first. An
// entry moved to in an open list and left with Escape is no edit at all.
TEST_F(ParametersPageTest, EscapeTakesBackTheEditInProgressAlone) {
    constexpr long kOlWarnAbove = 22;
    constexpr long kTripResetMode = 23;
    Open();
    GoToValue(kOlWarnAbove);
    TypeKeys(L"77");
    Press(VK_RETURN);
    ASSERT_TRUE(IsEnabled(IDC_PARAM_SET));
    Press(VK_F2);
    TypeKeys(L"3");
    Press(VK_ESCAPE);
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    ClearCalls();
    PressSet();
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(22, \"ExtendedProperties\", 77)"});
    EXPECT_EQ(Starter().ProjectRaw(kOlWarnAbove), 77);

    const long before = Starter().ProjectRaw(kTripResetMode);
    GoToValue(kTripResetMode);
    for (const UINT key : {VK_F4, VK_DOWN, VK_ESCAPE}) {
        Press(key);
    }
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(Starter().ProjectRaw(kTripResetMode), before);
}

TEST_F(ParametersPageTest, LeavingThePageWithAnEditWritesNothing) {
    constexpr long kOlWarnAbove = 22;
    // Accepted with Return, and still in the cell's editor.
    for (const bool accepted : {true, false}) {
        Open();
        GoToValue(kOlWarnAbove);
        TypeKeys(L"90");
        if (accepted) {
            Press(VK_RETURN);
        }
        ClearCalls();
        ClosePage();
        EXPECT_TRUE(Writes().empty()) << "accepted " << accepted;
        EXPECT_NE(Starter().ProjectRaw(kOlWarnAbove), 90);
    }
}

// A value that the grid refuses, still in its editor when the page is left (another page chosen, or the
// frame cancelled): the grid says why, the page is left all the same, and nothing is logged as an error.
TEST_F(ParametersPageTest, LeavingThePageWithARefusedEditSaysWhyAndLogsNoError) {
    constexpr long kOlWarnAbove = 22; // 0 to 100
    Open();
    GoToValue(kOlWarnAbove);
    TypeKeys(L"150");
    ClearCalls();
    m_log.Clear();
    EXPECT_EQ(m_page->OnDeactivate(), S_OK);
    EXPECT_EQ(Errors().size(), 1U) << "the refusal is told";
    EXPECT_EQ(m_log.Count(L"Error"), 0U);
    EXPECT_TRUE(Writes().empty());
}

} // namespace
} // namespace vq::test
