// A framework dialog with live data: the dialog template of the periodic refresh, on a test template.
#pragma once

#include "pvconfigcomponents/panel/PeriodicEventControl.h"

class CTestRefreshDialog final : public TPeriodicEventControl3<CPVDialog> {
public:
    explicit CTestRefreshDialog(float periodSeconds);

    HRESULT OnPeriodicEvent() override;
};
