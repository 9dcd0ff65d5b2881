/*
 * Runs a real grid inside a plain Win32 frame window and feeds it with scripted values and a
 * scripted page. OpenGrid builds frame, grid and page link in that order, activates the grid and
 * gives it the focus; CloseGrid takes them down again. The CreateCells methods fill the grid with
 * values and cells, and tests find both again by index or by position. Values are reference
 * counted: the grid classes hold one reference for the test and release it on a refill or in their
 * destructors. Type and Key send their messages to whichever window has the focus inside the grid,
 * then drain the queue.
 */
#include "tests/pvgrid/GridFixture.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/GXInit.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/cells/DataCells.h"
#include "PVGrid/cells/TextCells.h"
#include "PVGrid/grid/CellControlIds.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

// On a failing readResult the caller's text stays untouched, so a test can tell a failed read from
// an empty text.
HRESULT CTestValue::GetValueText(CString& out, int, CPromptInfo*) {
    if (SUCCEEDED(readResult)) {
        out = text;
    }
    return readResult;
}

HRESULT CTestValue::SetValueText(const CString& value, int, CPromptInfo* prompt) {
    // Recorded before the result is looked at, so refused writes count as attempts too.
    writes.emplace_back(value.GetString());
    if (SUCCEEDED(writeResult)) {
        text = value;
    } else if (prompt) {
        prompt->m_text = L"refused";
    }
    return writeResult;
}

// The number of places is ignored; both decimal methods forward to the plain ones, so they share
// the same text, results and record of writes.
HRESULT CTestValue::GetValueDecimalText(CString& out, int, int kind, CPromptInfo* prompt) {
    return GetValueText(out, kind, prompt);
}

HRESULT CTestValue::SetValueDecimalText(const CString& value, int, int kind, CPromptInfo* prompt) {
    return SetValueText(value, kind, prompt);
}

HRESULT CTestPage::CtrlModified(CWnd*, UINT, VARIANT_BOOL) {
    ++modifiedReports;
    return S_OK;
}

HRESULT CTestPage::GetPropPageEnumCWnd(CWnd** page) {
    *page = window;
    return S_OK;
}

HRESULT CTestPage::ShowError(LPCWSTR text, LPCWSTR, DWORD) {
    errors.emplace_back(text ? text : L"");
    if (whileShowing) {
        // Moved into a local first, so the callback may set a new whileShowing without destroying
        // the function that is still running.
        auto run = std::move(whileShowing);
        run();
    }
    return S_OK;
}

HRESULT CTestPage::QueryState(VARIANT_BOOL* state, DWORD) {
    *state = VARIANT_FALSE;
    return S_OK;
}

HRESULT CTestPage::GetTarvelMode(long* mode) {
    *mode = tarvelMode;
    return S_OK;
}

HRESULT CTestPage::GetRedundancyState(long* state) {
    *state = 0;
    return S_OK;
}

HRESULT CTestPage::GetIPVDialogManager(IPVDialogManager** manager) {
    *manager = nullptr;
    return E_FAIL;
}

HRESULT CTestGrid::CreateCells() {
    SetRowCount(2, kUpdateNone);
    SetColCount(3, kUpdateNone);
    // Gives back the references of an earlier fill; on the first call the list is empty.
    for (CTestValue* value : values) {
        value->Release();
    }
    // The order matters to the tests: indexes 0 to 2 are row 1 from left to right, index 3 is the
    // spin cell, and the cells below are added in the same order.
    values = {new CTestValue(L"1", L"42"), new CTestValue(L"2", L"abc"), new CTestValue(L"3", L"1.50"),
              new CTestValue(L"4", L"5")};
    CCell* cells[] = {
        new CPVEditIntegerCell(this, 1, 1, values[0], nullptr, 10, IEditMask::kAllowMinus),
        new CPVEditTextCell(this, 1, 2, values[1], nullptr, 20),
        new CPVEditFloatCell(this, 1, 3, values[2], nullptr, 10, 0, 2),
        new CPVEditIntegerCell(this, 2, 1, values[3], nullptr, 12, IEditMask::kAllowMinus),
        new CPVColHeaderCell(this, 0, 1, L"Value", kAlignCenter),
    };
    for (CCell* cell : cells) {
        if (HRESULT hr = AddCellToList(cell); FAILED(hr)) {
            delete cell;
            return hr;
        }
    }
    // The spin cell names the integer spin instead of the plain integer edit.
    CGXStyle spin;
    spin.SetControl(pvgrid::kCtrlEditIntegerSpin);
    StoreStyleRowCol(2, 1, &spin, kStyleOverride, 0);
    return S_OK;
}

void CTestGrid::Redraw(UINT flags, BOOL optimize) {
    ++redraws;
    CPVDataGrid::Redraw(flags, optimize);
}

// The cells keep references of their own; these are the test's.
CTestGrid::~CTestGrid() {
    for (CTestValue* value : values) {
        value->Release();
    }
}

CControlGrid::~CControlGrid() {
    for (CTestValue* value : values) {
        value->Release();
    }
}

// Sorts offsets rather than rows, then hands the grid the finished order in one move. For the
// sizes 10, 9, 100 an ascending sort yields the offsets 1, 0, 2: the second row comes first, the
// third stays last. Without data rows it reports the click as not handled.
BOOL CSortingHeader::OnHeaderDblClk(ROWCOL, ROWCOL col) {
    const ROWCOL first = m_pGrid->GetHeaderRows() + 1;
    const ROWCOL count = m_pGrid->GetRowCount() - m_pGrid->GetHeaderRows();
    if (count == 0) {
        return FALSE;
    }
    std::vector<double> numbers;
    for (ROWCOL row = first; row < first + count; ++row) {
        // Compared as numbers, because as text "100" would sort before "9". A text that doesn't
        // begin with a number counts as 0.
        numbers.push_back(std::wcstod(m_pGrid->GetValueRowCol(row, col).GetString(), nullptr));
    }
    std::vector<DWORD> order(count);
    std::iota(order.begin(), order.end(), DWORD{0});
    // Flipped before sorting; the member starts as false, so the first double click sorts
    // ascending.
    m_ascending = !m_ascending;
    // Rows with equal numbers keep their order in both directions, since the descending case swaps
    // the operands and stays a strict comparison.
    std::stable_sort(order.begin(), order.end(), [&](DWORD a, DWORD b) {
        return m_ascending ? numbers[a] < numbers[b] : numbers[b] < numbers[a];
    });
    CDWordArray index;
    for (DWORD offset : order) {
        index.Add(offset);
    }
    // The current cell is named by row and column, so it is given up before the rows change
    // places.
    m_pGrid->ResetCurrentCell(kUpdateNone);
    m_pGrid->StoreMoveDataRows(CGXRange().SetRows(first, first + count - 1), index);
    m_pGrid->Redraw(kUpdateNow);
    return TRUE;
}

HRESULT CControlGrid::RegisterCellTypes() {
    const HRESULT hr = CPVDataGrid::RegisterCellTypes();
    // The grid takes the extra control only once the base class has registered its own set.
    if (SUCCEEDED(hr)) {
        RegisterOwnedControl(kCtrlSortHeader, new CSortingHeader(this));
    }
    return hr;
}

// The choice list is value 0 and the cells' values follow row by row, so the value of a cell is at
// 1 + (row - 1) * 5 + (col - 1); row 2, column 2 is index 7.
HRESULT CControlGrid::CreateCells() {
    using namespace pvgrid;
    SetRowCount(kRows, kUpdateNone);
    SetColCount(kChoiceCol, kUpdateNone);
    for (CTestValue* value : values) {
        value->Release();
    }
    values.clear();
    const wchar_t* texts[kRows][kChoiceCol] = {
        {L"0", L"10", L"2#0000_0101", L"", L"Medium"},
        {L"1", L"9", L"2#0000_0011", L"", L"Low"},
        {L"0", L"100", L"2#1111_0000", L"", L"Low"},
    };
    const WORD controls[kChoiceCol] = {kCtrlCheckBox, kCtrlEditInteger, kCtrlEditBitDropDown, kCtrlPushButton,
                                       kCtrlComboBox};
    // One list, one choice per line, shared by the combo-box cells of all rows; each row has its
    // own value for the chosen text.
    auto* choices =
        new CTestValue(L"choices", L"Low\nMedium\nA choice that needs far more room than its column\n");
    values.push_back(choices);
    std::vector<CCell*> cells;
    for (ROWCOL row = 1; row <= kRows; ++row) {
        for (ROWCOL col = 1; col <= kChoiceCol; ++col) {
            auto* value = new CTestValue(L"v", texts[row - 1][col - 1]);
            values.push_back(value);
            if (col == kChoiceCol) {
                cells.push_back(new CPVComboBoxCell(this, row, col, value, nullptr, choices, kAlignLeft));
            } else if (col == kSizeCol) {
                cells.push_back(new CPVEditIntegerCell(this, row, col, value, nullptr, 10, 0));
            } else {
                cells.push_back(new CPVEditTextCell(this, row, col, value, nullptr, 20));
            }
        }
    }
    const wchar_t* headers[kChoiceCol] = {L"Use", L"Size", L"Bits", L"Go", L"Choice"};
    for (ROWCOL col = 1; col <= kChoiceCol; ++col) {
        cells.push_back(new CPVColHeaderCell(this, 0, col, headers[col - 1], kAlignCenter));
    }
    for (CCell* cell : cells) {
        if (HRESULT hr = AddCellToList(cell); FAILED(hr)) {
            delete cell;
            return hr;
        }
    }
    CGXStyle bits;
    bits.SetUserAttribute(kAttrBitRadix, 2L).SetUserAttribute(kAttrBitDataType, 1L);
    CGXStyle button;
    button.SetChoiceList(L"Go");
    // Stops before the choice column, whose combo-box cells keep their own control. The style is
    // built anew per column, so the bit attributes don't carry over into the button column.
    for (ROWCOL col = 1; col < kChoiceCol; ++col) {
        CGXStyle style;
        style.SetControl(controls[col - 1]);
        if (col == kBitsCol) {
            style.ChangeStyle(bits, kStyleOverride);
        } else if (col == kButtonCol) {
            style.ChangeStyle(button, kStyleOverride);
        }
        for (ROWCOL row = 1; row <= kRows; ++row) {
            StoreStyleRowCol(row, col, &style, kStyleOverride, 0);
        }
    }
    CGXStyle checkHeader;
    checkHeader.SetControl(kCtrlColHeaderCheckBox);
    StoreStyleRowCol(0, kCheckCol, &checkHeader, kStyleOverride, 0);
    CGXStyle sortHeader;
    sortHeader.SetControl(kCtrlSortHeader);
    StoreStyleRowCol(0, kSizeCol, &sortHeader, kStyleOverride, 0);
    return S_OK;
}

void CControlGrid::OnClickedButtonRowCol(ROWCOL row, ROWCOL col) {
    clicks.emplace_back(row, col);
    CPVDataGrid::OnClickedButtonRowCol(row, col);
}

// Compares the cells' own positions instead of computing an index, so it still finds the right
// cell after a sort has moved them. Null when no cell is there.
CCell* CControlGrid::CellAt(ROWCOL row, ROWCOL col) const {
    for (size_t i = 0; i < GetCellCount(); ++i) {
        CCell* cell = GetCellAt(i);
        if (cell->Row() == row && cell->Col() == col) {
            return cell;
        }
    }
    return nullptr;
}

// The ASSERT macros only leave this method, but as it runs within SetUp, a fatal failure here also
// keeps the test body from running.
void GridHost::OpenGrid(CPVDataGrid& grid, UINT id) {
    ASSERT_TRUE(GXInit(0x0A00));
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    // Each test registers this name again. A repeat in the same process fails, and the window is
    // then created from the class that is already there.
    wc.lpszClassName = L"PVGridTestFrame";
    ::RegisterClassW(&wc);
    m_frame = ::CreateWindowExW(0, wc.lpszClassName, L"grid", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr,
                                nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(m_frame);
    CWnd* frame = CWnd::FromHandle(m_frame);
    m_page.window = frame;
    ASSERT_TRUE(grid.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 500, 200), frame, id));
    m_gridWindow = grid.m_hWnd;
    // The page must be known before the two activation calls, and its window is set even before
    // the grid is created.
    grid.SetIPVPropPageEnum(&m_page);
    ASSERT_EQ(S_OK, grid.PreInitialActivate());
    ASSERT_EQ(S_OK, grid.OnActivate());
    ::SetFocus(grid.m_hWnd);
    Pump();
}

void GridHost::CloseGrid(CPVDataGrid& grid) {
    // The grid goes before its parent frame, and the grid library is shut down only when both
    // windows are gone.
    grid.DestroyWindow();
    ::DestroyWindow(m_frame);
    GXForceTerminate();
}

void GridHost::Pump() {
    MSG msg;
    // Returns as soon as the queue is empty; it doesn't wait for messages still to come.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

HWND GridHost::EditWindow() const {
    HWND focus = ::GetFocus();
    // Falls back to the grid itself while no child of it has the focus, as before an edit is
    // opened.
    return focus && ::IsChild(m_gridWindow, focus) ? focus : m_gridWindow;
}

void GridHost::Type(const wchar_t* text) {
    // The target is looked up for each character, because the first one may open an edit that
    // takes the focus and has to receive the rest.
    for (const wchar_t* c = text; *c; ++c) {
        ::SendMessageW(EditWindow(), WM_CHAR, *c, 1);
    }
    Pump();
}

void GridHost::Key(UINT key) {
    ::SendMessageW(EditWindow(), WM_KEYDOWN, key, 1);
    Pump();
}
