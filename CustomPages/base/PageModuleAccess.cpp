/*
 * Runs a page's framework Init, takes the module from the parent and asks that module for its
 * device access, stopping at the first failure.
 */
#include "CustomPages/base/PageModuleAccess.h"

#include "include/host/IPVParent.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/panel/PVPanelEnum.h"

HRESULT InitPageModuleAccess(CPVPanelEnum& page, IPVParent* parent, TComPtr<IModule>& module,
                             TComPtr<IVelquorInfo>& info) {
    // The qualified name bypasses virtual dispatch, so a page's own Init can call this function
    // without being entered again.
    HRESULT hr = page.CPVPanelEnum::Init(parent);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: CPVPanelEnum::Init Failed");
        return hr;
    }
    IModule* given = nullptr;
    hr = parent->GetIModule(&given);
    // A success code that comes without a module must not pass as success, hence the E_UNEXPECTED
    // below.
    if (FAILED(hr) || !given) {
        QEV_LOG_ERROR(L"Error: Failed to get IModule");
        return FAILED(hr) ? hr : E_UNEXPECTED;
    }
    module = TComPtr<IModule>(given);
    info = QueryAs<IVelquorInfo>(given);
    if (!info) {
        QEV_LOG_ERROR(L"Unable to get IVelquorInfo interface.");
        return E_UNEXPECTED;
    }
    return S_OK;
}
