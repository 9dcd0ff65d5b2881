#include "PVGrid/grid/PVDataGrid.h"

#include "include/PVGridInterfaces.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/CellControlIds.h"

namespace {

constexpr long kUnknownMode = 8;
constexpr long kUnknownRedundancy = 1;

} // namespace

CPVDataGrid::CPVDataGrid(UINT controlId) : CPVCtrl(controlId) {}

CPVDataGrid::~CPVDataGrid() = default;

HRESULT CPVDataGrid::QueryInterface(REFIID iid, void** out) {
    if (CGridWnd::QueryInterface(iid, out) == S_OK) {
        return S_OK;
    }
    return CPVCtrl::QueryInterface(iid, out);
}

HRESULT CPVDataGrid::Notify() {
    return DoNotify();
}

HRESULT CPVDataGrid::PreInitialActivate() {
    return CreateGrid();
}

HRESULT CPVDataGrid::OnActivate() {
    return CGridWnd::OnActivate();
}

HRESULT CPVDataGrid::OnDeactivate() {
    return CGridWnd::OnDeactivate();
}

HRESULT CPVDataGrid::Save() {
    return DoSave();
}

HRESULT CPVDataGrid::Refresh() {
    return DoRefresh();
}

HRESULT CPVDataGrid::ClearDirty() {
    const HRESULT hr = CPVCtrl::ClearDirty();
    return SUCCEEDED(hr) ? DoClearDirty() : hr;
}

HRESULT CPVDataGrid::OnChangedCtrlData(CWnd*, UINT) {
    return DoDirtyStateChanged();
}

HRESULT CPVDataGrid::HandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    return DoHandleValidationError(value, propertyName, errorInfo);
}

HRESULT CPVDataGrid::PostModDefChange() {
    return DoPostModDefChange();
}

HRESULT CPVDataGrid::TarvelStateChanged(long mode) {
    return DoTarvelStateChanged(mode);
}

HRESULT CPVDataGrid::ModuleStatusChanged() {
    return DoModuleStatusChanged();
}

HRESULT CPVDataGrid::Flush() {
    return DoFlush();
}

HRESULT CPVDataGrid::DataChanged() {
    return DoDataChanged();
}

HRESULT CPVDataGrid::ModuleDefinitionChanged() {
    return DoModuleDefinitionChanged();
}

HRESULT CPVDataGrid::Reverted() {
    const HRESULT hr = CPVCtrl::ClearDirty();
    return SUCCEEDED(hr) ? DoReverted() : hr;
}

HRESULT CPVDataGrid::DirtyStateChanged() {
    return DoDirtyStateChanged();
}

HRESULT CPVDataGrid::ModuleDeleted() {
    return DoModuleDeleted();
}

HRESULT CPVDataGrid::CloseDialogs() {
    return DoCloseDialogs();
}

HRESULT CPVDataGrid::GetTarvelMode(long* mode) {
    if (!mode) {
        return E_INVALIDARG;
    }
    *mode = kUnknownMode;
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    return page ? page->GetTarvelMode(mode) : E_FAIL;
}

HRESULT CPVDataGrid::GetRedundancyState(long* state) {
    if (!state) {
        return E_INVALIDARG;
    }
    *state = kUnknownRedundancy;
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    return page ? page->GetRedundancyState(state) : E_FAIL;
}

HRESULT CPVDataGrid::ChangeModuleDefinition() {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    return page ? page->ChangeModuleDefinition() : E_FAIL;
}

HRESULT CPVDataGrid::SetProfileDirty() {
    SetMakesDirty(TRUE);
    if (m_page) {
        NotifyCtrlModified();
    }
    return S_OK;
}

HRESULT CPVDataGrid::OnChildModified(IUnknown* child) {
    return DoOnModified(child);
}

HRESULT CPVDataGrid::MoveToCell(IUnknown* child) {
    IPVCell* cell = nullptr;
    const HRESULT hr =
        child ? child->QueryInterface(__uuidof(IPVCell), reinterpret_cast<void**>(&cell)) : E_FAIL;
    if (FAILED(hr)) {
        return hr;
    }
    ULONG row = 0;
    ULONG col = 0;
    cell->GetRowCol(&row, &col);
    cell->Release();
    SetCurrentCell(row, col, pvgrid::kMoveFlags);
    return S_OK;
}

HRESULT CPVDataGrid::RequestInputFocus(IUnknown* child) {
    const HRESULT hr = MoveToCell(child);
    if (FAILED(hr)) {
        return hr;
    }
    IPVPropPageEnum* page = m_page;
    if (page && m_hWnd) {
        return page->RequestInputFocus(this);
    }
    return hr;
}

HRESULT CPVDataGrid::ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page) {
        return E_FAIL;
    }
    const HRESULT hr = page->ShowError(text, helpFile, helpContext);
    if (SUCCEEDED(hr) && m_hWnd) {
        ::SetFocus(m_hWnd);
    }
    return hr;
}

HRESULT CPVDataGrid::QueryState(BOOL* state, DWORD selector) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page || !state) {
        return E_FAIL;
    }
    VARIANT_BOOL flag = VARIANT_FALSE;
    const HRESULT hr = page->QueryState(&flag, selector);
    *state = flag == VARIANT_TRUE ? TRUE : FALSE;
    return hr;
}

HRESULT CPVDataGrid::OnFocusChange(IUnknown* child) {
    const HRESULT hr = MoveToCell(child);
    if (FAILED(hr)) {
        return hr;
    }
    OnCtrlSetFocus();
    return hr;
}

HRESULT CPVDataGrid::GetIModule(IModule** module) {
    if (!module) {
        return E_INVALIDARG;
    }
    *module = m_module;
    return m_module ? S_OK : E_FAIL;
}

HRESULT CPVDataGrid::GetIPVDialogManager(IPVDialogManager** manager) {
    if (!manager) {
        return E_INVALIDARG;
    }
    *manager = GetIPVDlgManager();
    return *manager ? S_OK : E_FAIL;
}

HRESULT CPVDataGrid::HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    return page ? page->HostRequest(a, b, c, d, e) : static_cast<HRESULT>(-1);
}

HRESULT CPVDataGrid::HostNotify(INT_PTR a, INT_PTR b) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    return page ? page->HostNotify(a, b) : E_FAIL;
}

BOOL CPVDataGrid::OnActivateGrid(BOOL activate) {
    const BOOL result = CGridWnd::OnActivateGrid(activate);
    if (activate && m_page) {
        OnCtrlSetFocus();
    }
    return result;
}

HRESULT CPVDataGrid::SetModifiedState(BOOL on) {
    const HRESULT hr = CGridWnd::SetModifiedState(on);
    return SUCCEEDED(hr) ? DoOnModified(nullptr) : hr;
}

HRESULT CPVDataGrid::ResizeColumns() {
    const HRESULT hr = CGridWnd::ResizeColumns();
    return SUCCEEDED(hr) ? SetInitialColumnWidths() : hr;
}
