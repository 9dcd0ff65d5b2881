// Every page, opened and closed many times, and the live pages refreshed many times: heap in use,
// windows, GDI objects of the product DLL and references to the host's objects stay where they were
// after the first rounds. VQ_LEAK_CYCLES (20) and VQ_LEAK_REFRESHES (300) make the runs longer.
#include "tests/leaks/ResourceCounts.h"
#include "tests/pages/support/DevicePageTest.h"

#include "resources/resource.h"

#include <cstdlib>
#include <string>

namespace vq::test {
namespace {

struct CPageCase {
    const char* name;
    const wchar_t* clsid;
    UINT templateId;
    Family family;
};

// clang-format off
const CPageCase kPages[] = {
    {"T61General",          L"{D7266884-DE0A-40B7-8E1D-B41BCA6ADAA5}", IDD_GENERAL,               Family::T61},
    {"T65General",          L"{D7266884-DE0A-40B7-8E1D-B41BCA6ADAA5}", IDD_GENERAL,               Family::T65},
    {"T61TagConfiguration", L"{E9836DD8-BFE2-4BA8-931C-ADC221BDBB85}", IDD_T61_TAG_CONFIGURATION, Family::T61},
    {"T65TagConfiguration", L"{C2EFCC0B-794F-4F5F-9C58-895D5B6B2204}", IDD_T65_TAG_CONFIGURATION, Family::T65},
    {"T61FaultConfig",      L"{0A53C5D0-1FE8-41D2-A26B-AF1014FCE473}", IDD_T61_FAULT_CONFIG,      Family::T61},
    {"T65FaultConfig",      L"{7550E445-D335-4D81-8D95-F0EEA643D06F}", IDD_T65_FAULT_CONFIG,      Family::T65},
    {"T65SpeedLimits",      L"{C1D40431-1BAE-4DB8-9FAD-51A26ECDE5F6}", IDD_T65_SPEED_LIMITS,      Family::T65},
    {"T61Parameters",       L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}", IDD_PARAMETERS,            Family::T61},
    {"T65Parameters",       L"{6E5CF149-4AF9-4B64-9F06-A0CF95841EAE}", IDD_PARAMETERS,            Family::T65},
    {"T61MotorProtection",  L"{3610E042-F61A-4646-9EAC-88B1A9A0DE9D}", IDD_T61_MOTOR_PROTECTION,  Family::T61},
    {"T65MotorProtection",  L"{C05D8663-34A3-45D8-9969-812853BED212}", IDD_T65_MOTOR_PROTECTION,  Family::T65},
    {"T65Starting",         L"{C2671EA4-BBFF-45E1-926A-19E1F8C174B9}", IDD_T65_STARTING,          Family::T65},
    {"T65Stopping",         L"{9E432883-CB54-42C7-9E8D-63D2EECEF6CB}", IDD_T65_STOPPING,          Family::T65},
    {"UserIO",              L"{C6309204-09EC-4B03-A0B1-A56F7C57DD04}", IDD_USER_IO,               Family::T65},
    {"T61Status",           L"{EF73BE14-0AA0-4787-84DB-A71212308CB9}", IDD_T61_STATUS,            Family::T61},
    {"T65Status",           L"{F581ADAB-2CE6-4756-9FFC-EA2D46A18F8C}", IDD_T65_STATUS,            Family::T65},
    {"T61FaultStatus",      L"{E3074163-13C0-4CD0-B721-1CA20E12770A}", IDD_FAULT_STATUS,          Family::T61},
    {"T65FaultStatus",      L"{E3074163-13C0-4CD0-B721-1CA20E12770A}", IDD_FAULT_STATUS,          Family::T65},
};
// clang-format on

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

    [[nodiscard]] CLSID Clsid() const {
        CLSID clsid{};
        (void)::CLSIDFromString(GetParam().clsid, &clsid);
        return clsid;
    }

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

std::string PageName(const testing::TestParamInfo<CPageCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, CPageCycleTest, testing::ValuesIn(kPages), PageName);
INSTANTIATE_TEST_SUITE_P(LivePages, CLivePageTest, testing::ValuesIn(kLivePages), PageName);

} // namespace
} // namespace vq::test
