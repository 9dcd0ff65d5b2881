/*
 * A thread hook notices a dialog being created and posts its handle to a message-only window. The
 * dialog's own loop later delivers that message, and the next step acts on the dialog. The detour
 * is needed because the code that opened a modal dialog is blocked until it closes. Hook and
 * window procedure are static and reach the object through one global pointer, so keep a single
 * CDialogSteps alive at a time, on the thread that opens the dialogs.
 */
#include "tests/correlation/support/DialogSteps.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/ProgressWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace vq::test {

namespace {

constexpr wchar_t kStepsClass[] = L"VqDialogSteps";
constexpr UINT kAnswer = WM_APP + 11;
// Children that tell the dialogs apart: the Upload button and the download warning's first icon.
constexpr int kUploadButton = 4000;
constexpr int kDownloadWarningIcon = 4010;

CDialogSteps* g_steps = nullptr;

DialogKind KindOf(HWND dialog) {
    if (::GetDlgItem(dialog, kUploadButton)) {
        return DialogKind::Differences;
    }
    if (::GetDlgItem(dialog, kDownloadWarningIcon) && ::GetDlgItem(dialog, IDOK)) {
        return DialogKind::DownloadWarning;
    }
    return DialogKind::Other;
}

} // namespace

bool WaitCursorShown() {
    return ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT);
}

bool ProgressWindowOpen() {
    return SampleProgressWindow().open;
}

CDialogSteps::CDialogSteps() {
    // Registering the same class name twice in a process fails, so later objects reuse the result
    // of the first registration.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &WindowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kStepsClass;
        return ::RegisterClassW(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    m_window = ::CreateWindowExW(0, kStepsClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
    g_steps = this;
    m_hook = ::SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, ::GetCurrentThreadId());
    EXPECT_NE(m_hook, nullptr);
}

CDialogSteps::~CDialogSteps() {
    // Unhooking comes first so that no new answer is posted while the queue is drained. Messages
    // still waiting are removed without being dispatched.
    if (m_hook) {
        ::UnhookWindowsHookEx(m_hook);
    }
    g_steps = nullptr;
    MSG msg{};
    while (::PeekMessageW(&msg, m_window, 0, 0, PM_REMOVE)) {
    }
    ::DestroyWindow(m_window);
}

void CDialogSteps::Click(DialogKind kind, UINT buttonId) {
    Add(kind, [buttonId](HWND dialog) {
        const HWND button = ::GetDlgItem(dialog, static_cast<int>(buttonId));
        ASSERT_NE(button, nullptr) << buttonId;
        ::SendMessageW(button, BM_CLICK, 0, 0);
    });
}

LRESULT CALLBACK CDialogSteps::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
    if (const HWND dialog = CreatedDialog(code, wParam, lParam); dialog && g_steps) {
        // Taken by the dialog's own loop, once it runs with the dialog shown.
        ::PostMessageW(g_steps->m_window, kAnswer, reinterpret_cast<WPARAM>(dialog), 0);
    }
    // A nonzero result can stop the window from being created, so the next hook's result is passed
    // on unchanged.
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CDialogSteps::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kAnswer && g_steps) {
        g_steps->Answer(reinterpret_cast<HWND>(wParam));
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void CDialogSteps::Answer(HWND dialog) {
    // The modeless progress window runs no loop of its own; by the time a loop takes this it is gone.
    if (!::IsWindow(dialog) || ::GetDlgItem(dialog, static_cast<int>(IDC_STATUS_PROGRESS))) {
        return;
    }
    const DialogKind kind = KindOf(dialog);
    m_seen.push_back(kind);
    if (m_next >= m_steps.size() || m_steps[m_next].kind != kind) {
        // The step is not used up: m_next stays, and the cancel is posted so that the modal loop
        // can end instead of hanging the test.
        ADD_FAILURE() << "a dialog came up that no step expected (kind " << static_cast<int>(kind) << ")";
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    // m_next moves on before the act runs, because a click may open another dialog whose loop
    // re-enters Answer. The copy keeps the function valid if the act adds steps and m_steps
    // reallocates.
    const Act act = m_steps[m_next++].act;
    act(dialog);
}

} // namespace vq::test
