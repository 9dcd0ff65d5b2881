// The Status pages' report button: the status and configuration report of the module, built as a
// script of its values and written by the host to the file that the user chooses.
#include "CustomPages/pages/general/PVCorrelationWorkflow.h"
#include "CustomPages/pages/report/ReportScript.h"
#include "CustomPages/pages/status/PVPageStatusBase.h"
#include "CustomPages/pages/trips/TripRecords.h"
#include "device/dialogs/StatusDlg.h"
#include "device/params/VariantNumbers.h"
#include "include/host/IModule.h"
#include "include/host/IMvnProgramInfo.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "resources/resource.h"

#include <commdlg.h>

#include <memory>
#include <set>
#include <vector>

namespace {

constexpr LCID kReportLocale = 1033;
// Counted in characters, the final zero included: MAX_PATH is 260, which makes 1040.
constexpr DWORD kFileNameCapacity = MAX_PATH * 4;
// The percentage is the step times this value, so step 3 is shown as 30.
constexpr int kProgressStepPercent = 10;
// The correlation's first text, which the report's progress window opens with.
constexpr wchar_t kOpeningText[] = L"Correlating project data with Velquor...0% complete.";

// A text of the resource DLL with the percentage as its first insert.
CString ProgressText(UINT formatId, int percent) {
    // A text that cannot be loaded gives an empty string; a failed insert gives the format as it
    // stands, with its placeholder.
    CString format;
    if (!format.LoadString(formatId)) {
        return {};
    }
    CString text;
    return text.FormatMessage(format.GetString(), percent) ? text : format;
}

CString ResourceText(UINT id) {
    CString text;
    (void)text.LoadString(id);
    return text;
}

// The report's progress window, from its first step to the end of the build.
class CReportProgress {
public:
    explicit CReportProgress(CWnd& page) : m_page(page) {}
    // Closing here takes the window down on each early return of BuildReportScript as well.
    ~CReportProgress() { Close(); }
    CReportProgress(const CReportProgress&) = delete;
    CReportProgress& operator=(const CReportProgress&) = delete;

    // Creates the window on the first call and reuses it afterwards. If creation fails, the
    // pointer is cleared and the call ends, so the report is built without a window and the next
    // call tries again.
    void UpdateReportProgress(const CString& caption, const CString& text, int percent) {
        if (!m_dialog) {
            m_dialog = std::make_unique<CStatusDlg>();
            if (!m_dialog->Create(nullptr)) {
                m_dialog.reset();
                return;
            }
        }
        m_dialog->SetWindowText(caption);
        m_dialog->SetStatusText(text);
        m_dialog->SetProgress(percent);
        CenterOverPage();
        m_dialog->ShowWindow(SW_SHOWNA);
        // Paints at once: the build keeps this thread busy, so a paint message would otherwise
        // wait in the queue.
        m_dialog->UpdateWindow();
    }

    void Close() {
        // The pointer is cleared after the window is destroyed, so a second call, such as the
        // destructor's, does nothing.
        if (m_dialog) {
            m_dialog->DestroyWindow();
            m_dialog.reset();
        }
    }

private:
    void CenterOverPage() {
        RECT page = {};
        RECT dialog = {};
        if (!m_page.GetSafeHwnd() || !::GetWindowRect(m_page.GetSafeHwnd(), &page) ||
            !::GetWindowRect(m_dialog->GetSafeHwnd(), &dialog)) {
            return;
        }
        // The new left edge is the sum of the page's edges less the dialog's width, halved: a page
        // from 100 to 500 and a dialog 200 wide give (600 - 200) / 2 = 200, with 100 left on
        // either side.
        const int width = dialog.right - dialog.left;
        const int height = dialog.bottom - dialog.top;
        ::SetWindowPos(m_dialog->GetSafeHwnd(), nullptr, (page.left + page.right - width) / 2,
                       (page.top + page.bottom - height) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    CWnd& m_page;
    std::unique_ptr<CStatusDlg> m_dialog;
};

class CWaitCursorScope {
public:
    // SetCursor returns the cursor that was in place, which the destructor puts back.
    CWaitCursorScope() : m_previous(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
    ~CWaitCursorScope() { ::SetCursor(m_previous); }
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;

private:
    HCURSOR m_previous;
};

// What a Status page knows when its report is asked for.
struct ReportSource {
    bool online = false;
    // Set for the page with the IDD_T65_STATUS template; it decides how trips are read and where
    // the fan speed comes from.
    bool t65 = false;
    // The three pointers are borrowed from the page without references of their own, so this
    // struct is only for use within the button's handler.
    IVelquorInfo* device = nullptr;
    IPVVelquorParamAdapter* adapter = nullptr;
    IModule* module = nullptr;
    bool logicEnabled = false;
    CString firmware;
    // Stays 1 on pages other than the T65's; there it is the last count read, which can also be
    // kNotAvailable.
    long fanSpeed = 1;
    // Parameters that go into the report online even though they are not writeable.
    std::set<long> statusParameters;
};

// The device's trips: the T61 needs the active one, the T65 goes on without it.
HRESULT ReadReportTrips(const ReportSource& source, TripRecordTable& trips, long* count, long* active) {
    for (TripRecord& trip : trips) {
        trip.code = 0;
        trip.text = L"None";
        trip.description.Empty();
    }
    *count = 0;
    *active = -1;
    if (!source.device) {
        return E_POINTER;
    }
    long deviceCount = 0;
    HRESULT hr = ReadDeviceNumber(source.device, TripHistory::kClass, TripHistory::kSummaryInstance,
                                  TripHistory::kCountAttribute, L"UINT", &deviceCount);
    if (FAILED(hr)) {
        return hr;
    }
    // The page has room for five trips; the script counts those it holds.
    *count = KeptTripCount(deviceCount);
    // For the T65 the number read is lowered by one: 3 becomes 2, and 0 becomes -1, the same value
    // as for an active trip that could not be read.
    long record = 0;
    hr = ReadDeviceNumber(source.device, TripHistory::kClass, TripHistory::kSummaryInstance,
                          TripHistory::kActiveAttribute, L"UINT", &record);
    if (FAILED(hr)) {
        *active = -1;
        if (!source.t65) {
            return hr;
        }
    } else {
        *active = source.t65 ? record - 1 : record;
    }
    const HRESULT records =
        ReadTripRecords(source.device, *count,
                        source.t65 ? TripNaming::UnswitchedName : TripNaming::UnswitchedDescription, trips);
    // A failure to read the records is passed on. When they were read, hr may still hold the T65's
    // failed read of the active trip, which was accepted above and so turns into S_OK.
    return FAILED(records) || SUCCEEDED(hr) ? records : S_OK;
}

// The device's run state and its trips; offline only the line that says the report is offline.
void AppendStatusBlock(const ReportSource& source, const TripRecordTable& trips, long tripCount,
                       long activeTrip, CString& script) {
    // Written in both modes, since this is the line that tells the report whether device data
    // follows.
    script += ReportScript::ShowStatus(source.online);
    if (!source.online) {
        return;
    }
    script += ReportScript::LogicEnabled(source.logicEnabled);
    script += ReportScript::FirmwareRevision(source.firmware);
    script += ReportScript::FanSpeed(source.fanSpeed);
    script += ReportScript::TripCount(tripCount);
    // tripCount must not exceed the table's size; the count that ReadReportTrips delivers has been
    // through KeptTripCount for that reason.
    for (long k = 0; k < tripCount; ++k) {
        script += ReportScript::TripSnapshot(k, trips[static_cast<std::size_t>(k)]);
    }
    script += ReportScript::ActiveTrip(activeTrip);
}

// The module's logic program, as the host describes it.
void AppendMvnBlock(IModule* module, CString& script) {
    TComPtr<IMvnProgramInfo> program;
    if (!module || FAILED(module->QueryInterface(__uuidof(IMvnProgramInfo), program.PutVoid())) || !program) {
        script += ReportScript::ProgramSize(0);
        return;
    }
    long size = 0;
    if (FAILED(program->get_ProgramSize(&size))) {
        script += ReportScript::ProgramSize(0);
        return;
    }
    script += ReportScript::ProgramSize(size);
    if (size == 0) {
        return;
    }
    CBstr author;
    if (SUCCEEDED(program->get_Author(author.Put()))) {
        script += ReportScript::ProgramAuthor(author.c_str());
    }
    CBstr description;
    if (SUCCEEDED(program->get_Description(description.Put()))) {
        script += ReportScript::ProgramDescription(description.c_str());
    }
    CBstr major;
    CBstr minor;
    CBstr note;
    LONGLONG time = 0;
    if (SUCCEEDED(program->GetRevision(major.Put(), minor.Put(), note.Put(), &time))) {
        CString revision = L"0.0";
        // Both parts need text: "2" and "5" give "2.5", while a missing part keeps "0.0".
        // SysStringLen takes a null BSTR as empty.
        if (::SysStringLen(major.Get()) != 0 && ::SysStringLen(minor.Get()) != 0) {
            revision.Format(L"%s.%s", major.c_str(), minor.c_str());
        }
        script += ReportScript::ProgramRevision(revision, time, note.c_str());
    }
}

// Puts the status block, the program block and the parameter values into the script, in that
// order. The first failure ends the build and can leave the script partly filled, so the caller
// must use it only on success.
HRESULT BuildReportScript(const ReportSource& source, CWnd& page, CString& script, CPromptInfo* prompt) {
    script.Empty();
    CReportProgress progress(page);
    // The window opens as the correlation's does; its first step gives it the report's own caption.
    progress.UpdateReportProgress(CPVCorrelationWorkflow::kCaption, kOpeningText, 0);
    // Declared after the progress window, so on leaving the function the cursor is restored before
    // the window closes.
    const CWaitCursorScope wait;
    // Must run straight after the failed call, while the adapter's last error is still the one
    // meant. It hands back the code it was given, so that it can stand in a return statement.
    const auto failed = [&](HRESULT hr) {
        if (prompt && source.adapter) {
            (void)source.adapter->GetLastErrorInfo(prompt);
        }
        return hr;
    };
    if (!source.adapter) {
        return E_POINTER;
    }
    CString groupName;
    // Being a set, it yields each parameter once and in ascending order, which becomes the order
    // in the report.
    std::set<long> parameters;
    HRESULT hr = source.adapter->GetGroupInfo(0, &groupName, &parameters);
    if (FAILED(hr)) {
        return failed(hr);
    }
    const CString caption = ResourceText(IDS_REPORT_PROGRESS_CAPTION);
    // The mode was taken once by the caller, so the progress text, the source of the values and
    // the choice of parameters agree for the whole build.
    const UINT stepFormat = source.online ? IDS_REPORT_PROGRESS_ONLINE : IDS_REPORT_PROGRESS_OFFLINE;
    const long valueSource = source.online ? kSourceDevice : kSourceProject;

    TripRecordTable trips;
    long tripCount = 0;
    long activeTrip = -1;
    // Offline the count stays 0 and the active trip -1; AppendStatusBlock returns before it looks
    // at either.
    if (source.online) {
        hr = ReadReportTrips(source, trips, &tripCount, &activeTrip);
        if (FAILED(hr)) {
            return failed(hr);
        }
    }
    AppendStatusBlock(source, trips, tripCount, activeTrip, script);
    AppendMvnBlock(source.module, script);

    const long total = static_cast<long>(parameters.size());
    long count = 0;
    int step = 0;
    hr = S_OK;
    for (const long parameter : parameters) {
        ++count;
        const int next = ReportScript::NextProgressStep(step, count, total);
        // The window is redrawn only when the step changes, not for each parameter.
        if (next != step) {
            step = next;
            progress.UpdateReportProgress(caption, ProgressText(stepFormat, kProgressStepPercent * step),
                                          kProgressStepPercent * step);
        }
        // A writeable parameter is reported in both modes. One that is not gets in only online and
        // only if the family lists it among its status parameters.
        if (!source.adapter->IsParameterWriteable(parameter) &&
            !(source.online && source.statusParameters.count(parameter) != 0)) {
            continue;
        }
        CVariant value;
        hr = source.adapter->GetRawValue(parameter, valueSource, value.Put(), nullptr);
        if (FAILED(hr)) {
            return failed(hr);
        }
        long raw = 0;
        (void)Long32OfVariant(value.Get(), &raw);
        script += ReportScript::ParameterValue(parameter, raw);
    }
    // Also S_OK when the group has no parameters or all of them were skipped.
    return hr;
}

// The file the user chooses; false when the dialog was cancelled.
bool ChooseReportFile(HWND owner, const CString& defaultName, CString& path) {
    // The copy below writes at most one character less than the buffer holds, so the last one
    // stays zero and ends even a name that was cut short.
    std::vector<wchar_t> file(kFileNameCapacity, L'\0');
    (void)::wcsncpy(file.data(), defaultName.GetString(), file.size() - 1);
    // The filter's parts are separated by "|" in the resource, by zero characters for the dialog.
    CString filter = ResourceText(IDS_REPORT_FILE_FILTER);
    // The dialog expects its filter list to end in two zero characters, hence two more than the
    // text: "A|*.htm" has 7 characters and gets 9.
    std::vector<wchar_t> filterText(static_cast<std::size_t>(filter.GetLength()) + 2, L'\0');
    for (int i = 0; i < filter.GetLength(); ++i) {
        filterText[static_cast<std::size_t>(i)] = filter[i] == L'|' ? L'\0' : filter[i];
    }
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterText.data();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = L"htm";
    // The dialog itself asks before an existing file is chosen, and the process keeps its current
    // directory.
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_NOCHANGEDIR;
    // Zero stands for a cancel and also for an error of the dialog; the caller sees no difference.
    if (!::GetSaveFileNameW(&dialog)) {
        return false;
    }
    path = file.data();
    return true;
}

} // namespace

// Asks for the file first, so a cancel ends it before any device read. The page's state is then
// gathered, the script built from it and the host told to write the file.
void CPVPageStatusBase::OnBnClickedReport() {
    CModuleStateScope state;
    (void)GuardHResult([this] {
        SYSTEMTIME now = {};
        ::GetLocalTime(&now);
        CString path;
        if (!ChooseReportFile(GetSafeHwnd(), ReportScript::DefaultFileName(ModuleName().c_str(), now),
                              path)) {
            return;
        }
        ReportSource source;
        source.online = IsCachedModeOnline();
        source.t65 = Traits().templateId == IDD_T65_STATUS;
        source.device = GetVelquorInfo();
        source.adapter = GetParamAdapter();
        source.module = GetModule();
        source.logicEnabled = IsLogicEnabled();
        // The firmware text, the logic state and the fan speed come from the page's last refresh;
        // they are not read anew for the report.
        source.firmware = FirmwareText();
        source.fanSpeed = source.t65 ? ReadoutCount(IDC_T65_FAN_SPEED) : 1;
        source.statusParameters.insert(Traits().reportParameters.begin(), Traits().reportParameters.end());

        CPromptInfo prompt;
        CString script;
        const HRESULT hr = BuildReportScript(source, *this, script, &prompt);
        if (FAILED(hr)) {
            // The timer is stopped before the page is blanked, so that no later tick replaces the
            // error in the banner.
            if (IsPeriodicEventRunning()) {
                StopPeriodicEvent();
            }
            ShowNoDeviceData();
            UpdateCommunicationsBanner(hr, prompt.m_text.GetString());
            // The same failure goes to the correlation, if there is one, with the text that the
            // banner shows.
            if (ICorrelateMdlExt* correlation = GetCorrelation()) {
                const CBstr text(prompt.m_text.GetString());
                (void)correlation->ReportResult(CorrelationName(), hr, text.Get());
            }
            return;
        }
        const CBstr scriptText(script.GetString());
        const CBstr file(path.GetString());
        // A failed write only brings up a message: the device was read successfully, so the page
        // keeps its data and its periodic refresh.
        if (!source.device ||
            FAILED(source.device->WriteReport(kReportLocale, scriptText.Get(), file.Get()))) {
            (void)ShowError(ResourceText(IDS_REPORT_FAILED), nullptr, 0);
            return;
        }
        // Held in a variable because the request gets a bare pointer to its characters, which has
        // to stay valid during the call.
        const CString done = ResourceText(IDS_REPORT_CREATED);
        (void)HostRequest(reinterpret_cast<INT_PTR>(GetSafeHwnd()),
                          reinterpret_cast<INT_PTR>(done.GetString()),
                          static_cast<INT_PTR>(MB_ICONEXCLAMATION), 0, 0);
    });
}
