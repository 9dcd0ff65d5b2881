#include "host/frame/Tour.h"

#include "host/frame/PropertyFrame.h"
#include "host/frame/WindowCapture.h"

#include <cwchar>

namespace {

// The buttons of the pages that open the Advanced dialogs.
constexpr UINT kMotorProtectionAdvancedButton = 4271;
constexpr UINT kMotorControlAdvancedButton = 4291;
constexpr UINT kSpeedLimitsAdvancedButton = 4211;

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
    for (size_t page = 0; page < m_frame.PageCount(); ++page) {
        const CPageEntry& entry = m_frame.Page(page).Entry();
        m_steps.push_back({page, nullptr, Numbered(family, number++, entry.fileName)});
        for (const CTourDialog& dialog : TourDialogs()) {
            if (dialog.family == family && std::wcscmp(dialog.pageFileName, entry.fileName) == 0) {
                m_steps.push_back({page, &dialog, Numbered(family, number++, dialog.fileName)});
            }
        }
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
    if (!m_frame.SelectPage(step.page)) {
        ++m_failures;
        m_frame.ShowFailure(L"The tour cannot select the page \"" +
                            std::wstring(m_frame.Page(step.page).Entry().name) + L"\".");
        ++m_next;
        Post(kNextStep);
        return;
    }
    m_frame.Settle();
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
    const CStep& step = m_steps[m_next];
    HWND dialog = FindOpenDialog();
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
