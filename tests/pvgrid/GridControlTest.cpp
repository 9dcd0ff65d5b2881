// The cell controls in the grid: the spin's stepping at the ends of the 32-bit range and with a
// step of 0, the float edit's rounding, and a finished text that the mask refuses.
#include "tests/pvgrid/GridFixture.h"

#include "PVGrid/controls/EditWnds.h"
#include "PVGrid/controls/SpinWnds.h"
#include "PVGrid/grid/CellControlIds.h"

#include <climits>

namespace {

using namespace pvgrid;

// Works on the cell at row 2, column 1, which is index 3 both in the grid's values and in its cell
// list. The tests share one registered spin control, so each case has to reload cell and control
// through StartSpin.
class SpinTest : public GridTest {
protected:
    // Parks the current cell on the text cell, loads value and limits into the spin cell, then
    // moves onto it. An empty min or max stands for no limit of its own; the cases then expect the
    // ends of the 32-bit range.
    CPVEditIntegerSpinWnd* StartSpin(const wchar_t* value, const wchar_t* min, const wchar_t* max,
                                     const wchar_t* step, int wrap, int snap) {
        // Leaving the spin stores the last case's step; that cell is then reset to the new value.
        m_grid.SetCurrentCell(1, 2, kMoveFlags);
        (void)m_grid.GetCellAt(3)->ClearDirty();
        m_grid.values[3]->text = value;
        (void)m_grid.GetCellAt(3)->Refresh();
        CGXStyle style;
        style.SetUserAttribute(kAttrSpinMinimum, min)
            .SetUserAttribute(kAttrSpinMaximum, max)
            .SetUserAttribute(kAttrSpinStep, step)
            .SetUserAttribute(kAttrSpinWrap, static_cast<long>(wrap))
            .SetUserAttribute(kAttrSpinSnap, static_cast<long>(snap));
        // Stored while another cell is current, so that the move that follows starts the control
        // with the new limits.
        m_grid.StoreStyleRowCol(2, 1, &style, kStyleOverride, 0);
        EXPECT_TRUE(m_grid.SetCurrentCell(2, 1, kMoveFlags));
        // Null when another kind of control is registered under the identifier, which is why
        // callers assert on the result before they use it.
        return dynamic_cast<CPVEditIntegerSpinWnd*>(m_grid.GetRegisteredControl(kCtrlEditIntegerSpin));
    }
    CString Text(CPVEditIntegerSpinWnd* spin) {
        CString text;
        spin->GetWindowText(text);
        return text;
    }
};

TEST_F(SpinTest, StepsLandOnTheLimitsOrWrapWithoutOverflow) {
    struct Case {
        const wchar_t* value;
        const wchar_t* min;
        const wchar_t* max;
        const wchar_t* step;
        int wrap;
        int snap;
        bool up;
        const wchar_t* expected;
    };
    // With snap, 7 in steps of 5 goes up to the multiple 10 and down to 5. Without limits,
    // 2147483646 plus 10 stops at 2147483647, or with wrap starts again at the other end. A step
    // of 0 changes nothing, and reversed limits (10 to 0) turn the direction round, so up takes 3
    // to 2.
    const Case cases[] = {
        {L"10", L"0", L"10", L"1", 1, 0, true, L"0"},
        {L"0", L"0", L"10", L"1", 1, 0, false, L"10"},
        {L"10", L"0", L"10", L"1", 0, 0, true, L"10"},
        {L"0", L"0", L"10", L"1", 0, 0, false, L"0"},
        {L"7", L"0", L"100", L"5", 0, 1, true, L"10"},
        {L"7", L"0", L"100", L"5", 0, 1, false, L"5"},
        {L"2147483646", L"", L"", L"10", 0, 0, true, L"2147483647"},
        {L"-2147483647", L"", L"", L"10", 0, 0, false, L"-2147483648"},
        {L"2147483647", L"", L"", L"2147483647", 1, 0, true, L"-2147483648"},
        {L"-2147483648", L"", L"", L"2147483647", 1, 0, false, L"2147483647"},
        {L"-2147483648", L"", L"", L"-2147483648", 0, 1, true, L"-2147483648"},
        {L"5", L"0", L"10", L"0", 0, 1, true, L"5"},
        {L"5", L"0", L"10", L"0", 0, 0, false, L"5"},
        {L"3", L"10", L"0", L"1", 0, 0, true, L"2"},
    };
    for (const Case& c : cases) {
        CPVEditIntegerSpinWnd* spin = StartSpin(c.value, c.min, c.max, c.step, c.wrap, c.snap);
        ASSERT_NE(nullptr, spin);
        // Widened before the multiplication and the negation: the step -2147483648 has no positive
        // counterpart in 32 bits.
        const long long step = static_cast<long long>(spin->Step()) * spin->Direction();
        EXPECT_TRUE(spin->StepValue(c.up ? step : -step));
        EXPECT_EQ(CString(c.expected), Text(spin))
            << c.value << " step " << c.step << (c.up ? " up" : " down");
    }
}

TEST_F(SpinTest, TheUpKeyStepsAndCommitsToTheCell) {
    CPVEditIntegerSpinWnd* spin = StartSpin(L"5", L"0", L"10", L"1", 0, 0);
    ASSERT_NE(nullptr, spin);
    ::SendMessageW(m_grid.m_hWnd, WM_KEYDOWN, VK_F2, 1);
    Pump();
    ASSERT_TRUE(spin->IsActive());
    ::SendMessageW(spin->m_hWnd, WM_KEYDOWN, VK_UP, 1);
    Pump();
    // The new text reaches the cell with the key itself; the test neither presses Return nor
    // leaves the cell.
    EXPECT_EQ(CString(L"6"), m_grid.GetCellAt(3)->GetCellText());
    EXPECT_TRUE(m_grid.GetCellAt(3)->IsDirty());
}

TEST_F(GridTest, AFloatTextIsStoredRoundedToTheCellsPlaces) {
    ASSERT_TRUE(m_grid.SetCurrentCell(1, 3, kMoveFlags));
    Type(L"2.345");
    Key(VK_RETURN);
    // The cell was built with 2 places, so the third digit of 2.345 is rounded away.
    EXPECT_EQ(CString(L"2.35"), m_grid.GetValueRowCol(1, 3));
    auto* edit = dynamic_cast<CPVEditFloatWnd*>(m_grid.GetRegisteredControl(kCtrlEditFloat));
    ASSERT_NE(nullptr, edit);
    EXPECT_FALSE(edit->SetControlText(1, 3, L"abc"));
    EXPECT_EQ(CString(L"2.35"), m_grid.GetValueRowCol(1, 3));
}

TEST_F(GridTest, ARefusedFinishedTextKeepsTheEditOpenAndShowsOneLabelledPrompt) {
    // A lone minus passes as a typed character because the cell allows negative numbers, but it is
    // no finished number when Return arrives.
    Type(L"-");
    Key(VK_RETURN);
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
    EXPECT_TRUE(m_grid.IsActiveCurrentCell());
    ASSERT_EQ(1u, m_page.errors.size());
    // A result of 0 from rfind with start position 0 means that the prompt begins with this label.
    EXPECT_EQ(0u, m_page.errors[0].rfind(L"1:  ", 0));
    EXPECT_FALSE(m_grid.SetCurrentCell(1, 2, kMoveFlags));
}

TEST_F(GridTest, AModifyAfterLeavingTheCellIsLoggedAndChangesNothing) {
    auto* edit = dynamic_cast<CEditDataControl*>(m_grid.GetRegisteredControl(kCtrlEditInteger));
    ASSERT_NE(nullptr, edit);
    ASSERT_TRUE(m_grid.SetCurrentCell(1, 2, kMoveFlags));
    // Emptied after the move, so the message found below can only come from the direct call.
    m_log.Clear();
    edit->OnModifyCell();
    EXPECT_TRUE(m_log.Contains(L"Error: m_pIPVCell = NULL!"));
    EXPECT_FALSE(m_grid.GetCellAt(0)->IsDirty());
}

} // namespace
