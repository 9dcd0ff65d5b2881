// The start that every device page's Init shares with the General page's: the framework's Init, the
// host's module from the parent and the module's device-access object.
#pragma once

#include "include/host/IModule.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/owners/ComPtr.h"

class CPVPanelEnum;
struct IPVParent;

// Each failure is logged and answered; the page then stops its Init. The module is kept even when the
// device-access object is missing, as the page's later calls may still ask it for its state.
[[nodiscard]] HRESULT InitPageModuleAccess(CPVPanelEnum& page, IPVParent* parent, TComPtr<IModule>& module,
                                           TComPtr<IVelquorInfo>& info);
