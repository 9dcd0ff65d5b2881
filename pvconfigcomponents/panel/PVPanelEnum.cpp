#include "pvconfigcomponents/panel/PVPanelEnum.h"

#include "include/host/IPVParent.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

// Where a fan-out logs a failure: the page operation that ran it, not the loop.
struct CLogSite {
    const wchar_t* function;
    long line;
};
#define PANEL_LOG_SITE (CLogSite{QEV_WFUNCTION, __LINE__})

void LogAt(const CLogSite& site, const wchar_t* message) {
    ::QevLog(qev::kLevelError, message, QEV_WFILE, site.function, site.line);
}

// Every control, in list order; a failure is logged and the loop goes on; the last one is answered.
// A prompt code carries its own message for the user and is never logged here.
template <class Call>
HRESULT CallEveryControl(const std::vector<IPVCtrl*>& controls, Call call, const wchar_t* failureMessage,
                         const CLogSite& site) {
    HRESULT result = S_OK;
    for (IPVCtrl* control : controls) {
        const HRESULT hr = call(control);
        if (FAILED(hr)) {
            if (!IsPromptCode(hr)) {
                LogAt(site, failureMessage);
            }
            result = hr;
        }
    }
    return result;
}

// As above for a module event; a control without the event face is skipped.
template <class Call>
HRESULT ForwardEventToControls(const std::vector<IPVCtrl*>& controls, Call call,
                               const wchar_t* failureMessage, const CLogSite& site) {
    return CallEveryControl(
        controls,
        [&call, &site](IPVCtrl* control) {
            TComPtr<IPVEventHandler2> handler;
            if (FAILED(control->QueryInterface(__uuidof(IPVEventHandler2), handler.PutVoid())) || !handler) {
                LogAt(site, L"Control does not support IPVEventHandler2.");
                return S_OK;
            }
            return call(handler.Get());
        },
        failureMessage, site);
}

} // namespace

CPVPanelEnum::~CPVPanelEnum() {
    m_controls.clear();
}

CPVPanelEnum& CPVPanelEnum::operator=(const CPVPanelEnum&) {
    QEV_LOG_ERROR(L"Assignment not supported for CPVPanelEnum.");
    return *this;
}

HRESULT CPVPanelEnum::AddControlToList(IPVCtrl* control) {
    if (!control) {
        QEV_LOG_ERROR(L"Bad input parameter.");
        return E_INVALIDARG;
    }
    const HRESULT hr = control->SetIPVPropPageEnum(static_cast<IPVPropPageEnum*>(this));
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Unable to set control's IPVPropPageEnum.");
        return hr;
    }
    m_controls.push_back(control);
    return S_OK;
}

HRESULT CPVPanelEnum::GetControlList(std::vector<IPVCtrl*>& list) const {
    list = m_controls;
    if (m_controls.empty()) {
        QEV_LOG_ERROR(L"Control list is empty.");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CPVPanelEnum::QueryInterface(REFIID iid, void** object) {
    CModuleStateScope state;
    HRESULT hr = CPVPanel::QueryInterface(iid, object);
    // A null out pointer has been refused already (E_POINTER) and must not be written.
    if (hr != E_NOINTERFACE || iid != __uuidof(IPVPropPageEnum)) {
        return hr;
    }
    *object = static_cast<IPVPropPageEnum*>(this);
    AddRef();
    return S_OK;
}

HRESULT CPVPanelEnum::Init(IPVParent* parent) {
    CModuleStateScope state;
    if (!parent) {
        QEV_LOG_ERROR(L"Invalid parameter.");
        return E_INVALIDARG;
    }
    if (FAILED(CPVPanel::Init(parent))) {
        return E_FAIL;
    }
    IModule* module = nullptr;
    if (FAILED(parent->GetIModule(&module)) || !module) {
        QEV_LOG_ERROR(L"Unable to get IModule interface.");
        return E_UNEXPECTED;
    }
    HRESULT result = S_OK;
    for (IPVCtrl* control : m_controls) {
        const HRESULT hr = control->SetIModule(module);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"IPVCtrl::SetIModule() failed.");
            result = hr;
        }
    }
    return result;
}

HRESULT CPVPanelEnum::Save() {
    CModuleStateScope state;
    if (const HRESULT own = CPVPanel::Save(); FAILED(own)) {
        return OwnDefaultFailure(own);
    }
    return SaveControls(m_controls);
}

HRESULT CPVPanelEnum::SaveControls(const std::vector<IPVCtrl*>& controls) {
    HRESULT result = S_OK;
    for (IPVCtrl* control : controls) {
        const HRESULT hr = control->Save();
        if (IsPromptCode(hr)) {
            return hr;
        }
        if (FAILED(hr)) {
            // Logged as the page's Save, whichever of the page's saves runs the loop.
            LogAt(CLogSite{L"CPVPanelEnum::Save", __LINE__}, L"A control failed to handle save event.");
            result = hr;
        }
    }
    return result;
}

HRESULT CPVPanelEnum::Refresh() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::Refresh())) {
        return E_FAIL;
    }
    return CallEveryControl(
        m_controls, [](IPVCtrl* control) { return control->Refresh(); },
        L"A control failed to handle the refresh event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::ClearDirty() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::ClearDirty())) {
        return E_FAIL;
    }
    return CallEveryControl(
        m_controls, [](IPVCtrl* control) { return control->ClearDirty(); },
        L"A control failed to handle the clear dirty event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::PreInitialActivate() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::PreInitialActivate())) {
        return E_FAIL;
    }
    return CallEveryControl(
        m_controls, [](IPVCtrl* control) { return control->PreInitialActivate(); },
        L"A control failed to handle the pre-initial activate event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::OnActivate() {
    CModuleStateScope state;
    if (const HRESULT own = CPVPanel::OnActivate(); FAILED(own)) {
        return OwnDefaultFailure(own);
    }
    return CallEveryControl(
        m_controls, [](IPVCtrl* control) { return control->OnActivate(); },
        L"A control failed to handle the on activate event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::OnDeactivate() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::OnDeactivate())) {
        return E_FAIL;
    }
    for (IPVCtrl* control : m_controls) {
        const HRESULT hr = control->OnDeactivate();
        if (FAILED(hr)) {
            // A prompt code is the page's refusal to be left, and says why.
            if (!IsPromptCode(hr)) {
                QEV_LOG_ERROR(L"Unknown error returned from OnDeactivate.");
            }
            return hr;
        }
    }
    return S_OK;
}

HRESULT CPVPanelEnum::HandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    CModuleStateScope state;
    HRESULT hr = CPVPanel::HandleValidationError(value, propertyName, errorInfo);
    if (SUCCEEDED(hr)) {
        return hr;
    }
    if (m_controls.empty()) {
        return E_FAIL;
    }
    for (IPVCtrl* control : m_controls) {
        hr = control->HandleValidationError(value, propertyName, errorInfo);
        if (SUCCEEDED(hr)) {
            return hr;
        }
    }
    return hr;
}

HRESULT CPVPanelEnum::PostModDefChange() {
    CModuleStateScope state;
    HRESULT hr = CPVPanel::PostModDefChange();
    bool changed = hr == S_OK;
    if (FAILED(hr) && !IsPromptCode(hr)) {
        QEV_LOG_ERROR(L"CPVPanel failed PostModDefChange().");
    }
    for (IPVCtrl* control : m_controls) {
        hr = control->PostModDefChange();
        changed = changed || hr == S_OK;
        if (FAILED(hr) && !IsPromptCode(hr)) {
            QEV_LOG_ERROR(L"Control failed PostModDefChange().");
        }
    }
    return changed ? S_OK : S_FALSE;
}

HRESULT CPVPanelEnum::TarvelStateChanged(long tarvelMode) {
    CModuleStateScope state;
    if (FAILED(CPVPanel::TarvelStateChanged(tarvelMode))) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls,
        [tarvelMode](IPVEventHandler2* handler) { return handler->TarvelStateChanged(tarvelMode); },
        L"A control failed to handle the tarvel state change event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::ModuleStatusChanged() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::ModuleStatusChanged())) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls, [](IPVEventHandler2* handler) { return handler->ModuleStatusChanged(); },
        L"A control failed to handle the module status change event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::Flush() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::Flush())) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls, [](IPVEventHandler2* handler) { return handler->Flush(); },
        L"A control failed to handle the flush event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::DataChanged() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::DataChanged())) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls, [](IPVEventHandler2* handler) { return handler->DataChanged(); },
        L"A control failed to handle the data changed event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::ModuleDefinitionChanged() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::ModuleDefinitionChanged())) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls, [](IPVEventHandler2* handler) { return handler->ModuleDefinitionChanged(); },
        L"A control failed to handle the module definition changed event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::Reverted() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::Reverted())) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls, [](IPVEventHandler2* handler) { return handler->Reverted(); },
        L"A control failed to handle the reverted event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::DirtyStateChanged() {
    CModuleStateScope state;
    if (FAILED(CPVPanel::DirtyStateChanged())) {
        return E_FAIL;
    }
    return ForwardEventToControls(
        m_controls, [](IPVEventHandler2* handler) { return handler->DirtyStateChanged(); },
        L"A control failed to handle the dirty state change event.", PANEL_LOG_SITE);
}

HRESULT CPVPanelEnum::ChangeModuleDefinition() {
    CModuleStateScope state;
    IPVParent* parent = GetIPVParent();
    return parent ? parent->ChangeModuleDefinition() : E_UNEXPECTED;
}

HRESULT CPVPanelEnum::CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) {
    CModuleStateScope state;
    if (makesDirty) {
        SetDirty();
    }
    HRESULT result = S_OK;
    for (IPVCtrl* listed : m_controls) {
        const HRESULT hr = listed->OnChangedCtrlData(control, controlId);
        if (FAILED(hr)) {
            if (!IsPromptCode(hr)) {
                QEV_LOG_ERROR(L"A control failed OnChangedCtrlData().");
            }
            result = hr;
        }
    }
    return result;
}

HRESULT CPVPanelEnum::OnFocusChange(CWnd* control) {
    CModuleStateScope state;
    m_lastFocusedControl = control;
    return S_OK;
}

HRESULT CPVPanelEnum::RequestInputFocus(CWnd* control) {
    CModuleStateScope state;
    if (!control) {
        QEV_LOG_ERROR(L"Invalid parameter.");
        return E_INVALIDARG;
    }
    IPVParent* parent = GetIPVParent();
    if (!parent) {
        return E_UNEXPECTED;
    }
    const HRESULT hr = parent->RequestInputFocus(static_cast<IPVChild*>(this));
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Panel failed to get input focus from parent.");
        return hr;
    }
    ::SetFocus(control->GetSafeHwnd());
    return S_OK;
}

HRESULT CPVPanelEnum::GetPropPageEnumCWnd(CWnd** page) {
    CModuleStateScope state;
    if (!page) {
        QEV_LOG_ERROR(L"Invalid parameter.");
        return E_INVALIDARG;
    }
    *page = this;
    return S_OK;
}

HRESULT CPVPanelEnum::ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) {
    CModuleStateScope state;
    IPVParent* parent = GetIPVParent();
    return parent ? parent->ShowError(text, helpFile, helpContext) : E_UNEXPECTED;
}

HRESULT CPVPanelEnum::QueryState(VARIANT_BOOL* state, DWORD selector) {
    CModuleStateScope moduleState;
    if (!state) {
        return E_INVALIDARG;
    }
    IPVParent* parent = GetIPVParent();
    if (!parent) {
        return E_UNEXPECTED;
    }
    BOOL answer = FALSE;
    const HRESULT hr = parent->QueryState(&answer, selector);
    if (SUCCEEDED(hr)) {
        *state = answer ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return hr;
}

HRESULT CPVPanelEnum::GetTarvelMode(long* mode) {
    CModuleStateScope state;
    if (!mode) {
        return E_INVALIDARG;
    }
    IPVTarvelProperties* properties = GetIPVTarvelProperties();
    return properties ? properties->GetTarvelMode(mode) : E_FAIL;
}

HRESULT CPVPanelEnum::GetRedundancyState(long* redundancy) {
    CModuleStateScope state;
    if (!redundancy) {
        return E_INVALIDARG;
    }
    IPVTarvelProperties* properties = GetIPVTarvelProperties();
    return properties ? properties->GetRedundancyState(redundancy) : E_FAIL;
}

HRESULT CPVPanelEnum::GetIPVDialogManager(IPVDialogManager** manager) {
    CModuleStateScope state;
    if (!manager) {
        return E_INVALIDARG;
    }
    *manager = nullptr;
    IPVParent* parent = GetIPVParent();
    return parent ? parent->GetIPVDialogManager(manager) : E_UNEXPECTED;
}

HRESULT CPVPanelEnum::HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) {
    CModuleStateScope state;
    IPVParent* parent = GetIPVParent();
    return parent ? parent->HostRequest(a, b, c, d, e) : E_FAIL;
}

HRESULT CPVPanelEnum::HostNotify(INT_PTR a, INT_PTR b) {
    CModuleStateScope state;
    IPVParent* parent = GetIPVParent();
    return parent ? parent->HostNotify(a, b) : E_FAIL;
}
