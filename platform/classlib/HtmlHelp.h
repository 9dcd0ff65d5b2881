// HTML help through hhctrl.ocx, loaded when first needed: there is no import library to link, and the
// product imports only Windows' own DLLs. Tests replace the function to see the calls.
#pragma once

#include <windows.h>

inline constexpr UINT kHtmlHelpContext = 0x000F;  // HH_HELP_CONTEXT
inline constexpr UINT kHtmlHelpCloseAll = 0x0012; // HH_CLOSE_ALL
// Help contexts of dialog templates are their resource id above this base.
inline constexpr DWORD_PTR kHelpIdBaseResource = 0x20000;

using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);

// Null when hhctrl.ocx cannot be loaded.
HWND AfxHtmlHelp(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);
// Answers the previous function; null restores the one from hhctrl.ocx.
HtmlHelpFunction AfxSetHtmlHelpFunction(HtmlHelpFunction function) noexcept;
