// A decimal spin whose decimal places are those that the device reports for its parameter. When
// the device does not say, no scale is guessed: the spin stays unbound and locked, and it is not a
// read that failed, so the page's other values go on being read.
#pragma once

#include "device/config/PVCtrlIntegerDecimalSpinXNR.h"
#include "include/IPVGetSetValue.h"
#include "include/IPVVelquorParamAdapter.h"

class CPVCtrlDeviceScaledSpinXNR final : public CPVCtrlIntegerDecimalSpinXNR {
public:
    using CPVCtrlIntegerDecimalSpinXNR::CPVCtrlIntegerDecimalSpinXNR;

    // Reads the parameter's decimal places and binds a scaled value of it with them. S_OK when the
    // spin is bound; a failed read or a count of places the spin cannot show leaves it unbound.
    [[nodiscard]] HRESULT BindWithDevicePlaces(const CString& labelText, LPCWSTR member,
                                               IPVGetSetAdapter* values, IPVVelquorParamAdapter* parameters,
                                               int textLimit);

    HRESULT STDMETHODCALLTYPE OnActivate() override;

protected:
    HRESULT RefreshValue() override;
    HRESULT OnFrameworkRefresh() override;
};
