#include "pvconfigcomponents/controls/PVCtrlBase.h"

#include "include/host/IModule.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/controls/SafetyController.h"

#include <utility>

// Controls share one redundancy value for "cannot be read": the state that disables them.
namespace {

constexpr long kDisablingTarvelMode = 8;
constexpr long kRedundantState = 1;

} // namespace

CPVCtrlBase::~CPVCtrlBase() {
    if (IModule* module = std::exchange(m_module, nullptr)) {
        module->Release();
    }
    m_page = nullptr;
}

HRESULT CPVCtrlBase::QueryInterface(REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(IPVCtrl)) {
        *object = static_cast<IPVCtrl*>(this);
    } else if (iid == __uuidof(IPVDocumentation)) {
        *object = static_cast<IPVDocumentation*>(this);
    } else if (iid == __uuidof(IPVEventHandler2)) {
        *object = static_cast<IPVEventHandler2*>(this);
    } else if (iid == __uuidof(IPVCloseDlgHandler)) {
        *object = static_cast<IPVCloseDlgHandler*>(this);
    } else if (iid == __uuidof(IPVTarvelProperties)) {
        *object = static_cast<IPVTarvelProperties*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT CPVCtrlBase::SetIPVPropPageEnum(IPVPropPageEnum* page) {
    if (!page) {
        QEV_LOG_ERROR(L"Invalid argument 'pIPVPropPageEnum'");
        return E_INVALIDARG;
    }
    if (m_page) {
        QEV_LOG_ERROR(L"SetIPVPropPageEnum should only be called once.");
        return E_UNEXPECTED;
    }
    m_page = page;
    return S_OK;
}

HRESULT CPVCtrlBase::SetIModule(IModule* module) {
    if (!module) {
        QEV_LOG_ERROR(L"Invalid parameter 'pIModule'");
        return E_INVALIDARG;
    }
    if (m_module) {
        QEV_LOG_ERROR(L"SetIModule should only be called once.");
        return E_UNEXPECTED;
    }
    module->AddRef();
    m_module = module;
    return S_OK;
}

HRESULT CPVCtrlBase::PreInitialActivate() {
    return UpdateEnableState();
}

HRESULT CPVCtrlBase::OnActivate() {
    return S_OK;
}

HRESULT CPVCtrlBase::OnDeactivate() {
    return S_OK;
}

HRESULT CPVCtrlBase::Save() {
    return S_OK;
}

HRESULT CPVCtrlBase::Refresh() {
    return S_OK;
}

HRESULT CPVCtrlBase::ClearDirty() {
    m_dirty = FALSE;
    return S_OK;
}

HRESULT CPVCtrlBase::OnChangedCtrlData(CWnd*, UINT) {
    return S_OK;
}

HRESULT CPVCtrlBase::HandleValidationError(long, LPCWSTR, IErrorInfo**) {
    return E_FAIL;
}

HRESULT CPVCtrlBase::PostModDefChange() {
    return S_FALSE;
}

HRESULT CPVCtrlBase::TarvelStateChanged(long) {
    return UpdateEnableState();
}

HRESULT CPVCtrlBase::ModuleStatusChanged() {
    return S_OK;
}

HRESULT CPVCtrlBase::Flush() {
    return S_OK;
}

HRESULT CPVCtrlBase::DataChanged() {
    return Refresh();
}

HRESULT CPVCtrlBase::ModuleDefinitionChanged() {
    return S_OK;
}

HRESULT CPVCtrlBase::Reverted() {
    const HRESULT hr = ClearDirty();
    return FAILED(hr) ? hr : Refresh();
}

HRESULT CPVCtrlBase::DirtyStateChanged() {
    return S_OK;
}

HRESULT CPVCtrlBase::ModuleDeleted() {
    QEV_LOG_ERROR(L"ModuleDeleted() should never get called");
    return S_OK;
}

HRESULT CPVCtrlBase::CloseDialogs() {
    return S_OK;
}

HRESULT CPVCtrlBase::GetDocumentationDirtyState(VARIANT_BOOL* dirty) {
    if (!dirty) {
        QEV_LOG_ERROR(L"Pointer pUserDescriptionDirtyState is NULL");
        return E_INVALIDARG;
    }
    *dirty = VARIANT_FALSE;
    return S_OK;
}

HRESULT CPVCtrlBase::GetTarvelMode(long* mode) {
    if (!mode) {
        return E_POINTER;
    }
    *mode = GetTarvelMode();
    return S_OK;
}

HRESULT CPVCtrlBase::GetRedundancyState(long* state) {
    if (!state) {
        return E_POINTER;
    }
    *state = GetRedundancyState();
    return S_OK;
}

IPVPropPageEnum* CPVCtrlBase::GetIPVPropPageEnum() const {
    if (!m_page) {
        QEV_LOG_ERROR(L"Attempted to retrieve null pointer. SetIPVPropPageEnum has not been called.");
    }
    return m_page;
}

IModule* CPVCtrlBase::GetIModule() const {
    if (!m_module) {
        QEV_LOG_ERROR(L"Error: Interface pointer check failed!");
        QEV_LOG_ERROR(L"Attempted to retrieve null pointer. SetIModule has not been called.");
    }
    return m_module;
}

IPVDialogManager* CPVCtrlBase::GetIPVDlgManager() const {
    IPVDialogManager* manager = nullptr;
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page || FAILED(page->GetIPVDialogManager(&manager))) {
        QEV_LOG_ERROR(L"Failed to obtain IPVDialogManager");
        return nullptr;
    }
    return manager;
}

long CPVCtrlBase::GetTarvelMode() const {
    long mode = kDisablingTarvelMode;
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page || FAILED(page->GetTarvelMode(&mode))) {
        QEV_LOG_ERROR(L"Failed to retrieve Tarvel Mode");
        return kDisablingTarvelMode;
    }
    return mode;
}

long CPVCtrlBase::GetRedundancyState() const {
    long state = kRedundantState;
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page || FAILED(page->GetRedundancyState(&state))) {
        QEV_LOG_ERROR(L"Failed to retrieve Redundancy State");
        return kRedundantState;
    }
    return state;
}

CWnd* CPVCtrlBase::GetParentCWnd() const {
    CWnd* window = nullptr;
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page || FAILED(page->GetPropPageEnumCWnd(&window)) || !window) {
        QEV_LOG_ERROR(L"Failed to retrieve PropPageEnumCWnd");
        return nullptr;
    }
    return window;
}

bool CPVCtrlBase::GetSafetySecuredState() const {
    bool secured = true;
    if (FAILED(CSafetyController::GetInstance().GetSafetySecuredState(m_module, &secured))) {
        QEV_LOG_ERROR(L"Failed to retrieve Safety Secured State");
    }
    return secured;
}

BOOL CPVCtrlBase::IsEnabledByRule() const {
    if (m_ignoreSafety != 1 && GetSafetySecuredState()) {
        return FALSE;
    }
    if (GetRedundancyState() == kRedundantState) {
        return FALSE;
    }
    const long mode = GetTarvelMode();
    return mode == 4 || mode == 8 ? FALSE : TRUE;
}

bool CPVCtrlBase::IsModuleSpecialStateSet() const {
    const auto module = QueryAs<IModule>(m_module);
    VARIANT_BOOL state = VARIANT_FALSE;
    return module && SUCCEEDED(module->get_SpecialState(&state)) && state == VARIANT_TRUE;
}
