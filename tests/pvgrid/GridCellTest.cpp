// Cells bound to value objects in a real grid window: showing, editing through the keyboard,
// dirty marking, pending values, saving, and rebuilding while something still points at a cell.
#include "tests/pvgrid/GridFixture.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/style/GXStylesMap.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/controls/EditControl.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"

namespace {

// Shows the starting state that the other tests build on: row 0 is the header, values start at row
// 1, and the current cell is already (1, 1), so a test may type without first choosing a cell.
TEST_F(GridTest, CellsShowTheirValuesAndTheHeaderItsText) {
    EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(1, 1));
    EXPECT_EQ(CString(L"abc"), m_grid.GetValueRowCol(1, 2));
    EXPECT_EQ(CString(L"1.50"), m_grid.GetValueRowCol(1, 3));
    EXPECT_EQ(CString(L"Value"), m_grid.GetValueRowCol(0, 1));
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(m_grid.GetCurrentCell(row, col));
    EXPECT_EQ(1u, row);
    EXPECT_EQ(1u, col);
}

TEST_F(GridTest, TypedTextMarksTheCellDirtyTellsThePageAndIsSaved) {
    Type(L"77");
    CCell* cell = m_grid.GetCellAt(0);
    // Dirty from the first typed text, before Enter ends the edit. The value object hears nothing
    // until Save, which writes once and makes the cell clean again.
    EXPECT_TRUE(cell->IsDirty());
    EXPECT_GT(m_page.modifiedReports, 0);
    Key(VK_RETURN);
    EXPECT_EQ(CString(L"77"), cell->GetCellText());
    ASSERT_EQ(S_OK, m_grid.Save());
    ASSERT_EQ(1u, m_grid.values[0]->writes.size());
    EXPECT_EQ(L"77", m_grid.values[0]->writes[0]);
    EXPECT_FALSE(cell->IsDirty());
}

// Escape cancels the edit in progress only: what an earlier edit left in the cell, unsaved, stays.
TEST_F(GridTest, EscapeGivesTheCellBackWhatItWasWhenTheEditBegan) {
    CCell* cell = m_grid.GetCellAt(0);
    // The first round starts from a clean cell: 3 is typed and cancelled, which must bring back
    // both the 42 and the clean state.
    Type(L"3");
    Key(VK_ESCAPE);
    EXPECT_FALSE(cell->IsDirty()) << "a clean cell stays clean";
    EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(1, 1));

    // The second round starts from an unsaved 77. Escape out of the next edit must return to that
    // text with the cell still dirty, not to the 42 of the value object.
    Type(L"77");
    Key(VK_RETURN);
    ::SendMessageW(m_gridWindow, WM_KEYDOWN, VK_F2, 1);
    Pump();
    Type(L"3");
    Key(VK_ESCAPE);
    EXPECT_TRUE(cell->IsDirty());
    EXPECT_EQ(CString(L"77"), cell->GetCellText());
    EXPECT_EQ(CString(L"77"), m_grid.GetValueRowCol(1, 1));
    ASSERT_EQ(S_OK, m_grid.Save());
    // A single write of 77 proves that neither cancelled 3 got as far as the value object.
    EXPECT_EQ(std::vector<std::wstring>{L"77"}, m_grid.values[0]->writes);

    // A spin step reaches the cell at once; Escape takes it back from there too.
    ASSERT_TRUE(m_grid.SetCurrentCell(2, 1, pvgrid::kMoveFlags));
    CCell* spin = m_grid.GetCellAt(3);
    ::SendMessageW(m_gridWindow, WM_KEYDOWN, VK_F2, 1);
    Pump();
    // The step from 5 to 6 is in the cell without Enter, so Escape has to undo the cell's text and
    // dirty mark as well as the editor's text.
    Key(VK_UP);
    ASSERT_EQ(CString(L"6"), spin->GetCellText());
    Key(VK_ESCAPE);
    EXPECT_EQ(CString(L"5"), spin->GetCellText());
    EXPECT_FALSE(spin->IsDirty());
}

// Saving, leaving and flushing take the editor's text into its cell first, and an edit that cannot
// be stored is the grid's refusal, not a save of the older text.
TEST_F(GridTest, AnOpenEditorsTextIsWhatSaveDeactivateAndFlushWrite) {
    // The three calls must behave alike, so they run through the same checks by member pointer.
    // The state is put back within the loop, because all passes share one grid.
    const struct {
        const wchar_t* name;
        HRESULT (CPVDataGrid::*call)();
    } calls[] = {
        {L"Save", &CPVDataGrid::Save},
        {L"OnDeactivate", &CPVDataGrid::OnDeactivate},
        {L"Flush", &CPVDataGrid::Flush},
    };
    CCell* cell = m_grid.GetCellAt(0);
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        // Without this the second pass would find the 77 of the first pass beside its own, and the
        // comparison would fail.
        m_grid.values[0]->writes.clear();
        ASSERT_TRUE(m_grid.SetCurrentCell(1, 1, pvgrid::kMoveFlags));
        ::SetFocus(m_gridWindow);
        Type(L"77");
        // Guards the premise: with no open editor the call would have nothing to take in.
        ASSERT_TRUE(m_grid.IsActiveCurrentCell());
        EXPECT_EQ(S_OK, (m_grid.*c.call)());
        EXPECT_EQ(std::vector<std::wstring>{L"77"}, m_grid.values[0]->writes);
        EXPECT_FALSE(m_grid.IsActiveCurrentCell()) << "the edit is over";
        EXPECT_EQ(CString(L"77"), m_grid.GetValueRowCol(1, 1));
        EXPECT_FALSE(cell->IsDirty());
        // Puts the starting value back for the refusal below. Refresh accepts it because the cell
        // was just saved; a dirty cell would keep its own text.
        m_grid.values[0]->text = L"42";
        ASSERT_EQ(S_OK, cell->Refresh());

        // A minus sign alone is no number: the mask refuses it when the edit ends.
        m_page.errors.clear();
        ::SetFocus(m_gridWindow);
        Type(L"-");
        // The code for an edit the grid refuses. The cast is needed because the literal is
        // unsigned while HRESULT is signed.
        EXPECT_EQ(static_cast<HRESULT>(0x80040228), (m_grid.*c.call)());
        // The list was not cleared since the successful call, so the one 77 is from there and the
        // refused text has added nothing.
        EXPECT_EQ(std::vector<std::wstring>{L"77"}, m_grid.values[0]->writes) << "nothing more is written";
        EXPECT_EQ(1u, m_page.errors.size());
        EXPECT_TRUE(m_grid.IsActiveCurrentCell()) << "the editor stays open on the refused text";
        // Drops the refused minus sign and resets the warning flag, so that the next pass starts
        // without an open edit or a warning from this one.
        Key(VK_ESCAPE);
        m_grid.m_bWarningTextDisplayed = FALSE;
    }
}

TEST_F(GridTest, TheMaskDropsCharactersThatAnIntegerCannotHold) {
    // The x is dropped and the digits around it close up, so "4x2" ends as "42" and the edit is
    // still accepted.
    Type(L"4x2");
    Key(VK_RETURN);
    EXPECT_EQ(CString(L"42"), m_grid.GetCellAt(0)->GetCellText());
}

TEST_F(GridTest, AnEditedCellKeepsItsTextThroughRefreshAndRevertDropsIt) {
    Type(L"9");
    Key(VK_RETURN);
    m_grid.values[0]->text = L"13";
    // The value object now says 13, but an unsaved edit outranks it on Refresh. Reverted gives up
    // the edit and reads the 13.
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_EQ(CString(L"9"), m_grid.GetCellAt(0)->GetCellText());
    ASSERT_EQ(S_OK, m_grid.Reverted());
    EXPECT_EQ(CString(L"13"), m_grid.GetCellAt(0)->GetCellText());
}

TEST_F(GridTest, APendingValueShowsQuestionMarksReadOnlyUntilItIsRead) {
    m_grid.values[1]->readResult = E_PENDING;
    CCell* cell = m_grid.GetCellAt(1);
    // A pending read is no failure for the caller: Refresh answers S_OK and the cell shows a
    // placeholder.
    ASSERT_EQ(S_OK, cell->Refresh());
    EXPECT_EQ(CString(L"??"), m_grid.GetValueRowCol(1, 2));
    EXPECT_FALSE(cell->IsDeterminate());
    // Read-only while pending, so that the question marks cannot be edited and saved as if they
    // were the value.
    EXPECT_TRUE(m_grid.LookupStyleRowCol(1, 2).GetReadOnly());
    m_grid.values[1]->readResult = S_OK;
    // Nothing announces that the value has arrived; it takes another refresh to read it and lift
    // the read-only state.
    ASSERT_EQ(S_OK, m_grid.Refresh());
    EXPECT_EQ(CString(L"abc"), m_grid.GetValueRowCol(1, 2));
    EXPECT_TRUE(cell->IsDeterminate());
}

TEST_F(GridTest, ReadFailuresAreSortedIntoQuietEmptyAndLogged) {
    struct Case {
        HRESULT read;
        const wchar_t* shown;
        bool logged;
    };
    // Denied access empties the cell without a log entry. The second code keeps the text already
    // shown, also without one. An unexpected failure keeps the text too, but is logged.
    const Case cases[] = {
        {E_ACCESSDENIED, L"", false},
        {static_cast<HRESULT>(0x80042202), L"abc", false},
        {E_UNEXPECTED, L"abc", true},
    };
    for (const Case& c : cases) {
        // Each case starts from a good read of "abc", since the first one leaves the cell empty
        // and the later ones expect the earlier text to survive.
        m_grid.values[1]->text = L"abc";
        m_grid.values[1]->readResult = S_OK;
        ASSERT_EQ(S_OK, m_grid.Refresh());
        // Cleared after the good read, so that an entry found below can come from the failing one
        // alone.
        m_log.Clear();
        m_grid.values[1]->readResult = c.read;
        (void)m_grid.GetCellAt(1)->Refresh();
        EXPECT_EQ(CString(c.shown), m_grid.GetValueRowCol(1, 2)) << std::hex << c.read;
        EXPECT_EQ(c.logged, m_log.Contains(L"Error reading value from services")) << std::hex << c.read;
    }
}

TEST_F(GridTest, ControllerModesThatDisableMakeTheCellsReadOnly) {
    // Mode 2 comes last on purpose of the check: after 4 and 8 have made the cells read-only, it
    // must make them writable again.
    for (long mode : {4L, 8L, 2L}) {
        m_page.tarvelMode = mode;
        ASSERT_EQ(S_OK, m_grid.TarvelStateChanged(mode));
        EXPECT_EQ(mode != 2, m_grid.LookupStyleRowCol(1, 1).GetReadOnly() != FALSE) << mode;
    }
}

TEST_F(GridTest, ARefusedSaveShowsThePromptOnceAndTheCellStaysDirty) {
    Type(L"5");
    Key(VK_RETURN);
    m_grid.values[0]->writeResult = static_cast<HRESULT>(0x80040216);
    // The value object's own code comes back from Save unchanged. The cell stays dirty, so the
    // typed 5 is not lost and can be saved again.
    EXPECT_EQ(static_cast<HRESULT>(0x80040216), m_grid.Save());
    EXPECT_EQ(1u, m_page.errors.size());
    EXPECT_TRUE(m_grid.GetCellAt(0)->IsDirty());
}

// Nothing may keep a pointer to a deleted cell: the edit in progress, the controls, the styles.
TEST_F(GridTest, RebuildingDuringAnEditLeavesNoPointerToTheOldCells) {
    // No Enter follows, so the editor is still open and bound to a cell when the rebuild deletes
    // that cell.
    Type(L"12");
    auto* edit = dynamic_cast<CEditDataControl*>(m_grid.GetRegisteredControl(pvgrid::kCtrlEditInteger));
    ASSERT_NE(nullptr, edit);
    // Without a bound cell at this point the comparison after the rebuild would prove nothing
    // about old pointers.
    ASSERT_NE(nullptr, edit->BoundCell());
    ASSERT_EQ(S_OK, m_grid.RebuildGrid());
    Pump();
    // The edit went back to the remembered cell: bound to the new cell there, not the old one.
    EXPECT_EQ(static_cast<IPVCell*>(m_grid.GetCellAt(0)), edit->BoundCell());
    for (ROWCOL col = 1; col <= 3; ++col) {
        // The styles hold cell pointers of their own. Asking the cell found there for its column
        // shows that the style leads to the new cell in that place.
        auto* cell = static_cast<IPVCell*>(m_grid.LookupStyleRowCol(1, col).GetItemDataPtr());
        ASSERT_NE(nullptr, cell);
        ULONG row = 0;
        ULONG at = 0;
        cell->GetRowCol(&row, &at);
        EXPECT_EQ(col, at);
    }
    // Types and saves once more, which runs the whole path from editor to value object over the
    // rebuilt cells.
    Type(L"3");
    Key(VK_RETURN);
    EXPECT_EQ(S_OK, m_grid.Save());
}

TEST_F(GridTest, RebuildingWhileAPromptIsShownEndsTheSaveWalkCleanly) {
    Type(L"5");
    Key(VK_RETURN);
    m_grid.values[0]->writeResult = static_cast<HRESULT>(0x80040216);
    // Runs while the page shows the error, which is in the middle of Save. The cells that Save is
    // walking through are deleted and replaced before it gets control back.
    m_page.whileShowing = [this] {
        ASSERT_EQ(S_OK, m_grid.RebuildGrid());
    };
    // The refusal must still be reported although the cell it came from is gone. The new cells are
    // clean, so the unsaved 5 went with the old ones.
    EXPECT_EQ(static_cast<HRESULT>(0x80040216), m_grid.Save());
    EXPECT_EQ(5u, m_grid.GetCellCount());
    EXPECT_FALSE(m_grid.GetCellAt(0)->IsDirty());
}

TEST_F(GridTest, RowMovesKeepCellsOnTheirRowsAndBadIndexArraysAreRefused) {
    // The indices count from the first row of the range: for rows 1 to 2, 0 means row 1 and 1
    // means row 2. The order {1, 0} swaps them, which takes cell 0 and its 42 to row 2.
    CDWordArray swap;
    swap.Add(1);
    swap.Add(0);
    m_grid.StoreMoveDataRows(CGXRange().SetRows(1, 2), swap);
    ULONG row = 0;
    ULONG col = 0;
    m_grid.GetCellAt(0)->GetRowCol(&row, &col);
    EXPECT_EQ(2u, row);
    EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(2, 1));

    struct Bad {
        std::vector<DWORD> index;
        const wchar_t* log;
    };
    // The range has two rows, so one index or three do not fit it. 7 lies outside the range, and a
    // repeated 1 would send two rows to one place and leave the other without any.
    const Bad cases[] = {
        {{0}, L"Size of sortRange does not match"},
        {{0, 7}, L"Invalid Destination row."},
        {{1, 1}, L"Invalid Destination row."},
        {{0, 1, 2}, L"Size of sortRange does not match"},
    };
    for (const Bad& bad : cases) {
        CDWordArray index;
        for (DWORD i : bad.index) {
            index.Add(i);
        }
        m_log.Clear();
        m_grid.StoreMoveDataRows(CGXRange().SetRows(1, 2), index);
        EXPECT_TRUE(m_log.Contains(bad.log)) << bad.index.size();
        // The 42 is still in row 2 from the swap above: a refused array must move nothing, not
        // even the part before its bad entry.
        EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(2, 1));
    }
}

// The kit's row move and a sort that hands the grid the new order both carry each row's height
// and hidden state with it, once.
TEST_F(GridTest, MovedRowsTakeTheirHeightsAndHiddenStateOnce) {
    ASSERT_TRUE(m_grid.SetRowHeight(1, 1, 20));
    ASSERT_TRUE(m_grid.SetRowHeight(2, 2, 40));
    // Moves row 1 behind row 2, so the heights 20 and 40 become 40 and 20. If they were carried
    // twice, the second time would put them back to 20 and 40.
    ASSERT_TRUE(m_grid.MoveRows(1, 1, 2));
    EXPECT_EQ(40, m_grid.GetRowHeight(1));
    EXPECT_EQ(20, m_grid.GetRowHeight(2));
    ULONG row = 0;
    ULONG col = 0;
    m_grid.GetCellAt(0)->GetRowCol(&row, &col);
    EXPECT_EQ(2u, row);
    EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(2, 1));

    // Row 2 is now the one that is 20 high and holds the 42. Hiding it marks the row, so the swap
    // must bring the mark to row 1 and clear it from row 2.
    ASSERT_TRUE(m_grid.HideRows(2, 2, TRUE, kUpdateNow));
    CDWordArray swap;
    swap.Add(1);
    swap.Add(0);
    m_grid.StoreMoveDataRows(CGXRange().SetRows(1, 2), swap);
    EXPECT_TRUE(m_grid.IsRowHidden(1));
    EXPECT_FALSE(m_grid.IsRowHidden(2));
    // Shown again before the heights are read, so that row 1 reports its real height, not that of
    // a hidden row.
    m_grid.HideRows(1, 1, FALSE, kUpdateNow);
    EXPECT_EQ(20, m_grid.GetRowHeight(1));
    EXPECT_EQ(40, m_grid.GetRowHeight(2));
    EXPECT_EQ(CString(L"42"), m_grid.GetValueRowCol(1, 1));
}

TEST_F(GridTest, NestedUpdateLocksRedrawOnceWhenTheOuterEnds) {
    m_grid.redraws = 0;
    {
        // The locks work by scope. The inner one ends at once, and the count must still be 0
        // there, because the outer lock is held.
        CUpdateLock outer(&m_grid);
        { CUpdateLock inner(&m_grid); }
        EXPECT_EQ(0, m_grid.redraws);
    }
    // Checked after the scope closes, since the one redraw comes from the end of the outer lock.
    EXPECT_EQ(1, m_grid.redraws);
}

} // namespace

// The grid's own tooltips: once only, with a wrapping, self-sizing style for the tooltip text.
TEST_F(GridTest, MultilineToolTipsRegisterTheirTextAttributeOnce) {
    // The first call registers the tooltip text attribute in the grid's style map, where the
    // lookup below finds its style. Without that registration the lookup would have nothing to
    // answer.
    ASSERT_TRUE(m_grid.EnableMultilineGridToolTips(TRUE));
    const CGXStyle* style = m_grid.GetParam()->GetStylesMap()->LookupUserAttribute(kUserAttrToolTipText);
    ASSERT_NE(nullptr, style);
    EXPECT_TRUE(style->GetWrapText());
    EXPECT_TRUE(style->GetAutoSize());
    // Answers FALSE when the tooltips are already on, so a caller must not read that as tooltips
    // being off.
    EXPECT_FALSE(m_grid.EnableMultilineGridToolTips(TRUE)) << "a second call is refused";
    EXPECT_TRUE(m_grid.EnableMultilineGridToolTips(FALSE));
    // Switching off has to clear the proxy pointer as well, so that nothing goes on using the
    // tooltip window.
    EXPECT_EQ(nullptr, m_grid.m_pTooltipProxy);
}
