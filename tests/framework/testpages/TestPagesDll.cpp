// PVTestPages.dll: the entry point, the page registrations, the application object, the four COM
// exports and the test-only exports.
#include "platform/classlib/HtmlHelp.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "pvconfigcomponents/app/ResourceDllManager.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "tests/framework/testpages/TestPages.h"
#include "tests/framework/testpages/TestPagesApp.h"
#include "tests/framework/testpages/TestRefreshDialog.h"

#include <windows.h>

#include <cwchar>
#include <iterator>
#include <new>
#include <vector>

namespace {

// Registrations first, then the application object, as in the product.
const TPropPageRegistration<CTestPeriodicPage> g_periodicPage(kTestPeriodicPageName);
const TPropPageRegistration<CTestEnumPage> g_enumPage(kTestEnumPageName);
const TPropPageRegistration<CTestPlainPage> g_plainPage(kTestPlainPageName);

CTestPagesApp theApp;

// The page behind any of its faces, if it is one of ours.
template <class TPage> TPage* PageFrom(IUnknown* page) {
    IPVChild* child = nullptr;
    if (!page || FAILED(page->QueryInterface(__uuidof(IPVChild), reinterpret_cast<void**>(&child)))) {
        return nullptr;
    }
    child->Release();
    return dynamic_cast<TPage*>(child);
}

TestHelpCalls g_helpCalls{};

HWND WINAPI RecordHtmlHelp(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    ++g_helpCalls.count;
    g_helpCalls.command = command;
    g_helpCalls.data = data;
    g_helpCalls.file[0] = L'\0';
    if (file) {
        std::wcsncpy(g_helpCalls.file, file, MAX_PATH - 1);
    }
    // The viewer's window: any window will do.
    return caller ? caller : ::GetDesktopWindow();
}

} // namespace

extern "C" TestBench* TestPagesBench() {
    return &Bench();
}

extern "C" HRESULT TestPagesProbePage(IUnknown* page, TestPageProbe* probe) {
    CModuleStateScope state;
    if (!probe) {
        return E_POINTER;
    }
    *probe = TestPageProbe{};
    if (auto* periodic = PageFrom<CTestPeriodicPage>(page)) {
        probe->window = periodic->GetSafeHwnd();
        probe->templateId = periodic->GetTemplateId();
        probe->timerArmed = periodic->IsTimerArmed();
        return S_OK;
    }
    if (auto* other = PageFrom<CPVPanel>(page)) {
        probe->window = other->GetSafeHwnd();
        probe->templateId = other->GetTemplateId();
        return S_OK;
    }
    return E_NOINTERFACE;
}

extern "C" HRESULT TestPagesStartPeriodic(IUnknown* page, BOOL fireNow) {
    CModuleStateScope state;
    auto* periodic = PageFrom<CTestPeriodicPage>(page);
    return periodic ? periodic->StartPeriodicEvent(fireNow != FALSE) : E_NOINTERFACE;
}

extern "C" IPVCtrl* TestPagesControl(IUnknown* page, int index) {
    CModuleStateScope state;
    auto* panel = PageFrom<CPVPanelEnum>(page);
    std::vector<IPVCtrl*> controls;
    if (!panel || FAILED(panel->GetControlList(controls)) || index < 0 ||
        static_cast<size_t>(index) >= controls.size()) {
        return nullptr;
    }
    return controls[static_cast<size_t>(index)];
}

extern "C" int TestPagesControlDirty(IPVCtrl* control) {
    const auto* test = dynamic_cast<CTestControl*>(control);
    return test ? (test->IsDirty() ? 1 : 0) : -1;
}

extern "C" HRESULT TestPagesAppState(TestAppState* out) {
    CModuleStateScope state;
    if (!out) {
        return E_POINTER;
    }
    *out = TestAppState{};
    out->resourceLcid = theApp.GetResourceLCID();
    out->withHelp = theApp.RunsWithHelp();
    if (theApp.m_pszHelpFilePath) {
        std::wcsncpy(out->helpFilePath, theApp.m_pszHelpFilePath, MAX_PATH - 1);
    }
    ::LoadStringW(AfxGetResourceHandle(), IDS_TEST_LANGUAGE, out->language,
                  static_cast<int>(std::size(out->language)));
    return S_OK;
}

extern "C" TestHelpCalls* TestPagesHelpCalls() {
    CModuleStateScope state;
    (void)AfxSetHtmlHelpFunction(&RecordHtmlHelp);
    return &g_helpCalls;
}

extern "C" void* TestPagesNewDialog(float periodSeconds) {
    CModuleStateScope state;
    return new (std::nothrow) CTestRefreshDialog(periodSeconds);
}

extern "C" HRESULT TestPagesInitDialog(void* dialog, IPVDialogManager* manager) {
    CModuleStateScope state;
    return static_cast<CTestRefreshDialog*>(dialog)->Init(manager);
}

extern "C" HWND TestPagesCreateDialog(void* dialog, HWND parent) {
    CModuleStateScope state;
    auto* refresh = static_cast<CTestRefreshDialog*>(dialog);
    return refresh->Create(IDD_TEST_NOFONT, CWnd::FromHandle(parent)) ? refresh->GetSafeHwnd() : nullptr;
}

extern "C" HRESULT TestPagesDialogEvents(void* dialog, BOOL start) {
    CModuleStateScope state;
    auto* refresh = static_cast<CTestRefreshDialog*>(dialog);
    return start ? refresh->StartPeriodicEvents() : refresh->StopPeriodicEvents();
}

extern "C" UINT TestPagesDialogPeriod(void* dialog) {
    return static_cast<CTestRefreshDialog*>(dialog)->GetPeriodMilliseconds();
}

extern "C" void TestPagesDeleteDialog(void* dialog) {
    CModuleStateScope state;
    auto* refresh = static_cast<CTestRefreshDialog*>(dialog);
    if (refresh->GetSafeHwnd()) {
        refresh->DestroyWindow();
    }
    delete refresh;
}
