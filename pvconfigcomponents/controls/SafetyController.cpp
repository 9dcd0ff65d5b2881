#include "pvconfigcomponents/controls/SafetyController.h"

#include "include/host/IModule.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/logger/QevLog.h"

CSafetyController& CSafetyController::GetInstance() {
    static CSafetyController instance;
    return instance;
}

HRESULT CSafetyController::GetSafetySecuredState(IModule* module, bool* secured) const {
    if (!secured) {
        return E_POINTER;
    }
    const TComPtr<IModule> held(module);
    if (!held) {
        // Without the module nothing says that it is not a secured safety module.
        *secured = true;
        QEV_LOG_ERROR(L"Error: Interface pointer check failed!");
        return E_FAIL;
    }
    *secured = false;
    const auto features = held.As<IModuleFeatureQuery>();
    const auto safety = held.As<IModuleSafetyFlag>();
    if (!features || !safety) {
        return S_OK;
    }
    VARIANT_BOOL enabled = VARIANT_FALSE;
    const HRESULT hr = features->GetFeatureState(kSafetyFeature, &enabled);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to get safety enabled state\n");
        return hr;
    }
    if (hr == S_FALSE || !enabled) {
        return S_OK;
    }
    *secured = true;
    VARIANT_BOOL flag = VARIANT_FALSE;
    const HRESULT flagResult = safety->get_SafetyFlag(&flag);
    if (FAILED(flagResult)) {
        return flagResult;
    }
    *secured = !flag;
    return S_OK;
}
