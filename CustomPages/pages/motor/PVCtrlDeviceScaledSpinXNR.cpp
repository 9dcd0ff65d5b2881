#include "CustomPages/pages/motor/PVCtrlDeviceScaledSpinXNR.h"

#include "device/params/MemberName.h"
#include "device/params/VariantNumbers.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"

#include <new>

HRESULT CPVCtrlDeviceScaledSpinXNR::BindWithDevicePlaces(const CString& labelText, LPCWSTR member,
                                                         IPVGetSetAdapter* values,
                                                         IPVVelquorParamAdapter* parameters, int textLimit) {
    if (!parameters) {
        return E_FAIL;
    }
    CVariant data;
    LONGLONG places = 0;
    const HRESULT hr =
        parameters->GetParameterData(ParameterOfMember(member), kFieldDecimalPrecision, data.Put());
    if (FAILED(hr) || !IntegerOfVariant(data.Get(), &places)) {
        QEV_LOG_ERROR(L"Error: The device did not give the parameter's decimal places.");
        return FAILED(hr) ? hr : E_FAIL;
    }
    // A count the spin cannot show fails the binding below; one beyond any scale fails here.
    constexpr LONGLONG kMostPlaces = 9;
    if (places < 0 || places > kMostPlaces) {
        return E_FAIL;
    }
    const int decimalPlaces = static_cast<int>(places);
    const auto value = MakeValue<CPVGetSetIntFloat>(member, values, decimalPlaces);
    return BindValue(labelText, value.Get(), textLimit, decimalPlaces);
}

HRESULT CPVCtrlDeviceScaledSpinXNR::OnActivate() {
    return IsBindingUsable() ? CPVCtrlIntegerDecimalSpinXNR::OnActivate() : S_FALSE;
}

HRESULT CPVCtrlDeviceScaledSpinXNR::RefreshValue() {
    return IsBindingUsable() ? CPVCtrlIntegerDecimalSpinXNR::RefreshValue() : S_FALSE;
}

HRESULT CPVCtrlDeviceScaledSpinXNR::OnFrameworkRefresh() {
    return IsBindingUsable() ? CPVCtrlIntegerDecimalSpinXNR::OnFrameworkRefresh() : S_FALSE;
}
