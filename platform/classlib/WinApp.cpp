#include "platform/classlib/WinApp.h"

#include "platform/classlib/detail/TempMap.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/HtmlHelp.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/Wnd.h"

#include <cstdlib>
#include <cwchar>

namespace {

void SetModuleHandles(HINSTANCE instance) {
    CModuleState* state = AfxGetStaticModuleState();
    state->m_hCurrentInstanceHandle = instance;
    if (!state->m_hCurrentResourceHandle) {
        state->m_hCurrentResourceHandle = instance;
    }
    if (CWinApp* app = state->m_pCurrentWinApp) {
        app->m_hInstance = instance;
    }
}

} // namespace

CWinApp::CWinApp(LPCWSTR appName) : m_pszAppName(appName ? ::_wcsdup(appName) : nullptr) {
    CModuleState* state = AfxGetStaticModuleState();
    if (state->m_pCurrentWinApp) {
        QEV_LOG_ERROR(L"a second application object in one module");
        return;
    }
    state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
    CModuleState* state = AfxGetStaticModuleState();
    if (state->m_pCurrentWinApp == this) {
        state->m_pCurrentWinApp = nullptr;
    }
    ::free(const_cast<wchar_t*>(m_pszHelpFilePath));
    ::free(const_cast<wchar_t*>(m_pszAppName));
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

int CWinApp::Run() {
    MSG msg{};
    for (;;) {
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            CWnd::DeleteTempMap();
        }
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            break;
        }
        if (!WalkPreTranslateTree(nullptr, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    const int code = ExitInstance();
    return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : code;
}

BOOL CWinApp::ShowHelp(HWND caller, DWORD_PTR context) {
    if (!m_pszHelpFilePath) {
        QEV_LOG_ERROR(L"no help file");
        return FALSE;
    }
    if (m_bHtmlHelp) {
        return AfxHtmlHelp(caller, m_pszHelpFilePath, kHtmlHelpContext, context) != nullptr;
    }
    return ::WinHelpW(caller, m_pszHelpFilePath, HELP_CONTEXT, context);
}

void CWinApp::SetDefaultHelpPath() {
    if (m_pszHelpFilePath) {
        return;
    }
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameW(m_hInstance, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return;
    }
    wchar_t* dot = std::wcsrchr(path, L'.');
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    if (!dot || (slash && dot < slash)) {
        dot = path + length;
    }
    const wchar_t* extension = m_bHtmlHelp ? L".chm" : L".hlp";
    if (dot + std::wcslen(extension) >= path + MAX_PATH) {
        return;
    }
    std::wcscpy(dot, extension);
    m_pszHelpFilePath = ::_wcsdup(path);
}

BOOL AfxDllProcessAttach(HINSTANCE instance) {
    BOOL started = FALSE;
    const HRESULT hr = GuardHResult([&] {
        SetModuleHandles(instance);
        CWinApp* app = AfxGetApp();
        if (!app) {
            started = TRUE;
            return;
        }
        app->SetDefaultHelpPath();
        started = app->InitInstance();
        if (!started) {
            (void)app->ExitInstance();
        }
    });
    return SUCCEEDED(hr) && started;
}

void AfxDllProcessDetach() {
    (void)GuardHResult([] {
        if (CWinApp* app = AfxGetApp()) {
            (void)app->ExitInstance();
        }
    });
    AfxWinTerm();
}

BOOL AfxWinInit(HINSTANCE instance) {
    SetModuleHandles(instance);
    if (CWinApp* app = AfxGetApp()) {
        app->SetDefaultHelpPath();
    }
    return TRUE;
}

void AfxWinTerm() {
    AfxUnregisterWndClasses();
    classlib::detail::DeleteAllTemps();
}
