#include "platform/classlib/HtmlHelp.h"

#include "platform/logger/QevLog.h"

#include <atomic>

namespace {

std::atomic<HtmlHelpFunction> g_replacement{nullptr};
std::atomic<HtmlHelpFunction> g_loaded{nullptr};

HtmlHelpFunction LoadHtmlHelp() {
    if (HtmlHelpFunction loaded = g_loaded.load()) {
        return loaded;
    }
    // Kept loaded for the life of the process: the viewer's windows run code of the DLL.
    const HMODULE module = ::LoadLibraryW(L"hhctrl.ocx");
    if (!module) {
        QEV_LOG_ERROR(L"hhctrl.ocx could not be loaded");
        return nullptr;
    }
    const auto function =
        reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void*>(::GetProcAddress(module, "HtmlHelpW")));
    if (!function) {
        QEV_LOG_ERROR(L"hhctrl.ocx has no HtmlHelpW");
        return nullptr;
    }
    g_loaded.store(function);
    return function;
}

} // namespace

HWND AfxHtmlHelp(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    HtmlHelpFunction function = g_replacement.load();
    if (!function) {
        function = LoadHtmlHelp();
    }
    return function ? function(caller, file, command, data) : nullptr;
}

HtmlHelpFunction AfxSetHtmlHelpFunction(HtmlHelpFunction function) noexcept {
    return g_replacement.exchange(function);
}
