// T65 Speed Control - Advanced, opened from the Speed Limits page: the keypad's frequency, the second
// ramp pair and the skip band.
#pragma once

#include "CustomPages/advanced/PVAdvancedDialog.h"

class CPVPageT65SpeedLimitsAdv final : public CPVAdvancedDialog {
public:
    CPVPageT65SpeedLimitsAdv(CPVPanelEnum* page, IModule* module, IPVVelquorParamAdapter* adapter,
                             float periodSeconds)
        : CPVPageT65SpeedLimitsAdv(page, page, module, adapter, periodSeconds) {}
    CPVPageT65SpeedLimitsAdv(CWnd* parentPage, IPVPropPageEnum* pageServices, IModule* module,
                             IPVVelquorParamAdapter* adapter, float periodSeconds);
};
