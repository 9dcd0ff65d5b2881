/*
 * Drives a modal dialog from within the message loop that keeps its opener blocked. Run posts a
 * message to a hidden window and then calls the opener; the loop that takes the message leads
 * through WindowProc to OnRun, which finds the dialog, runs the script and posts a second message,
 * on which OnCheckOpen cancels a dialog still open. The window and its messages belong to the
 * thread that made the object, so Run must be called there. The free functions at the end work the
 * controls by direct calls and sent messages, so the handlers have run when they return.
 */
#include "tests/motor/support/ModalScript.h"

#include "tests/support/DialogAnswers.h"

#include <gtest/gtest.h>

namespace vq::test {

namespace {

constexpr wchar_t kClassName[] = L"VqModalScript";
constexpr UINT kRunScript = WM_APP + 1;
constexpr UINT kCheckOpen = WM_APP + 2;
// Polling for a dialog that comes late goes by a timer: a message posted again and again would keep
// the loops that run meanwhile from their timers and paints, on which that dialog may wait.
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 10;

void RegisterScriptClass() {
    // The static runs the registration once per process, as a second one under the same name would
    // fail. The class starts with DefWindowProcW because the object's pointer is not yet in the
    // window while it is being created.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        return ::RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

CModalScript::CModalScript(Finder find) : m_find(std::move(find)) {
    RegisterScriptClass();
    // A message-only window is never shown and needs no dialog to exist. It keeps the object's
    // address, so the object must stay where it is; the copy operations are deleted in the header.
    m_window = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
}

CModalScript::~CModalScript() {
    if (m_window) {
        ::DestroyWindow(m_window);
    }
}

void CModalScript::Run(const std::function<void()>& open, Script script) {
    // The results of an earlier run are cleared, so one object can serve several runs;
    // m_mayComeLate is kept and holds for the later ones too.
    m_script = std::move(script);
    m_ran = false;
    m_leftOpen = false;
    m_dialog = nullptr;
    ::PostMessageW(m_window, kRunScript, 0, 0);
    // Blocks until the dialog is closed, which is why the message had to be posted first. If no
    // dialog came up, the poll timer may still be running afterwards.
    open();
    ::KillTimer(m_window, kPollTimer);
    // What the dialog's loop did not take belongs to no dialog any more.
    MSG msg{};
    // The filter leaves other windows' messages in the queue. Those for m_window are dropped
    // undispatched, so a leftover kRunScript cannot start the script in a later loop.
    while (::PeekMessageW(&msg, m_window, 0, 0, PM_REMOVE)) {
    }
}

LRESULT CALLBACK CModalScript::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CModalScript*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // The timer is stopped before OnRun because a script may pump messages itself, and another
    // tick would then start it a second time. OnRun sets the timer again if the dialog is still
    // missing.
    if (self && (message == kRunScript || (message == WM_TIMER && wParam == kPollTimer))) {
        ::KillTimer(window, kPollTimer);
        self->OnRun();
        return 0;
    }
    if (self && message == kCheckOpen) {
        self->OnCheckOpen();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void CModalScript::OnRun() {
    m_dialog = m_find();
    if (!m_dialog && m_mayComeLate) {
        // Until the call that may open it returns, however long the loops before it take.
        ::SetTimer(m_window, kPollTimer, kPollMs, nullptr);
        return;
    }
    if (!m_dialog) {
        ADD_FAILURE() << "no dialog is open for the script";
        return;
    }
    // Set before the call, so Ran is true even for a script that returns early on a failed ASSERT.
    m_ran = true;
    m_script(m_dialog);
    // Taken only while the dialog's loop still runs, that is while the dialog is open.
    ::PostMessageW(m_window, kCheckOpen, 0, 0);
}

void CModalScript::OnCheckOpen() {
    // The handle may be gone by the time a loop takes this message. The cancel is posted, not
    // sent, so the dialog handles it from its own loop after this call has returned.
    if (m_dialog && ::IsWindow(m_dialog)) {
        m_leftOpen = true;
        ::PostMessageW(m_dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
}

HWND DialogItem(HWND dialog, UINT id) {
    return dialog ? ::GetDlgItem(dialog, static_cast<int>(id)) : nullptr;
}

std::wstring ItemText(HWND dialog, UINT id) {
    wchar_t buffer[512] = {};
    ::GetWindowTextW(DialogItem(dialog, id), buffer, 512);
    return buffer;
}

bool ItemShown(HWND dialog, UINT id) {
    // Reads the control's own style bit, unlike IsWindowVisible, which also asks whether the
    // parents are visible. A missing control has style 0 and counts as hidden.
    return (::GetWindowLongPtrW(DialogItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool ItemEnabled(HWND dialog, UINT id) {
    const HWND item = DialogItem(dialog, id);
    return item && ::IsWindowEnabled(item);
}

std::wstring SelectedItemText(HWND dialog, UINT comboId) {
    const HWND combo = DialogItem(dialog, comboId);
    const auto selection = static_cast<int>(::SendMessageW(combo, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected.
    if (selection < 0) {
        return {};
    }
    wchar_t buffer[256] = {};
    ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(selection), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

std::vector<std::wstring> ComboItemTexts(HWND dialog, UINT comboId) {
    const HWND combo = DialogItem(dialog, comboId);
    std::vector<std::wstring> texts;
    const auto count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[256] = {};
        ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        texts.emplace_back(buffer);
    }
    return texts;
}

void TypeInto(HWND dialog, UINT editId, const wchar_t* text) {
    const HWND edit = DialogItem(dialog, editId);
    ASSERT_NE(edit, nullptr) << editId;
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    // The old text was selected and deleted by a backspace, so an empty text leaves the edit
    // blank. Each character arrives as WM_CHAR, so the edit handles it as a keystroke.
    for (const wchar_t* c = text; *c; ++c) {
        ::SendMessageW(edit, WM_CHAR, *c, 0);
    }
}

void ChooseIn(HWND dialog, UINT comboId, int index) {
    const HWND combo = DialogItem(dialog, comboId);
    // CB_SETCURSEL raises no notifications by itself, so the dialog is sent the ones that a user's
    // choice would cause; without them its handlers would not learn of the change.
    ASSERT_NE(combo, nullptr) << comboId;
    ::SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

int ClickAnswering(HWND dialog, UINT buttonId, int warningAnswer) {
    const HWND button = DialogItem(dialog, buttonId);
    EXPECT_NE(button, nullptr) << buttonId;
    // Must exist before the click: BM_CLICK returns only after the button's handler, and any modal
    // box that it opens would block until answered.
    const CDialogAnswers answers(warningAnswer);
    ::SendMessageW(button, BM_CLICK, 0, 0);
    return answers.Shown();
}

} // namespace vq::test
