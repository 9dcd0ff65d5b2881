// A small profile for the frame's tests: it serves three of the T61 pages, each a window with a few
// controls, and writes every call that the host makes into the file named by VQ_TESTPAGES_LOG.

#include "host/IModule.h"
#include "host/IPVParent.h"
#include "platform/classlib/owners/Bstr.h"
#include "PVFrameworkInterfaces.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace {

HINSTANCE g_instance = nullptr;
std::atomic<long> g_locks{0};

constexpr CLSID kGeneral = {0xD7266884, 0xDE0A, 0x40B7, {0x8E, 0x1D, 0xB4, 0x1B, 0xCA, 0x6A, 0xDA, 0xA5}};
constexpr CLSID kParameters = {0x6E5CF149, 0x4AF9, 0x4B64, {0x9F, 0x06, 0xA0, 0xCF, 0x95, 0x84, 0x1E, 0xAE}};
constexpr CLSID kT61Status = {0xEF73BE14, 0x0AA0, 0x4787, {0x84, 0xDB, 0xA7, 0x12, 0x12, 0x30, 0x8C, 0xB9}};

struct CServedPage {
    const CLSID* clsid;
    const wchar_t* name;
    const wchar_t* title;
    bool help;
};
constexpr CServedPage kPages[] = {
    {&kGeneral, L"General", L" General", true},
    {&kParameters, L"Parameters", L" Parameters", false},
    {&kT61Status, L"Status", L" Status", false},
};

void Trace(const wchar_t* page, const std::wstring& operation) {
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"VQ_TESTPAGES_LOG", path, MAX_PATH)) {
        return;
    }
    if (FILE* log = _wfopen(path, L"a")) {
        std::fwprintf(log, L"%ls %ls\n", page, operation.c_str());
        std::fclose(log);
    }
}

// The address the module's port starts on, as "Port Address <text>".
void TraceAddress(IModule& module) {
    ITopology* topology = nullptr;
    if (FAILED(module.QueryInterface(__uuidof(ITopology), reinterpret_cast<void**>(&topology)))) {
        return;
    }
    IPort* port = nullptr;
    if (SUCCEEDED(topology->GetPort(&port)) && port) {
        IPort2* port2 = nullptr;
        if (SUCCEEDED(port->QueryInterface(__uuidof(IPort2), reinterpret_cast<void**>(&port2)))) {
            CBstr address;
            if (SUCCEEDED(port2->get_Address(address.Put()))) {
                Trace(L"Port", std::wstring(L"Address ") + address.c_str());
            }
            port2->Release();
        }
        port->Release();
    }
    topology->Release();
}

class CTestPage final : public IPVChild, public IPVPanel, public IPVEventHandler2, public IPVProvideHelp {
public:
    explicit CTestPage(const CServedPage& served) : m_served(served) { ++g_locks; }
    ~CTestPage() {
        Trace(m_served.name, L"Deleted");
        --g_locks;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        *out = nullptr;
        if (iid == IID_IUnknown || iid == __uuidof(IPVChild)) {
            *out = static_cast<IPVChild*>(this);
        } else if (iid == __uuidof(IPVPanel)) {
            *out = static_cast<IPVPanel*>(this);
        } else if (iid == __uuidof(IPVEventHandler2)) {
            *out = static_cast<IPVEventHandler2*>(this);
        } else if (iid == __uuidof(IPVProvideHelp) && m_served.help) {
            *out = static_cast<IPVProvideHelp*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_references); }
    ULONG STDMETHODCALLTYPE Release() override {
        const long left = --m_references;
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IPVChild
    void STDMETHODCALLTYPE ReservedDestructorSlot() override {}
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override {
        Trace(m_served.name, L"Init");
        m_parent = parent;
        return parent ? S_OK : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE Save() override { return Record(L"Save"); }
    HRESULT STDMETHODCALLTYPE Refresh() override { return Record(L"Refresh"); }
    HRESULT STDMETHODCALLTYPE ClearDirty() override { return Record(L"ClearDirty"); }
    HRESULT STDMETHODCALLTYPE HandleValidationError(long, LPCWSTR, IErrorInfo**) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE Notify() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostModDefChange() override { return Record(L"PostModDefChange"); }
    HRESULT STDMETHODCALLTYPE SetLocale(LCID lcid) override {
        return Record(L"SetLocale " + std::to_wstring(lcid));
    }
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Record(L"OnActivate"); }
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return Record(L"OnDeactivate"); }
    HRESULT STDMETHODCALLTYPE OnModified(IUnknown*) override { return Record(L"OnModified"); }
    HRESULT STDMETHODCALLTYPE SetFocus() override { return S_OK; }

    // IPVPanel
    HRESULT STDMETHODCALLTYPE Create(HWND parent) override {
        Trace(m_served.name, L"Create");
        m_window = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | SS_NOTIFY, 0, 0, 600, 420,
                                   parent, nullptr, g_instance, nullptr);
        if (!m_window) {
            return E_FAIL;
        }
        HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        const auto add = [&](const wchar_t* type, const wchar_t* text, DWORD style, int x, int y, int w,
                             int h) {
            HWND control = CreateWindowExW(0, type, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, m_window,
                                           nullptr, g_instance, nullptr);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        };
        CBstr user;
        IModule* module = nullptr;
        if (SUCCEEDED(m_parent->GetIModule(&module)) && module) {
            module->get_UserName(user.Put()); // borrowed: no Release
            if (m_served.clsid == &kGeneral) {
                TraceAddress(*module);
            }
        }
        add(L"BUTTON", m_served.name, BS_GROUPBOX, 10, 10, 560, 180);
        add(L"STATIC", L"Module name:", SS_LEFT, 24, 40, 120, 18);
        add(L"EDIT", user.c_str(), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 150, 38, 200, 22);
        add(L"BUTTON", L"Enabled", BS_AUTOCHECKBOX | WS_TABSTOP, 24, 80, 160, 20);
        add(L"BUTTON", L"Advanced...", BS_PUSHBUTTON | WS_TABSTOP, 24, 130, 100, 26);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Destroy() override {
        Trace(m_served.name, L"Destroy");
        DestroyWindow(m_window);
        m_window = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Show(int command) override {
        ShowWindow(m_window, command);
        return Record(command == SW_HIDE ? L"Show hide" : L"Show show");
    }
    HRESULT STDMETHODCALLTYPE Move(const RECT* rect) override {
        MoveWindow(m_window, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
        return Record(L"Move");
    }
    HRESULT STDMETHODCALLTYPE GetTitle(BSTR* title) override {
        *title = SysAllocString(m_served.title);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSize(SIZE* size) override {
        *size = {600, 420};
        return Record(L"GetSize");
    }

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override {
        return Record(L"TarvelStateChanged " + std::to_wstring(flags));
    }
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override { return Record(L"ModuleStatusChanged"); }
    HRESULT STDMETHODCALLTYPE Flush() override { return Record(L"Flush"); }
    HRESULT STDMETHODCALLTYPE DataChanged() override { return Record(L"DataChanged"); }
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override {
        return Record(L"ModuleDefinitionChanged");
    }
    HRESULT STDMETHODCALLTYPE Reverted() override { return Record(L"Reverted"); }
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override { return Record(L"DirtyStateChanged"); }
    HRESULT STDMETHODCALLTYPE ModuleDeleted() override { return Record(L"ModuleDeleted"); }

    // IPVProvideHelp
    HRESULT STDMETHODCALLTYPE ShowHelp() override { return Record(L"ShowHelp"); }

private:
    HRESULT Record(const std::wstring& operation) {
        Trace(m_served.name, operation);
        return S_OK;
    }

    const CServedPage& m_served;
    std::atomic<long> m_references{0};
    IPVParent* m_parent = nullptr;
    HWND m_window = nullptr;
};

class CFactory final : public IClassFactory {
public:
    explicit CFactory(const CServedPage& served) : m_served(served) { ++g_locks; }
    ~CFactory() { --g_locks; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        *out = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            return E_NOINTERFACE;
        }
        *out = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_references); }
    ULONG STDMETHODCALLTYPE Release() override {
        const long left = --m_references;
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        Trace(m_served.name, L"CreateInstance");
        auto* page = new CTestPage(m_served);
        page->AddRef();
        const HRESULT hr = page->QueryInterface(iid, out);
        page->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        lock ? ++g_locks : --g_locks;
        return S_OK;
    }

private:
    const CServedPage& m_served;
    std::atomic<long> m_references{0};
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
    } else if (reason == DLL_PROCESS_DETACH && !reserved) {
        Trace(L"Profile", L"FreeLibrary");
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    *out = nullptr;
    for (const CServedPage& served : kPages) {
        if (IsEqualCLSID(clsid, *served.clsid)) {
            auto* factory = new CFactory(served);
            factory->AddRef();
            const HRESULT hr = factory->QueryInterface(iid, out);
            factory->Release();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return g_locks == 0 ? S_OK : S_FALSE;
}
