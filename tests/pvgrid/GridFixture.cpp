#include "tests/pvgrid/GridFixture.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/GXInit.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/cells/DataCells.h"
#include "PVGrid/cells/TextCells.h"
#include "PVGrid/grid/CellControlIds.h"

HRESULT CTestValue::GetValueText(CString& out, int, CPromptInfo*) {
    if (SUCCEEDED(readResult)) {
        out = text;
    }
    return readResult;
}

HRESULT CTestValue::SetValueText(const CString& value, int, CPromptInfo* prompt) {
    writes.emplace_back(value.GetString());
    if (SUCCEEDED(writeResult)) {
        text = value;
    } else if (prompt) {
        prompt->m_text = L"refused";
    }
    return writeResult;
}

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
    for (CTestValue* value : values) {
        value->Release();
    }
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

void GridTest::SetUp() {
    ASSERT_TRUE(GXInit(0x0A00));
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PVGridTestFrame";
    ::RegisterClassW(&wc);
    m_frame = ::CreateWindowExW(0, wc.lpszClassName, L"grid", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr,
                                nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(m_frame);
    CWnd* frame = CWnd::FromHandle(m_frame);
    m_page.window = frame;
    ASSERT_TRUE(m_grid.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 500, 200), frame, CTestGrid::kId));
    m_grid.SetIPVPropPageEnum(&m_page);
    ASSERT_EQ(S_OK, m_grid.PreInitialActivate());
    ASSERT_EQ(S_OK, m_grid.OnActivate());
    ::SetFocus(m_grid.m_hWnd);
    Pump();
}

void GridTest::TearDown() {
    m_grid.DestroyWindow();
    ::DestroyWindow(m_frame);
    for (CTestValue* value : m_grid.values) {
        value->Release();
    }
    m_grid.values.clear();
    GXForceTerminate();
}

void GridTest::Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

HWND GridTest::EditWindow() const {
    HWND focus = ::GetFocus();
    return focus && ::IsChild(m_grid.m_hWnd, focus) ? focus : m_grid.m_hWnd;
}

void GridTest::Type(const wchar_t* text) {
    for (const wchar_t* c = text; *c; ++c) {
        ::SendMessageW(EditWindow(), WM_CHAR, *c, 1);
    }
    Pump();
}

void GridTest::Key(UINT key) {
    ::SendMessageW(EditWindow(), WM_KEYDOWN, key, 1);
    Pump();
}
