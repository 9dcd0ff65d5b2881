// PVTestPages.dll as the tests reach it: loaded once per process from the build tree's test-page
// folder, its COM exports and its test-only exports.
#pragma once

#include "tests/framework/testpages/TestPagesBench.h"

#include <string>

namespace vq::test {

// The folder that holds PVTestPages.dll, its resource DLLs and help files; ends in a backslash.
[[nodiscard]] std::wstring TestPagesDir();

using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using CanUnloadNowFn = HRESULT(STDAPICALLTYPE*)();

class CTestPagesDll {
public:
    // Loads the DLL on the first call; Loaded() tells whether that worked.
    static CTestPagesDll& Get();

    [[nodiscard]] bool Loaded() const { return m_module != nullptr; }
    [[nodiscard]] HMODULE Module() const { return m_module; }
    [[nodiscard]] DWORD LoadError() const { return m_loadError; }

    [[nodiscard]] HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const;
    [[nodiscard]] HRESULT CanUnloadNow() const;
    [[nodiscard]] TestBench& Bench() const;
    // Clears the script and the record of calls.
    void ResetBench() const;
    [[nodiscard]] TestPageProbe Probe(IUnknown* page) const;
    [[nodiscard]] HRESULT StartPeriodic(IUnknown* page, bool fireNow) const;
    [[nodiscard]] TestAppState AppState() const;
    // Help requests from now on reach the stand-in viewer, which records them here.
    [[nodiscard]] TestHelpCalls& HelpCalls() const;
    [[nodiscard]] IPVCtrl* Control(IUnknown* page, TestControl control) const;
    [[nodiscard]] int ControlDirty(IPVCtrl* control) const;

private:
    CTestPagesDll();

    HMODULE m_module = nullptr;
    DWORD m_loadError = 0;
    GetClassObjectFn m_getClassObject = nullptr;
    CanUnloadNowFn m_canUnloadNow = nullptr;
    TestPagesBenchFn m_bench = nullptr;
    TestPagesProbePageFn m_probe = nullptr;
    TestPagesStartPeriodicFn m_startPeriodic = nullptr;
    TestPagesAppStateFn m_appState = nullptr;
    TestPagesHelpCallsFn m_helpCalls = nullptr;
    TestPagesControlFn m_control = nullptr;
    TestPagesControlDirtyFn m_controlDirty = nullptr;
};

// A function that a DLL exports, as its own type.
template <class F> [[nodiscard]] F LoadExport(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// "control:operation(argument)" for each recorded call, blank separated, so a mismatch prints both
// sequences in full.
[[nodiscard]] std::wstring DescribeCalls(const TestBench& bench);

} // namespace vq::test
