/*
 * Shows the run status, trip log, communications banner and fault reset of a device that is
 * online. Activation, or a change of mode to online, leads to StartLiveData, which asks for the
 * state of the host's comparison before it starts the periodic refresh. RefreshData first reads
 * the status and trips into members, and the display methods then work from those members. When
 * the device is offline or a read fails, ShowNoDeviceData takes the old values off the page.
 */
#include "CustomPages/pages/faultstatus/PVPageFaultStatus.h"

#include "CustomPages/pages/faultstatus/FaultRunStatus.h"
#include "include/host/IModule.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

// The status word and the fault reset are device parameters 5 and 25.
constexpr long kParameterClass = 15;
constexpr long kValueAttribute = 1;
constexpr long kStatusWordParameter = 5;
constexpr long kFaultResetParameter = 25;
// TarvelStateChanged flag: the controller mode changed.
constexpr long kTarvelModeChangedFlag = 0x1;
constexpr long kCorrelationStateReady = 3;
// The host may give device data before its comparison with the project is done.
constexpr HRESULT kDataBeforeCorrelation = static_cast<HRESULT>(0x80040305);
constexpr wchar_t kNoDataText[] = L"??";

const TPropPageRegistration<CPVPageT6xFaultStatus> g_registration(CPVPageT6xFaultStatus::kPageName);

// The defaults mean "not ready": the result is a success, but state 0 keeps Ready() false until
// the host has answered.
struct CorrelationAnswer {
    long state = 0;
    HRESULT result = S_OK;
    CString text;
    [[nodiscard]] bool Ready() const { return state == kCorrelationStateReady && SUCCEEDED(result); }
};

CorrelationAnswer AskCorrelation(ICorrelateMdlExt* correlation) {
    CorrelationAnswer answer;
    if (!correlation) {
        // Reported as a failure so that StartLiveData shows the error banner when there is nothing
        // to ask.
        answer.result = E_POINTER;
        return answer;
    }
    CBstr text;
    if (FAILED(correlation->GetCorrelationState(&answer.state, &answer.result, text.Put()))) {
        QEV_LOG_ERROR(L"Unable to retrieve the correlation state.");
        // The failed call may have written a state already; 0 makes sure that Ready() is false.
        answer.state = 0;
        return answer;
    }
    answer.text = text.c_str();
    return answer;
}

} // namespace

CPVPageT6xFaultStatus::CPVPageT6xFaultStatus()
    : CPVPageVelquorBase(IDD_FAULT_STATUS, kCaption, kDefaultPeriodSeconds) {
    // The picture needs a valid code from the start, as DrawPage may run before the first refresh.
    m_runGroup.code = kIndicatorNoData;
    (void)AddControlToList(&m_tripLog);
}

CPVPageT6xFaultStatus::~CPVPageT6xFaultStatus() = default;

void CPVPageT6xFaultStatus::DoDataExchange(CDataExchange* dx) {
    CPVPageVelquorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_HEADING, m_title);
    m_runGroup.BindGroup(dx, IDC_RUN_STATUS_TEXT, IDC_RUN_STATUS_PICTURE, IDC_RUN_STATUS_TEXT2);
    DDX_Control(dx, static_cast<int>(CTripLogGrid::kCtrlId), m_tripLog);
}

HRESULT CPVPageT6xFaultStatus::Init(IPVParent* parent) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        // The base goes first because the module is then taken from it through GetModule.
        HRESULT hr = CPVPageVelquorBase::Init(parent);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: CPVPanelEnum::Init Failed");
            return hr;
        }
        IModule* module = GetModule();
        IVelquorInfo* info = nullptr;
        hr = module ? module->QueryInterface(__uuidof(IVelquorInfo), reinterpret_cast<void**>(&info))
                    : E_POINTER;
        if (FAILED(hr) || !info) {
            QEV_LOG_ERROR(L"Unable to get IVelquorInfo interface.");
            return E_UNEXPECTED;
        }
        info->Release();
        m_pVelquorInfo = info;
        return hr;
    });
}

BOOL CPVPageT6xFaultStatus::OnInitDialog() {
    CModuleStateScope state;
    const BOOL result = CPVPageVelquorBase::OnInitDialog();
    m_title.m_nSetFlags = kFontBold;
    m_title.m_nClearFlags = 0;
    if (m_title.GetSafeHwnd()) {
        m_title.ApplyFont(TRUE);
    }
    for (TripRecord& trip : m_trips) {
        trip.text.Empty();
    }
    SetProvidesHelp(TRUE);
    return result;
}

BOOL CPVPageT6xFaultStatus::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_FAULT_RESET && HIWORD(wParam) == BN_CLICKED) {
        OnBnClickedFaultReset();
        return TRUE;
    }
    return CPVPageVelquorBase::OnCommand(wParam, lParam);
}

// Answers with a failure only when the page is not initialized. The guard's result is dropped, so
// a page that cannot show data is still activated and shows its no-data state or the banner
// instead.
HRESULT CPVPageT6xFaultStatus::OnActivate() {
    CModuleStateScope state;
    if (!IsInitialized()) {
        return E_UNEXPECTED;
    }
    (void)GuardHResult([this] {
        // Must come before the banner and the online test, which both rely on the cached mode.
        ReadTarvelMode();
        if (IsModuleSpecialStateSet()) {
            ShowNoDeviceData();
            return;
        }
        UpdateCommunicationsBanner(S_OK, nullptr);
        if (!IsCachedModeOnline()) {
            ShowNoDeviceData();
            return;
        }
        // RefreshData raises this to 1 before it reads, which makes the first refresh after
        // activation one that also reads the trip log.
        m_refreshCounter = 0;
        // Values from an earlier activation must not stay visible while the comparison state is
        // still being asked for.
        ShowNoDeviceData();
        StartLiveData(true);
    });
    return S_OK;
}

// Starts refreshing if the host's comparison is ready; on a mode change this also needs the page
// to be visible, as a hidden page starts from OnActivate. Otherwise the page is blanked, and the
// banner appears only if the comparison reports a failure.
void CPVPageT6xFaultStatus::StartLiveData(bool onActivation) {
    const CorrelationAnswer answer = AskCorrelation(GetCorrelation());
    if (answer.Ready()) {
        if (onActivation || IsPageVisible()) {
            (void)CPVPanelEnum::Refresh();
            (void)StartPeriodicEvent(true);
        }
        return;
    }
    // On activation the page shows device data although the host's comparison is not done.
    if (onActivation && answer.result == kDataBeforeCorrelation) {
        (void)CPVPanelEnum::Refresh();
        // Runs one periodic pass directly and starts the timer only if that pass succeeded and
        // none is running yet.
        if (SUCCEEDED(OnPeriodicEvent()) && !IsPeriodicEventRunning()) {
            (void)StartPeriodicEvent(false);
        }
        return;
    }
    ShowNoDeviceData();
    // Asked again so that the banner carries the latest result and text, not those from before the
    // page was blanked.
    const CorrelationAnswer again = AskCorrelation(GetCorrelation());
    if (FAILED(again.result)) {
        UpdateCommunicationsBanner(again.result, again.text);
    }
}

// Acts only on a real change between offline and online, so a repeated notice does not restart the
// refresh. In the special state it returns at once, without updating the cached mode or calling
// the base.
HRESULT CPVPageT6xFaultStatus::TarvelStateChanged(long flags) {
    CModuleStateScope state;
    return GuardHResult([&]() -> HRESULT {
        if (IsModuleSpecialStateSet()) {
            return S_OK;
        }
        if ((flags & kTarvelModeChangedFlag) != 0) {
            // Has to be taken before ReadTarvelMode, which replaces the cached mode; read
            // afterwards, the two values could never differ.
            const bool wasOnline = IsCachedModeOnline();
            ReadTarvelMode();
            const bool isOnline = IsCachedModeOnline();
            if (wasOnline && !isOnline) {
                UpdateCommunicationsBanner(S_OK, nullptr);
                ShowNoDeviceData();
                StopPeriodicEvent();
            } else if (!wasOnline && isOnline) {
                ShowNoDeviceData();
                StartLiveData(false);
            }
        }
        return CPVPanelEnum::TarvelStateChanged(flags);
    });
}

// Serves the banner's retry link by asking the host to compare again. Other controls need no
// action here, and the answer is S_OK even if the retry fails.
HRESULT CPVPageT6xFaultStatus::CtrlModified(CWnd* /*control*/, UINT controlId, VARIANT_BOOL /*makesDirty*/) {
    CModuleStateScope state;
    if (controlId == IDC_COMM_RETRY_LINK && GetCorrelation()) {
        (void)GetCorrelation()->Correlate();
    }
    return S_OK;
}

// --- Refresh ---------------------------------------------------------------------------------------------

HRESULT CPVPageT6xFaultStatus::RefreshData(CPromptInfo* prompt) {
    // Answers E_FAIL while offline, after blanking the page, without touching the device or the
    // refresh counter.
    if (!IsCachedModeOnline()) {
        ShowNoDeviceData();
        return E_FAIL;
    }
    ++m_refreshCounter;
    const HRESULT hr = ReadStatusAndTrips();
    if (SUCCEEDED(hr)) {
        // Both displays use the members that the read has just filled, so they may only run after
        // it succeeded.
        ShowRunStatus();
        FillTripLog();
        UpdateCommunicationsBanner(hr, nullptr);
        return S_OK;
    }
    // The prompt is optional; with one, the adapter's last error is handed to the caller before
    // the page is blanked.
    if (prompt && GetParamAdapter()) {
        (void)GetParamAdapter()->GetLastErrorInfo(prompt);
    }
    ShowNoDeviceData();
    return E_FAIL;
}

// Reads the status word first, because its fault bit decides what else is needed. A faulted device
// has its active trip and trip records read on every refresh. Otherwise the records are read only
// once per kTripReadInterval refreshes, and the log is refilled from the kept ones in between.
HRESULT CPVPageT6xFaultStatus::ReadStatusAndTrips() {
    if (!m_pVelquorInfo) {
        return E_POINTER;
    }
    long status = 0;
    HRESULT hr = ReadDeviceNumber(m_pVelquorInfo, kParameterClass, kStatusWordParameter, kValueAttribute,
                                  L"WORD", &status);
    if (FAILED(hr)) {
        return hr;
    }
    // The device value arrives as a long; only its low 16 bits are the status word.
    m_status = static_cast<WORD>(status & 0xFFFF);
    if ((m_status & StatusWordBit::kFaulted) != 0) {
        hr = ReadDeviceNumber(m_pVelquorInfo, TripHistory::kClass, TripHistory::kSummaryInstance,
                              TripHistory::kActiveAttribute, L"UINT", &m_activeTrip);
        if (FAILED(hr)) {
            // Forgets the earlier number, so that no old trip is taken for the active one.
            m_activeTrip = -1;
            return hr;
        }
        EnableFaultReset(true);
        return ReadTripRecords();
    }
    m_activeTrip = -1;
    EnableFaultReset(false);
    // With an interval of 10, for example, refreshes 1, 11 and 21 would read the records.
    if (m_refreshCounter % kTripReadInterval == 1) {
        return ReadTripRecords();
    }
    return hr;
}

// Reads the count before the records, since it sets how many are fetched. If the count cannot be
// read, the earlier count and records stay as they were.
HRESULT CPVPageT6xFaultStatus::ReadTripRecords() {
    if (!m_pVelquorInfo) {
        return E_POINTER;
    }
    long count = 0;
    HRESULT hr = ReadDeviceNumber(m_pVelquorInfo, TripHistory::kClass, TripHistory::kSummaryInstance,
                                  TripHistory::kCountAttribute, L"UINT", &count);
    if (FAILED(hr)) {
        return hr;
    }
    // The page has room for five trips: the device's count beyond them is not kept.
    m_tripCount = KeptTripCount(count);
    // The leading :: selects the free function; without it the name would find this method.
    hr = ::ReadTripRecords(m_pVelquorInfo, m_tripCount, TripNaming::UnswitchedDescription, m_trips);
    return hr;
}

// Expects ReadStatusAndTrips to have succeeded, as the decoder works on the stored status, active
// trip and records.
void CPVPageT6xFaultStatus::ShowRunStatus() {
    (void)SetRunStatus(m_runGroup, DecodeFaultStatusRunStatus(m_status, m_activeTrip, m_trips, m_tripCount),
                       *this);
}

void CPVPageT6xFaultStatus::ClearRunStatus() {
    UpdateStaticText(m_runGroup.first, kNoDataText);
    m_runGroup.code = kIndicatorRunNoData;
    // The picture is drawn by DrawPage and not by a text control, so a new code shows only after a
    // repaint.
    InvalidateIndicator(m_runGroup, *this);
    UpdateStaticText(m_runGroup.third, kNoDataText);
}

void CPVPageT6xFaultStatus::FillTripLog() {
    // Goes through the whole capacity and not just the count, so that rows of an earlier, longer
    // log disappear: if the count falls from 5 to 2, keys 0 and 1 are written and 2 to 4 removed.
    for (int key = 0; key < static_cast<int>(kTripRecordCapacity); ++key) {
        if (key < m_tripCount) {
            const TripRecord& trip = m_trips[static_cast<std::size_t>(key)];
            // Keys count from 0 and trips from 1, so active trip 1 marks key 0; with -1 no row is
            // marked.
            m_tripLog.AddEntry(key, &trip.text, &trip.description, key + 1 == m_activeTrip);
        } else {
            m_tripLog.RemoveEntry(key);
        }
    }
    m_tripLog.Rebuild();
}

// Clears the display only. The status, trip count and records in the members stay until the next
// read replaces them.
void CPVPageT6xFaultStatus::ShowNoDeviceData() {
    ClearRunStatus();
    m_tripLog.Clear();
}

void CPVPageT6xFaultStatus::DrawPage(CDC* dc) {
    if (dc) {
        DrawStatusIndicator(*dc, m_runGroup, *this);
    }
}

// --- Banner ---------------------------------------------------------------------------------------------

void CPVPageT6xFaultStatus::ShowItem(UINT id, bool show) {
    if (const HWND item = PageItem(id)) {
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
    }
}

void CPVPageT6xFaultStatus::ShowOfflineNotice() {
    ShowItem(IDC_COMM_ERROR_TEXT, false);
    ShowItem(IDC_COMM_RETRY_LINK, false);
    ShowItem(IDC_FAULT_STATUS_LINK, false);
    ShowItem(IDC_BANNER_OFFLINE_TEXT, true);
    ShowItem(IDC_BANNER_WARNING_ICON, true);
}

// Shows one of three states: nothing when online, the offline notice when a success comes while
// offline, or the error text with the retry link after a failure. The text is used only for a
// failure and may be null or empty.
void CPVPageT6xFaultStatus::UpdateCommunicationsBanner(HRESULT result, const wchar_t* text) {
    ShowItem(IDC_FAULT_STATUS_LINK, false);
    if (SUCCEEDED(result)) {
        const bool offline = !IsCachedModeOnline();
        ShowItem(IDC_COMM_ERROR_TEXT, false);
        ShowItem(IDC_COMM_RETRY_LINK, false);
        ShowItem(IDC_BANNER_OFFLINE_TEXT, offline);
        ShowItem(IDC_BANNER_WARNING_ICON, offline);
        return;
    }
    // A failure without words of its own still says what happened.
    CString shown = text && *text ? CString(text) : CString();
    if (shown.IsEmpty()) {
        (void)shown.LoadString(IDS_COMM_ERROR_NO_TEXT);
    }
    ShowItem(IDC_BANNER_OFFLINE_TEXT, false);
    SetCommunicationsErrorText(shown);
    ShowItem(IDC_COMM_ERROR_TEXT, true);
    ShowItem(IDC_COMM_RETRY_LINK, true);
    ShowItem(IDC_BANNER_WARNING_ICON, true);
}

// --- Fault Reset ----------------------------------------------------------------------------------------

void CPVPageT6xFaultStatus::EnableFaultReset(bool enable) {
    const HWND button = PageItem(IDC_FAULT_RESET);
    // This runs on every successful status read, so the window is touched only when its state
    // really changes. The comparison with FALSE turns the BOOL into a bool that can be compared
    // with the wanted state.
    if (button && (::IsWindowEnabled(button) != FALSE) != enable) {
        ::EnableWindow(button, enable ? TRUE : FALSE);
    }
}

// Writes 1 to the reset parameter and reports whether the write succeeded. The message does not
// say that the fault is gone; the status word of a later refresh shows that and disables the
// button.
void CPVPageT6xFaultStatus::OnBnClickedFaultReset() {
    CModuleStateScope state;
    // Stays in force when there is no device access, so that the user gets the failure message and
    // not silence.
    HRESULT hr = E_POINTER;
    if (m_pVelquorInfo) {
        const CBstr type(L"BOOL");
        hr = m_pVelquorInfo->WriteAttribute(kParameterClass, kFaultResetParameter, kValueAttribute,
                                            type.Get(), CVariant::FromLong(1).Get());
    }
    CString message;
    (void)message.LoadString(SUCCEEDED(hr) ? IDS_FAULT_RESET_DONE : IDS_FAULT_RESET_FAILED);
    const UINT style = SUCCEEDED(hr) ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
    (void)HostRequest(reinterpret_cast<INT_PTR>(GetSafeHwnd()),
                      reinterpret_cast<INT_PTR>(message.GetString()), static_cast<INT_PTR>(style), 0, 0);
}
