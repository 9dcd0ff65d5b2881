// T65 Motor Protection - Advanced: the overload's service factor, low-speed derating and memory.
#pragma once

#include "CustomPages/advanced/PVAdvancedDialog.h"

class CPVPageT65MotorProtectionAdv final : public CPVAdvancedDialog {
public:
    CPVPageT65MotorProtectionAdv(CPVPanelEnum* page, IModule* module, IPVVelquorParamAdapter* adapter,
                                 float periodSeconds)
        : CPVPageT65MotorProtectionAdv(page, page, module, adapter, periodSeconds) {}
    CPVPageT65MotorProtectionAdv(CWnd* parentPage, IPVPropPageEnum* pageServices, IModule* module,
                                 IPVVelquorParamAdapter* adapter, float periodSeconds);
};
