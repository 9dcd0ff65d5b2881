// T65 Motor Control - Advanced: direction, switching frequency, damping, the spinning-motor catch,
// slip compensation, the second current limit, the keypad and local control.
#pragma once

#include "CustomPages/advanced/PVAdvancedDialog.h"

class CPVPageT65MotorControlAdv final : public CPVAdvancedDialog {
public:
    CPVPageT65MotorControlAdv(CPVPanelEnum* page, IModule* module, IPVVelquorParamAdapter* adapter,
                              float periodSeconds)
        : CPVPageT65MotorControlAdv(page, page, module, adapter, periodSeconds) {}
    CPVPageT65MotorControlAdv(CWnd* parentPage, IPVPropPageEnum* pageServices, IModule* module,
                              IPVVelquorParamAdapter* adapter, float periodSeconds);
};
