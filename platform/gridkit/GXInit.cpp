#include "platform/gridkit/GXInit.h"

#include "platform/gridkit/core/GXGridWnd.h"
#include "platform/gridkit/style/GXSysData.h"

#include "platform/classlib/Wnd.h"

namespace {
BOOL g_initialized = FALSE;
HINSTANCE g_module = nullptr;

HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}
} // namespace

BOOL GXInit(DWORD version, LPCWSTR registryKey, LPCWSTR appName) {
    (void)version;
    (void)registryKey;
    (void)appName;
    if (g_initialized) {
        return TRUE;
    }
    g_module = ThisModule();
    GXGetSysData()->UpdateSysColors();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // The class library subclasses the window at creation; DefWindowProc serves what it leaves.
    // Global, because grids stand in dialog templates that other modules (the resource DLLs)
    // hold, and a dialog finds the class of its items only among its own module's and these.
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = g_module;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = GX_GRID_WNDCLASS;
    if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return FALSE;
    }
    g_initialized = TRUE;
    return TRUE;
}

void GXForceTerminate() {
    if (!g_initialized) {
        return;
    }
    ::UnregisterClassW(GX_GRID_WNDCLASS, g_module);
    g_initialized = FALSE;
}

BOOL GXIsInitialized() {
    return g_initialized;
}
