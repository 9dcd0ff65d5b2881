// The grid in a real window under real messages: keys, wheel, scroll bar, clicks, in-place
// editing with a validation veto, the clipboard, column dragging, and what a paint costs.
#include "tests/gridkit/GridFixture.h"
#include "tests/support/DrawnCell.h"

#include <string>
#include <vector>

namespace {

using namespace gridkit_test;

// One key press: the cell it starts from, the cell it must end on, and a name for the failure
// message.
struct KeyCase {
    const char* name;
    UINT key;
    ROWCOL fromRow, fromCol;
    ROWCOL toRow, toCol;
};

TEST_F(GridWindow, KeysMoveTheCurrentCellOverHiddenRowsAndCoveredRanges) {
    // Both changes hold for the whole table. Rows 5 and 6 are gone from view, and the four cells
    // 10,2 to 11,3 act as one cell known by its top-left, 10,2.
    m_grid.HideRows(5, 6);
    m_grid.SetCoveredCellsRowCol(10, 2, 11, 3);
    // Moving right from 11,1 enters the covered range and so gives row 10. Moving down from there
    // passes row 11, which belongs to the range, and gives 12. For page down, the 14 data rows
    // that fit below the header are 1 to 4 and 7 to 16, which makes 16 the last row in view.
    const KeyCase cases[] = {
        {"down", VK_DOWN, 1, 1, 2, 1},
        {"down skips hidden rows", VK_DOWN, 4, 1, 7, 1},
        {"up skips hidden rows", VK_UP, 7, 1, 4, 1},
        {"onto a covered range lands on its top-left", VK_DOWN, 11, 4, 12, 4},
        {"right into a covered range", VK_RIGHT, 11, 1, 10, 2},
        {"down out of a covered range", VK_DOWN, 10, 2, 12, 2},
        {"right", VK_RIGHT, 3, 3, 3, 4},
        {"left at the first column stays", VK_LEFT, 3, 1, 3, 1},
        {"home", VK_HOME, 3, 4, 3, 1},
        {"end", VK_END, 3, 1, 3, 6},
        {"tab", VK_TAB, 3, 2, 3, 3},
        {"page down by the rows in view", VK_NEXT, 1, 1, 16, 1},
    };
    for (const KeyCase& c : cases) {
        // Each case sets its own starting cell, so none depends on where the one before it ended.
        ASSERT_TRUE(m_grid.SetCurrentCell(c.fromRow, c.fromCol)) << c.name;
        Key(c.key, m_grid.m_hWnd);
        EXPECT_EQ(Current(), std::make_pair(c.toRow, c.toCol)) << c.name;
    }
}

TEST_F(GridWindow, KeyboardScrollsTheCurrentCellIntoView) {
    ASSERT_TRUE(m_grid.SetCurrentCell(1, 1));
    // Only 14 data rows fit below the header, so 30 steps down from row 1 must scroll on the way
    // to row 31.
    for (int i = 0; i < 30; ++i) {
        Key(VK_DOWN, m_grid.m_hWnd);
    }
    EXPECT_EQ(Current().first, 31u);
    const CRect cell = m_grid.CalcRectFromRowColEx(31, 1);
    EXPECT_LE(cell.bottom, kHeight);
    EXPECT_GE(cell.top, kRowHeight); // below the frozen header row
    EXPECT_GT(m_grid.GetTopRow(), 1u);
    // Home alone goes to the first column of the row. Ctrl+Home then goes to the first cell of the
    // grid and has to scroll back up with it.
    Key(VK_HOME, m_grid.m_hWnd);
    ControlKey(VK_HOME);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{1}, ROWCOL{1}));
    EXPECT_EQ(m_grid.GetTopRow(), 1u);
}

TEST_F(GridWindow, WheelAndScrollBarScrollByRows) {
    // The lines for one wheel notch are a setting of the user, so the expected rows are worked out
    // from it. The 3 stands if the call does not fill it in.
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    ::SendMessageW(m_grid.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                   MAKELPARAM(10, 10));
    // With three lines to a notch, one notch down brings row 4 to the top, and the line down after
    // it row 5.
    EXPECT_EQ(m_grid.GetTopRow(), 1 + lines);
    ::SendMessageW(m_grid.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(m_grid.GetTopRow(), 2 + lines);
    ::SendMessageW(m_grid.m_hWnd, WM_VSCROLL, SB_LINEUP, 0);
    ::SendMessageW(m_grid.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(10, 10));
    // One line up and one notch up undo the two steps before, which leaves row 1 on top for the
    // next part.
    EXPECT_EQ(m_grid.GetTopRow(), 1u);
    // Hidden rows are not scrolled over one by one.
    m_grid.HideRows(2, 4);
    ::SendMessageW(m_grid.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    // One line down from row 1 goes straight to row 5, because 2 to 4 are hidden.
    EXPECT_EQ(m_grid.GetTopRow(), 5u);
    // The grid does not scroll beyond the point where its last row shows at the bottom.
    ::SendMessageW(m_grid.m_hWnd, WM_VSCROLL, SB_BOTTOM, 0);
    // Rows fill the 280 pixels below the header. The remainder of 280 by 20 is 0, so the last row
    // ends exactly at 300; another row height would leave that remainder as a gap.
    EXPECT_EQ(m_grid.CalcRectFromRowColEx(50, 1).bottom, kHeight - (kHeight - kRowHeight) % kRowHeight);
}

TEST_F(GridWindow, ClicksHitTheCellUnderThePointer) {
    m_grid.HideRows(3, 4);
    m_grid.SetCoveredCellsRowCol(6, 2, 8, 4);
    // Points are in client coordinates. With rows 3 and 4 hidden, y = 65 falls in the third data
    // row shown, which is row 5. The point 185,125 lies in row 8, column 3, and the hit is given
    // as the covered range's top-left, 6,2. At x = 119, the last pixel of column 1, the line
    // belongs to the column on its left. Past the last column the row is still reported, with an
    // invalid column.
    struct {
        const char* name;
        CPoint point;
        int hit;
        ROWCOL row, col;
    } const cases[] = {
        {"first data cell", {kColWidth + 5, kRowHeight + 5}, kHitCell, 1, 1},
        {"row after the hidden rows", {kColWidth + 5, 3 * kRowHeight + 5}, kHitCell, 5, 1},
        {"inside a covered range", {3 * kColWidth + 5, 6 * kRowHeight + 5}, kHitCell, 6, 2},
        {"column header", {2 * kColWidth + 20, 5}, kHitHeader, 0, 2},
        {"line between two column headers", {2 * kColWidth - 1, 5}, kHitSizeLine, 0, 1},
        {"row header", {5, kRowHeight + 5}, kHitHeader, 1, 0},
        {"corner", {kColWidth / 2, kRowHeight / 2}, kHitCorner, 0, 0},
        {"beyond the last column", {7 * kColWidth + 5, kRowHeight + 5}, kHitNone, 1, GX_INVALID},
    };
    for (const auto& c : cases) {
        // 99 occurs in no expected result, so an output that HitTest left alone would show as a
        // failure.
        ROWCOL row = 99;
        ROWCOL col = 99;
        EXPECT_EQ(m_grid.HitTest(c.point, &row, &col), c.hit) << c.name;
        EXPECT_EQ(std::make_pair(row, col), std::make_pair(c.row, c.col)) << c.name;
    }
    // This point is in row 7, column 3, inside the covered range, so the click makes the range's
    // top-left cell current.
    Click({3 * kColWidth + 5, 5 * kRowHeight + 5});
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{6}, ROWCOL{2}));
}

TEST_F(GridWindow, TypingEditsInPlaceAndEnterCommitsThroughTheControl) {
    ASSERT_TRUE(m_grid.SetCurrentCell(2, 2));
    // Drops what leaving the cell that was current before has logged.
    m_grid.events.clear();
    // The first letter opens the editor and replaces the old text "2,2"; the second is typed into
    // the open editor.
    Chars(L"ab");
    ASSERT_TRUE(m_grid.IsActiveCurrentCell());
    CString shown;
    // The text being edited is read from the control, while Value reads what the grid has stored.
    // Until the edit is committed the two differ.
    m_grid.GetCurrentCellControl()->GetCurrentText(shown);
    EXPECT_STREQ(shown, L"ab");
    EXPECT_EQ(Value(2, 2), L"2,2") << "the cell keeps its value while it is edited";
    Key(VK_RETURN);
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(Value(2, 2), L"ab");
    // The order matters: the program is asked to validate before the edit is reported as ended,
    // and the two letters count as one modify.
    const std::vector<std::wstring> expected = {L"modify 2,2", L"validate 2,2", L"end 2,2"};
    EXPECT_EQ(m_grid.events, expected);
    // Ctrl+Z on the grid takes the change back.
    ControlKey('Z');
    // Enter has given the focus back to the grid, so Ctrl+Z reaches the grid's undo and not the
    // editor's.
    EXPECT_EQ(Value(2, 2), L"2,2");
}

// The program stores the edit in progress (before it saves) the way Enter does: the edit ends and
// the control's OnEndEditing hands the text on; a veto keeps the editor open.
TEST_F(GridWindow, StoringTheCurrentCellEndsTheEditAsEnterDoes) {
    ASSERT_TRUE(m_grid.SetCurrentCell(2, 2));
    Chars(L"ab");
    // Cleared after the typing, so the list compared below has no modify entry, unlike the one for
    // Enter.
    m_grid.events.clear();
    ASSERT_TRUE(m_grid.TransferCurrentCell(TRUE, kUpdateNow));
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(Value(2, 2), L"ab");
    EXPECT_EQ(m_grid.events, (std::vector<std::wstring>{L"validate 2,2", L"end 2,2"}));

    // The cell is still current after the transfer, so typing opens it again; "ab" is now the
    // stored value that a veto has to preserve.
    Chars(L"bad");
    m_grid.acceptEdits = FALSE;
    EXPECT_FALSE(m_grid.TransferCurrentCell(TRUE, kUpdateNow));
    EXPECT_TRUE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(Value(2, 2), L"ab");
    // Set back while the editor is still open, before the fixture destroys the grid.
    m_grid.acceptEdits = TRUE;
}

TEST_F(GridWindow, AValidationVetoKeepsTheEditorOpenWithItsText) {
    ASSERT_TRUE(m_grid.SetCurrentCell(2, 2));
    Chars(L"bad");
    m_grid.acceptEdits = FALSE;
    Key(VK_RETURN);
    EXPECT_TRUE(m_grid.IsActiveCurrentCell());
    // The editor still has the focus and gets this key. Leaving the cell would commit the edit,
    // which is vetoed again, so the current cell does not move.
    Key(VK_DOWN);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{2}, ROWCOL{2})) << "the veto holds the current cell too";
    // A move asked for by the program meets the same veto as one made by a key.
    EXPECT_FALSE(m_grid.SetCurrentCell(4, 4));
    CString shown;
    m_grid.GetCurrentCellControl()->GetCurrentText(shown);
    EXPECT_STREQ(shown, L"bad");
    EXPECT_EQ(Value(2, 2), L"2,2");
    m_grid.acceptEdits = TRUE;
    // With the veto lifted the same key commits "bad" and moves down one row in a single step.
    Key(VK_DOWN);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{3}, ROWCOL{2}));
    EXPECT_EQ(Value(2, 2), L"bad");
}

TEST_F(GridWindow, EscapeDropsTheEdit) {
    ASSERT_TRUE(m_grid.SetCurrentCell(2, 3));
    Chars(L"zz");
    // The key goes to the editor, which has the focus since the first letter was typed.
    Key(VK_ESCAPE);
    EXPECT_FALSE(m_grid.IsActiveCurrentCell());
    EXPECT_EQ(Value(2, 3), L"2,3");
}

// Gives an empty string when the clipboard cannot be opened or holds no Unicode text.
std::wstring ClipboardText() {
    std::wstring text;
    if (::OpenClipboard(nullptr)) {
        // The handle belongs to the clipboard, so it is locked and unlocked but not freed. The
        // text is copied out before the lock ends.
        if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(::GlobalLock(data));
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
    }
    return text;
}

void SetClipboardText(const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The extra character is the terminating null, so "xy" takes three characters.
    // SetClipboardData requires movable memory, and after it succeeds the system owns the block,
    // which is why nothing is freed here.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
}

TEST_F(GridWindow, CopyAndPasteCellTextThroughTheClipboard) {
    ASSERT_TRUE(m_grid.SetCurrentCell(3, 2));
    // With nothing selected the current cell alone is copied, as bare text without a tab or line
    // end.
    ControlKey('C');
    EXPECT_EQ(ClipboardText(), L"3,2");
    // The selection goes before the current cell, which is still 3,2. Cells are parted by tabs,
    // and each row ends with a line break, the last one included.
    m_grid.SelectRange(CGXRange(1, 1, 2, 2));
    ControlKey('C');
    EXPECT_EQ(ClipboardText(), L"1,1\t1,2\r\n2,1\t2,2\r\n");
    // The selection is taken away again, so that the paste below is placed by the current cell.
    m_grid.SelectRange(CGXRange(), FALSE);

    // Two rows of two cells, laid out from the current cell 4,4 to the right and down. The "d"
    // would land on 5,5, which is made read-only next; the other three are still pasted.
    SetClipboardText(L"a\tb\r\nc\td\r\n");
    m_grid.SetStyleRange(CGXRange(5, 5), CGXStyle().SetReadOnly(TRUE));
    ASSERT_TRUE(m_grid.SetCurrentCell(4, 4));
    ControlKey('V');
    EXPECT_EQ(Value(4, 4), L"a");
    EXPECT_EQ(Value(4, 5), L"b");
    EXPECT_EQ(Value(5, 4), L"c");
    EXPECT_EQ(Value(5, 5), L"5,5") << "a read-only cell keeps its value";

    // Into the open editor only the text goes, at the caret.
    SetClipboardText(L"xy");
    // Opens the editor of 4,4 with "q" in place of its value and the caret behind it.
    Chars(L"q");
    ControlKey('V');
    CString shown;
    m_grid.GetCurrentCellControl()->GetCurrentText(shown);
    // ControlKey sends the editor both the key and its control character. The text must go in
    // once; pasting on each would give "qxyxy".
    EXPECT_STREQ(shown, L"qxy");
}

TEST_F(GridWindow, DraggingAColumnHeaderMovesTheColumn) {
    const CPoint from = Centre(0, 1);
    // Column 3 spans x from 180 to 239 with its middle at 210. The drop at 225 is past the middle,
    // so the column lands behind column 3.
    const CPoint to(3 * kColWidth + kColWidth * 3 / 4, kRowHeight / 2); // right half of column 3
    ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    ::SendMessageW(m_grid.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    // The order is now 2, 3, 1, 4: the columns passed over move one place left, and column 4
    // stays. Row 7 shows that the move is not limited to the first row.
    EXPECT_EQ(Value(1, 1), L"1,2");
    EXPECT_EQ(Value(1, 2), L"1,3");
    EXPECT_EQ(Value(1, 3), L"1,1");
    EXPECT_EQ(Value(7, 3), L"7,1");
    EXPECT_EQ(Value(1, 4), L"1,4");
}

TEST_F(GridWindow, PaintingCostsTheCellsInViewWhateverTheRowCount) {
    // Counts the cells drawn by one full repaint. Build paints as well, so the counter is read
    // after it, and RDW_UPDATENOW makes the paint finish before the counter is read again.
    auto paintedCells = [&](ROWCOL rows, ROWCOL topRow) {
        Build(rows, 6);
        m_grid.SetTopRow(topRow, kUpdateNone);
        const unsigned long before = m_grid.GetDrawCellCount();
        ::RedrawWindow(m_grid.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return m_grid.GetDrawCellCount() - before;
    };
    const unsigned long small = paintedCells(100, 1);
    // 300 / 20 rows (the header among them) by 7 columns.
    EXPECT_EQ(small, 15u * 7u);
    EXPECT_EQ(paintedCells(100000, 1), small);
    EXPECT_EQ(paintedCells(100000, 70000), small);
    // Hidden rows in view are not drawn either.
    m_grid.HideRows(70001, 80000);
    // The top row is still 70000, so the rows just hidden would have filled the view from the
    // second data row on.
    const unsigned long before = m_grid.GetDrawCellCount();
    ::RedrawWindow(m_grid.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(m_grid.GetDrawCellCount() - before, small);
    ROWCOL row = 0;
    ROWCOL col = 0;
    // At y = 45 the pointer is in the second data row. The first is 70000, and the next one shown
    // after the hidden block is 80001.
    EXPECT_EQ(m_grid.HitTest(CPoint(kColWidth + 5, 2 * kRowHeight + 5), &row, &col), kHitCell);
    EXPECT_EQ(row, 80001u);
}

TEST_F(GridWindow, CurrentCellQueriesCompareRowColumnOrBoth) {
    m_grid.ResetCurrentCell();
    // Even a query that ignores both row and column needs a current cell to match.
    EXPECT_FALSE(m_grid.IsCurrentCell(3, 4, kCurrentCellAnyRow | kCurrentCellAnyCol)) << "no current cell";
    ASSERT_TRUE(m_grid.SetCurrentCell(3, 4));
    // A flag takes its own coordinate out of the comparison. For 0,4 with kCurrentCellAnyRow the
    // column alone counts and equals that of 3,4. With both flags 9,9 matches too, since nothing
    // is left to compare.
    const struct {
        ROWCOL row, col;
        UINT flags;
        BOOL expected;
    } cases[] = {
        {3, 4, kCurrentCellExact, TRUE},
        {3, 5, kCurrentCellExact, FALSE},
        {2, 4, kCurrentCellExact, FALSE},
        {0, 4, kCurrentCellAnyRow, TRUE}, // the column header of the current column
        {0, 5, kCurrentCellAnyRow, FALSE},
        {3, 0, kCurrentCellAnyCol, TRUE}, // the row header of the current row
        {4, 0, kCurrentCellAnyCol, FALSE},
        {9, 9, kCurrentCellAnyRow | kCurrentCellAnyCol, TRUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_grid.IsCurrentCell(c.row, c.col, c.flags), c.expected)
            << c.row << "," << c.col << " flags " << c.flags;
    }
}

TEST_F(GridWindow, MovedRowsAndColumnsTakeTheirValuesSizesAndStyles) {
    // Lines 1 to 6 after the move, by the number each had before.
    const struct {
        ROWCOL from, to, dest;
        ROWCOL order[6];
    } moves[] = {
        {1, 1, 3, {2, 3, 1, 4, 5, 6}},
        {4, 5, 1, {4, 5, 1, 2, 3, 6}},
        {2, 3, 4, {1, 4, 5, 2, 3, 6}},
        {6, 6, 2, {1, 6, 2, 3, 4, 5}},
    };
    // The same table serves rows and columns; the flag picks the matching call and swaps the
    // coordinates at each step.
    for (const bool rows : {true, false}) {
        for (const auto& move : moves) {
            // Without the styles of the last round.
            m_grid.SetRowCount(0, kUpdateNone);
            m_grid.SetColCount(0, kUpdateNone);
            Build(10, 6);
            // Each line gets a size of its own, 11 to 16 for rows and 31 to 36 for columns, so
            // that the size tells where a line came from.
            for (ROWCOL line = 1; line <= 6; ++line) {
                rows ? m_grid.SetRowHeight(line, line, 10 + static_cast<int>(line))
                     : m_grid.SetColWidth(line, line, 30 + static_cast<int>(line));
            }
            // The colour marks only the first of the moved lines, as a style of the whole row or
            // column rather than of single cells.
            const CGXRange whole = rows ? CGXRange().SetRows(move.from) : CGXRange().SetCols(move.from);
            m_grid.SetStyleRange(whole, CGXStyle().SetInterior(RGB(1, 2, 3)));
            ASSERT_TRUE(rows ? m_grid.MoveRows(move.from, move.to, move.dest)
                             : m_grid.MoveCols(move.from, move.to, move.dest));
            for (ROWCOL line = 1; line <= 6; ++line) {
                const ROWCOL was = move.order[line - 1];
                const std::wstring where = (rows ? L"row " : L"col ") + std::to_wstring(line) +
                                           L" after moving " + std::to_wstring(move.from) + L"-" +
                                           std::to_wstring(move.to) + L" to " + std::to_wstring(move.dest);
                // The other coordinate stays at 2 because lines move in one direction only. After
                // moving 1 to 3, row 1 must show "2,2", the text of old row 2.
                EXPECT_EQ(rows ? Value(line, 2) : Value(2, line), rows ? Cell(was, 2) : Cell(2, was))
                    << where;
                // In that same case row 1 was row 2 before, so its height must be 12.
                EXPECT_EQ(rows ? m_grid.GetRowHeight(line) : m_grid.GetColWidth(line),
                          (rows ? 10 : 30) + static_cast<int>(was))
                    << where;
                const CGXStyle& style =
                    rows ? m_grid.LookupStyleRowCol(line, 2) : m_grid.LookupStyleRowCol(2, line);
                EXPECT_EQ(style.GetInterior() == RGB(1, 2, 3), was == move.from) << where;
            }
        }
    }
}

TEST_F(GridWindow, AnOpenEditorMovesWithItsCellWhenTheGridScrollsEitherWay) {
    ASSERT_TRUE(m_grid.SetCurrentCell(3, 3));
    Chars(L"x");
    ASSERT_TRUE(m_grid.IsActiveCurrentCell());
    // Typing has moved the focus into the editor. The check below makes sure that this is a window
    // inside the grid, since IsChild is false for the grid itself.
    HWND editor = ::GetFocus();
    ASSERT_TRUE(::IsChild(m_grid.m_hWnd, editor));
    // Converts the editor's rectangle from screen to the grid's client coordinates, so the result
    // does not depend on where the frame stands.
    auto editorLeftTop = [&] {
        RECT rect;
        ::GetWindowRect(editor, &rect);
        ::MapWindowPoints(nullptr, m_grid.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return CPoint(rect.left, rect.top);
    };
    const CPoint before = editorLeftTop();
    ::SendMessageW(m_grid.m_hWnd, WM_HSCROLL, SB_LINERIGHT, 0);
    ASSERT_EQ(m_grid.GetLeftCol(), 2u);
    // Scrolling by one column of 60 pixels moves the editor just as far left and leaves its height
    // on screen alone.
    EXPECT_EQ(editorLeftTop(), CPoint(before.x - kColWidth, before.y));
    ::SendMessageW(m_grid.m_hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_EQ(m_grid.GetTopRow(), 2u);
    // Both shifts count from the first position, so the second scroll must not undo the first.
    EXPECT_EQ(editorLeftTop(), CPoint(before.x - kColWidth, before.y - kRowHeight));
}

// Disabled keeps a static cell from becoming current; its text is still there to be read and keeps its
// colour instead of going grey.
TEST_F(GridWindow, ADisabledStaticCellKeepsItsTextColour) {
    ASSERT_TRUE(m_grid.SetStyleRange(CGXRange(1, 1), CGXStyle()
                                                         .SetControl(GX_IDS_CTRL_STATIC)
                                                         .SetEnabled(FALSE)
                                                         .SetTextColor(RGB(0, 0, 0))
                                                         .SetValue(L"WWWWWW")));
    // The pixels are read back from a drawing of the cell, so the check covers what is shown and
    // not just what the style says.
    const vq::test::CDrawnCell cell(m_grid, 1, 1);
    const CRect& rect = cell.Rect();
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    int black = 0;
    int greyed = 0;
    // Two pixels on each side are left out, so lines along the cell's edge are not counted as
    // text.
    for (int y = rect.top + 2; y < rect.bottom - 2; ++y) {
        for (int x = rect.left + 2; x < rect.right - 2; ++x) {
            const COLORREF pixel = cell.At(x, y);
            black += pixel == RGB(0, 0, 0) ? 1 : 0;
            greyed += pixel == grey ? 1 : 0;
        }
    }
    // Pixels count only when they are exactly black, so the softened edges of smoothed letters add
    // nothing; the wide letters leave enough full strokes to pass.
    EXPECT_GT(black, 10);
    EXPECT_EQ(0, greyed);
}

} // namespace
