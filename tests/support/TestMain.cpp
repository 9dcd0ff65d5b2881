// Every test runs on a thread that is a single-threaded apartment with OLE ready (clipboard, drag and
// drop), as the property pages' own thread is in the host.

#include "tests/support/Watchdog.h"

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // Unbuffered, so that what a test said before it hung or crashed reaches the log.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    // A crash must end the test, not open Wine's error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);

    const HRESULT hr = OleInitialize(nullptr);
    if (FAILED(hr)) {
        std::fprintf(stderr, "OleInitialize failed: 0x%08lx\n", static_cast<unsigned long>(hr));
        return 1;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    testing::InitGoogleTest(&argc, argv);
    vq::test::ArmWatchdog();
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
