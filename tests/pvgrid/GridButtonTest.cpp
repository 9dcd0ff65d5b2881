// Push buttons, check boxes and drop-down lists in a real grid, driven by mouse and key messages.
#include "platform/gridkit/controls/GXCheckBox.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/controls/ButtonControls.h"
#include "PVGrid/controls/ComboBoxWnd.h"
#include "PVGrid/grid/CellControlIds.h"
#include "tests/pvgrid/GridFixture.h"

namespace {

using namespace pvgrid;

constexpr long kModeDisabled = 8;

// Sends input straight to the grid window with SendMessage, so a message has been handled when the
// call returns, and the real mouse and keyboard play no part. Points are in the grid's client
// coordinates.
class ButtonTest : public TGridTest<CControlGrid> {
protected:
    void Click(CPoint point) {
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }
    // Windows reports a double click as down, up, double-click, up. Click sends the first pair,
    // and the second press then arrives as WM_LBUTTONDBLCLK in place of a second WM_LBUTTONDOWN.
    void DoubleClick(CPoint point) {
        Click(point);
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    }
    // A key message that is sent, not posted, never passes TranslateMessage, so the WM_CHAR that a
    // real key press would produce has to be sent by hand between down and up.
    void Space() {
        ::SendMessageW(m_grid.m_hWnd, WM_KEYDOWN, VK_SPACE, 1);
        ::SendMessageW(m_grid.m_hWnd, WM_CHAR, L' ', 1);
        ::SendMessageW(m_grid.m_hWnd, WM_KEYUP, VK_SPACE, 1);
        Pump();
    }
    CPoint Center(ROWCOL row, ROWCOL col) { return m_grid.CalcRectFromRowColEx(row, col).CenterPoint(); }
    // The kit draws the box 3 pixels in from the cell's left edge.
    CPoint Box(ROWCOL row) {
        // Aims 6 pixels inside the box, past the 3 pixel margin: in a cell whose left edge is at
        // 100 the click lands at 109. The centre of a wide cell would miss the box.
        const CRect cell = m_grid.CalcRectFromRowColEx(row, CControlGrid::kCheckCol);
        return CPoint(cell.left + 3 + 6, cell.CenterPoint().y);
    }
    // Controller mode 8 makes every cell read-only.
    void DisableCells() {
        // The page's mode is set before the grid is told of it, so both agree should the grid ask
        // the page while it handles the change.
        m_page.tarvelMode = kModeDisabled;
        // A fatal failure here leaves this helper alone; the calling test runs on.
        ASSERT_EQ(S_OK, m_grid.TarvelStateChanged(kModeDisabled));
    }
};

// The counts run on through the test: 1 after the click, 2 after the double click, 3 after the
// space, and still 3 once the cells are disabled.
TEST_F(ButtonTest, APushButtonClicksOncePerClickOrSpaceAndNeverWhenReadOnly) {
    const CPoint button = Center(2, CControlGrid::kButtonCol);
    Click(button);
    ASSERT_EQ(1u, m_grid.clicks.size());
    EXPECT_EQ(std::make_pair(ROWCOL{2}, ROWCOL{CControlGrid::kButtonCol}), m_grid.clicks[0]);
    // The second click of a double click does not press the button again.
    DoubleClick(button);
    EXPECT_EQ(2u, m_grid.clicks.size());
    Space();
    EXPECT_EQ(3u, m_grid.clicks.size());
    DisableCells();
    Click(button);
    Space();
    EXPECT_EQ(3u, m_grid.clicks.size());
}

TEST_F(ButtonTest, AClickOnACheckBoxTogglesItsValueIntoTheCellAndDeleteKeepsIt) {
    CCell* cell = m_grid.CellAt(1, CControlGrid::kCheckCol);
    ASSERT_NE(nullptr, cell);
    // The reports so far are the baseline, and the later check asks for more than that, not for an
    // exact number.
    const int reports = m_page.modifiedReports;
    Click(Box(1));
    EXPECT_EQ(CString(L"1"), cell->GetCellText());
    EXPECT_TRUE(cell->IsDirty());
    EXPECT_GT(m_page.modifiedReports, reports);
    ::SendMessageW(m_grid.m_hWnd, WM_KEYDOWN, VK_DELETE, 1);
    // Delete would empty a text cell; a check box has to keep its "1".
    Pump();
    EXPECT_EQ(CString(L"1"), m_grid.GetValueRowCol(1, CControlGrid::kCheckCol));
    Click(Box(1));
    EXPECT_EQ(CString(L"0"), cell->GetCellText());
    DisableCells();
    Click(Box(1));
    // Still "0" from the second click: a click that got through to the disabled box would have
    // made it "1".
    EXPECT_EQ(CString(L"0"), m_grid.GetValueRowCol(1, CControlGrid::kCheckCol));
}

TEST_F(ButtonTest, ACheckBoxValueOutsideItsTwoTextsIsUncheckedOrIndeterminate) {
    // The cast is unchecked, so it relies on this control id being registered with a
    // CPVCheckBoxWnd.
    auto* box = static_cast<CPVCheckBoxWnd*>(m_grid.GetRegisteredControl(kCtrlCheckBox));
    struct Case {
        const wchar_t* value;
        const wchar_t* checkedText;
        BOOL triState;
        UINT expected;
    };
    // The two rows with "7" differ in tri-state alone: without it an unknown value falls back to
    // unchecked, with it the expected state is 0. The last row shows that a cell can name its own
    // checked text, here "on".
    const Case cases[] = {
        {L"1", L"", FALSE, kCheckChecked},   {L"0", L"", FALSE, kCheckUnchecked},
        {L"7", L"", FALSE, kCheckUnchecked}, {L"7", L"", TRUE, 0},
        {L"0", L"", TRUE, kCheckUnchecked},  {L"on", L"on", TRUE, kCheckChecked},
    };
    for (const Case& c : cases) {
        CGXStyle style;
        style.SetValue(c.value)
            .SetTriState(c.triState)
            .SetUserAttribute(kUserAttrCheckedValue, c.checkedText);
        // The state follows from the style passed in, which is why one cell can serve for all the
        // cases.
        EXPECT_EQ(c.expected, box->GetCheckDrawState(3, CControlGrid::kCheckCol, style)) << c.value;
        // Disabling the style adds the grey flag and must leave the check state under it as it
        // was, hence the same expected value with one more bit.
        style.SetEnabled(FALSE);
        EXPECT_EQ(c.expected | kCheckGrey, box->GetCheckDrawState(3, CControlGrid::kCheckCol, style))
            << c.value;
    }
}

class ComboTest : public ButtonTest {
protected:
    // One control window serves the whole column, so what its CB_ messages answer concerns the
    // cell it is in at the moment.
    CPVComboBoxWnd* Combo() {
        return static_cast<CPVComboBoxWnd*>(m_grid.GetRegisteredControl(kCtrlComboBox));
    }
    // The width the list takes when it drops down from the current cell.
    int DroppedWidth() {
        ::SendMessageW(m_grid.m_hWnd, WM_KEYDOWN, VK_F4, 1);
        Pump();
        // Read while the list is open. The list is then closed and the edit cancelled, so that F4
        // in the next call opens it again instead of meeting an open list.
        const int width = static_cast<int>(::SendMessageW(Combo()->m_hWnd, CB_GETDROPPEDWIDTH, 0, 0));
        ::SendMessageW(Combo()->m_hWnd, CB_SHOWDROPDOWN, FALSE, 0);
        Key(VK_ESCAPE);
        return width;
    }
};

TEST_F(ComboTest, TheDroppedListShowsItsWidestEntryAndIsNeverNarrowerThanItsColumn) {
    ASSERT_TRUE(m_grid.SetCurrentCell(1, CControlGrid::kChoiceCol, kMoveFlags));
    // Taken before the column changes and used for both cases. The dropped width is the larger of
    // the two: if 300 were needed, a column of 40 would still give 300 and a column of 350 would
    // give 350.
    const int needed = Combo()->GetDroppedListWidth();
    m_grid.SetColWidth(CControlGrid::kChoiceCol, CControlGrid::kChoiceCol, 40, nullptr, kUpdateNow);
    EXPECT_EQ(needed, DroppedWidth());
    const int wide = needed + 50;
    m_grid.SetColWidth(CControlGrid::kChoiceCol, CControlGrid::kChoiceCol, wide, nullptr, kUpdateNow);
    EXPECT_EQ(wide, DroppedWidth());
    // Room for the longest entry's text and the list's frame.
    HDC dc = ::GetDC(Combo()->m_hWnd);
    // The text must be measured in the cell's own font, since a fresh DC has the system font
    // selected. The old font goes back before the DC is released.
    const HGDIOBJ old =
        ::SelectObject(dc, m_grid.LoadFont(m_grid.LookupStyleRowCol(1, CControlGrid::kChoiceCol)));
    SIZE text{};
    const wchar_t* longest = L"A choice that needs far more room than its column";
    ::GetTextExtentPoint32W(dc, longest, lstrlenW(longest), &text);
    ::SelectObject(dc, old);
    ::ReleaseDC(Combo()->m_hWnd, dc);
    // Strictly greater, because the list's frame takes room beyond the text.
    EXPECT_GT(needed, text.cx);
}

// The entries passed in the open list are no choice: Escape closes it on the cell's own value, and
// only the entry that the list closes on reaches the cell. A typed letter opens the list on the
// next entry with that letter, a choice still to be made.
TEST_F(ComboTest, OnlyTheEntryThatTheListClosesOnIsChosen) {
    CCell* cell = m_grid.CellAt(2, CControlGrid::kChoiceCol); // "Low"
    ASSERT_TRUE(m_grid.SetCurrentCell(2, CControlGrid::kChoiceCol, kMoveFlags));
    // Kept so that the cancelled choice can be shown to have sent the page no report at all.
    const int reports = m_page.modifiedReports;
    Key(VK_F4);
    ASSERT_TRUE(::SendMessageW(Combo()->m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
    Key(VK_DOWN);
    // "Low" is entry 0 and "Medium" entry 1. The arrow moves the selection in the open list, and
    // Escape below has to bring it back to 0.
    ASSERT_EQ(1, ::SendMessageW(Combo()->m_hWnd, CB_GETCURSEL, 0, 0));
    Key(VK_ESCAPE);
    EXPECT_FALSE(::SendMessageW(Combo()->m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(0, ::SendMessageW(Combo()->m_hWnd, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(CString(L"Low"), m_grid.GetValueRowCol(2, CControlGrid::kChoiceCol));
    EXPECT_EQ(CString(L"Low"), cell->GetCellText());
    EXPECT_FALSE(cell->IsDirty());
    EXPECT_EQ(reports, m_page.modifiedReports);

    // The same steps as before but ended with Enter, so the way the list closes is the one
    // difference between cancelling and choosing.
    Key(VK_F4);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(CString(L"Medium"), cell->GetCellText()) << "closing the list on an entry chooses it";
    EXPECT_TRUE(cell->IsDirty());
    EXPECT_GT(m_page.modifiedReports, reports);

    CCell* typed = m_grid.CellAt(3, CControlGrid::kChoiceCol); // "Low"
    ASSERT_TRUE(m_grid.SetCurrentCell(3, CControlGrid::kChoiceCol, kMoveFlags));
    ::SetFocus(m_gridWindow);
    // From "Low" the letter m leads to "Medium", entry 1. The list shows it, but the cell keeps
    // "Low" and stays clean until the choice is made.
    Type(L"m");
    EXPECT_TRUE(::SendMessageW(Combo()->m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(1, ::SendMessageW(Combo()->m_hWnd, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(CString(L"Low"), typed->GetCellText());
    EXPECT_FALSE(typed->IsDirty());
    Key(VK_ESCAPE);
    EXPECT_EQ(CString(L"Low"), typed->GetCellText());
    EXPECT_FALSE(typed->IsDirty());
}

TEST_F(ComboTest, AClickOnTheCurrentCellShowsTheValueTheCellHoldsNow) {
    ASSERT_TRUE(m_grid.SetCurrentCell(1, CControlGrid::kChoiceCol, kMoveFlags));
    ASSERT_EQ(1, ::SendMessageW(Combo()->m_hWnd, CB_GETCURSEL, 0, 0)); // "Medium"
    // The value changes under the control while it stays in the cell.
    m_grid.values[CControlGrid::kChoiceCol]->text = L"Low";
    // Refresh takes the new text into the cell. The control was filled with "Medium" when it
    // entered the cell, so the click must make it load the value again.
    ASSERT_EQ(S_OK, m_grid.CellAt(1, CControlGrid::kChoiceCol)->Refresh());
    const CRect cell = m_grid.CalcRectFromRowColEx(1, CControlGrid::kChoiceCol);
    Click(CPoint(cell.left + 5, cell.CenterPoint().y));
    EXPECT_TRUE(Combo()->IsActive());
    // Entry 0 is "Low", the new value; 1 would be the old one.
    EXPECT_EQ(0, ::SendMessageW(Combo()->m_hWnd, CB_GETCURSEL, 0, 0));
}

} // namespace
