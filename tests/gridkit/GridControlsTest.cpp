// The kit's cell controls in a real grid under real messages: the combo box dropped and chosen
// from by keys and by the mouse, the check box toggled by click and space, the push button's
// click reaching the grid, and the tip of a cut-off cell shown on hover.
#include "tests/gridkit/GridFixture.h"

#include "platform/gridkit/controls/GXCheckBox.h"
#include "platform/gridkit/controls/GXComboBoxWnd.h"
#include "platform/gridkit/controls/GXPushbutton.h"
#include "platform/gridkit/plugins/GXCellTip.h"

#include <string>
#include <vector>

namespace {

using namespace gridkit_test;

// Control ids of the cells' styles, and the window id of the combo boxes' lists.
constexpr WORD kComboId = 1;
constexpr WORD kIndexComboId = 2;
constexpr WORD kCheckId = 3;
constexpr WORD kButtonId = 4;
constexpr UINT kComboWindowId = 0x7001;
constexpr UINT kIndexComboWindowId = 0x7002;

// Columns 1 and 6 are left with the grid's default control. Tests click or hover in column 1 when
// they need a cell outside the four controls.
constexpr ROWCOL kComboCol = 2;
constexpr ROWCOL kIndexComboCol = 3;
constexpr ROWCOL kCheckCol = 4;
constexpr ROWCOL kButtonCol = 5;

class GridControls : public GridWindow {
protected:
    // The base SetUp has to come first: it creates the grid's window, which the controls made here
    // are given as their parent.
    void SetUp() override {
        GridWindow::SetUp();
        // The last argument decides what a chosen entry leaves in the cell. With -1 the cell holds
        // the entry's text, such as "three"; with 0 it holds the entry's index counted from 0, so
        // "two" is stored as "1".
        m_combo = AddCombo(kComboId, kComboWindowId, -1);
        m_indexCombo = AddCombo(kIndexComboId, kIndexComboWindowId, 0);
        m_grid.RegisterControl(kCheckId, new CGXCheckBox(&m_grid));
        m_grid.RegisterControl(kButtonId, new CGXPushbutton(&m_grid));
        const CGXStyle choices = CGXStyle().SetChoiceList(L"one\ntwo\nthree\n");
        // Each column starts from its own copy of the shared choices, so the control and value set
        // for one do not reach the other.
        m_grid.SetStyleRange(CGXRange().SetCols(kComboCol),
                             CGXStyle(choices).SetControl(kComboId).SetValue(L"one"));
        m_grid.SetStyleRange(CGXRange().SetCols(kIndexComboCol),
                             CGXStyle(choices).SetControl(kIndexComboId).SetValue(L"0"));
        m_grid.SetStyleRange(CGXRange().SetCols(kCheckCol), CGXStyle().SetControl(kCheckId).SetValue(L"0"));
        // No value is set for this column and the loop below leaves it out, so its cells keep the
        // fixture's text, "2,5" in row 2.
        m_grid.SetStyleRange(CGXRange().SetCols(kButtonCol),
                             CGXStyle().SetControl(kButtonId).SetChoiceList(L"Go"));
        // The cells' own values of the fixture would hide those of the columns.
        for (ROWCOL row = 1; row <= 10; ++row) {
            // With kStyleExclude the style names what is taken out of the cell, so the lookup
            // falls back to the column's value. Rows beyond 10 keep their own values, so a test of
            // these three columns has to stay within the first ten rows.
            for (ROWCOL col : {kComboCol, kIndexComboCol, kCheckCol}) {
                m_grid.SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(L""), kStyleExclude);
            }
        }
        // Tests that compare the whole event list without clearing it first, as the check box test
        // does, rely on this.
        m_grid.events.clear();
    }

    // Sets the index mode, creates the window and then registers the control under the id that the
    // cells' styles refer to. The fixture keeps a plain pointer and deletes nothing. EXPECT is
    // used because a gtest ASSERT cannot stand in a function that returns a value.
    CGXComboBoxWnd* AddCombo(WORD id, UINT windowId, int indexValue) {
        auto* combo = new CGXComboBoxWnd(&m_grid);
        combo->m_nIndexValue = indexValue;
        // CBS_DROPDOWNLIST gives a combo without an edit field, so keys and letters pick entries
        // instead of typing text.
        EXPECT_TRUE(combo->Create(CBS_DROPDOWNLIST | WS_VSCROLL, windowId));
        m_grid.RegisterControl(id, combo);
        return combo;
    }

    // Asks the combo's window rather than the grid, so the answer does not depend on what the grid
    // believes about its editor.
    [[nodiscard]] BOOL Dropped(const CGXComboBoxWnd* combo) const {
        return ::SendMessageW(combo->m_hWnd, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    // Counts from 0; a combo with nothing selected answers CB_ERR, which is -1.
    [[nodiscard]] int Selection(const CGXComboBoxWnd* combo) const {
        return static_cast<int>(::SendMessageW(combo->m_hWnd, CB_GETCURSEL, 0, 0));
    }
    // Press and release are separate here, unlike in Click, so that a test can move the pointer
    // between them.
    void ButtonDown(CPoint point) {
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    void ButtonUp(CPoint point) {
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    void MouseMove(CPoint point) {
        ::SendMessageW(m_grid.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
    // A point in the cell, so many pixels from its left edge.
    CPoint InCell(ROWCOL row, ROWCOL col, int fromLeft) {
        // The rectangle is in the grid's client coordinates, which are also what the mouse
        // messages carry.
        const CRect cell = m_grid.CalcRectFromRowColEx(row, col);
        return CPoint(cell.left + fromLeft, cell.CenterPoint().y);
    }

    CGXComboBoxWnd* m_combo = nullptr;
    CGXComboBoxWnd* m_indexCombo = nullptr;
};

TEST_F(GridControls, ComboDropsWithF4AndTakesTheEntryChosenByKeys) {
    ASSERT_TRUE(m_grid.SetCurrentCell(2, kComboCol));
    ASSERT_EQ(Selection(m_combo), 0) << "the list shows the cell's value";
    // Making 2,2 current leaves another cell, which can log a validate event of its own; the
    // comparison below is to see the edit alone.
    m_grid.events.clear();
    // The first key is sent to the grid. Once the cell is open the focus is in the combo, so the
    // later calls name no window and reach the combo.
    Key(VK_F4, m_grid.m_hWnd);
    ASSERT_TRUE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(::GetFocus(), m_combo->m_hWnd);
    EXPECT_TRUE(Dropped(m_combo));
    // Two steps down from entry 0 give entry 2, "three".
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Selection(m_combo), 2);
    Key(VK_RETURN);
    EXPECT_FALSE(Dropped(m_combo)) << "the first Enter closes the list";
    EXPECT_EQ(Value(2, kComboCol), L"one") << "the cell keeps its value while it is edited";
    // The combo still has the focus after its list closed, so this Enter reaches it and ends the
    // edit.
    Key(VK_RETURN);
    EXPECT_EQ(Value(2, kComboCol), L"three");
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(::GetFocus(), m_grid.m_hWnd);
    // One modify entry stands for the whole edit, however often the selection moved, because
    // CTestGrid merges modify events that follow each other.
    EXPECT_EQ(m_grid.events, (std::vector<std::wstring>{L"modify 2,2", L"validate 2,2", L"end 2,2"}));

    // A typed letter on the grid opens the cell on the next entry with that letter.
    ASSERT_TRUE(m_grid.SetCurrentCell(3, kComboCol));
    // The cell holds "one", entry 0. The search goes on from there, so "t" finds "two" at 1 before
    // "three" at 2.
    Chars(L"t");
    ASSERT_TRUE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(Selection(m_combo), 1);
    Key(VK_ESCAPE);
    EXPECT_EQ(Value(3, kComboCol), L"one") << "Escape drops the choice";
    EXPECT_EQ(Selection(m_combo), 0);
}

TEST_F(GridControls, ComboDroppedByItsButtonTakesTheEntryClickedInTheList) {
    const CRect cell = m_grid.CalcRectFromRowColEx(4, kIndexComboCol);
    // Half a button width in from the right edge is the middle of the drop-down button. This
    // single click has to make the cell current and also open the list.
    Click(CPoint(cell.right - m_indexCombo->m_nButtonWidth / 2, cell.CenterPoint().y));
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{4}, kIndexComboCol));
    ASSERT_TRUE(Dropped(m_indexCombo));
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless cbSize is filled in beforehand.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetComboBoxInfo(m_indexCombo->m_hWnd, &info));
    RECT item{};
    // The dropped list is a window apart from the combo, so it is asked directly. Item 1 is "two",
    // and its rectangle is in the list's client coordinates, which the mouse messages below need,
    // so nothing is converted.
    ASSERT_NE(::SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)), LB_ERR);
    const LPARAM at = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
    ::SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
    EXPECT_FALSE(Dropped(m_indexCombo));
    EXPECT_EQ(Selection(m_indexCombo), 1);
    // Leaving the cell stores the choice, as the entry's index.
    Click(Centre(6, 1));
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{6}, ROWCOL{1}));
    EXPECT_EQ(Value(4, kIndexComboCol), L"1");
    CString shown;
    // The cell stores "1"; the control turns that into "two" by means of the choice list in the
    // style passed here, which comes from the column.
    ASSERT_TRUE(m_indexCombo->GetControlText(shown, 4, kIndexComboCol, nullptr,
                                             m_grid.LookupStyleRowCol(4, kIndexComboCol)));
    EXPECT_STREQ(shown, L"two") << "the cell shows the entry's text";
}

TEST_F(GridControls, CheckBoxTogglesByAClickOnItsBoxAndByTheSpaceBar) {
    // The cast holds because SetUp registered a CGXCheckBox under this id.
    auto* box = static_cast<CGXCheckBox*>(m_grid.GetRegisteredControl(kCheckId));
    // Both distances count from the cell's left edge. For a box of 13 pixels they are 9, in the
    // middle of the box, and 26, to the right of it but still within the 60 pixels of the cell.
    const int onBox = 3 + box->GetBoxSize() / 2;
    const int besideBox = 3 + box->GetBoxSize() + 10;
    Click(InCell(2, kCheckCol, onBox));
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{2}, kCheckCol));
    EXPECT_EQ(Value(2, kCheckCol), L"1") << "the first click on the box both selects and toggles";
    // Cell 1,1 is already current when the test starts, hence its validate event. The toggle then
    // reports modify before clicked.
    EXPECT_EQ(m_grid.events, (std::vector<std::wstring>{L"validate 1,1", L"modify 2,4", L"clicked 2,4"}))
        << "the cell that was current is left first";
    Click(InCell(2, kCheckCol, besideBox));
    EXPECT_EQ(Value(2, kCheckCol), L"1") << "a click beside the box";
    Click(InCell(2, kCheckCol, onBox));
    EXPECT_EQ(Value(2, kCheckCol), L"0");
    // Space as TranslateMessage makes it: the key, then its character, toggles once.
    Key(VK_SPACE, m_grid.m_hWnd);
    // If the key and the character each toggled, the value would go to "1" and back to "0", and
    // the check below would fail.
    Chars(L" ");
    EXPECT_EQ(Value(2, kCheckCol), L"1");

    // Values of the cell's own, and a read-only cell.
    m_grid.SetStyleRange(CGXRange(3, kCheckCol), CGXStyle()
                                                     .SetUserAttribute(kUserAttrCheckedValue, L"yes")
                                                     .SetUserAttribute(kUserAttrUncheckedValue, L"no")
                                                     .SetValue(L"no"));
    // The cell's two attributes replace "1" and "0", so a click turns "no" into "yes" and the
    // space below turns it back.
    Click(InCell(3, kCheckCol, onBox));
    EXPECT_EQ(Value(3, kCheckCol), L"yes");
    Chars(L" ");
    EXPECT_EQ(Value(3, kCheckCol), L"no");
    m_grid.SetStyleRange(CGXRange(4, kCheckCol), CGXStyle().SetReadOnly(TRUE));
    Click(InCell(4, kCheckCol, onBox));
    Chars(L" ");
    EXPECT_EQ(Value(4, kCheckCol), L"0");
}

TEST_F(GridControls, PushButtonClickReachesTheGridOnlyWhenReleasedOnTheButton) {
    // Returns the click events since the last call and empties the list, so each check sees just
    // its own step. Other events, such as the validate of a cell being left, are dropped.
    auto clicks = [&] {
        std::vector<std::wstring> found;
        for (const std::wstring& event : m_grid.events) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix.
            if (event.rfind(L"clicked", 0) == 0) {
                found.push_back(event);
            }
        }
        m_grid.events.clear();
        return found;
    };
    const CPoint face = Centre(2, kButtonCol);
    Click(face);
    EXPECT_EQ(clicks(), std::vector<std::wstring>{L"clicked 2,5"}) << "a click on a button not yet current";
    // Pressed, dragged off and released elsewhere.
    ButtonDown(face);
    // Cell 3,1 is off the button, so the release there must not count as a click although the
    // press began on the face.
    MouseMove(Centre(3, 1));
    ButtonUp(Centre(3, 1));
    EXPECT_TRUE(clicks().empty());
    // The press that was dragged off leaves 2,5 current, so the space bar works that button.
    Chars(L" ");
    EXPECT_EQ(clicks(), std::vector<std::wstring>{L"clicked 2,5"});
    m_grid.SetStyleRange(CGXRange(3, kButtonCol), CGXStyle().SetReadOnly(TRUE));
    Click(Centre(3, kButtonCol));
    Chars(L" ");
    EXPECT_TRUE(clicks().empty()) << "a read-only button";
    // This text was written by the fixture's Build and is not a trace of the event that happens to
    // end in the same numbers.
    EXPECT_EQ(Value(2, kButtonCol), L"2,5") << "a click does not change the value";
}

TEST_F(GridControls, ACutOffCellShowsItsTextInATipWhenThePointerRestsOnIt) {
    constexpr LPCWSTR kLong = L"a text far too long for a cell sixty pixels wide";
    // A tip needs both switches: the control has to offer tips and the grid has to have them
    // enabled. The last part of the test turns off the control's alone.
    m_grid.GetRegisteredControl(GX_IDS_CTRL_EDIT)->ImplementCellTips(TRUE);
    m_grid.EnableCellTips(TRUE, 300);
    CGXCellTipPlugin* tips = m_grid.GetCellTipPlugin();
    ASSERT_TRUE(tips);
    m_grid.SetValueRange(CGXRange(2, 1), kLong);
    auto tipWindow = [&] {
        return tips->GetFactory()->GetTipWnd(kCellTipText);
    };
    // Sends the timer message by hand after the move, so the test does not wait for the delay set
    // above.
    auto restOn = [&](ROWCOL row, ROWCOL col) {
        MouseMove(Centre(row, col));
        ::SendMessageW(m_grid.m_hWnd, WM_TIMER, kCellTipTimer, 0);
    };

    restOn(3, 1);
    EXPECT_FALSE(tipWindow()->IsVisible()) << "a text that fits";
    // The same move as in restOn but without the timer message, so the pointer has arrived and not
    // yet rested.
    MouseMove(Centre(2, 1));
    EXPECT_FALSE(tipWindow()->IsVisible()) << "before the pointer has rested";
    ::SendMessageW(m_grid.m_hWnd, WM_TIMER, kCellTipTimer, 0);
    ASSERT_TRUE(tipWindow()->IsVisible());
    EXPECT_STREQ(tipWindow()->GetText(), kLong);
    RECT tip{};
    ::GetWindowRect(tipWindow()->GetSafeHwnd(), &tip);
    // GetWindowRect answers in screen coordinates and the cell's corner is in client coordinates,
    // so the corner is converted before the two are compared.
    CPoint cellTopLeft = m_grid.CalcRectFromRowColEx(2, 1).TopLeft();
    ::ClientToScreen(m_grid.m_hWnd, &cellTopLeft);
    EXPECT_EQ(CPoint(tip.left, tip.top), cellTopLeft) << "the tip lies over its cell";
    EXPECT_GT(tip.right - tip.left, kColWidth) << "and as wide as its text";

    // Three pixels right of the centre is still well inside a cell 60 pixels wide.
    MouseMove(Centre(2, 1) + CPoint(3, 0));
    EXPECT_TRUE(tipWindow()->IsVisible()) << "moving within the cell";
    MouseMove(Centre(3, 1));
    EXPECT_FALSE(tipWindow()->IsVisible()) << "moving to another cell";
    restOn(2, 1);
    ASSERT_TRUE(tipWindow()->IsVisible());
    // The letter goes to the current cell, not to the one under the pointer, and opens an editor
    // there; the Escape below drops that edit.
    Chars(L"z");
    EXPECT_FALSE(tipWindow()->IsVisible()) << "typing";
    Key(VK_ESCAPE);
    // The pointer goes to another cell first, so that it comes to 2,1 anew for the next tip.
    restOn(4, 1);
    restOn(2, 1);
    ASSERT_TRUE(tipWindow()->IsVisible());
    ButtonDown(Centre(2, 1));
    ButtonUp(Centre(2, 1));
    EXPECT_FALSE(tipWindow()->IsVisible()) << "a click";

    // Cells of a control that does not show tips.
    m_grid.Redraw(kUpdateNow);
    // The grid's own switch stays on and 2,1 still holds the long text, so it is the control's
    // setting that keeps the tip away.
    m_grid.GetRegisteredControl(GX_IDS_CTRL_EDIT)->ImplementCellTips(FALSE);
    restOn(3, 1);
    restOn(2, 1);
    EXPECT_FALSE(tipWindow()->IsVisible());
}

} // namespace
