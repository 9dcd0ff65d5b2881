// The application object of a module: one per binary, made as a global, registered by its constructor.
// A DLL calls AfxDllProcessAttach/AfxDllProcessDetach from DllMain; an exe calls AfxWinInit and then
// InitInstance and Run itself.
#pragma once

#include "platform/classlib/CmdTarget.h"

#include <windows.h>

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCWSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The exe's message loop: pre-translation through the windows of this module, temporary objects
    // freed when idle. Answers ExitInstance's code.
    virtual int Run();

    // Help through HtmlHelp rather than WinHelp; the default help file then ends in .chm.
    void EnableHtmlHelp() noexcept { m_bHtmlHelp = true; }
    // Opens the help file at a context, through the caller's window.
    virtual BOOL ShowHelp(HWND caller, DWORD_PTR context);

    HINSTANCE m_hInstance = nullptr;
    // Owned and allocated with malloc: replace it with free() and _wcsdup(). Set from the module's file
    // name when the module starts, unless the application set it before.
    LPCWSTR m_pszHelpFilePath = nullptr;
    LPCWSTR m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;

private:
    friend BOOL AfxDllProcessAttach(HINSTANCE);
    friend BOOL AfxWinInit(HINSTANCE);
    void SetDefaultHelpPath();

    bool m_bHtmlHelp = false;
};

// The module's start: instance and resource handle, the default help path, then InitInstance (and
// ExitInstance when it fails). FALSE makes the DLL load fail.
BOOL AfxDllProcessAttach(HINSTANCE instance);
// ExitInstance, then the module's window classes and this thread's temporary objects go.
void AfxDllProcessDetach();
// Sets up the module state of an exe; the caller then runs its application object.
BOOL AfxWinInit(HINSTANCE instance);
void AfxWinTerm();
