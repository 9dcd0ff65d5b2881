// Start and end of the kit in a module: the grid's window classes and the process-wide state.
#pragma once

#include <windows.h>

// version: the class library's version the module was built with (checked, not stored).
// The two names are for a registry key and an application name that the kit does not use and
// may be null.
BOOL GXInit(DWORD version, LPCWSTR registryKey = nullptr, LPCWSTR appName = nullptr);
// Unregisters the window classes and frees the shared objects. A window class that stays
// registered outlives a DLL that is unloaded.
void GXForceTerminate();
[[nodiscard]] BOOL GXIsInitialized();
