// The entry point and the four COM exports of a profile DLL. Every DLL built on the framework compiles
// this file once (the framework's object library), so that its page list is what the exports walk.
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "pvconfigcomponents/server/PropPageRegistration.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        ::DisableThreadLibraryCalls(instance);
        return AfxDllProcessAttach(instance);
    case DLL_PROCESS_DETACH:
        AfxDllProcessDetach();
        return TRUE;
    default:
        return TRUE;
    }
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    CModuleStateScope state;
    return PageServerGetClassObject(clsid, iid, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    CModuleStateScope state;
    return PageServerCanUnloadNow();
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    CModuleStateScope state;
    return PageServerRegister();
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    CModuleStateScope state;
    return PageServerUnregister();
}
