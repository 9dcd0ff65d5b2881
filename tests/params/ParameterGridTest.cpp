// The parameter grid over a simulated T61: what the user types reaches the one parameter edited,
// rows carry "*" while they hold an edit, and online refreshes read only what can be seen.
#include "device/grid/PVCheckListComboBoxWnd.h"
#include "device/grid/PVCtrlParameterConfigGrid.h"
#include "host/core/HostState.h"
#include "host/objects/HostEnvironment.h"
#include "host/simulator/CallRecorder.h"
#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/GXInit.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/controls/ComboBoxWnd.h"
#include "PVGrid/grid/CellControlIds.h"
#include "tests/edits/TestWindows.h"
#include "tests/pvgrid/GridFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// These are parameter numbers, not grid rows. Row() turns one into the row that shows it, and the
// same number is the first argument of the host calls found in the log.
constexpr long kOlWarnAbove = 22;    // decimal, no entries
constexpr long kTripEnable = 24;     // bit field
constexpr long kJamTripDelay = 50;   // tenths of a second
constexpr long kProductCode = 57;    // read-only, hexadecimal
constexpr long kTripResetMode = 23;  // entries Manual, Automatic
constexpr long kPtcEnable = 77;      // "BOOL"
constexpr long kStartCount = 10;     // read-only, decimal
constexpr long kOptionStatus = 60;   // read-only bit field, 0x0003
constexpr long kBaseRating = 61;     // read-only, tenths of an ampere
constexpr long kThermalUsed = 105;   // read-only "USINT"
constexpr long kPhaseMode = 78;      // entries
constexpr long kJamStartDelay = 49;  // decimal, no entries
constexpr long kKeypadPassword = 93; // hexadecimal "UINT"

// The fixture opens a frame window, builds the grid in it and gives it the focus. The three steps
// are separate methods so that a derived fixture can do something between them, as
// UnreadableFieldTest does when it arms a fault before the build.
class ParameterGridTest : public GridHost {
protected:
    void SetUp() override {
        // The tests begin offline. The mode is set before the grid is built, so the first
        // activation already finds it.
        m_page.tarvelMode = 0;
        ASSERT_TRUE(GXInit(0x0A00));
        OpenParameterGrid();
    }
    void TearDown() override { CloseGrid(m_grid); }

    void OpenParameterGrid() {
        OpenFrame();
        BuildGrid(m_grid);
        ShowGrid();
    }

    void OpenFrame() {
        // The window class stays registered for the life of the process. A later test's
        // registration fails because the name exists, and its result is not looked at:
        // CreateWindowExW finds the class either way.
        WNDCLASSW wc{};
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ParameterGridTestFrame";
        ::RegisterClassW(&wc);
        m_frame = ::CreateWindowExW(0, wc.lpszClassName, L"grid", WS_POPUP | WS_VISIBLE, 0, 0, 900, 400,
                                    nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(m_frame);
        m_page.window = CWnd::FromHandle(m_frame);
    }

    void ShowGrid() {
        // Click and DropBits send their mouse messages to this handle, so it has to be set before
        // either is used.
        m_gridWindow = m_grid.m_hWnd;
        ::SetFocus(m_grid.m_hWnd);
        Pump();
    }

    // A grid over the host in the frame, built and activated as the page does it.
    void BuildGrid(CPVCtrlParameterConfigGrid& grid) {
        // The order is that of a page: window first, then the page and the module that the grid
        // asks for its data, then the two activation steps. The assertions leave only this method
        // when they fail, not the test that called it.
        ASSERT_TRUE(grid.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 880, 300), CWnd::FromHandle(m_frame),
                                CPVCtrlParameterConfigGrid::kCtrlId));
        grid.SetIPVPropPageEnum(&m_page);
        ASSERT_EQ(S_OK, grid.SetVelquorInfo(static_cast<IModule*>(&m_host.Module())));
        ASSERT_EQ(S_OK, grid.PreInitialActivate());
        ASSERT_EQ(S_OK, grid.OnActivate());
    }

    void SetMode(long mode) {
        // The page's own mode changes before the host announces it, so a grid that asks the page
        // during the announcement gets the new mode.
        m_page.tarvelMode = mode;
        ASSERT_EQ(S_OK, m_host.ChangeTarvelMode(mode));
    }

    [[nodiscard]] ROWCOL Row(long parameter) const { return m_grid.GetParameterRow(parameter); }
    [[nodiscard]] std::wstring Shown(long parameter,
                                     ROWCOL col = CPVCtrlParameterConfigGrid::kColValue) const {
        // This is the text stored in the cell. What is being typed in an open editor is not asked
        // for here; a test that needs it reads the current cell's control.
        return m_grid.GetValueRowCol(Row(parameter), col).GetString();
    }
    [[nodiscard]] std::wstring Mark(long parameter) const {
        // The mark is the row header's text: "*" while the row holds an edit that is not written,
        // empty otherwise.
        return Shown(parameter, CPVCtrlParameterConfigGrid::kColHeader);
    }

    // The user moves to the parameter's value, types the text and ends with Enter.
    void Edit(long parameter, const wchar_t* text) {
        // Making the cell current comes first, since the typed characters go to the current cell.
        // Enter then ends the edit, so afterwards the value is stored in the grid but not yet
        // written to the device.
        ASSERT_TRUE(m_grid.SetCurrentCell(Row(parameter), CPVCtrlParameterConfigGrid::kColValue));
        Pump();
        Type(text);
        Key(VK_RETURN);
    }

    [[nodiscard]] std::vector<std::wstring> Writes() {
        std::vector<std::wstring> writes;
        // Both ways of writing a value are collected, in the order of the calls. The log is not
        // cleared here, so a test clears it before the step whose writes it wants to see.
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (record.object == kDeviceObject &&
                (record.operation == L"SetValue" || record.operation == L"SetRawValue")) {
                writes.push_back(record.ToString());
            }
        }
        return writes;
    }
    [[nodiscard]] size_t Reads() {
        // A value may be read converted or raw; both count as one read of the device.
        return m_host.Log().Count(L"GetCurrentValue", kDeviceObject) +
               m_host.Log().Count(L"GetCurrentRawValue", kDeviceObject);
    }

    // A click on the parameter's cell in the column, scrolled into view first.
    void Click(long parameter, ROWCOL col = CPVCtrlParameterConfigGrid::kColValue) {
        (void)m_grid.SetTopRow(Row(parameter));
        // The rectangle is taken after the scroll, because a row's place in the window changes
        // with the top row.
        const CRect cell = m_grid.CalcRectFromRowColEx(Row(parameter), col);
        const LPARAM at = MAKELPARAM(cell.left + 5, cell.CenterPoint().y);
        ::SendMessageW(m_gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(m_gridWindow, WM_LBUTTONUP, 0, at);
        Pump();
    }

    // The check-list combo dropped down over the parameter's value, as a click on its button does it.
    CPVCheckListComboBoxWnd* DropBits(long parameter) {
        (void)m_grid.SetTopRow(Row(parameter));
        const CRect cell = m_grid.CalcRectFromRowColEx(Row(parameter), CPVCtrlParameterConfigGrid::kColValue);
        const LPARAM at = MAKELPARAM(cell.left + 5, cell.CenterPoint().y);
        ::SendMessageW(m_gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(m_gridWindow, WM_LBUTTONUP, 0, at);
        Pump();
        // The cast relies on the control registered under this id being the check-list combo. The
        // result can be null or have no window, so callers look at it before they use it.
        auto* combo = static_cast<CPVCheckListComboBoxWnd*>(
            m_grid.GetRegisteredControl(pvgrid::kCtrlCheckListDropDown));
        if (combo && combo->m_hWnd) {
            // F4 in the focused combo opens its list.
            ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, VK_F4, 1);
            Pump();
            ::UpdateWindow(combo->m_hWnd);
            // The list window exists only once the list has been opened and hooked, hence the
            // check before it is painted.
            if (combo->GetListWindow()) {
                ::UpdateWindow(combo->GetListWindow());
            }
        }
        Pump();
        return combo;
    }
    // A click on the entry of the open list.
    void ClickEntry(HWND list, int entry) {
        // The list box gives the entry's rectangle in its own client coordinates, which the mouse
        // messages also use. The click lands halfway down the entry: with top 16 and bottom 32 it
        // is at y = 24.
        RECT item{};
        ASSERT_NE(LB_ERR, ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry),
                                         reinterpret_cast<LPARAM>(&item)));
        const LPARAM at = MAKELPARAM(item.left + 30, (item.top + item.bottom) / 2);
        ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(list, WM_LBUTTONUP, 0, at);
        Pump();
    }
    [[nodiscard]] std::wstring BitText(long parameter) const {
        // The bits come from an attribute of the cell's style and not from its value. For
        // parameter 60 online the value is "3" while this text is "2#0000_0000_0000_0011".
        return m_grid.LookupStyleRowCol(Row(parameter), CPVCtrlParameterConfigGrid::kColValue)
            .GetUserAttribute(pvgrid::kAttrBitText)
            .GetValue()
            .GetString();
    }

    // The host is declared before the grid, so it is destroyed after it and the grid's module
    // outlives the grid.
    CHostEnvironment m_host{Family::T61};
    CPVCtrlParameterConfigGrid m_grid;
};

// Each case ends with an unmodified grid, so the second case's writes can come from its own edit
// alone.
TEST_F(ParameterGridTest, EachEditableKindTakesTypedInputMarksItsRowAndSetWritesOnlyThatParameter) {
    const struct {
        long parameter;
        const wchar_t* typed;
        const wchar_t* shown;
        // The written value is in the units shown to the user: 7.5 goes out as 7.5, not as 75
        // tenths.
        const wchar_t* written;
    } cases[] = {
        {kOlWarnAbove, L"90", L"90", L"SetValue(22, \"ExtendedProperties\", 90)"},
        {kJamTripDelay, L"7.5", L"7.5", L"SetValue(50, \"ExtendedProperties\", 7.5)"},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.parameter);
        m_host.Log().Clear();
        Edit(step.parameter, step.typed);
        EXPECT_EQ(Shown(step.parameter), step.shown);
        EXPECT_EQ(Mark(step.parameter), L"*");
        EXPECT_TRUE(m_grid.IsModified());
        CPromptInfo prompt;
        EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
        EXPECT_EQ(S_OK, m_grid.Save(&prompt));
        const std::vector<std::wstring> writes = Writes();
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes.front(), step.written);
        // There may be more than one write, but each has to name the edited parameter. The search
        // text holds the bracket and the comma, so "(22," does not match a call for parameter 222.
        for (const std::wstring& write : writes) {
            EXPECT_NE(write.find(L'(' + std::to_wstring(step.parameter) + L','), std::wstring::npos) << write;
        }
        EXPECT_EQ(Mark(step.parameter), L"");
        EXPECT_FALSE(m_grid.IsModified());
    }
}

// A hexadecimal value is typed in plain digits of its radix and shown with its radix; a character
// that is no digit of it is refused, and pasted digits are taken as typed ones are.
TEST_F(ParameterGridTest, AHexadecimalValueIsTypedAndPastedInItsRadix) {
    m_host.Log().Clear();
    Edit(kKeypadPassword, L"ff");
    EXPECT_EQ(Shown(kKeypadPassword), L"16#00FF");
    EXPECT_EQ(Mark(kKeypadPassword), L"*");
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    // The typed digits ff are 15 * 16 + 15 = 255. The radix prefix and the padding to four digits
    // belong to the display and do not reach the host.
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(93, \"ExtendedProperties\", 255)"});
    // The grid is offline, so the saved value is looked for in the project and not in the device.
    EXPECT_EQ(m_host.Starter().ProjectRaw(kKeypadPassword), 0xFF);

    m_host.Log().Clear();
    Edit(kKeypadPassword, L"1g2");
    // The refused character does not end the edit: 1 and 2 are kept and give 0x12, shown with four
    // digits.
    EXPECT_EQ(Shown(kKeypadPassword), L"16#0012") << "the g is refused";

    ASSERT_TRUE(m_grid.SetCurrentCell(Row(kKeypadPassword), CPVCtrlParameterConfigGrid::kColValue));
    Pump();
    // One typed character is enough to open the editor, which the paste below needs as its target.
    // Its text is then selected in full, so the pasted digits replace the 3 instead of joining it.
    Type(L"3");
    const HWND editor = EditWindow();
    ASSERT_NE(editor, m_gridWindow) << "typing opened the cell's editor";
    ::SendMessageW(editor, EM_SETSEL, 0, -1);
    vq::test::SetClipboardText(m_frame, L"FF");
    ::SendMessageW(editor, WM_PASTE, 0, 0);
    Pump();
    Key(VK_RETURN);
    EXPECT_EQ(Shown(kKeypadPassword), L"16#00FF");
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    // The log was cleared before the 1g2 edit, which was never saved, so this one write also shows
    // that only the last text of the cell goes out.
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(93, \"ExtendedProperties\", 255)"});
    EXPECT_EQ(Mark(kKeypadPassword), L"");
}

TEST_F(ParameterGridTest, AChoiceIsPickedFromTheListOfEnumeratedAndBooleanValues) {
    for (const long parameter : {kTripResetMode, kPtcEnable}) {
        SCOPED_TRACE(parameter);
        m_host.Log().Clear();
        Click(parameter);
        auto* combo = static_cast<CPVComboBoxWnd*>(m_grid.GetRegisteredControl(pvgrid::kCtrlComboBox));
        ASSERT_TRUE(combo && combo->m_hWnd);
        // F4 opens the list and a click chooses its second entry.
        ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, VK_F4, 1);
        Pump();
        // GetComboBoxInfo needs its structure's size filled in before the call. It answers the
        // handle of the drop-down list, a window of its own that the click must be sent to.
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(::GetComboBoxInfo(combo->m_hWnd, &info));
        ClickEntry(info.hwndList, 1);
        // Unlike the check list, which stays open while bits are flipped, this list closes on a
        // choice.
        EXPECT_FALSE(::SendMessageW(combo->m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
        EXPECT_EQ(Mark(parameter), L"*");
        CPromptInfo prompt;
        EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
        EXPECT_EQ(S_OK, m_grid.Save(&prompt));
        const std::vector<std::wstring> writes = Writes();
        ASSERT_FALSE(writes.empty());
        for (const std::wstring& write : writes) {
            // Searching backwards from position 0 tries the start of the text only, so this asks
            // whether the write begins with the call for this parameter.
            EXPECT_EQ(write.rfind(L"SetValue(" + std::to_wstring(parameter) + L',', 0), 0U) << write;
        }
        EXPECT_EQ(Mark(parameter), L"");
    }
}

TEST_F(ParameterGridTest, AChoiceIsMadeWithTheKeyboardInTheOpenList) {
    for (const long parameter : {kTripResetMode, kPtcEnable}) {
        SCOPED_TRACE(parameter);
        Click(parameter);
        auto* combo = static_cast<CPVComboBoxWnd*>(m_grid.GetRegisteredControl(pvgrid::kCtrlComboBox));
        ASSERT_TRUE(combo && combo->m_hWnd);
        // Read after the click has made the cell current and before the list opens, so that the
        // comparison shows the effect of the three keys alone.
        const std::wstring before = Shown(parameter);
        m_host.Log().Clear();
        // F4 opens the list, Down moves to the next entry, Enter takes it.
        for (const UINT key : {VK_F4, VK_DOWN, VK_RETURN}) {
            ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, key, 1);
            Pump();
        }
        EXPECT_NE(Shown(parameter), before);
        EXPECT_EQ(Mark(parameter), L"*");
        CPromptInfo prompt;
        EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
        EXPECT_EQ(S_OK, m_grid.Save(&prompt));
        const std::vector<std::wstring> writes = Writes();
        ASSERT_EQ(writes.size(), 1U);
        EXPECT_EQ(writes.front(),
                  L"SetValue(" + std::to_wstring(parameter) + L", \"ExtendedProperties\", 1)");
        EXPECT_EQ(Mark(parameter), L"");
    }
}

// Escape takes back the edit in progress alone: an earlier edit of the row, not yet written, keeps
// its text and its "*", and an entry moved to in an open list is no choice.
TEST_F(ParameterGridTest, EscapeLeavesTheRowAsItWasBeforeTheEditInProgress) {
    Edit(kOlWarnAbove, L"77");
    // This edit is stored but not written, and it is the state that Escape has to go back to: 77
    // and its mark, not the value from the host.
    ASSERT_EQ(Mark(kOlWarnAbove), L"*");
    ::SendMessageW(m_gridWindow, WM_KEYDOWN, VK_F2, 1);
    Pump();
    Type(L"3");
    Key(VK_ESCAPE);
    EXPECT_EQ(Shown(kOlWarnAbove), L"77");
    EXPECT_EQ(Mark(kOlWarnAbove), L"*");
    EXPECT_TRUE(m_grid.IsModified());

    Click(kTripResetMode);
    auto* combo = static_cast<CPVComboBoxWnd*>(m_grid.GetRegisteredControl(pvgrid::kCtrlComboBox));
    ASSERT_TRUE(combo && combo->m_hWnd);
    const std::wstring before = Shown(kTripResetMode);
    for (const UINT key : {VK_F4, VK_DOWN, VK_ESCAPE}) {
        ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, key, 1);
        Pump();
    }
    // Down has moved the selection in the open list, but without Enter nothing is stored. The row
    // gets no mark, and the save at the end writes nothing for it.
    EXPECT_EQ(Shown(kTripResetMode), before);
    EXPECT_EQ(Mark(kTripResetMode), L"");

    m_host.Log().Clear();
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    // The exact list shows both halves at once: the earlier edit survived its cancelled successor,
    // and the cancelled choice wrote nothing.
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(22, \"ExtendedProperties\", 77)"});
}

TEST_F(ParameterGridTest, RowsScrolledIntoViewGetTheirValuesOnTheNextRefresh) {
    SetMode(kTarvelModeOnline);
    // Scrolling near the end takes parameter 22 out of view. The first refresh then settles the
    // visible rows before the device's value changes.
    ASSERT_TRUE(m_grid.SetTopRow(m_grid.GetRowCount() - 3));
    ASSERT_EQ(S_OK, m_grid.Refresh());
    ASSERT_TRUE(m_host.Starter().SetDeviceValue(kOlWarnAbove, 70).Succeeded());
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_NE(Shown(kOlWarnAbove), L"70") << "out of view: not read";
    // The scroll by itself is not expected to read the value. The refresh after it does, since the
    // row is now among those in view.
    ASSERT_TRUE(m_grid.SetTopRow(Row(kOlWarnAbove)));
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_EQ(Shown(kOlWarnAbove), L"70");
}

TEST_F(ParameterGridTest, ARefusedValueNamesTheParameterAndStaysForTheUser) {
    // 150 is above the parameter's maximum. The edit still leaves its text and mark in the row, so
    // Validate finds it again and fails.
    Edit(kOlWarnAbove, L"150");
    CPromptInfo prompt;
    m_host.Log().Clear();
    EXPECT_TRUE(FAILED(m_grid.Validate(&prompt)));
    EXPECT_NE(std::wstring(prompt.m_text.GetString()).find(L"OL Warn Above"), std::wstring::npos)
        << prompt.m_text.GetString();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Shown(kOlWarnAbove), L"150");
    EXPECT_EQ(Mark(kOlWarnAbove), L"*");
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
    // The current cell is still the refused one, so the user can correct it without looking for
    // the row.
    EXPECT_EQ(row, Row(kOlWarnAbove));
}

TEST_F(ParameterGridTest, TheRowHeaderColumnHoldsTheEditMarkThroughSizingFilteringAndRefreshes) {
    // The mark at the row header's font, with the kit's text margin on either side.
    const HDC dc = ::GetDC(m_gridWindow);
    const HGDIOBJ font = ::SelectObject(dc, m_grid.LoadFont(m_grid.LookupStyleRowCol(1, 0)));
    SIZE mark{};
    ASSERT_TRUE(::GetTextExtentPoint32W(dc, L"*", 1, &mark));
    ::SelectObject(dc, font);
    ::ReleaseDC(m_gridWindow, dc);
    // The grid supplies the text of its "no filter" choice, which is needed below to take the
    // group filter off again.
    CString allGroups;
    m_grid.GetNoFilterText(&allGroups);
    // The steps build on each other in this order: the filter is set and then taken off, and the
    // grid goes online and stays there. The edit comes last because the mark is checked after the
    // loop.
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"shown",
         [] {
         }},
        {"fitted to its rows",
         [this] {
             m_grid.SizeToAllRows();
         }},
        {"a group chosen",
         [this] {
             m_grid.SetFilter(L"group 1", 1);
         }},
        {"all groups again",
         [&] {
             m_grid.SetFilter(allGroups, 0);
         }},
        {"refreshed",
         [this] {
             ASSERT_EQ(S_OK, m_grid.Refresh());
         }},
        {"refreshed online",
         [this] {
             SetMode(kTarvelModeOnline);
             ASSERT_EQ(S_OK, m_grid.Refresh());
         }},
        {"edited",
         [this] {
             Edit(kOlWarnAbove, L"90");
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        Pump();
        // The 4 added pixels are the text margin, two on each side. A mark 5 pixels wide thus
        // needs a column of at least 9.
        EXPECT_GE(m_grid.GetColWidth(CPVCtrlParameterConfigGrid::kColHeader), mark.cx + 4);
    }
    EXPECT_EQ(Mark(kOlWarnAbove), L"*");
}

TEST_F(ParameterGridTest, AnEditInARowTheGroupHidesIsStillCheckedAndWritten) {
    Edit(kOlWarnAbove, L"88");
    // A group that does not hold parameter 22.
    m_grid.SetFilter(L"no such group", 1000);
    // A filtered row is not removed. It keeps its row number and its edit and has the height 0,
    // which is how Validate and Save can still reach it.
    EXPECT_EQ(m_grid.GetRowHeight(Row(kOlWarnAbove)), 0);
    m_host.Log().Clear();
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    ASSERT_FALSE(Writes().empty());
    EXPECT_EQ(Writes().front(), L"SetValue(22, \"ExtendedProperties\", 88)");
}

// The editor of a row that a group hides does not stay over the rows shown: a choice left open in its
// list is stored, the editor put away, and the keys that follow go to the grid, not to the hidden row.
TEST_F(ParameterGridTest, AGroupThatHidesTheRowBeingEditedPutsItsEditorAwayAndKeepsTheEdit) {
    Click(kTripResetMode);
    auto* combo = static_cast<CPVComboBoxWnd*>(m_grid.GetRegisteredControl(pvgrid::kCtrlComboBox));
    ASSERT_TRUE(combo && combo->m_hWnd);
    const std::wstring before = Shown(kTripResetMode);
    for (const UINT key : {VK_F4, VK_DOWN}) {
        ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, key, 1);
        Pump();
    }
    ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
    Pump();
    // Enter stored the choice but left the combo visible over its cell. Without that state the
    // check after the filter would prove nothing.
    ASSERT_TRUE(::IsWindowVisible(combo->m_hWnd));
    m_grid.SetFilter(L"no such group", 1000);
    Pump();
    EXPECT_EQ(m_grid.GetRowHeight(Row(kTripResetMode)), 0);
    EXPECT_FALSE(::IsWindowVisible(combo->m_hWnd)) << "the editor of a hidden row is put away";
    ROWCOL row = 0;
    ROWCOL col = 0;
    // With no current cell, keys that follow cannot change the hidden row.
    EXPECT_FALSE(m_grid.GetCurrentCell(row, col));
    EXPECT_NE(Shown(kTripResetMode), before);
    EXPECT_EQ(Mark(kTripResetMode), L"*");
    m_host.Log().Clear();
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    // The choice was stored when the editor was put away or before, so a save alone is enough to
    // write it.
    EXPECT_EQ(Writes(), std::vector<std::wstring>{L"SetValue(23, \"ExtendedProperties\", 1)"});
}

TEST_F(ParameterGridTest, OnlineARefreshReadsNoMoreThanTheVisibleRowsAndLeavesTheEditedCellAlone) {
    SetMode(kTarvelModeOnline);
    ASSERT_EQ(S_OK, m_grid.Refresh());
    // Both ends are counted: rows 1 to 12 in view give 12 - 1 + 1 = 12. A read-only row, an edited
    // row or a hidden one may need no read, so this is an upper limit and not an exact number.
    const ROWCOL visible = m_grid.GetLastVisibleRow() - m_grid.GetTopRow() + 1;
    m_host.Log().Clear();
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_LE(Reads(), visible);
    // Without this check a refresh that read nothing at all would pass the limit above.
    EXPECT_GT(Reads(), 0U);
    m_host.Log().Clear();
    ASSERT_EQ(S_OK, m_grid.OnActivate());
    EXPECT_LE(Reads(), visible) << "an activation reads as a refresh does";

    // A read-only hexadecimal value shows online.
    ASSERT_TRUE(m_grid.SetTopRow(Row(kProductCode)));
    ASSERT_EQ(S_OK, m_grid.Refresh());
    // 0x0461 is 4 * 256 + 6 * 16 + 1 = 1121. A cell that cannot be edited shows the decimal
    // number, without the radix that the editable hexadecimal cell has.
    EXPECT_EQ(Shown(kProductCode), L"1121") << "0x0461 as the disabled cell's text";

    ASSERT_TRUE(m_grid.SetTopRow(Row(kOlWarnAbove)));
    ASSERT_TRUE(m_grid.SetCurrentCell(Row(kOlWarnAbove), CPVCtrlParameterConfigGrid::kColValue));
    Pump();
    // No Enter follows, so the editor is open with an unfinished edit when the refresh runs.
    Type(L"77");
    ASSERT_EQ(S_OK, m_grid.Refresh());
    CString text;
    // The unfinished text is in the editor, so it is read from the current cell's control and not
    // with Shown.
    ASSERT_TRUE(m_grid.GetCurrentCellControl()->GetValue(text));
    EXPECT_EQ(std::wstring(text.GetString()), L"77");
}

TEST_F(ParameterGridTest, AFailedSaveStaysAFailureAndDoesNotMarkTheSetup) {
    Edit(kOlWarnAbove, L"91");
    // The observer's answer becomes the result of the recorded call, so the device refuses every
    // SetValue until the observer is taken off.
    m_host.Log().SetObserver([](const CCallRecord& record) {
        return record.object == kDeviceObject && record.operation == L"SetValue" ? E_FAIL : S_OK;
    });
    CPromptInfo prompt;
    EXPECT_TRUE(FAILED(m_grid.Save(&prompt)));
    m_host.Log().SetObserver(nullptr);
    // A save that failed halfway must not go on to record anything in the extended properties, or
    // the setup would look saved when it is not.
    EXPECT_EQ(m_host.Log().Count(L"SetExtendedProperty", kDeviceObject), 0U);
}

TEST_F(ParameterGridTest, BitsAreFlippedInTheOpenListAndSetWritesTheNewFieldAlone) {
    const std::wstring before = BitText(kTripEnable);
    EXPECT_EQ(before, L"2#0011_0000_1010_0111");
    CPVCheckListComboBoxWnd* combo = DropBits(kTripEnable);
    ASSERT_TRUE(combo && combo->m_hWnd);
    ASSERT_TRUE(::SendMessageW(combo->m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
    const HWND list = combo->GetListWindow();
    ASSERT_TRUE(list) << "the list is hooked when it first asks for its colours";
    EXPECT_EQ(CPVCheckListComboBoxWnd::GetLastDropped(), combo);
    m_host.Log().Clear();

    // Fixed and reserved entries cannot be flipped.
    ClickEntry(list, 0); // "Short Circuit (fixed)"
    ClickEntry(list, 3); // "Reserved"
    EXPECT_EQ(BitText(kTripEnable), before);
    EXPECT_EQ(Mark(kTripEnable), L"");

    ClickEntry(list, 2); // "Phase Loss": set, so cleared
    // The field goes from 0x30A7 to 0x30A3, since bit 2 is worth 4.
    EXPECT_EQ(BitText(kTripEnable), L"2#0011_0000_1010_0011");
    EXPECT_EQ(Mark(kTripEnable), L"*");
    EXPECT_TRUE(::SendMessageW(combo->m_hWnd, CB_GETDROPPEDSTATE, 0, 0)) << "the list stays open";
    ClickEntry(list, 5); // "Phase Imbalance": set, so cleared
    // Bit 5 is worth 0x20, so 0x30A3 becomes 0x3083. The space bar then sets it again, which
    // leaves the cleared bit 2 as the only difference.
    EXPECT_EQ(BitText(kTripEnable), L"2#0011_0000_1000_0011");
    // The space bar flips the entry under the caret, which the click left on "Phase Imbalance".
    ::SendMessageW(list, WM_CHAR, L' ', 1);
    Pump();
    EXPECT_EQ(BitText(kTripEnable), L"2#0011_0000_1010_0011");
    EXPECT_TRUE(Writes().empty()) << "nothing is written before Set";

    ::SendMessageW(combo->m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    // The list has been closed without a choice, so this Enter ends the edit of the cell and not a
    // selection in the list.
    Key(VK_RETURN);
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    const std::vector<std::wstring> writes = Writes();
    ASSERT_EQ(writes.size(), 1U) << (writes.empty() ? L"" : writes.back());
    // 0x30A3 is 12288 + 163 = 12451. The three flips give one write of the final word, not one for
    // each flip.
    EXPECT_EQ(writes.front(), L"SetValue(24, \"ExtendedProperties\", 12451)");
    EXPECT_EQ(Mark(kTripEnable), L"");
    EXPECT_FALSE(m_grid.IsModified());
}

TEST_F(ParameterGridTest, OnlineARefreshLeavesTheOpenCheckListAndTheUsersBitsAlone) {
    SetMode(kTarvelModeOnline);
    // The whole word, read as a signed 16-bit number, is every bit set.
    ASSERT_TRUE(m_host.Starter().SetDeviceValue(kTripEnable, 0xFFFF).Succeeded());
    ASSERT_TRUE(m_grid.SetTopRow(Row(kTripEnable)));
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_EQ(BitText(kTripEnable), L"2#1111_1111_1111_1111");
    CPVCheckListComboBoxWnd* combo = DropBits(kTripEnable);
    ASSERT_TRUE(combo && combo->GetListWindow());
    // Clearing bit 2 of 0xFFFF gives 0xFFFB, a word that the device never held.
    ClickEntry(combo->GetListWindow(), 2);
    const std::wstring flipped = BitText(kTripEnable);
    // The device now holds 0x0007, which differs from the user's word in many bits, so a refresh
    // that took it over would be seen in the text.
    ASSERT_TRUE(m_host.Starter().SetDeviceValue(kTripEnable, 0x0007).Succeeded());
    const ROWCOL visible = m_grid.GetLastVisibleRow() - m_grid.GetTopRow() + 1;
    m_host.Log().Clear();
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_LE(Reads(), visible);
    EXPECT_EQ(BitText(kTripEnable), flipped);
    EXPECT_EQ(Mark(kTripEnable), L"*");
    EXPECT_TRUE(::SendMessageW(combo->m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ParameterGridTest, ABitFieldThatCannotBeWrittenOrReadKeepsItsBits) {
    SetMode(kTarvelModeOnline);
    ASSERT_TRUE(m_grid.SetTopRow(Row(kOptionStatus)));
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_EQ(BitText(kOptionStatus), L"2#0000_0000_0000_0011");
    HWND list = DropBits(kOptionStatus)->GetListWindow();
    ASSERT_TRUE(list);
    // Were this bit flipped, 0x0003 would become 0x000B.
    ClickEntry(list, 3); // "PTC Input", on a read-only field
    EXPECT_EQ(BitText(kOptionStatus), L"2#0000_0000_0000_0011");
    EXPECT_EQ(Mark(kOptionStatus), L"");
    // Leaves the read-only field's list before the next field is opened.
    Key(VK_ESCAPE);

    // A locked grid shows "??": there are no bits to flip.
    m_grid.SetLocked(TRUE);
    list = DropBits(kTripEnable)->GetListWindow();
    ClickEntry(list, 2);
    // The click on the locked field has to leave neither a mark nor a pending change, because a
    // save would otherwise write bits that the user never saw.
    EXPECT_EQ(Mark(kTripEnable), L"");
    EXPECT_FALSE(m_grid.IsModified());
}

TEST_F(ParameterGridTest, TheLastDroppedComboIsForgottenWhenItGoes) {
    // This combo is made apart from the one registered in the grid, and is held by a pointer, so
    // the test can destroy it at a chosen moment. Its id is one higher so that the two do not
    // share one.
    auto combo = std::make_unique<CPVCheckListComboBoxWnd>(&m_grid);
    ASSERT_TRUE(combo->Create(CPVCheckListComboBoxWnd::kWindowStyle, pvgrid::kCtrlCheckListDropDown + 1));
    ::ShowWindow(combo->m_hWnd, SW_SHOWNA);
    ::SendMessageW(combo->m_hWnd, CB_SHOWDROPDOWN, TRUE, 0);
    Pump();
    EXPECT_EQ(CPVCheckListComboBoxWnd::GetLastDropped(), combo.get());
    ::SendMessageW(combo->m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    combo.reset();
    // The last dropped combo is remembered in a static pointer. If the combo did not clear it on
    // destruction, the next caller would get the address of a dead object.
    EXPECT_EQ(CPVCheckListComboBoxWnd::GetLastDropped(), nullptr);
}

TEST_F(ParameterGridTest, OnlineEveryReadOnlyKindShowsItsValueAndOfflineNone) {
    const struct {
        long parameter;
        const wchar_t* online;
    } cases[] = {
        {kStartCount, L"412"}, {kProductCode, L"1121"}, {kBaseRating, L"16.0"},
        {kThermalUsed, L"0"},  {kOptionStatus, L"3"},
    };
    // Each case goes online and back offline, so every parameter is seen both gaining and losing
    // its value. The row is scrolled into view first, since a refresh reads visible rows only.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.parameter);
        SetMode(kTarvelModeOnline);
        ASSERT_TRUE(m_grid.SetTopRow(Row(step.parameter)));
        ASSERT_EQ(S_OK, m_grid.Refresh());
        EXPECT_EQ(Shown(step.parameter), step.online);
        SetMode(0);
        ASSERT_EQ(S_OK, m_grid.Refresh());
        // Offline the cell holds one space and not an empty text, so a comparison with L"" would
        // fail.
        EXPECT_EQ(Shown(step.parameter), L" ");
    }
    EXPECT_EQ(BitText(kOptionStatus), L" ") << "the bit field's face shows nothing offline either";
}

// The name is looked for in the message of the refusal. The corrected text is typed into the
// editor that still holds the refused one, and the written text is the whole call that has to
// reach the host after it.
struct RefusedEdit {
    long parameter;
    const wchar_t* refused;
    const wchar_t* name;
    const wchar_t* corrected;
    const wchar_t* written;
};

// One grid per case: after a message the current cell stays put for a moment.
class RefusedEditTest : public ParameterGridTest, public testing::WithParamInterface<RefusedEdit> {};

TEST_P(RefusedEditTest, ARefusedNumberNamesItsParameterAndTheCorrectionInTheSameEditorIsWritten) {
    const RefusedEdit& step = GetParam();
    Edit(step.parameter, step.refused);
    CPromptInfo prompt;
    m_host.Log().Clear();
    // Validate fails although the edit has already been refused once when it ended, because the
    // row still holds the refused text.
    EXPECT_TRUE(FAILED(m_grid.Validate(&prompt)));
    EXPECT_NE(std::wstring(prompt.m_text.GetString()).find(step.name), std::wstring::npos)
        << prompt.m_text.GetString();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Mark(step.parameter), L"*");
    // The editor is still open on the refused text; the user clicks into it and replaces it. Its
    // Enter comes within the pause after the message, so the editor stays open with the new text.
    const HWND editor = ::FindWindowExW(m_gridWindow, nullptr, L"Edit", nullptr);
    ASSERT_TRUE(editor && ::IsWindowVisible(editor));
    ::SetFocus(editor);
    ::SendMessageW(editor, EM_SETSEL, 0, -1);
    Type(step.corrected);
    Key(VK_RETURN);
    // The same prompt object is used for the second check. The editor may still be open here, so
    // Validate has to take up the text in it.
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt));
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    ASSERT_EQ(Writes().size(), 1U);
    EXPECT_EQ(Writes().front(), step.written) << "what was checked is what is written";
    EXPECT_EQ(Mark(step.parameter), L"");
}

INSTANTIATE_TEST_SUITE_P(EachNumberKind, RefusedEditTest,
                         testing::Values(RefusedEdit{kOlWarnAbove, L"150", L"OL Warn Above", L"95",
                                                     L"SetValue(22, \"ExtendedProperties\", 95)"},
                                         RefusedEdit{kJamTripDelay, L"99", L"Jam Trip Delay", L"2.5",
                                                     L"SetValue(50, \"ExtendedProperties\", 2.5)"}));

// A "BOOL" that cannot be written: the host does not say that it can.
class ReadOnlyBoolGridTest : public ParameterGridTest {
protected:
    void SetUp() override {
        // The observer has to be in place before the base's SetUp builds the grid, because the
        // build asks whether the parameter can be written. It fails that one question, recognised
        // by arguments that begin with 77, "ReadWrite", and lets all other calls through.
        m_host.Log().SetObserver([](const CCallRecord& record) {
            return record.operation == L"GetParameterData" &&
                           record.arguments.rfind(std::to_wstring(kPtcEnable) + L", \"ReadWrite\"", 0) == 0
                       ? E_FAIL
                       : S_OK;
        });
        ParameterGridTest::SetUp();
        // Taken off once the grid is built, so the refreshes in the test run over an undisturbed
        // host.
        m_host.Log().SetObserver(nullptr);
    }
};

TEST_F(ReadOnlyBoolGridTest, OnlineItShowsTheNameOfItsState) {
    SetMode(kTarvelModeOnline);
    ASSERT_TRUE(m_grid.SetTopRow(Row(kPtcEnable)));
    ASSERT_EQ(S_OK, m_grid.Refresh());
    // The cell shows the name that belongs to the number: "Disable" for 0 and, after the device
    // changes, "Enable" for 1.
    EXPECT_EQ(Shown(kPtcEnable), L"Disable");
    ASSERT_TRUE(m_host.Starter().SetDeviceValue(kPtcEnable, 1).Succeeded());
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_EQ(Shown(kPtcEnable), L"Enable");
}

TEST_F(ParameterGridTest, ABitFieldIsWrittenWithoutAskingTheHostToTestItsWord) {
    CPVCheckListComboBoxWnd* combo = DropBits(kTripEnable);
    ASSERT_TRUE(combo && combo->GetListWindow());
    ClickEntry(combo->GetListWindow(), 2); // "Phase Loss": set, so cleared
    ::SendMessageW(combo->m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    Key(VK_RETURN);
    // The edit is complete before the fault is set, so only Validate and Save run against a host
    // that refuses TestValue.
    ASSERT_EQ(Mark(kTripEnable), L"*");
    // A host that refuses every test, as one that checks the value's type or the running motor would.
    m_host.Log().InjectFault(1, FaultKind::Fail, FailMode::FromThenOn, E_FAIL, L"TestValue");
    m_host.Log().Clear();
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt)) << prompt.m_text.GetString();
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    m_host.Log().ClearFailure();
    // The two successful results alone could also come from a refusal that was ignored. The count
    // shows that the question was not asked.
    EXPECT_EQ(m_host.Log().Count(L"TestValue", kDeviceObject), 0U);
    ASSERT_EQ(Writes().size(), 1U);
    EXPECT_EQ(Writes().front(), L"SetValue(24, \"ExtendedProperties\", 12451)");
    EXPECT_EQ(Mark(kTripEnable), L"");
}

// One refused edit, one message: the refusal is shown when the edit ends, and a click on another
// cell afterwards keeps the edit where it is without a second message.
struct ToldOnce {
    const char* edit;
    long parameter;
    const wchar_t* name;
    bool typed; // typed into an editor, whose handing over of the text the grid's message follows
};

// One grid per case: a refused edit keeps the current cell.
class ToldOnceTest : public ParameterGridTest, public testing::WithParamInterface<ToldOnce> {};

TEST_P(ToldOnceTest, ARefusedEditIsToldOnceAndStaysInItsCell) {
    const ToldOnce& step = GetParam();
    if (step.typed) {
        Edit(step.parameter, L"150");
    } else {
        // A list offers only its own entries, so the refusal of a choice has to come from the
        // host. TestValue fails for calls whose arguments begin with this parameter's number and a
        // comma, here "78,".
        m_host.Log().SetObserver([&](const CCallRecord& record) {
            return record.operation == L"TestValue" &&
                           record.arguments.rfind(std::to_wstring(step.parameter) + L',', 0) == 0
                       ? E_FAIL
                       : S_OK;
        });
        Click(step.parameter);
        auto* combo = static_cast<CPVComboBoxWnd*>(m_grid.GetRegisteredControl(pvgrid::kCtrlComboBox));
        ASSERT_TRUE(combo && combo->m_hWnd);
        for (const UINT key : {VK_F4, VK_DOWN, VK_RETURN}) {
            ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, key, 1);
            Pump();
        }
    }
    // One message has come up by the time the edit ends, before Validate or Save is called.
    ASSERT_EQ(m_page.errors.size(), 1U);
    EXPECT_NE(m_page.errors.front().find(step.name), std::wstring::npos) << m_page.errors.front();
    // The flag is set only for typed text, where the grid shows its own message after the editor
    // has handed its text over. A refused choice leaves it clear.
    EXPECT_EQ(m_grid.m_bWarningTextDisplayed != FALSE, step.typed) << "the grid's own message is marked";
    m_host.Log().Clear();
    // The click aims at another row and a column that is not edited. The grid has to refuse the
    // move, or the refused edit would be left behind, and it must do so without a second message.
    Click(kStartCount, CPVCtrlParameterConfigGrid::kColName);
    EXPECT_EQ(m_page.errors.size(), 1U) << m_page.errors.back();
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, Row(step.parameter));
    EXPECT_EQ(Mark(step.parameter), L"*");
    EXPECT_TRUE(Writes().empty());
    m_host.Log().SetObserver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    TypedAndChosen, ToldOnceTest,
    testing::Values(ToldOnce{"a number above its maximum", kOlWarnAbove, L"OL Warn Above", true},
                    ToldOnce{"a choice that the host refuses", kPhaseMode, L"Phase Mode", false}));

// A parameter whose data the host cannot give, or gives in a type that no editor suits: its row
// shows what the host did give, every later row and the hidden last row are still made, the failure
// is logged, and what the user types in a row that can be edited still reaches the device.
struct UnreadableField {
    long parameter;
    const wchar_t* field;
    FaultKind fault;
    ROWCOL col; // the column that shows "??"; the row header's when none does
    // Tells whether the typed 9 reaches the device. A row without its name or description can
    // still be edited; one without its type, radix or minimum cannot.
    bool editable;
    const wchar_t* logged;
};

class UnreadableFieldTest : public ParameterGridTest, public testing::WithParamInterface<UnreadableField> {
protected:
    // The base's SetUp is not called, because the fault has to be armed after the frame exists and
    // before the grid is built. The steps are therefore repeated here with the fault between them.
    void SetUp() override {
        m_page.tarvelMode = 0;
        ASSERT_TRUE(GXInit(0x0A00));
        OpenFrame();
        const unsigned n = CallReadingField();
        // Zero means that the probe build never read the field, and then there is no call to
        // break.
        ASSERT_GT(n, 0U);
        // The fault hits one call, the n-th GetParameterData. If the probe read the field with its
        // seventh such call, the seventh call of the real build fails and the calls around it
        // succeed.
        m_host.Log().InjectFault(n, GetParam().fault, FailMode::Once, E_FAIL, L"GetParameterData");
        BuildGrid(m_grid);
        m_host.Log().ClearFailure();
        ShowGrid();
    }

    // The number of the build's GetParameterData call that reads the field, counted from 1, as a
    // build of another grid over the same host makes them.
    unsigned CallReadingField() {
        // The probe is built as the real grid is, so its calls come in the same order. It is
        // destroyed before the real grid is made in the same frame with the same control id.
        CPVCtrlParameterConfigGrid probe;
        m_host.Log().Clear();
        BuildGrid(probe);
        probe.DestroyWindow();
        // The text as the log writes the arguments, for example 22, "Type".
        const std::wstring read = std::to_wstring(GetParam().parameter) + L", \"" + GetParam().field + L'"';
        unsigned n = 0;
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (record.object == kDeviceObject && record.operation == L"GetParameterData") {
                ++n;
                if (record.arguments == read) {
                    return n;
                }
            }
        }
        return 0;
    }
};

TEST_P(UnreadableFieldTest, TheRowShowsWhatItCanAndTheGridIsBuiltToTheEnd) {
    const UnreadableField& step = GetParam();
    const auto parameters = m_host.Starter().Family().parameters;
    ASSERT_EQ(m_grid.GetRowCount(), parameters.size() + 1) << "every parameter and the hidden last row";
    const ROWCOL last = m_grid.GetRowCount();
    EXPECT_EQ(m_grid.GetValueRowCol(last, CPVCtrlParameterConfigGrid::kColName), CString(L"Dummy"));
    // The last row is a real row of the grid with the height 0, which is why the row count is one
    // more than the number of parameters.
    EXPECT_EQ(m_grid.GetRowHeight(last), 0);
    ASSERT_GT(Row(step.parameter), 0U);
    for (ROWCOL col = CPVCtrlParameterConfigGrid::kColId; col <= CPVCtrlParameterConfigGrid::kColDescription;
         ++col) {
        EXPECT_EQ(Shown(step.parameter, col) == L"??", col == step.col) << col;
    }
    EXPECT_EQ(Shown(step.parameter, CPVCtrlParameterConfigGrid::kColId), std::to_wstring(step.parameter));
    const ParameterDefinition* definition = m_host.Starter().FindParameter(step.parameter);
    ASSERT_NE(definition, nullptr);
    if (step.col != CPVCtrlParameterConfigGrid::kColName) {
        EXPECT_EQ(Shown(step.parameter, CPVCtrlParameterConfigGrid::kColName), definition->name);
    }
    if (step.col != CPVCtrlParameterConfigGrid::kColDescription) {
        EXPECT_EQ(Shown(step.parameter, CPVCtrlParameterConfigGrid::kColDescription),
                  definition->description);
    }
    const ParameterDefinition& lastParameter = parameters.back();
    // The last parameter's row shows that the build went on past the broken row to the end of the
    // list.
    EXPECT_EQ(Shown(lastParameter.number, CPVCtrlParameterConfigGrid::kColName), lastParameter.name);
    EXPECT_TRUE(m_log.Contains(step.logged));

    // In a row that cannot be edited the typed text has no effect. The second edit shows that the
    // broken row does not keep a different row from being saved.
    Edit(step.parameter, L"9");
    Edit(kJamTripDelay, L"2.5");
    m_host.Log().Clear();
    CPromptInfo prompt;
    EXPECT_EQ(S_OK, m_grid.Validate(&prompt)) << prompt.m_text.GetString();
    EXPECT_EQ(S_OK, m_grid.Save(&prompt));
    const std::vector<std::wstring> writes = Writes();
    const std::wstring own = L"SetValue(" + std::to_wstring(step.parameter) + L", \"ExtendedProperties\", 9)";
    // The whole call is counted, so an editable row has to write its 9 exactly once and a row
    // without an editor not at all.
    EXPECT_EQ(std::count(writes.begin(), writes.end(), own), step.editable ? 1 : 0);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), L"SetValue(50, \"ExtendedProperties\", 2.5)"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachFieldOfTheRow, UnreadableFieldTest,
    testing::Values(
        UnreadableField{kOlWarnAbove, L"Type", FaultKind::Fail, CPVCtrlParameterConfigGrid::kColValue, false,
                        L"Error: Failed to read the Type of parameter 22"},
        UnreadableField{kOlWarnAbove, L"Radix", FaultKind::Fail, CPVCtrlParameterConfigGrid::kColHeader,
                        false, L"Error: Failed to read the Radix of parameter 22"},
        UnreadableField{kOlWarnAbove, L"Name", FaultKind::Fail, CPVCtrlParameterConfigGrid::kColName, true,
                        L"Error: Failed to read the Name of parameter 22"},
        UnreadableField{kOlWarnAbove, L"Description", FaultKind::Fail,
                        CPVCtrlParameterConfigGrid::kColDescription, true,
                        L"Error: Failed to read the Description of parameter 22"},
        UnreadableField{kOlWarnAbove, L"Min", FaultKind::WrongType, CPVCtrlParameterConfigGrid::kColValue,
                        false, L"Error: Unexpected type 8 of the Min of parameter 22"},
        UnreadableField{kJamStartDelay, L"Min", FaultKind::Fail, CPVCtrlParameterConfigGrid::kColValue, false,
                        L"Error: Failed to read the Min of parameter 49"}));

} // namespace
