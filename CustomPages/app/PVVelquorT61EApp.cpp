#include "CustomPages/app/PVVelquorT61EApp.h"

#include "platform/gridkit/GXInit.h"
#include "pvconfigcomponents/app/ResourceDllManager.h"

namespace {

// The class library version that the grid kit is initialised for.
constexpr unsigned kClassLibraryVersion = 0x0A00;

} // namespace

BOOL CPVVelquorT61EApp::InitInstance() {
    if (!CQevWinApp::InitInstance(true)) {
        return FALSE;
    }
    const HRESULT resources = IsResourceDllLoaded();
    GXInit(kClassLibraryVersion, nullptr, nullptr);
    return FAILED(resources) ? FALSE : TRUE;
}

int CPVVelquorT61EApp::ExitInstance() {
    GXForceTerminate();
    return CQevWinApp::ExitInstance();
}

// Built by the DLL's static initialisation, after the page registrations.
CPVVelquorT61EApp theApp;
