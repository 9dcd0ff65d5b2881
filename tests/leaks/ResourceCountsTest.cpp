// The counters themselves: each kind of leak, planted once, is seen, and nothing else is.
#include "tests/leaks/ResourceCounts.h"

#include "host/core/ComObject.h"
#include "host/objects/HostEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vq::test {
namespace {

TEST(ResourceCounts, EachPlantedLeakIsSeenAndReleasingItLeavesNothing) {
    CHostEnvironment host(Family::T61);
    TComPtr<CHostParent> parent = host.CreateParent();
    // The test's own module stands for the product DLL: its calls go through its own imports.
    const CGdiObjectWatch watch(::GetModuleHandleW(nullptr));
    ASSERT_GT(watch.Hooked(), 0);

    const CResourceCounts before = CResourceCounts::Now();
    EXPECT_EQ(L"", Growth(before, CResourceCounts::Now(), 4096));

    const HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    const HWND window =
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Small blocks: a large one lies outside the heap's blocks, where walking the heap does not see it.
    std::vector<void*> blocks(64);
    for (void*& block : blocks) {
        block = std::malloc(1024);
    }
    parent->AddRef();
    const std::wstring planted = Growth(before, CResourceCounts::Now(), 4096);
    for (const wchar_t* kind : {L"heap bytes", L"windows", L"GDI objects", L"host references"}) {
        EXPECT_NE(std::wstring::npos, planted.find(kind)) << kind << " not seen in: " << planted;
    }

    parent->Release();
    for (void* block : blocks) {
        std::free(block);
    }
    ::DestroyWindow(window);
    ::DeleteObject(brush);
    EXPECT_EQ(L"", Growth(before, CResourceCounts::Now(), 4096));
}

} // namespace
} // namespace vq::test
