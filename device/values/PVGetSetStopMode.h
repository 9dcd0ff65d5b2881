// The stop-mode combo of the T65 Stopping page. While the brake source combo shows brake release,
// the two ramp stops are written as their brake counterparts and no other stop mode is accepted.
#pragma once

#include "device/values/PVDeviceValue.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/values/PVGetEnumStrings.h"
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

class CWnd;

class CPVGetSetStopMode : public CPVDeviceValue {
public:
    // brakeSourceCombo is the page's brake-mode combo box (borrowed).
    CPVGetSetStopMode(CWnd* brakeSourceCombo, IPVVelquorParamAdapter* adapter);

    // The stop mode's enumeration texts.
    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    // The position of the device's stop mode in its enumeration.
    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE InitializationIsValid() override;

private:
    [[nodiscard]] HRESULT AnyInputReleasesBrake(bool* releases);

    TComPtr<IPVGetSetAdapter> m_spGetSetAdapter;
    TComPtr<CPVGetSetEnum2> m_spEnum;
    TComPtr<CPVGetSetIntegerValue2> m_spInteger;
    TComPtr<CPVGetEnumStrings> m_spTexts;
    CWnd* m_brakeSourceCombo;
    TComPtr<CPVGetSetIntegerValue2> m_spBrakeSource;
    TComPtr<CPVGetSetIntegerValue2> m_spBrakeCompanion;
    long m_firstInputFunction;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
};
