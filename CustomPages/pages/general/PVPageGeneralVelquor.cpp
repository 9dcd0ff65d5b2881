#include "CustomPages/pages/general/PVPageGeneralVelquor.h"

#include "CustomPages/base/ModuleSpecialState.h"
#include "CustomPages/base/PageModuleAccess.h"
#include "CustomPages/pages/general/PVCorrelationWorkflow.h"
#include "device/params/PVVelquorParamAdapter.h"
#include "device/values/ResourceText.h"
#include "include/host/IModule.h"
#include "include/host/IPVParent.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "pvconfigcomponents/sinks/PSCorrelateEventSink.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "resources/resource.h"

#include <memory>
#include <new>

namespace {

// The name under which the page registers with the correlation object and reports to it.
constexpr wchar_t kCorrelationName[] = L"Parameters";
// The definition field that the General page never shows (its second).
constexpr wchar_t kHiddenDefinitionFields[] = L"1";
constexpr long kTarvelModeChangedFlag = 0x1;
// A controller in this mode is left alone until the page is made again.
constexpr long kTarvelModeLocked = 8;

const TPropPageRegistration<CPVPageGeneralVelquor> g_registration(CPVPageGeneralVelquor::kPageName);

} // namespace

CPVPageGeneralVelquor::CPVPageGeneralVelquor()
    : TPeriodicEventControl2<CPVPanelEnum>(IDD_GENERAL, kPollPeriodMs), m_caption(kCaption),
      m_Type(IDC_GENERAL_TYPE), m_Vendor(IDC_GENERAL_VENDOR), m_Parent(IDC_GENERAL_PARENT),
      m_Name(IDC_GENERAL_NAME),
      m_ENetAddress(IDC_GENERAL_IP_ADDRESS_BTN, IDC_GENERAL_IP_ADDRESS, IDC_GENERAL_PRIVATE_NETWORK_BTN,
                    IDC_GENERAL_PRIVATE_NETWORK, IDC_GENERAL_PRIVATE_NETWORK_SPIN, IDC_GENERAL_HOST_NAME_BTN,
                    IDC_GENERAL_HOST_NAME),
      m_Desc(IDC_GENERAL_DESCRIPTION), m_Series(IDC_GENERAL_SERIES), m_Revision(IDC_GENERAL_REVISION),
      m_ElectronicKeying(IDC_GENERAL_KEYING), m_ChangeDefinition(IDC_GENERAL_CHANGE_DEFINITION),
      m_ModDefGrid(IDC_GENERAL_DEFINITION_GRID) {
    // The address field is a common control that a host need not have registered.
    (void)AfxInitCommonControls(ICC_INTERNET_CLASSES);
    const struct {
        IPVCtrl* control;
        const wchar_t* failure;
    } controls[] = {
        {&m_Type, L"Failed to add  m_Type"},
        {&m_Vendor, L"Failed to add  m_Vendor"},
        {&m_Parent, L"Failed to add  m_Parent"},
        {&m_Name, L"Failed to add  m_Name"},
        {&m_ENetAddress, L"Failed to add  m_ENetAddress"},
        {&m_Desc, L"Failed to add  m_Desc"},
        {&m_Series, L"Failed to add  m_Series"},
        {&m_Revision, L"Failed to add  m_Revision"},
        {&m_ElectronicKeying, L"Failed to add  m_ElectronicKeying"},
        {&m_ChangeDefinition, L"Failed to add  m_ChangeDefinition"},
        {&m_ModDefGrid, L"Failed to add  m_ModDefGrid"},
    };
    for (const auto& entry : controls) {
        if (FAILED(AddControlToList(entry.control))) {
            QEV_LOG_ERROR(entry.failure);
        }
    }
    SetProvidesHelp(TRUE);
}

CPVPageGeneralVelquor::~CPVPageGeneralVelquor() {
    ReleaseCorrelationSink();
    m_workflow.reset();
    m_spCorrelateMvn.Reset();
    m_spVelquorParamAdapter.Reset();
}

void CPVPageGeneralVelquor::ReleaseCorrelationSink() {
    if (!m_pCorrelateSink) {
        return;
    }
    (void)m_pCorrelateSink->Unadvise();
    m_pCorrelateSink->ReleaseSink();
    m_pCorrelateSink = nullptr;
}

void CPVPageGeneralVelquor::DoDataExchange(CDataExchange* dx) {
    TPeriodicEventControl2<CPVPanelEnum>::DoDataExchange(dx);
    DDX_Control(dx, IDC_GENERAL_TYPE, m_Type);
    DDX_Control(dx, IDC_GENERAL_VENDOR, m_Vendor);
    DDX_Control(dx, IDC_GENERAL_PARENT, m_Parent);
    DDX_Control(dx, IDC_GENERAL_NAME, m_Name);
    DDX_Control(dx, IDC_GENERAL_DESCRIPTION, m_Desc);
    DDX_Control(dx, IDC_GENERAL_SERIES, m_Series);
    DDX_Control(dx, IDC_GENERAL_REVISION, m_Revision);
    DDX_Control(dx, IDC_GENERAL_KEYING, m_ElectronicKeying);
    DDX_Control(dx, IDC_GENERAL_CHANGE_DEFINITION, m_ChangeDefinition);
    DDX_Control(dx, IDC_GENERAL_DEFINITION_GRID, m_ModDefGrid);
    DDX_Control(dx, IDC_GENERAL_WARNING_ICON, m_warningIcon);
    DDX_Control(dx, IDC_GENERAL_NOTE, m_noteText);
}

BOOL CPVPageGeneralVelquor::OnInitDialog() {
    CModuleStateScope state;
    (void)TPeriodicEventControl2<CPVPanelEnum>::OnInitDialog();
    (void)OnFocusChange(&m_Name);
    (void)m_titleBar.CreatePageBand(this, IDC_PAGE_TITLE_BAR, m_caption);
    if (m_warningIcon.GetSafeHwnd()) {
        m_warningIcon.SetIcon(::LoadIconW(nullptr, IDI_EXCLAMATION));
    }
    return TRUE;
}

HRESULT CPVPageGeneralVelquor::QueryInterface(REFIID iid, void** object) {
    CModuleStateScope state;
    if (object && iid == __uuidof(IPVCorrelationEvent)) {
        *object = static_cast<IPVCorrelationEvent*>(this);
        AddRef();
        return S_OK;
    }
    return CPVPanelEnum::QueryInterface(iid, object);
}

HRESULT CPVPageGeneralVelquor::Init(IPVParent* parent) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        TComPtr<IVelquorInfo> info;
        HRESULT hr = InitPageModuleAccess(*this, parent, m_spModule, info);
        if (FAILED(hr)) {
            return hr;
        }
        IModule* module = m_spModule.Get();
        m_spVelquorParamAdapter = TComPtr<IPVVelquorParamAdapter>::Attach(
            new (std::nothrow) CPVVelquorParamAdapter(this, info.Get()));

        // A second Init must not leave the first sink connected to a page that no longer listens to it.
        ReleaseCorrelationSink();
        m_workflow.reset();
        m_spCorrelateMvn = QueryAs<ICorrelateMdlExt>(module);
        hr = S_OK;
        if (m_spCorrelateMvn) {
            m_pCorrelateSink =
                new (std::nothrow) CPSCorrelateEventSink(kCorrelationName, m_spCorrelateMvn.Get());
            if (!m_pCorrelateSink) {
                QEV_LOG_ERROR(L"Unable to allocate correlate event sink.");
                hr = E_OUTOFMEMORY;
            } else {
                hr = m_pCorrelateSink->Advise(this, true);
            }
        }
        m_ModDefGrid.SetHiddenFields(kHiddenDefinitionFields);
        return hr;
    });
}

bool CPVPageGeneralVelquor::IsModuleSpecialStateSet() const {
    return ::IsModuleSpecialStateSet(m_spModule.Get());
}

void CPVPageGeneralVelquor::ReadTarvelMode() {
    long mode = 0;
    if (FAILED(CPVPanelEnum::GetTarvelMode(&mode))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve Tarvel mode");
        // A controller whose mode cannot be read is not taken for online.
        mode = 0;
    }
    m_tarvelMode = mode;
}

BOOL CPVPageGeneralVelquor::PreTranslateMessage(MSG* msg) {
    // The page's own dialog manager would swallow a mnemonic that is not on the page.
    if (msg && (msg->message == WM_SYSKEYDOWN || msg->message == WM_SYSCHAR)) {
        return FALSE;
    }
    return TPeriodicEventControl2<CPVPanelEnum>::PreTranslateMessage(msg);
}

bool CPVPageGeneralVelquor::IsCorrelationPollNeeded() const {
    VARIANT_BOOL needed = VARIANT_FALSE;
    return m_spCorrelateMvn && SUCCEEDED(m_spCorrelateMvn->IsPollNeeded(&needed)) && needed != VARIANT_FALSE;
}

HRESULT CPVPageGeneralVelquor::OnActivate() {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        if (!m_spCorrelateMvn || IsModuleSpecialStateSet() || m_activatedOnce) {
            return CPVPanelEnum::OnActivate();
        }
        m_activatedOnce = true;
        ReadTarvelMode();
        if (IsOnlineTarvelMode(m_tarvelMode) && IsCorrelationPollNeeded()) {
            return TPeriodicEventControl2<CPVPanelEnum>::OnActivate();
        }
        return CPVPanelEnum::OnActivate();
    });
}

HRESULT CPVPageGeneralVelquor::OnDeactivate() {
    CModuleStateScope state;
    return TPeriodicEventControl2<CPVPanelEnum>::OnDeactivate();
}

HRESULT CPVPageGeneralVelquor::OnPeriodicEvent() {
    if (!m_spCorrelateMvn) {
        QEV_LOG_ERROR(L"In OnPeriodicEvent with m_spCorrelateMvn NULL");
        return E_FAIL;
    }
    long mode = 0;
    if (FAILED(CPVPanelEnum::GetTarvelMode(&mode))) {
        mode = 0;
    }
    VARIANT_BOOL ready = VARIANT_FALSE;
    if (FAILED(m_spCorrelateMvn->IsReadyToCorrelate(&ready))) {
        ready = VARIANT_FALSE;
    }
    if (IsOnlineTarvelMode(mode) && ready == VARIANT_TRUE) {
        (void)m_spCorrelateMvn->Correlate();
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CPVPageGeneralVelquor::TarvelStateChanged(long flags) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        if ((flags & kTarvelModeChangedFlag) == 0) {
            return CPVPanelEnum::TarvelStateChanged(flags);
        }
        long mode = 0;
        if (FAILED(CPVPanelEnum::GetTarvelMode(&mode))) {
            QEV_LOG_ERROR(L"Error: Failed to retrieve Tarvel mode");
            mode = 0;
        }
        if (m_tarvelMode == kTarvelModeLocked) {
            return S_OK;
        }
        const bool wasOnline = IsOnlineTarvelMode(m_tarvelMode);
        m_tarvelMode = mode;
        const bool isOnline = IsOnlineTarvelMode(mode);
        if (isOnline && !wasOnline) {
            // The user may be on another page or control; going online does not take the focus there.
            return ActivateKeepingFocus();
        }
        if (wasOnline && !isOnline && m_spCorrelateMvn) {
            (void)m_spCorrelateMvn->ControllerWentOffline();
        }
        return CPVPanelEnum::TarvelStateChanged(flags);
    });
}

HRESULT CPVPageGeneralVelquor::GetAndResolveDifferences() {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        CBstr error;
        const HRESULT hr = ResolveDifferences(&error);
        if (m_spCorrelateMvn) {
            const CBstr name(kCorrelationName);
            (void)m_spCorrelateMvn->ReportResult(name.Get(), hr, error.Get());
        }
        return S_OK;
    });
}

HRESULT CPVPageGeneralVelquor::CorrelationCompleted(long result, BSTR text1, BSTR text2) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        if (m_spVelquorParamAdapter) {
            (void)m_spVelquorParamAdapter->SetOnline(SUCCEEDED(result));
        }
        if (FAILED(result) && HasLiveWindow() && ::IsWindowVisible(m_hWnd)) {
            const CString message = FormatResourceString(
                IDS_CORRELATION_FAILED, {CString(text1 ? text1 : L""), CString(text2 ? text2 : L"")});
            (void)ShowError(message, L"", 0);
        }
        return S_OK;
    });
}

HRESULT CPVPageGeneralVelquor::CorrelationNeeded(long, BSTR) {
    return S_OK;
}

HRESULT CPVPageGeneralVelquor::Destroy() {
    CModuleStateScope state;
    ReleaseCorrelationSink();
    if (m_workflow) {
        m_workflow->CloseStatusDialog();
    }
    return CPVPanelEnum::Destroy();
}

CPVCorrelationWorkflow* CPVPageGeneralVelquor::Workflow() {
    if (!m_workflow && m_spVelquorParamAdapter) {
        m_workflow = std::make_unique<CPVCorrelationWorkflow>(m_spVelquorParamAdapter.Get(), this);
    }
    return m_workflow.get();
}

HRESULT CPVPageGeneralVelquor::ResolveDifferences(CBstr* error) {
    CPVCorrelationWorkflow* workflow = Workflow();
    return workflow ? workflow->ResolveDifferences(error) : E_UNEXPECTED;
}

HRESULT CPVPageGeneralVelquor::Correlate(CorrelationDifferenceMap& differences, bool* found) {
    CPVCorrelationWorkflow* workflow = Workflow();
    return workflow ? workflow->Correlate(differences, found) : E_UNEXPECTED;
}

HRESULT CPVPageGeneralVelquor::Upload() {
    CPVCorrelationWorkflow* workflow = Workflow();
    return workflow ? workflow->Upload() : E_UNEXPECTED;
}

HRESULT CPVPageGeneralVelquor::Download(CPromptInfo* error, const CString& caption, const CString& format) {
    CPVCorrelationWorkflow* workflow = Workflow();
    return workflow ? workflow->Download(error, caption, format) : E_UNEXPECTED;
}
