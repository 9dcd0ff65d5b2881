#include "tests/framework/support/TestPagesDll.h"

#include <algorithm>

namespace vq::test {

std::wstring TestPagesDir() {
    const std::string configured = VQ_TESTPAGES_DIR;
    std::wstring dir(configured.begin(), configured.end());
    std::replace(dir.begin(), dir.end(), L'/', L'\\');
    if (dir.empty() || dir.back() != L'\\') {
        dir += L'\\';
    }
    return dir;
}

CTestPagesDll& CTestPagesDll::Get() {
    static CTestPagesDll dll;
    return dll;
}

CTestPagesDll::CTestPagesDll() {
    const std::wstring path = TestPagesDir() + L"PVTestPages.dll";
    m_module = ::LoadLibraryW(path.c_str());
    if (!m_module) {
        m_loadError = ::GetLastError();
        return;
    }
    m_getClassObject = LoadExport<GetClassObjectFn>(m_module, "DllGetClassObject");
    m_canUnloadNow = LoadExport<CanUnloadNowFn>(m_module, "DllCanUnloadNow");
    m_bench = LoadExport<TestPagesBenchFn>(m_module, "TestPagesBench");
    m_probe = LoadExport<TestPagesProbePageFn>(m_module, "TestPagesProbePage");
    m_startPeriodic = LoadExport<TestPagesStartPeriodicFn>(m_module, "TestPagesStartPeriodic");
    m_appState = LoadExport<TestPagesAppStateFn>(m_module, "TestPagesAppState");
    m_helpCalls = LoadExport<TestPagesHelpCallsFn>(m_module, "TestPagesHelpCalls");
    m_control = LoadExport<TestPagesControlFn>(m_module, "TestPagesControl");
    m_controlDirty = LoadExport<TestPagesControlDirtyFn>(m_module, "TestPagesControlDirty");
    if (!m_getClassObject || !m_canUnloadNow || !m_bench || !m_probe || !m_startPeriodic || !m_appState ||
        !m_helpCalls || !m_control || !m_controlDirty) {
        m_loadError = ERROR_PROC_NOT_FOUND;
        ::FreeLibrary(m_module);
        m_module = nullptr;
    }
}

HRESULT CTestPagesDll::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const {
    return m_getClassObject(clsid, iid, object);
}

HRESULT CTestPagesDll::CanUnloadNow() const {
    return m_canUnloadNow();
}

TestBench& CTestPagesDll::Bench() const {
    return *m_bench();
}

void CTestPagesDll::ResetBench() const {
    Bench() = TestBench{};
}

TestPageProbe CTestPagesDll::Probe(IUnknown* page) const {
    TestPageProbe probe{};
    (void)m_probe(page, &probe);
    return probe;
}

HRESULT CTestPagesDll::StartPeriodic(IUnknown* page, bool fireNow) const {
    return m_startPeriodic(page, fireNow ? TRUE : FALSE);
}

TestAppState CTestPagesDll::AppState() const {
    TestAppState state{};
    (void)m_appState(&state);
    return state;
}

TestHelpCalls& CTestPagesDll::HelpCalls() const {
    return *m_helpCalls();
}

IPVCtrl* CTestPagesDll::Control(IUnknown* page, TestControl control) const {
    return m_control(page, control);
}

int CTestPagesDll::ControlDirty(IPVCtrl* control) const {
    return m_controlDirty(control);
}

std::wstring DescribeCalls(const TestBench& bench) {
    static constexpr const wchar_t* kControlNames[kTestControlCount] = {L"edit", L"static", L"button",
                                                                        L"silent"};
    std::wstring text;
    for (int i = 0; i < bench.callCount; ++i) {
        const TestCall& call = bench.calls[i];
        if (!text.empty()) {
            text += L' ';
        }
        text += kControlNames[call.control];
        text += L':';
        text += kTestCtrlOpNames[call.op];
        if (call.argument != 0) {
            text += L'(' + std::to_wstring(call.argument) + L')';
        }
    }
    return text;
}

} // namespace vq::test
