#include "platform/classlib/Dialog.h"

#include "platform/classlib/HtmlHelp.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "platform/logger/QevLog.h"

#include <utility>

namespace {

// Everything is handled by the subclassed window procedure; the dialog manager's defaults do the rest.
INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

const DLGTEMPLATE* LoadDialogTemplate(UINT id) {
    const HINSTANCE resources = AfxGetResourceHandle();
    const HRSRC found =
        ::FindResourceW(resources, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_DIALOG));
    if (!found) {
        QEV_LOG_ERROR(L"dialog template not found in the current resources");
        return nullptr;
    }
    const HGLOBAL loaded = ::LoadResource(resources, found);
    return loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

class CNotifyLockout {
public:
    explicit CNotifyLockout(HWND dialog) noexcept
        : m_thread(AfxGetThreadState()), m_previous(std::exchange(m_thread->m_hLockoutNotifyWindow, dialog)) {
    }
    ~CNotifyLockout() { m_thread->m_hLockoutNotifyWindow = m_previous; }
    CNotifyLockout(const CNotifyLockout&) = delete;
    CNotifyLockout& operator=(const CNotifyLockout&) = delete;

private:
    CThreadState* m_thread;
    HWND m_previous;
};

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) noexcept
    : m_nIDHelp(templateId), m_nIDTemplate(templateId), m_pParentWnd(parent) {}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    if (m_nIDHelp == 0) {
        m_nIDHelp = templateId;
    }
    m_pParentWnd = parent;
    const DLGTEMPLATE* dialogTemplate = LoadDialogTemplate(templateId);
    return dialogTemplate ? CreateFromTemplate(dialogTemplate, parent ? parent->m_hWnd : nullptr) : FALSE;
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE* dialogTemplate, HWND parent) {
    if (m_hWnd) {
        QEV_LOG_ERROR(L"dialog object is already attached");
        return FALSE;
    }
    CThreadState* thread = AfxGetThreadState();
    const HHOOK hook = ::SetWindowsHookExW(WH_CBT, &AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    if (!hook) {
        return FALSE;
    }
    CWnd* const outerInit = std::exchange(thread->m_pWndInit, this);
    const HHOOK outerHook = std::exchange(thread->m_hHookCbtFilter, hook);
    const HWND hWnd =
        ::CreateDialogIndirectParamW(AfxGetResourceHandle(), dialogTemplate, parent, &PassiveDialogProc, 0);
    ::UnhookWindowsHookEx(hook);
    thread->m_pWndInit = outerInit;
    thread->m_hHookCbtFilter = outerHook;
    if (!hWnd) {
        return FALSE;
    }
    m_bCreatedHere = true;
    return TRUE;
}

HWND CDialog::ModalOwner() const {
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
    // A child cannot own a popup: the dialog belongs to the frame around it.
    if (owner && (::GetWindowLongPtrW(owner, GWL_STYLE) & WS_CHILD)) {
        owner = ::GetAncestor(owner, GA_ROOT);
    }
    return owner;
}

INT_PTR CDialog::DoModal() {
    const DLGTEMPLATE* dialogTemplate = LoadDialogTemplate(m_nIDTemplate);
    if (!dialogTemplate) {
        return -1;
    }
    const HWND owner = ModalOwner();
    const bool disabledOwner = owner && ::IsWindowEnabled(owner);
    if (disabledOwner) {
        ::EnableWindow(owner, FALSE);
    }
    m_bEndModal = false;
    m_nModalResult = -1;
    m_bInModalLoop = true;
    if (CreateFromTemplate(dialogTemplate, owner)) {
        if (!m_bEndModal) {
            ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
            RunModalLoop();
        }
    }
    m_bInModalLoop = false;
    const int result = m_nModalResult;
    // The owner comes back before the dialog goes, so that activation returns to it.
    if (disabledOwner) {
        ::EnableWindow(owner, TRUE);
    }
    if (m_hWnd) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        if (owner && ::GetActiveWindow() == m_hWnd) {
            ::SetActiveWindow(owner);
        }
        DestroyWindow();
    }
    return result;
}

void CDialog::RunModalLoop() {
    MSG msg{};
    while (!m_bEndModal && m_hWnd) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) {
            break;
        }
        if (got == 0) {
            // The quit belongs to the loop outside; leave it in the queue for that loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (WalkPreTranslateTree(m_hWnd, &msg) || ::IsDialogMessageW(m_hWnd, &msg)) {
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void CDialog::EndDialog(int result) {
    if (m_bInModalLoop) {
        m_nModalResult = result;
        m_bEndModal = true;
        // Wakes the loop if it is waiting.
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
    } else if (m_hWnd) {
        ::EndDialog(m_hWnd, result);
    }
}

BOOL CDialog::OnInitDialog() {
    (void)UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    const CNotifyLockout lockout(m_hWnd);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnCommandHelp(WPARAM, LPARAM lParam) {
    DWORD_PTR context = static_cast<DWORD_PTR>(lParam);
    if (context == 0 && m_nIDHelp != 0) {
        context = kHelpIdBaseResource + m_nIDHelp;
    }
    CWinApp* app = AfxGetApp();
    if (context == 0 || !app) {
        return FALSE;
    }
    return app->ShowHelp(m_hWnd, context);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (!m_hWnd || !msg) {
        return FALSE;
    }
    const bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
                       (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
    if (!input || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))) {
        return FALSE;
    }
    return ::IsDialogMessageW(m_hWnd, msg);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // A button click, a menu item, or an accelerator (code 1 without a control).
    if (code != BN_CLICKED && !(code == 1 && lParam == 0)) {
        return FALSE;
    }
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        return TRUE;
    }
    if (message == WM_COMMANDHELP) {
        *result = OnCommandHelp(wParam, lParam);
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}
