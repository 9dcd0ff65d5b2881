// Every page looked at by a user while one host call after the other goes wrong: the n-th call fails
// (once, or from then on) or answers the wrong type or a null, for n spread over a clean run's calls
// (or every n, see RunsPerCase) until a run no longer reaches the fault. Whatever goes wrong, the page
// neither crashes nor hangs, writes nothing to the device, closes, and leaves the DLL free to unload.
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageTable.h"
#include "tests/pages/support/ProductDll.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vq::test {
namespace {

struct CFaultPlan {
    const char* name;
    FaultKind kind;
    FailMode mode;
};

const CFaultPlan kPlans[] = {
    {"FailOnce", FaultKind::Fail, FailMode::Once},
    {"FailFromThenOn", FaultKind::Fail, FailMode::FromThenOn},
    {"WrongType", FaultKind::WrongType, FailMode::Once},
    {"Null", FaultKind::Null, FailMode::Once},
};

// The device-access object's operations that change the device or what the project holds for it.
const wchar_t* const kWrites[] = {L"SetValue", L"SetRawValue",    L"SetExtendedProperty",
                                  L"Commit",   L"WriteAttribute", L"InitializeExtendedProperties"};

// Runs per page and plan: the spoilt calls are spread evenly over a clean run's calls, the first and
// the last among them. VQ_SWEEP_RUNS=0 spoils every call in turn (several minutes for all pages).
unsigned RunsPerCase() {
    const char* text = std::getenv("VQ_SWEEP_RUNS");
    return text ? static_cast<unsigned>(std::atoi(text)) : 8;
}

// A window that comes up on its own during a run would wait for a user who is not there: it is
// cancelled as soon as its loop runs, and its title kept for the report.
std::vector<std::wstring> g_dialogs;

LRESULT CALLBACK CancelDialog(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto window = reinterpret_cast<HWND>(wParam);
        const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
        wchar_t className[16] = {};
        ::GetClassNameW(window, className, 16);
        if ((create->lpcs->style & WS_CHILD) == 0 && std::wstring(className) == L"#32770") {
            ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            const wchar_t* title = create->lpcs->lpszName;
            g_dialogs.emplace_back(title && !IS_INTRESOURCE(title) ? title : L"(untitled)");
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

using CSweepCase = std::tuple<CPageCase, CFaultPlan>;

class CFaultSweepTest : public CDevicePageTest, public testing::WithParamInterface<CSweepCase> {
protected:
    CFaultSweepTest() : CDevicePageTest(std::get<0>(GetParam()).family) {}

    [[nodiscard]] const CPageCase& Case() const { return std::get<0>(GetParam()); }
    [[nodiscard]] const CFaultPlan& Plan() const { return std::get<1>(GetParam()); }

    // Open, activate, told of the online controller, two refreshes, close, with the n-th call spoilt.
    // Answers whether the run reached the fault.
    bool Run(unsigned n) {
        ClearCalls();
        g_dialogs.clear();
        const HHOOK hook = ::SetWindowsHookExW(WH_CBT, &CancelDialog, nullptr, ::GetCurrentThreadId());
        EXPECT_NE(hook, nullptr);
        m_host.Log().InjectFault(n, Plan().kind, Plan().mode, kResultInjectedFailure);
        const char* step = "";
        const HRESULT opened = TryOpenPage(Case().Clsid(), Case().templateId, &step);
        const HWND window = Page();
        if (SUCCEEDED(opened)) {
            if (const auto events = QueryAs<IPVEventHandler2>(m_page.Get())) {
                (void)events->TarvelStateChanged(kTarvelFlagModeChanged);
            }
            (void)Tick();
            (void)Tick();
        } else {
            ++m_refused;
        }
        ClosePage();
        Pump();
        m_host.Log().ClearFailure();
        if (hook) {
            ::UnhookWindowsHookEx(hook);
        }

        bool reached = false;
        std::wstring writes;
        for (const CCallRecord& record : m_host.Log().Records()) {
            reached = reached || record.fault != FaultKind::None;
            for (const wchar_t* write : kWrites) {
                if (record.object == kDeviceObject && record.operation == write) {
                    writes += record.ToString() + L"; ";
                }
            }
        }
        const std::wstring spoilt = SpoiltCall();
        EXPECT_EQ(L"", writes) << "call " << n << " (" << spoilt << ") wrote to the device";
        EXPECT_FALSE(window && ::IsWindow(window)) << "call " << n << " (" << spoilt << "): the page stays";
        EXPECT_EQ(nullptr, ::GetWindow(PageArea(), GW_CHILD)) << "call " << n << " (" << spoilt << ")";
        EXPECT_EQ(S_OK, CProductDll::Get().CanUnloadNow())
            << "call " << n << " (" << spoilt << "): the DLL stays locked after " << step;
        for (const std::wstring& dialog : g_dialogs) {
            if (m_dialogs.emplace(dialog, spoilt).second) {
                std::printf("  call %u (%ls) brought up \"%ls\"\n", n, spoilt.c_str(), dialog.c_str());
            }
        }
        return reached;
    }

    [[nodiscard]] std::wstring SpoiltCall() {
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (record.fault != FaultKind::None) {
                return record.object + L'.' + record.ToString();
            }
        }
        return L"none";
    }

    static void Pump() {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

    unsigned m_refused = 0;
    // The first call whose fault brought up each window.
    std::map<std::wstring, std::wstring> m_dialogs;
};

TEST_P(CFaultSweepTest, NoFaultCrashesHangsWritesOrKeepsThePage) {
    // The comparison of project and device when the controller goes online is swept on its own; here
    // the host is online before the first run, and each page hears of it as it opens.
    GoOnline();
    // The first opening also fills what the host keeps for the process; the second is what each run does.
    (void)Run(0);
    (void)Run(0);
    const auto calls = static_cast<unsigned>(m_host.Log().Records().size());
    const unsigned runs = RunsPerCase();
    const unsigned spread = std::max(runs, 2u) - 1;
    const unsigned step = runs && calls > spread ? (calls - 1 + spread - 1) / spread : 1;
    unsigned swept = 0;
    for (unsigned n = 1;; n += step) {
        const unsigned at = runs ? std::min(n, calls) : n;
        const bool reached = Run(at);
        swept += reached ? 1 : 0;
        if (!reached || HasFailure() || (runs && at == calls)) {
            break;
        }
    }
    EXPECT_GT(calls, 2u) << "the page makes no host call";
    std::printf("%s/%s: %u calls in a clean run, %u spoilt, %u refused to open, %zu dialogs\n", Case().name,
                Plan().name, calls, swept, m_refused, m_dialogs.size());
}

std::string SweepName(const testing::TestParamInfo<CSweepCase>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CFaultSweepTest,
                         testing::Combine(testing::ValuesIn(kPages), testing::ValuesIn(kPlans)), SweepName);

} // namespace
} // namespace vq::test
