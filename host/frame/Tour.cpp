#include "host/frame/Tour.h"

#include "host/core/CallLog.h"
#include "host/frame/FrameIds.h"
#include "host/frame/PropertyFrame.h"
#include "host/frame/WindowCapture.h"
#include "host/simulator/CallRecorder.h"

#include <cwchar>

namespace {

// The buttons of the pages that open the Advanced dialogs.
constexpr UINT kMotorProtectionAdvancedButton = 4271;
constexpr UINT kMotorControlAdvancedButton = 4291;
constexpr UINT kSpeedLimitsAdvancedButton = 4211;

// The General page, which resolves the differences, and the items of the dialogs of a resolution.
constexpr wchar_t kGeneralPage[] = L"general";
constexpr int kDownloadButton = 4001;
constexpr int kProgressBar = 4017;
// Differences that the tour makes on the device for its pictures.
constexpr size_t kTourDifferences = 3;
// How long the motor runs before the online pictures.
constexpr unsigned kRunUpMilliseconds = 5000;

} // namespace

const std::vector<CTourDialog>& TourDialogs() {
    static const std::vector<CTourDialog> dialogs = {
        {Family::T61, L"motor-protection", kMotorProtectionAdvancedButton, L"motor-protection-advanced"},
        {Family::T65, L"motor-protection", kMotorProtectionAdvancedButton, L"motor-protection-advanced"},
        {Family::T65, L"motor-protection", kMotorControlAdvancedButton, L"motor-control-advanced"},
        {Family::T65, L"speed-limits", kSpeedLimitsAdvancedButton, L"speed-control-advanced"},
    };
    return dialogs;
}

namespace {

std::wstring Numbered(Family family, size_t number, const wchar_t* name) {
    wchar_t prefix[16];
    std::swprintf(prefix, 16, L"%ls-%02u-", FamilyName(family), static_cast<unsigned>(number));
    return prefix + std::wstring(name) + L".bmp";
}

struct CControlSearch {
    UINT id;
    HWND found;
};

BOOL CALLBACK MatchControl(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<CControlSearch*>(context);
    if (static_cast<UINT>(::GetDlgCtrlID(window)) == search->id && ::IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK MatchProgressWindow(HWND window, LPARAM context) {
    if (::IsWindowVisible(window) && ::GetDlgItem(window, kProgressBar)) {
        *reinterpret_cast<HWND*>(context) = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindDescendant(HWND parent, UINT id) {
    CControlSearch search{id, nullptr};
    ::EnumChildWindows(parent, &MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

CTour::CTour(CPropertyFrame& frame, std::wstring folder, Family family)
    : m_frame(frame), m_folder(std::move(folder)), m_family(family) {
    while (!m_folder.empty() && (m_folder.back() == L'\\' || m_folder.back() == L'/')) {
        m_folder.pop_back();
    }
    size_t number = 1;
    size_t general = m_frame.PageCount();
    for (size_t page = 0; page < m_frame.PageCount(); ++page) {
        const CPageEntry& entry = m_frame.Page(page).Entry();
        m_steps.push_back({page, nullptr, Numbered(family, number++, entry.fileName)});
        if (std::wcscmp(entry.fileName, kGeneralPage) == 0) {
            general = page;
        }
        for (const CTourDialog& dialog : TourDialogs()) {
            if (dialog.family == family && std::wcscmp(dialog.pageFileName, entry.fileName) == 0) {
                m_steps.push_back({page, &dialog, Numbered(family, number++, dialog.fileName)});
            }
        }
    }
    // Last, so that the pages keep their numbers.
    if (general < m_frame.PageCount()) {
        m_steps.push_back({general, nullptr, Numbered(family, number++, L"differences"), kDifferences});
        m_steps.push_back(
            {general, nullptr, Numbered(family, number++, L"download-warning"), kDownloadWarning});
        m_steps.push_back(
            {general, nullptr, Numbered(family, number++, L"download-progress"), kDownloadProgress});
    }
    for (size_t page = 0; page < m_frame.PageCount(); ++page) {
        const std::wstring name = std::wstring(m_frame.Page(page).Entry().fileName) + L"-online";
        m_steps.push_back({page, nullptr, Numbered(family, number++, name.c_str()), kNoCorrelation, true});
    }
}

UINT CTour::Message() {
    static const UINT message = ::RegisterWindowMessageW(L"VqHostTourStep");
    return message;
}

void CTour::Start() {
    if (!::CreateDirectoryW(m_folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        m_frame.ShowFailure(L"The tour folder cannot be created: " + m_folder);
        m_frame.Close(1);
        return;
    }
    Post(kNextStep);
}

void CTour::Post(Action action) {
    ::PostMessageW(m_frame.FrameWindow(), Message(), action, 0);
}

void CTour::OnMessage(WPARAM action) {
    if (action == kCaptureDialog) {
        CaptureDialog();
    } else {
        RunStep();
    }
}

void CTour::RunStep() {
    if (m_next >= m_steps.size()) {
        Finish();
        return;
    }
    const CStep& step = m_steps[m_next];
    if (step.correlation != kNoCorrelation && !m_frame.Host().Module().Correlation().HasResolver()) {
        // A profile whose General page resolves nothing has no such dialogs to show.
        while (m_next < m_steps.size() && m_steps[m_next].correlation != kNoCorrelation) {
            ++m_next;
        }
        Post(kNextStep);
        return;
    }
    if (step.online && !m_online) {
        GoOnline();
    }
    if (!m_frame.SelectPage(step.page)) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour cannot select the page \"" +
                            std::wstring(m_frame.Page(step.page).Entry().name) + L"\".");
        ++m_next;
        Post(kNextStep);
        return;
    }
    m_frame.Settle();
    if (step.correlation != kNoCorrelation) {
        RunCorrelation();
        Post(kNextStep);
        return;
    }
    if (!step.dialog) {
        Capture(m_frame.FrameWindow(), false);
        ++m_next;
        Post(kNextStep);
        return;
    }
    HWND button = FindDescendant(m_frame.PageArea(), step.dialog->control);
    if (!button) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour finds no control " + std::to_wstring(step.dialog->control) + L" for " +
                            step.fileName);
        ++m_next;
        Post(kNextStep);
        return;
    }
    // The click opens a modal dialog; its loop delivers the capture request.
    ::PostMessageW(button, BM_CLICK, 0, 0);
    Post(kCaptureDialog);
}

HWND CTour::FindOpenDialog() const {
    const auto& registered = m_frame.Host().DialogManager().OpenDialogs();
    if (!registered.empty()) {
        return registered.back();
    }
    HWND popup = ::GetLastActivePopup(m_frame.FrameWindow());
    return popup != m_frame.FrameWindow() && ::IsWindowVisible(popup) ? popup : nullptr;
}

void CTour::CaptureDialog() {
    m_frame.Settle();
    if (m_next >= m_steps.size()) {
        return;
    }
    const CStep& step = m_steps[m_next];
    HWND dialog = FindOpenDialog();
    if (step.correlation != kNoCorrelation) {
        CaptureCorrelationDialog(dialog);
        return;
    }
    if (!dialog) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour saw no dialog open for " + step.fileName);
    } else {
        Capture(dialog, true);
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    ++m_next;
    Post(kNextStep);
}

void CTour::RunCorrelation() {
    CHostEnvironment& host = m_frame.Host();
    CSimulatedStarter& starter = host.Starter();
    size_t made = 0;
    for (const ParameterDefinition& parameter : starter.Family().parameters) {
        if (made < kTourDifferences && parameter.IsWritableWhileRunning() && !parameter.HasChoices() &&
            starter.SetDeviceValue(parameter.number, parameter.minRaw + 1).Succeeded()) {
            ++made;
        }
    }
    host.Log().SetObserver([this](const CCallRecord& record) {
        if (m_next < m_steps.size() && m_steps[m_next].correlation == kDownloadProgress &&
            record.object == kDeviceObject && record.operation == L"SetValue") {
            CaptureProgress();
        }
        return S_OK;
    });
    // The General page resolves within the request; the first dialog's loop takes the capture.
    Post(kCaptureDialog);
    (void)host.ChangeTarvelMode(kTarvelModeOnline);
    (void)host.Module().Correlation().Correlate();
    (void)host.ChangeTarvelMode(kTarvelModeOffline);
    host.Log().SetObserver(nullptr);
    // A capture that no dialog's loop took must not be taken for the next step's.
    MSG left{};
    while (::PeekMessageW(&left, m_frame.FrameWindow(), Message(), Message(), PM_REMOVE)) {
    }
    while (m_next < m_steps.size() && m_steps[m_next].correlation != kNoCorrelation) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour saw no window for " + m_steps[m_next].fileName);
        ++m_next;
    }
}

void CTour::GoOnline() {
    m_online = true;
    m_frame.SetTarvelMode(kTarvelModeOnline);
    CHostEnvironment& host = m_frame.Host();
    if (host.Module().Correlation().HasResolver()) {
        // Equal since the download: the resolution shows no dialog.
        (void)host.Module().Correlation().Correlate();
    }
    // Started from the bench, as a user would, and a few seconds on, so that it runs at speed.
    HWND start = FindDescendant(m_frame.FrameWindow(), kIdBenchStart);
    if (!start) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour finds no button to start the motor.");
    } else {
        ::SendMessageW(start, BM_CLICK, 0, 0);
    }
    host.Starter().Advance(kRunUpMilliseconds);
    m_frame.Settle();
}

void CTour::CaptureCorrelationDialog(HWND dialog) {
    const Correlation stage = m_steps[m_next].correlation;
    if (!dialog) {
        // RunCorrelation names every picture that did not come.
        return;
    }
    Capture(dialog, true);
    ++m_next;
    if (stage == kDifferences) {
        ::PostMessageW(::GetDlgItem(dialog, kDownloadButton), BM_CLICK, 0, 0);
        Post(kCaptureDialog);
    } else {
        ::PostMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    }
}

void CTour::CaptureProgress() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchProgressWindow, reinterpret_cast<LPARAM>(&found));
    if (!found) {
        return;
    }
    // No loop runs during the download: the window paints itself here, for the picture.
    ::RedrawWindow(found, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Capture(found, true);
    ++m_next;
}

void CTour::Capture(HWND window, bool wholeWindow) {
    const CStep& step = m_steps[m_next];
    std::wstring error;
    const std::wstring path = m_folder + L"\\" + step.fileName;
    if (!CaptureToBitmapFile(window, wholeWindow ? CaptureArea::Window : CaptureArea::Client, path, &error)) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour cannot capture " + step.fileName + L": " + error);
        return;
    }
    m_frame.Report((L"captured " + path).c_str());
}

void CTour::Finish() {
    m_frame.Close(m_failures == 0 && m_frame.FailureCount() == 0 ? 0 : 1);
}
