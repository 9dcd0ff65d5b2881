#include "device/values/PVGetSetStopMode.h"

#include "device/DeviceStringIds.h"
#include "device/params/PVVelquorGetSetAdapter.h"
#include "device/values/BrakeRules.h"
#include "device/values/ComboSelection.h"
#include "device/values/DeviceNumbers.h"
#include "device/values/ResourceText.h"
#include "platform/classlib/HResultGuard.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

constexpr LPCWSTR kStopModeMember = L"137";
constexpr LPCWSTR kBrakeSourceMember = L"155";
constexpr LPCWSTR kBrakeCompanionMember = L"156";
// The brake-mode combo's selection for brake release.
constexpr int kBrakeReleaseSelection = 1;

template <class T> TComPtr<T> Adopt(T* created) {
    return TComPtr<T>::Attach(created);
}

} // namespace

CPVGetSetStopMode::CPVGetSetStopMode(CWnd* brakeSourceCombo, IPVVelquorParamAdapter* adapter)
    : CPVDeviceValue(kStopModeMember), m_brakeSourceCombo(brakeSourceCombo),
      m_firstInputFunction(kParamFirstInputFunction), m_spAdapter(adapter) {
    m_spGetSetAdapter = TComPtr<IPVGetSetAdapter>::Attach(new CPVVelquorGetSetAdapter(adapter));
    IPVGetSetAdapter* shared = m_spGetSetAdapter.Get();
    m_spEnum = Adopt(new CPVGetSetEnum2(kStopModeMember, shared));
    m_spInteger = Adopt(new CPVGetSetIntegerValue2(kStopModeMember, shared));
    m_spTexts = Adopt(new CPVGetEnumStrings(kStopModeMember, shared));
    m_spBrakeSource = Adopt(new CPVGetSetIntegerValue2(kBrakeSourceMember, shared));
    m_spBrakeCompanion = Adopt(new CPVGetSetIntegerValue2(kBrakeCompanionMember, shared));
}

HRESULT STDMETHODCALLTYPE CPVGetSetStopMode::InitializationIsValid() {
    HRESULT hr = m_spEnum->InitializationIsValid();
    if (SUCCEEDED(hr)) {
        hr = m_spInteger->InitializationIsValid();
    }
    if (SUCCEEDED(hr)) {
        hr = m_spTexts->InitializationIsValid();
    }
    if (SUCCEEDED(hr) && !m_brakeSourceCombo) {
        hr = E_POINTER;
    }
    if (SUCCEEDED(hr)) {
        hr = m_spBrakeSource->InitializationIsValid();
    }
    if (SUCCEEDED(hr)) {
        hr = m_spBrakeCompanion->InitializationIsValid();
    }
    if (SUCCEEDED(hr) && !m_spAdapter) {
        hr = E_POINTER;
    }
    return hr;
}

HRESULT STDMETHODCALLTYPE CPVGetSetStopMode::GetValueText(CString& out, int valueKind, CPromptInfo* prompt) {
    return m_spTexts->GetValueText(out, valueKind, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetStopMode::GetValueLong(long* out, CPromptInfo* prompt) {
    return m_spEnum->GetValueLong(out, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetStopMode::GetDefaultValueLong(long* out, CPromptInfo* prompt) {
    return m_spEnum->GetDefaultValueLong(out, prompt);
}

HRESULT CPVGetSetStopMode::AnyInputReleasesBrake(bool* releases) {
    *releases = false;
    for (long input = 0; input < kInputFunctionCount; ++input) {
        long function = 0;
        const HRESULT hr = ReadDeviceNumber(m_spAdapter.Get(), m_firstInputFunction + input, &function);
        if (FAILED(hr)) {
            return hr;
        }
        if (function == kInputFunctionBrakeRelease) {
            *releases = true;
            return S_OK;
        }
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVGetSetStopMode::SetValueLong(long value, CPromptInfo* prompt) {
    if (!m_spAdapter) {
        return E_POINTER;
    }
    return GuardHResult([&]() -> HRESULT {
        bool releases = false;
        HRESULT hr = AnyInputReleasesBrake(&releases);
        if (FAILED(hr)) {
            return hr;
        }
        if (releases) {
            return m_spEnum->SetValueLong(value, prompt);
        }
        int brakeSelection = 0;
        if (FAILED(GetComboSelection(m_brakeSourceCombo, &brakeSelection))) {
            return E_FAIL;
        }
        long written = value;
        if (brakeSelection == kBrakeReleaseSelection) {
            if (value == kStopRamp) {
                written = kStopRampBrake;
            } else if (value == kStopRampClearFault) {
                written = kStopRampClearFaultBrake;
            }
        }
        return m_spInteger->SetValueLong(written, prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetStopMode::TestValueLong(long value, CPromptInfo* prompt) {
    return GuardHResult([&]() -> HRESULT {
        int brakeSelection = 0;
        if (FAILED(GetComboSelection(m_brakeSourceCombo, &brakeSelection))) {
            return E_FAIL;
        }
        if (brakeSelection == kBrakeReleaseSelection && value != kStopRamp && value != kStopRampClearFault) {
            if (prompt) {
                prompt->m_text = FormatResourceString(IDS_STOP_MODE_NEEDS_RAMP_STOP, {});
            }
            return E_FAIL;
        }
        return S_OK;
    });
}
