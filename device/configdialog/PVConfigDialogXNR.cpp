// The dialog's life and its faces: construction with its adapters and event sink, the page services
// that its controls use, and the controller's mode changes.
#include "device/configdialog/PVConfigDialogXNR.h"

#include "device/params/PVVelquorGetSetAdapter.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/sinks/PSEventSink.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"

#include <new>

namespace {

// Bit 0 of a controller-state event: the mode changed.
constexpr long kModeChangedFlag = 0x1;

} // namespace

// Makes no window. A missing adapter or sink is logged and the object stays usable without it, so
// later code must expect either pointer to be null.
CPVConfigDialogXNR::CPVConfigDialogXNR(UINT templateId, const CString& title, CWnd* parentPage,
                                       IPVPropPageEnum* ownerPage, IUnknown* hostObject,
                                       IPVVelquorParamAdapter* adapter, float periodSeconds)
    : TPeriodicEventControl3<CPVDialog>(templateId, periodSeconds), m_title(title),
      m_spHostObject(hostObject), m_spVelquorParamAdapter(adapter), m_pOwnerPage(ownerPage) {
    m_pParentWnd = parentPage;
    m_spModule = QueryAs<IModule>(hostObject);
    if (adapter) {
        m_spGetSetAdapter =
            TComPtr<IPVGetSetAdapter>::Attach(new (std::nothrow) CPVVelquorGetSetAdapter(adapter));
    }
    // Reached also when the caller passed no adapter; GetIPVGetSetAdapter then answers null.
    if (!m_spGetSetAdapter) {
        QEV_LOG_ERROR(L"Error: Creating VelquorParamAdapter interface failed!");
    }
    m_pEventSink = new (std::nothrow) CPSEventSink();
    if (!m_pEventSink) {
        QEV_LOG_ERROR(L"Unable to allocate event sink.");
        return;
    }
    // A sink that could not be connected is dropped at once: the dialog still works but hears no
    // mode changes. Without a host object the sink stays unconnected until the destructor releases
    // it.
    if (hostObject && FAILED(m_pEventSink->Advise(hostObject, this))) {
        ReleaseSink();
    }
}

CPVConfigDialogXNR::~CPVConfigDialogXNR() {
    // The window goes while the dialog's own handlers still run: they stop the worker and the timer.
    if (m_hWnd) {
        DestroyWindow();
    }
    // Covers a dialog whose window was never made or is already gone. Within a destructor the call
    // binds to this class, so a derived StopThread does not run here.
    StopThread();
    // Events are cut off before the control list and the adapters go, because TarvelStateChanged
    // uses them.
    ReleaseSink();
    // Only the pointers are dropped; the controls are not deleted or released here.
    m_controls.clear();
    m_spGetSetAdapter.Reset();
    m_spVelquorParamAdapter.Reset();
}

// May be called repeatedly, since the pointer is null after the first call. The order matters:
// disconnect, release, then forget.
void CPVConfigDialogXNR::ReleaseSink() {
    if (!m_pEventSink) {
        return;
    }
    (void)m_pEventSink->Unadvise();
    m_pEventSink->ReleaseSink();
    m_pEventSink = nullptr;
}

HRESULT CPVConfigDialogXNR::QueryInterface(REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    // IUnknown is answered through the same base each time, as COM identity requires. The casts
    // are needed because the two interfaces are separate bases with different addresses.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVPropPageEnum))) {
        *object = static_cast<IPVPropPageEnum*>(this);
    } else if (IsEqualIID(iid, __uuidof(IPVEventHandler2))) {
        *object = static_cast<IPVEventHandler2*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// Both pointers are stored before the base class runs, so they are kept even when it fails. Any
// failure of the base is answered as E_FAIL.
HRESULT CPVConfigDialogXNR::Init(IPVDialogManager* manager, IPVParent* parent) {
    CModuleStateScope state;
    m_spDialogManager = TComPtr<IPVDialogManager>(manager);
    m_spParent = TComPtr<IPVParent>(parent);
    if (FAILED(CPVDialog::Init(manager))) {
        QEV_LOG_ERROR(L"Base class initialization failed.");
        return E_FAIL;
    }
    return S_OK;
}

// The control is appended even when it refuses the page, and the answer is that of SetIModule
// alone, so a failure does not mean that the control was left out. Duplicates are not checked: a
// control added twice is refreshed and saved twice.
HRESULT CPVConfigDialogXNR::AddControlToList(IPVCtrl* control) {
    if (!control) {
        QEV_LOG_ERROR(L"Bad input parameter.");
        return E_INVALIDARG;
    }
    if (FAILED(control->SetIPVPropPageEnum(this))) {
        QEV_LOG_ERROR(L"Unable to set control's IPVPropPageEnum.");
    }
    m_controls.push_back(control);
    return control->SetIModule(m_spModule.Get());
}

IPVGetSetAdapter* CPVConfigDialogXNR::GetIPVGetSetAdapter() const {
    if (!m_spGetSetAdapter) {
        QEV_LOG_ERROR(L"CPVConfigDialog has a NULL adapter pointer.");
        return nullptr;
    }
    m_spGetSetAdapter->AddRef();
    return m_spGetSetAdapter.Get();
}

// Judges the stored mode without asking the host, so the answer changes only after ReadTarvelMode.
bool CPVConfigDialogXNR::IsOnline() const {
    return IsOnlineTarvelMode(m_tarvelMode);
}

// Reads into a local, so a failed call leaves the last known mode in place.
void CPVConfigDialogXNR::ReadTarvelMode() {
    long mode = 0;
    if (!m_pOwnerPage || FAILED(m_pOwnerPage->GetTarvelMode(&mode))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve Tarvel mode");
        return;
    }
    m_tarvelMode = mode;
}

// Builds a new list in the order of adding and leaves out controls without the configuration
// interface. With A, B and C added, B lacking the interface and only C edited, false gives A and
// C, true gives C. The edited state is sampled at the call, so a kept list can go stale.
std::vector<IXNRConfigCtrl*> CPVConfigDialogXNR::ConfigCtrls(bool modifiedOnly) const {
    std::vector<IXNRConfigCtrl*> found;
    for (IPVCtrl* control : m_controls) {
        // Controls belong to the dialog and are not counted: the bare pointer stays valid.
        const auto config = QueryAs<IXNRConfigCtrl>(control);
        if (config && (!modifiedOnly || config->IsModified())) {
            found.push_back(config.Get());
        }
    }
    return found;
}

// Null both without a window and for an id that the template lacks, so callers test the handle
// before use.
HWND CPVConfigDialogXNR::Item(UINT id) const {
    return m_hWnd ? ::GetDlgItem(m_hWnd, static_cast<int>(id)) : nullptr;
}

// The worker posts to this window, so it is stopped before the modal loop ends. An HRESULT fits in
// an int, so a failure code passes through unchanged.
void CPVConfigDialogXNR::CloseDialog(HRESULT result) {
    StopThread();
    EndDialog(static_cast<int>(result));
}

// IPVPropPageEnum

HRESULT CPVConfigDialogXNR::ChangeModuleDefinition() {
    // Like the other forwarded requests below, it answers E_FAIL without an owner page; only
    // ShowError has a second place to go.
    return m_pOwnerPage ? m_pOwnerPage->ChangeModuleDefinition() : E_FAIL;
}

HRESULT CPVConfigDialogXNR::CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL) {
    CModuleStateScope state;
    HRESULT result = S_OK;
    // Every control hears of the change, including the one that caused it, and a failure does not
    // end the walk. If the first and third fail, the third's code is answered.
    for (IPVCtrl* each : m_controls) {
        const HRESULT hr = each->OnChangedCtrlData(control, controlId);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"A control failed OnChangedCtrlData().");
            result = hr;
        }
    }
    // OK is enabled even when a control failed the notice, so the edit can still be saved.
    if (const HWND ok = Item(IDOK)) {
        ::EnableWindow(ok, TRUE);
    }
    return result;
}

// Focus notices and requests are accepted without effect and are not passed to the owner page.
HRESULT CPVConfigDialogXNR::OnFocusChange(CWnd*) {
    return S_OK;
}

HRESULT CPVConfigDialogXNR::RequestInputFocus(CWnd*) {
    return S_OK;
}

HRESULT CPVConfigDialogXNR::GetPropPageEnumCWnd(CWnd** page) {
    if (!page) {
        QEV_LOG_ERROR(L"Invalid parameter.");
        return E_INVALIDARG;
    }
    *page = this;
    return S_OK;
}

HRESULT CPVConfigDialogXNR::ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) {
    CModuleStateScope state;
    // The owner page comes first; the parent kept by Init serves only when there is no page.
    if (m_pOwnerPage) {
        return m_pOwnerPage->ShowError(text, helpFile, helpContext);
    }
    return m_spParent ? m_spParent->ShowError(text, helpFile, helpContext) : E_UNEXPECTED;
}

// The selector is ignored and the state is always false. A null pointer is accepted here, unlike
// in the getters below.
HRESULT CPVConfigDialogXNR::QueryState(VARIANT_BOOL* state, DWORD) {
    if (state) {
        *state = VARIANT_FALSE;
    }
    return S_OK;
}

HRESULT CPVConfigDialogXNR::GetTarvelMode(long* mode) {
    if (!mode) {
        return E_INVALIDARG;
    }
    // Asks the page afresh instead of using m_tarvelMode, so a control can learn of a new mode
    // before IsOnline does.
    return m_pOwnerPage ? m_pOwnerPage->GetTarvelMode(mode) : E_FAIL;
}

HRESULT CPVConfigDialogXNR::GetRedundancyState(long* state) {
    if (!state) {
        return E_INVALIDARG;
    }
    return m_pOwnerPage ? m_pOwnerPage->GetRedundancyState(state) : E_FAIL;
}

HRESULT CPVConfigDialogXNR::GetIPVDialogManager(IPVDialogManager** manager) {
    if (!manager) {
        return E_INVALIDARG;
    }
    *manager = nullptr;
    return m_pOwnerPage ? m_pOwnerPage->GetIPVDialogManager(manager) : E_FAIL;
}

HRESULT CPVConfigDialogXNR::HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) {
    return m_pOwnerPage ? m_pOwnerPage->HostRequest(a, b, c, d, e) : E_FAIL;
}

HRESULT CPVConfigDialogXNR::HostNotify(INT_PTR a, INT_PTR b) {
    return m_pOwnerPage ? m_pOwnerPage->HostNotify(a, b) : E_FAIL;
}

// IPVEventHandler2

HRESULT CPVConfigDialogXNR::TarvelStateChanged(long flags) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        if ((flags & kModeChangedFlag) == 0) {
            return S_OK;
        }
        // Must be taken before ReadTarvelMode overwrites the stored mode, or the change could not
        // be seen.
        const bool wasOnline = IsOnline();
        ReadTarvelMode();
        const bool online = IsOnline();
        // The controls re-apply their enable rule, as on a page.
        for (IPVCtrl* control : m_controls) {
            if (const auto events = QueryAs<IPVEventHandler2>(control)) {
                (void)events->TarvelStateChanged(flags);
            }
        }
        // The controls have been told by now, even without a window. A change between two modes on
        // the same side, such as online to online, ends here.
        if (!m_hWnd || wasOnline == online) {
            return S_OK;
        }
        if (!online) {
            // The success code does not matter here: the stored mode is already offline, so the
            // offline notice is shown.
            UpdateBanner(S_OK, CString());
            CPromptInfo prompt;
            (void)RefreshAll(&prompt);
            StopPeriodicEvents();
            return S_OK;
        }
        // Online the device may hold other values than the project that the dialog shows.
        CloseDialog(m_lastSaveResult);
        return S_OK;
    });
}
