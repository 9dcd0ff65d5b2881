#include "CustomPages/base/PVPageVelquorBase.h"

#include "CustomPages/base/ModuleSpecialState.h"
#include "CustomPages/base/PageModuleAccess.h"
#include "device/params/PVVelquorGetSetAdapter.h"
#include "device/params/PVVelquorParamAdapter.h"
#include "include/host/IModule.h"
#include "include/host/IPVParent.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/sinks/PSCorrelateEventSink.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "resources/resource.h"

#include <new>

namespace {

// The name under which every device page registers with the correlation object and reports.
constexpr wchar_t kCorrelationName[] = L"Parameters";
// TarvelStateChanged flag: the controller mode changed.
constexpr long kTarvelModeChangedFlag = 0x1;

// What an exception that reached a COM method stands for.
HRESULT CurrentExceptionResult() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        QEV_LOG_ERROR(L"Out of memory.");
        return E_OUTOFMEMORY;
    } catch (...) {
        QEV_LOG_ERROR(L"Unexpected exception.");
        return E_FAIL;
    }
}

// FormatMessage inserts %1 and %2 into a text of the resource DLL.
CString FormatWithInserts(UINT formatId, const wchar_t* insert1, const wchar_t* insert2) {
    CString format;
    if (!format.LoadString(formatId)) {
        return CString(insert2 ? insert2 : L"");
    }
    CString text;
    return text.FormatMessage(format.GetString(), insert1, insert2) ? text : format;
}

} // namespace

CPVPageVelquorBase::CPVPageVelquorBase(UINT templateId, const CString& caption, float periodSeconds)
    : TPeriodicEventControl2<CPVPanelEnum>(templateId,
                                           static_cast<UINT>(SecondsToMilliseconds(periodSeconds))),
      m_caption(caption), m_correlationName(kCorrelationName), m_retryLink(IDC_COMM_RETRY_LINK),
      m_faultStatusLink(IDC_FAULT_STATUS_LINK) {
    m_bannerColorText.m_crText = kDefaultColor;
    m_bannerColorText.m_crBackground = kDefaultColor;
}

CPVPageVelquorBase::~CPVPageVelquorBase() {
    ReleaseCorrelationSink();
    m_tooltipRelay.clear();
    m_backgroundRects.clear();
    ReleaseDeviceObjects();
}

void CPVPageVelquorBase::ExchangeControls(CDataExchange* dx, std::span<const ControlTie> ties) {
    for (const ControlTie& tie : ties) {
        DDX_Control(dx, static_cast<int>(tie.id), tie.window);
    }
}

void CPVPageVelquorBase::AddControlsToList(std::initializer_list<IPVCtrl*> controls) {
    for (IPVCtrl* control : controls) {
        (void)AddControlToList(control);
    }
}

void CPVPageVelquorBase::ReleaseDeviceObjects() {
    m_spCorrelateMdlExt.Reset();
    m_spGetSetAdapter.Reset();
    m_spVelquorParamAdapter.Reset();
}

void CPVPageVelquorBase::ReleaseCorrelationSink() {
    if (!m_pCorrelateSink) {
        return;
    }
    (void)m_pCorrelateSink->Unadvise();
    m_pCorrelateSink->ReleaseSink();
    m_pCorrelateSink = nullptr;
}

HRESULT CPVPageVelquorBase::QueryInterface(REFIID iid, void** object) {
    CModuleStateScope state;
    if (object && iid == __uuidof(IPVCorrelationEvent)) {
        *object = static_cast<IPVCorrelationEvent*>(this);
        AddRef();
        return S_OK;
    }
    return CPVPanelEnum::QueryInterface(iid, object);
}

HRESULT CPVPageVelquorBase::Init(IPVParent* parent) {
    CModuleStateScope state;
    try {
        TComPtr<IVelquorInfo> info;
        HRESULT hr = InitPageModuleAccess(*this, parent, m_spModule, info);
        if (FAILED(hr)) {
            return hr;
        }
        IModule* module = m_spModule.Get();
        // The adapters keep their own reference to the host object; the page keeps none.
        auto* paramAdapter = new (std::nothrow) CPVVelquorParamAdapter(this, info.Get());
        m_spVelquorParamAdapter = TComPtr<IPVVelquorParamAdapter>::Attach(paramAdapter);
        m_spGetSetAdapter = TComPtr<IPVGetSetAdapter>::Attach(
            paramAdapter ? new (std::nothrow) CPVVelquorGetSetAdapter(paramAdapter) : nullptr);
        if (!m_spGetSetAdapter) {
            QEV_LOG_ERROR(L"Error: Creating VelquorParamAdapter interface failed!");
            return E_FAIL;
        }

        // The retry link is no registered control: it only needs the page to report its click to.
        if (!m_retryLinkHasPage) {
            hr = m_retryLink.SetIPVPropPageEnum(this);
            if (FAILED(hr)) {
                QEV_LOG_ERROR(L"Unable to set control's IPVPropPageEnum.");
                return hr;
            }
            m_retryLinkHasPage = true;
        }

        m_spCorrelateMdlExt = QueryAs<ICorrelateMdlExt>(module);
        if (!m_spCorrelateMdlExt) {
            QEV_LOG_ERROR(L"Unable to get ICorrelateMdlExt interface.");
            return E_UNEXPECTED;
        }
        CString description;
        (void)description.LoadString(IDS_CORRELATION_DESCRIPTION);
        const CBstr descriptionText(description.GetString());
        (void)m_spCorrelateMdlExt->RegisterCorrelationName(m_correlationName.Get(), descriptionText.Get());
        return CreateCorrelationSink();
    } catch (...) {
        return CurrentExceptionResult();
    }
}

HRESULT CPVPageVelquorBase::CreateCorrelationSink() {
    // A second Init must not leave the first sink connected to a page that no longer listens to it.
    ReleaseCorrelationSink();
    m_pCorrelateSink = new (std::nothrow) CPSCorrelateEventSink(kCorrelationName, m_spCorrelateMdlExt.Get());
    if (!m_pCorrelateSink) {
        QEV_LOG_ERROR(L"Unable to allocate correlate event sink.");
        return E_OUTOFMEMORY;
    }
    return m_pCorrelateSink->Advise(this, m_registerSinkName);
}

bool CPVPageVelquorBase::IsModuleSpecialStateSet() const {
    return ::IsModuleSpecialStateSet(m_spModule.Get());
}

bool CPVPageVelquorBase::IsCachedModeOnline() const {
    return IsOnlineTarvelMode(m_tarvelMode);
}

void CPVPageVelquorBase::ReadTarvelMode() {
    long mode = 0;
    if (FAILED(CPVPanelEnum::GetTarvelMode(&mode))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve Tarvel mode");
        return;
    }
    m_tarvelMode = mode;
}

bool CPVPageVelquorBase::IsPageVisible() const {
    return HasLiveWindow() && ::IsWindowVisible(m_hWnd);
}

HWND CPVPageVelquorBase::PageItem(UINT id) const {
    return HasLiveWindow() ? ::GetDlgItem(m_hWnd, static_cast<int>(id)) : nullptr;
}

bool CPVPageVelquorBase::QueryCorrelationReady(HRESULT* failure, CString* failureText) {
    *failure = S_OK;
    failureText->Empty();
    if (!m_spCorrelateMdlExt) {
        return false;
    }
    long correlationState = 0;
    HRESULT correlationResult = S_OK;
    CBstr text;
    if (FAILED(m_spCorrelateMdlExt->GetCorrelationState(&correlationState, &correlationResult, text.Put()))) {
        QEV_LOG_ERROR(L"Unable to retrieve the correlation state.");
        return false;
    }
    *failure = correlationResult;
    *failureText = text.c_str();
    return correlationState == kCorrelationStateReady && SUCCEEDED(correlationResult);
}

HRESULT CPVPageVelquorBase::OnActivate() {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    try {
        ReadTarvelMode();
        if (IsModuleSpecialStateSet()) {
            ShowNoDeviceData();
            return S_OK;
        }
        const HWND parentWindow = HasLiveWindow() ? ::GetParent(m_hWnd) : nullptr;
        if (parentWindow) {
            ::RedrawWindow(parentWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        if (!IsCachedModeOnline()) {
            (void)Refresh();
            return S_OK;
        }
        if (!m_refreshedOnline) {
            ShowNoDeviceData();
        }
        HRESULT failure = S_OK;
        CString failureText;
        if (QueryCorrelationReady(&failure, &failureText)) {
            (void)CPVPanelEnum::Refresh();
            OfferSetForModifiedCtrls();
            if (parentWindow) {
                ::RedrawWindow(parentWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            }
            (void)StartPeriodicEvent(true);
            return S_OK;
        }
        ShowNoDeviceData();
        if (FAILED(failure)) {
            UpdateCommunicationsBanner(failure, failureText);
        }
        return S_OK;
    } catch (...) {
        (void)CurrentExceptionResult();
        return S_OK;
    }
}

HRESULT CPVPageVelquorBase::OnDeactivate() {
    CModuleStateScope state;
    if (IsModuleSpecialStateSet()) {
        StopPeriodicEvent();
        return S_OK;
    }
    return TPeriodicEventControl2<CPVPanelEnum>::OnDeactivate();
}

HRESULT CPVPageVelquorBase::Refresh() {
    CModuleStateScope state;
    if (IsModuleSpecialStateSet()) {
        return S_OK;
    }
    const HRESULT hr = CPVPanelEnum::Refresh();
    OfferSetForModifiedCtrls();
    return hr;
}

HRESULT CPVPageVelquorBase::TarvelStateChanged(long flags) {
    CModuleStateScope state;
    try {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        if ((flags & kTarvelModeChangedFlag) != 0) {
            const bool wasOnline = IsCachedModeOnline();
            ReadTarvelMode();
            const bool isOnline = IsCachedModeOnline();
            if (wasOnline && !isOnline) {
                m_refreshedOnline = false;
                UpdateCommunicationsBanner(S_OK, nullptr);
                if (IsPageVisible()) {
                    CPromptInfo prompt;
                    (void)RefreshCtrls(&prompt);
                }
                StopPeriodicEvent();
            } else if (!wasOnline && isOnline) {
                ShowNoDeviceData();
                HRESULT failure = S_OK;
                CString failureText;
                if (QueryCorrelationReady(&failure, &failureText) && IsPageVisible()) {
                    (void)CPVPanelEnum::Refresh();
                    OfferSetForModifiedCtrls();
                    (void)StartPeriodicEvent(true);
                }
            }
        }
        return CPVPanelEnum::TarvelStateChanged(flags);
    } catch (...) {
        return CurrentExceptionResult();
    }
}

HRESULT CPVPageVelquorBase::Flush() {
    return S_OK;
}

HRESULT CPVPageVelquorBase::OnPeriodicEvent() {
    CPromptInfo prompt;
    const HRESULT hr = RefreshData(&prompt);
    OnRefreshResult(hr, &prompt);
    return hr;
}

void CPVPageVelquorBase::OnRefreshResult(HRESULT result, CPromptInfo* prompt) {
    if (SUCCEEDED(result)) {
        UpdateCommunicationsBanner(result, nullptr);
        return;
    }
    if (HasLiveWindow()) {
        StopPeriodicEvent();
    }
    ShowNoDeviceData();
    // The controls now show "??": the banner says why and offers the retry.
    UpdateCommunicationsBanner(result, prompt ? prompt->m_text.GetString() : L"");
    if (m_spCorrelateMdlExt) {
        const CBstr text(prompt ? prompt->m_text.GetString() : L"");
        (void)m_spCorrelateMdlExt->ReportRefreshFailure(result, text.Get());
    }
}

void CPVPageVelquorBase::ShowNoDeviceData() {
    std::vector<IPVCtrl*> controls;
    (void)GetControlList(controls);
    for (IPVCtrl* control : controls) {
        if (const auto config = QueryAs<IXNRConfigCtrl>(control)) {
            config->SetLocked(TRUE);
        }
    }
}

HRESULT CPVPageVelquorBase::RefreshCtrls(CPromptInfo* prompt) {
    HRESULT hr = S_OK;
    ReadTarvelMode();
    const long mode = m_tarvelMode;
    std::vector<IPVCtrl*> controls;
    (void)GetControlList(controls);
    for (IPVCtrl* control : controls) {
        // A mode change during the loop is the host's next event to handle; the rest can wait.
        ReadTarvelMode();
        if (m_tarvelMode != mode) {
            break;
        }
        const auto config = QueryAs<IXNRConfigCtrl>(control);
        if (!config) {
            continue;
        }
        hr = config->Refresh();
        if (FAILED(hr)) {
            if (m_spVelquorParamAdapter && prompt) {
                (void)m_spVelquorParamAdapter->GetLastErrorInfo(prompt);
            }
            break;
        }
        OnCtrlRefreshed(config->GetCtrlId());
    }
    if (SUCCEEDED(hr) && IsCachedModeOnline()) {
        m_refreshedOnline = true;
    }
    OfferSetForModifiedCtrls();
    return hr;
}

void CPVPageVelquorBase::OnCtrlSaved(UINT) {}

void CPVPageVelquorBase::OnCtrlRefreshed(UINT) {}

void CPVPageVelquorBase::DrawPage(CDC*) {}

void CPVPageVelquorBase::ResumeLiveData() {
    // Offline the page shows the project once per activation and runs no timer.
    if (!IsCachedModeOnline() || !IsPageVisible() || IsPeriodicEventRunning()) {
        return;
    }
    if (SUCCEEDED(OnPeriodicEvent()) && !IsPeriodicEventRunning()) {
        (void)StartPeriodicEvent(false);
    }
}

HRESULT CPVPageVelquorBase::GetAndResolveDifferences() {
    return S_OK;
}

HRESULT CPVPageVelquorBase::CorrelationCompleted(long result, BSTR text1, BSTR text2) {
    CModuleStateScope state;
    try {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        ReadTarvelMode();
        if (SUCCEEDED(result)) {
            UpdateCommunicationsBanner(S_OK, L"");
            ResumeLiveData();
            return S_OK;
        }
        StopPeriodicEvent();
        if (!IsPageVisible()) {
            return S_OK;
        }
        ShowNoDeviceData();
        UpdateCommunicationsBanner(result, text2);
        const CString message = FormatWithInserts(IDS_CORRELATION_FAILED, text1, text2);
        (void)ShowError(message, L"", 0);
        return S_OK;
    } catch (...) {
        return CurrentExceptionResult();
    }
}

HRESULT CPVPageVelquorBase::CorrelationNeeded(long result, BSTR text) {
    CModuleStateScope state;
    try {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        ReadTarvelMode();
        if (FAILED(result)) {
            UpdateCommunicationsBanner(result, text);
        }
        return S_OK;
    } catch (...) {
        return CurrentExceptionResult();
    }
}

void MoveCtrlHorizontally(int dx, CWnd* control, CWnd* page) {
    if (!control || !control->GetSafeHwnd() || !page) {
        return;
    }
    CRect rect;
    control->GetWindowRect(&rect);
    page->ScreenToClient(&rect);
    control->MoveWindow(rect.left + dx, rect.top, rect.Width(), rect.Height(), TRUE);
    control->Invalidate(TRUE);
}

void MoveCtrlVertically(int dy, CWnd* control, CWnd* page) {
    if (!control || !control->GetSafeHwnd() || !page) {
        return;
    }
    CRect rect;
    control->GetWindowRect(&rect);
    page->ScreenToClient(&rect);
    control->MoveWindow(rect.left, rect.top + dy, rect.Width(), rect.Height(), TRUE);
    control->Invalidate(TRUE);
}
