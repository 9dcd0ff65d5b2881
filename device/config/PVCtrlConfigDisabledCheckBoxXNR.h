// A check box that only shows a bit of the device: never enabled, indeterminate while locked.
#pragma once

#include "device/config/PVCtrlConfigCheckBoxXNR.h"

class CPVCtrlConfigDisabledCheckBoxXNR : public CPVCtrlConfigCheckBoxXNR {
public:
    using CPVCtrlConfigCheckBoxXNR::CPVCtrlConfigCheckBoxXNR;

    void STDMETHODCALLTYPE SetLocked(BOOL lock) override;
    BOOL IsEnabled() override { return FALSE; }
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long state) override;

protected:
    // The dialog template may have left the item enabled.
    void PreSubclassWindow() override;
};
