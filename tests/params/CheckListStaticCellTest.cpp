// The bit field that other grids show for a stored value: always read-only, with the bits and their
// names of the value it was given, and no flip in its list.
#include "device/grid/PVCheckListComboBoxCells.h"
#include "device/grid/PVCheckListComboBoxWnd.h"
#include "platform/gridkit/controls/GXControl.h"
#include "PVGrid/grid/CellControlIds.h"
#include "tests/pvgrid/GridFixture.h"

#include <string>

namespace {

// A grid of one cell that holds the static bit field. It overrides the two steps in which a grid
// registers its controls and makes its cells.
class CStoredBitsGrid : public CPVDataGrid {
public:
    static constexpr UINT kId = 1203;
    static constexpr ROWCOL kRow = 1;
    static constexpr ROWCOL kCol = 1;

    CStoredBitsGrid() : CPVDataGrid(kId) {}

    // The base registers its own controls first. The check-list combo is added to them because the
    // test later asks the grid for it by kCtrlCheckListDropDown.
    HRESULT RegisterCellTypes() override {
        const HRESULT hr = CPVDataGrid::RegisterCellTypes();
        return FAILED(hr) ? hr : CPVCheckListComboBoxWnd::RegisterInGrid(this);
    }
    HRESULT CreateCells() override {
        SetRowCount(1, kUpdateNone);
        SetColCount(1, kUpdateNone);
        // Sixteen bits are set but only three have names, so the cell's text shows sixteen digits
        // while the drop-down list has three entries.
        cell = new CPVCheckListComboBoxCellStatic(this, kRow, kCol, 0xFFFF, L"Ready\nRunning\nReserved\n");
        const HRESULT hr = AddCellToList(cell);
        // The cell is deleted here only when the grid did not take it. The pointer is cleared too,
        // so the test's first assertion stops it before it uses a dead cell.
        if (FAILED(hr)) {
            delete cell;
            cell = nullptr;
        }
        return hr;
    }

    CPVCheckListComboBoxCellStatic* cell = nullptr;
};

using CheckListStaticCellTest = TGridTest<CStoredBitsGrid>;

TEST_F(CheckListStaticCellTest, AStoredWordShowsAllItsBitsAndNoneCanBeFlipped) {
    ASSERT_NE(m_grid.cell, nullptr);
    const CGXStyle& style = m_grid.LookupStyleRowCol(CStoredBitsGrid::kRow, CStoredBitsGrid::kCol);
    EXPECT_EQ(std::wstring(style.GetUserAttribute(pvgrid::kAttrBitText).GetValue().GetString()),
              L"2#1111_1111_1111_1111")
        << "narrowed to a signed 16-bit number before it is formatted";
    // The stored number stays 65535; a sign-extended word would read back as -1 here.
    EXPECT_EQ(style.GetUserAttribute(pvgrid::kAttrBitValue).GetLongValue(), 0xFFFF);
    (void)m_grid.cell->SetReadOnly(FALSE);
    EXPECT_TRUE(m_grid.cell->IsReadOnly());

    ASSERT_TRUE(m_grid.SetCurrentCell(CStoredBitsGrid::kRow, CStoredBitsGrid::kCol));
    auto* combo =
        static_cast<CPVCheckListComboBoxWnd*>(m_grid.GetRegisteredControl(pvgrid::kCtrlCheckListDropDown));
    ASSERT_TRUE(combo && combo->m_hWnd);
    const CRect rect = m_grid.CalcRectFromRowColEx(CStoredBitsGrid::kRow, CStoredBitsGrid::kCol);
    // The point lies 5 pixels inside the cell's left edge, halfway down, in the grid window's
    // client coordinates, as mouse messages carry them.
    const LPARAM at = MAKELPARAM(rect.left + 5, rect.CenterPoint().y);
    ::SendMessageW(m_gridWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(m_gridWindow, WM_LBUTTONUP, 0, at);
    Pump();
    ::SendMessageW(combo->m_hWnd, WM_KEYDOWN, VK_F4, 1);
    Pump();
    const HWND list = combo->GetListWindow();
    ASSERT_TRUE(list);
    // One entry for each name given: Ready, Running and Reserved.
    EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    RECT item{};
    // Entry 1 is "Running". Were its bit flipped by the click below, the value would go from
    // 0xFFFF to 0xFFFD.
    ASSERT_NE(LB_ERR, ::SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)));
    const LPARAM entry = MAKELPARAM(item.left + 30, (item.top + item.bottom) / 2);
    ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, entry);
    ::SendMessageW(list, WM_LBUTTONUP, 0, entry);
    Pump();
    EXPECT_EQ(m_grid.LookupStyleRowCol(CStoredBitsGrid::kRow, CStoredBitsGrid::kCol)
                  .GetUserAttribute(pvgrid::kAttrBitValue)
                  .GetLongValue(),
              0xFFFF);
    EXPECT_FALSE(m_grid.cell->IsDirty());
}

} // namespace
