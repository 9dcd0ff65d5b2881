// The brake-mode combo of the T65 Stopping page: one selection over the brake source, its
// companion value and the stop mode, refusing combinations that the device does not accept.
#pragma once

#include "device/values/PVDeviceValue.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/owners/Variant.h"

class CWnd;

class CPVGetSetEmBrakeMode : public CPVDeviceValue {
public:
    // Selections 0 to 3; 5 reads as no selection.
    static constexpr long kNoSelection = 5;

    // stopModeCombo is the page's stop-mode combo box (borrowed). The parameter numbers come as
    // decimal texts; the companion value is the parameter after the brake source.
    CPVGetSetEmBrakeMode(CWnd* stopModeCombo, LPCWSTR brakeSource, LPCWSTR firstInputFunction,
                         LPCWSTR stopMode, IPVVelquorParamAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE InitializationIsValid() override;

private:
    // Turns the stop mode into or out of its brake counterpart for the selection.
    [[nodiscard]] HRESULT ReleaseStopMode(long selection, CPromptInfo* prompt);
    [[nodiscard]] HRESULT WriteNumber(long param, long number);

    long m_brakeSource;
    long m_firstInputFunction;
    long m_stopMode;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    CWnd* m_stopModeCombo;
};
