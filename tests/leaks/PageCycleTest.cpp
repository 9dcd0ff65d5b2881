// Every page, opened and closed many times, and the live pages refreshed many times: heap in use,
// windows, GDI objects of the product DLL and references to the host's objects stay where they were
// after the first rounds. VQ_LEAK_CYCLES (20) and VQ_LEAK_REFRESHES (300) make the runs longer.
#include "tests/leaks/ResourceCounts.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageTable.h"

#include "resources/resource.h"

#include <cstdlib>
#include <string>

namespace vq::test {
namespace {

// Pages that read the device on every tick, refreshed the longest.
// clang-format off
const CPageCase kLivePages[] = {
    {"T61Parameters",  L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}", IDD_PARAMETERS,   Family::T61},
    {"T65Status",      L"{F581ADAB-2CE6-4756-9FFC-EA2D46A18F8C}", IDD_T65_STATUS,   Family::T65},
    {"T61FaultStatus", L"{E3074163-13C0-4CD0-B721-1CA20E12770A}", IDD_FAULT_STATUS, Family::T61},
};
// clang-format on

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

// What the allocator may keep for itself between two counts without anything being lost.
constexpr SIZE_T kHeapSlack = 16 * 1024;

class CPageCycleTest : public CDevicePageTest, public testing::WithParamInterface<CPageCase> {
protected:
    CPageCycleTest() : CDevicePageTest(GetParam().family) {}

    [[nodiscard]] CLSID Clsid() const { return GetParam().Clsid(); }

    // Open, activate, two refreshes, close: what a user does who looks at the page.
    void Cycle() {
        OpenPage(Clsid(), GetParam().templateId);
        (void)Tick();
        (void)Tick();
        ClosePage();
        Pump();
        Forget();
    }

    // The call log and the log capture keep what they are told; that is the test's memory, not the page's.
    void Forget() {
        ClearCalls();
        m_log.Clear();
    }

    static void Pump() {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

    [[nodiscard]] static HMODULE ProductModule() { return ::GetModuleHandleW(L"PVVelquorT61E.dll"); }
};

TEST_P(CPageCycleTest, OpeningAndClosingLeavesNothingBehind) {
    GoOnline();
    // The first round loads what stays for the process: fonts, classes, pictures, the log.
    Cycle();
    Cycle();
    ASSERT_NE(nullptr, ProductModule());
    const CGdiObjectWatch watch(ProductModule());
    Cycle();
    const CResourceCounts before = CResourceCounts::Now();
    const int cycles = FromEnvironment("VQ_LEAK_CYCLES", 20);
    for (int i = 0; i < cycles && !HasFatalFailure(); ++i) {
        Cycle();
    }
    const CResourceCounts after = CResourceCounts::Now();
    EXPECT_EQ(L"", Growth(before, after, kHeapSlack)) << cycles << " cycles of " << GetParam().name;
}

using CLivePageTest = CPageCycleTest;

TEST_P(CLivePageTest, RefreshingLeavesNothingBehind) {
    GoOnline();
    OpenPage(Clsid(), GetParam().templateId);
    const CGdiObjectWatch watch(ProductModule());
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(Tick()) << "the page reads the device on every tick";
    }
    Pump();
    Forget();
    const CResourceCounts before = CResourceCounts::Now();
    const int refreshes = FromEnvironment("VQ_LEAK_REFRESHES", 300);
    for (int i = 0; i < refreshes; ++i) {
        (void)Tick();
        Forget();
    }
    Pump();
    const CResourceCounts after = CResourceCounts::Now();
    EXPECT_EQ(L"", Growth(before, after, kHeapSlack)) << refreshes << " refreshes of " << GetParam().name;
    ClosePage();
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CPageCycleTest, testing::ValuesIn(kPages), PageName);
INSTANTIATE_TEST_SUITE_P(LivePages, CLivePageTest, testing::ValuesIn(kLivePages), PageName);

} // namespace
} // namespace vq::test
