// A real grid window on a real page stand-in, with cells bound to value objects that a test steers.
#pragma once

#include "pvconfigcomponents/values/PVGetSetValue.h"
#include "PVGrid/cells/DataCells.h"
#include "PVGrid/controls/SortColHeaderWnd.h"
#include "PVGrid/grid/PVDataGrid.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A value whose text and read result the test sets; writes are recorded.
class CTestValue : public CPVGetSetValue {
public:
    explicit CTestValue(LPCWSTR member, LPCWSTR text) : CPVGetSetValue(member), text(text) {}
    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int, CPromptInfo*) override;
    HRESULT STDMETHODCALLTYPE SetValueText(const CString& value, int, CPromptInfo*) override;
    HRESULT STDMETHODCALLTYPE GetValueDecimalText(CString& out, int, int, CPromptInfo*) override;
    HRESULT STDMETHODCALLTYPE SetValueDecimalText(const CString& value, int, int, CPromptInfo*) override;

    CString text;
    HRESULT readResult = S_OK;
    HRESULT writeResult = S_OK;
    std::vector<std::wstring> writes;
};

// The page's services, as far as a grid asks for them.
class CTestPage : public IPVPropPageEnum {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd*, UINT, VARIANT_BOOL) override;
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd** page) override;
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR, DWORD) override;
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL* state, DWORD) override;
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR, INT_PTR) override { return S_OK; }

    CWnd* window = nullptr;
    long tarvelMode = 2;
    int modifiedReports = 0;
    std::vector<std::wstring> errors;
    // Runs while an error is "shown", as a modal message box would let other code run.
    std::function<void()> whileShowing;
};

// Row 1: an integer cell, a text cell, a float cell (2 places); row 2: an integer cell for spins.
class CTestGrid : public CPVDataGrid {
public:
    static constexpr UINT kId = 1201;
    CTestGrid() : CPVDataGrid(kId) {}
    ~CTestGrid() override;
    HRESULT CreateCells() override;
    void Redraw(UINT flags = kUpdateNow, BOOL optimize = TRUE) override;

    std::vector<CTestValue*> values;
    int redraws = 0;
};

// A header that sorts the data rows by its column's numbers on a double click, the other way round
// on the next, handing the grid the new order as a sort does.
class CSortingHeader : public CPVSortColHeaderWnd {
public:
    using CPVSortColHeaderWnd::CPVSortColHeaderWnd;
    BOOL OnHeaderDblClk(ROWCOL row, ROWCOL col) override;

private:
    bool m_ascending = false;
};

// One column per control that no cell kind names, three data rows each; the header cells of the
// first two columns are a check-box header and a sorting header.
//   1 check box "0" "1" "0"   2 integer "10" "9" "100"   3 bit field (8 bits, binary)
//   4 push button "Go"        5 drop-down list of three choices
class CControlGrid : public CPVDataGrid {
public:
    static constexpr UINT kId = 1202;
    // The grid's own choice of an identifier for its sorting header.
    static constexpr WORD kCtrlSortHeader = 30100;
    static constexpr ROWCOL kRows = 3;
    enum Column : ROWCOL { kCheckCol = 1, kSizeCol, kBitsCol, kButtonCol, kChoiceCol };

    CControlGrid() : CPVDataGrid(kId) {}
    ~CControlGrid() override;
    HRESULT RegisterCellTypes() override;
    HRESULT CreateCells() override;
    void OnClickedButtonRowCol(ROWCOL row, ROWCOL col) override;

    [[nodiscard]] CCell* CellAt(ROWCOL row, ROWCOL col) const;

    std::vector<CTestValue*> values;
    std::vector<std::pair<ROWCOL, ROWCOL>> clicks;
};

// A frame window and the page stand-in around one grid, built and activated as a page does it.
class GridHost : public testing::Test {
protected:
    void OpenGrid(CPVDataGrid& grid, UINT id);
    void CloseGrid(CPVDataGrid& grid);

    void Pump();
    void Type(const wchar_t* text);
    void Key(UINT key);
    [[nodiscard]] HWND EditWindow() const;

    HWND m_frame = nullptr;
    HWND m_gridWindow = nullptr;
    CTestPage m_page;
    vq::test::QevLogCapture m_log;
};

// The grid of a test, TGrid with its own CreateCells and an identifier kId.
template <class TGrid> class TGridTest : public GridHost {
protected:
    void SetUp() override { OpenGrid(m_grid, TGrid::kId); }
    void TearDown() override { CloseGrid(m_grid); }

    TGrid m_grid;
};

using GridTest = TGridTest<CTestGrid>;
