// The state of one binary's copy of the library, and the per-thread state beside it. Every binary links
// its own copy, so the module state here is always that binary's: the DLL's COM entry points open a
// CModuleStateScope so that code they run sees the DLL's resources, not the caller's.
#pragma once

#include <windows.h>

class CWinApp;
class CWnd;

struct CModuleState {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    CWinApp* m_pCurrentWinApp = nullptr;
};

namespace classlib::detail {
struct CTempMaps;
}

// Trivially destructible on purpose: a thread_local with a destructor leaks a TLS index at unload.
struct CThreadState {
    CModuleState* m_pModuleState;
    // The message that the innermost window procedure of this module is handling, for Default().
    MSG m_lastSentMsg;
    // A dialog whose data exchange runs; control notifications to it are swallowed.
    HWND m_hLockoutNotifyWindow;
    // The window object that CreateEx is creating, attached by the creation hook.
    CWnd* m_pWndInit;
    HHOOK m_hHookCbtFilter;
    // Window procedures and entry scopes on the stack; temporary objects made inside one end with it.
    int m_nDispatchDepth;
    classlib::detail::CTempMaps* m_pTempMaps;
};

[[nodiscard]] CModuleState* AfxGetStaticModuleState() noexcept;
// The state current on this thread: this module's unless a scope installed another.
[[nodiscard]] CModuleState* AfxGetModuleState() noexcept;
[[nodiscard]] CThreadState* AfxGetThreadState() noexcept;

[[nodiscard]] HINSTANCE AfxGetInstanceHandle() noexcept;
// Where dialogs, strings and bitmaps are loaded from; the instance handle until a resource DLL is set.
[[nodiscard]] HINSTANCE AfxGetResourceHandle() noexcept;
void AfxSetResourceHandle(HINSTANCE resources) noexcept;
// The module that holds the resource: the resource DLL when it has it, else this module.
[[nodiscard]] HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) noexcept;
[[nodiscard]] CWinApp* AfxGetApp() noexcept;
// The message being handled on this thread, or one with message 0 outside any window procedure.
[[nodiscard]] const MSG* AfxGetCurrentMessage() noexcept;

// Makes a module state current for the thread and restores the previous one, with the current message,
// on exit. Temporary window and GDI wrappers made inside the scope are freed when it ends.
class CModuleStateScope {
public:
    explicit CModuleStateScope(CModuleState* state = AfxGetStaticModuleState()) noexcept;
    ~CModuleStateScope();
    CModuleStateScope(const CModuleStateScope&) = delete;
    CModuleStateScope& operator=(const CModuleStateScope&) = delete;

private:
    CThreadState* m_pThreadState;
    CModuleState* m_pPreviousState;
    MSG m_previousMessage;
};

#define AFX_MANAGE_STATE_SCOPE() const CModuleStateScope afxModuleStateScope
