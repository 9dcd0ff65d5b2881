/*
 * Passes the UI Automation calls on to UIAutomationCore.dll, which LoadLibrary brings in on the
 * first call that needs it. UiaCore() chooses the core anew each time it is asked: the one set
 * through SetUiaCoreForTesting, or else one shared system core. When the library or an export is
 * absent, the system core answers zero, FALSE or E_NOTIMPL, so callers can go on without UI
 * Automation.
 */
#include "PVGrid/accessibility/UiaApi.h"

namespace {

// Looked up once per call site would cost a load per call; the module stays loaded with us.
class CSystemUiaCore final : public IUiaCore {
public:
    int LookupId(int type, const GUID& guid) override {
        using Fn = int(WINAPI*)(int, const GUID*);
        // GCC treats void (*)() as a wildcard function type, so the cast through it raises no
        // function type mismatch warning.
        auto fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(Proc("UiaLookupId")));
        return fn ? fn(type, &guid) : 0;
    }
    LRESULT ReturnRawElementProvider(HWND window, WPARAM wParam, LPARAM lParam,
                                     IRawElementProviderSimple* provider) override {
        using Fn = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
        auto fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(Proc("UiaReturnRawElementProvider")));
        return fn ? fn(window, wParam, lParam, provider) : 0;
    }
    HRESULT HostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider) override {
        using Fn = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
        auto fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(Proc("UiaHostProviderFromHwnd")));
        // The out pointer is cleared too, so a caller that tests it does not read an uninitialised
        // value.
        if (!fn) {
            *provider = nullptr;
            return E_NOTIMPL;
        }
        return fn(window, provider);
    }
    BOOL ClientsAreListening() override {
        using Fn = BOOL(WINAPI*)();
        auto fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(Proc("UiaClientsAreListening")));
        return fn ? fn() : FALSE;
    }
    HRESULT RaiseAutomationEvent(IRawElementProviderSimple* provider, int eventId) override {
        using Fn = HRESULT(WINAPI*)(IRawElementProviderSimple*, int);
        auto fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(Proc("UiaRaiseAutomationEvent")));
        return fn ? fn(provider, eventId) : E_NOTIMPL;
    }

private:
    // Only a successful load is remembered; after a failed one the next call tries again.
    FARPROC Proc(const char* name) {
        if (!m_module) {
            m_module = ::LoadLibraryW(L"UIAutomationCore.dll");
        }
        return m_module ? ::GetProcAddress(m_module, name) : nullptr;
    }

    HMODULE m_module = nullptr;
};

CSystemUiaCore& SystemCore() {
    static CSystemUiaCore core;
    return core;
}

IUiaCore* g_core = nullptr;

} // namespace

IUiaCore& UiaCore() {
    return g_core ? *g_core : SystemCore();
}

// Pass the returned pointer back in to restore the earlier state; null stands for the system core
// in both directions.
IUiaCore* SetUiaCoreForTesting(IUiaCore* core) {
    IUiaCore* previous = g_core;
    g_core = core;
    return previous;
}
