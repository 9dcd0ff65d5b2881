// What a page may leave behind when it closes: heap blocks, windows, GDI objects made by the product
// DLL, and references to the host's objects. GetGuiResources answers 0 under Wine, so the GDI objects
// are counted at the DLL's own imports of the calls that make and delete them.
#pragma once

#include <windows.h>

#include <string>

namespace vq::test {

struct CResourceCounts {
    SIZE_T heapBytes = 0;
    long windows = 0;
    long gdiObjects = 0;
    long hostReferences = 0;

    // What is in use now: busy bytes of every heap of the process, windows of the process (top-level
    // and their descendants), GDI objects that the watched module made and has not deleted, and
    // references held to host objects.
    [[nodiscard]] static CResourceCounts Now();
};

// What grew from before to after beyond the heap slack, in words; empty when nothing did.
[[nodiscard]] std::wstring Growth(const CResourceCounts& before, const CResourceCounts& after,
                                  SIZE_T heapSlack);

// Counts the GDI objects that a module makes through its imports of gdi32 and user32, while alive.
// One at a time.
class CGdiObjectWatch {
public:
    explicit CGdiObjectWatch(HMODULE module);
    ~CGdiObjectWatch();
    CGdiObjectWatch(const CGdiObjectWatch&) = delete;
    CGdiObjectWatch& operator=(const CGdiObjectWatch&) = delete;

    // How many imports were redirected; 0 means that the module makes no GDI object of its own.
    [[nodiscard]] int Hooked() const { return m_hooked; }
    [[nodiscard]] static long Live();

private:
    HMODULE m_module;
    int m_hooked = 0;
};

} // namespace vq::test
