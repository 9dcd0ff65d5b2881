// T61 Motor Protection & Control - Advanced: the keypad and local control.
#pragma once

#include "CustomPages/advanced/PVAdvancedDialog.h"

class CPVPageT61MotorProtectionAdv final : public CPVAdvancedDialog {
public:
    CPVPageT61MotorProtectionAdv(CPVPanelEnum* page, IModule* module, IPVVelquorParamAdapter* adapter,
                                 float periodSeconds)
        : CPVPageT61MotorProtectionAdv(page, page, module, adapter, periodSeconds) {}
    CPVPageT61MotorProtectionAdv(CWnd* parentPage, IPVPropPageEnum* pageServices, IModule* module,
                                 IPVVelquorParamAdapter* adapter, float periodSeconds);
};
