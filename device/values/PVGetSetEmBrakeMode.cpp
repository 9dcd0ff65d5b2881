/*
 * Presents the brake source, its companion parameter one number higher and the stop mode as one
 * combo selection. GetValueLong combines the three into a selection, and SetValueLong spreads a
 * selection back over them, with ReleaseStopMode switching the stop mode between its plain and its
 * brake variant. TestValueLong writes nothing: it checks the choice against the stop-mode combo or
 * the input functions. These three call InitializationIsValid before they use the adapter, and
 * device values are read afresh on each call.
 */
#include "device/values/PVGetSetEmBrakeMode.h"

#include "device/DeviceStringIds.h"
#include "device/values/BrakeRules.h"
#include "device/values/ComboSelection.h"
#include "device/values/DeviceNumbers.h"
#include "device/values/ResourceText.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <cwchar>

namespace {

constexpr long kSelectionReleaseOff = 0; // brake source 24, companion 0
constexpr long kSelectionRelease = 1;    // brake source 22, stop mode with brake
constexpr long kSelectionSix = 2;
constexpr long kSelectionSeven = 3;
constexpr long kDefaultSelection = 1;

// Null or non-numeric text gives 0, which InitializationIsValid rejects. Parsing stops at the
// first character that is not a digit, so "155/0" gives 155.
long NumberOf(LPCWSTR text) {
    return text ? std::wcstol(text, nullptr, 10) : 0;
}

void SetPromptText(CPromptInfo* prompt, const CString& text) {
    if (prompt) {
        prompt->m_text = text;
    }
}

} // namespace

CPVGetSetEmBrakeMode::CPVGetSetEmBrakeMode(CWnd* stopModeCombo, LPCWSTR brakeSource,
                                           LPCWSTR firstInputFunction, LPCWSTR stopMode,
                                           IPVVelquorParamAdapter* adapter)
    : CPVDeviceValue(brakeSource), m_brakeSource(NumberOf(brakeSource)),
      m_firstInputFunction(NumberOf(firstInputFunction)), m_stopMode(NumberOf(stopMode)),
      m_spAdapter(adapter), m_stopModeCombo(stopModeCombo) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::InitializationIsValid() {
    if (!m_spAdapter) {
        QEV_LOG_ERROR(L"Error: Getting VelquorParamAdapter interface failed!");
        return E_FAIL;
    }
    return m_brakeSource && m_firstInputFunction && m_stopMode ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::GetMinValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = kSelectionReleaseOff;
    return S_OK;
}

// The maximum is the value that GetValueLong gives for settings that match no selection, so that
// answer stays within the range.
HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::GetMaxValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = kNoSelection;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::GetDefaultValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    *out = kDefaultSelection;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::GetValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    HRESULT hr = InitializationIsValid();
    if (FAILED(hr)) {
        return hr;
    }
    return GuardHResult([&]() -> HRESULT {
        long stopMode = 0;
        long source = 0;
        long companion = 0;
        IPVVelquorParamAdapter* adapter = m_spAdapter.Get();
        // The first failed read ends the chain, and the output is not written until all three
        // values are there.
        if (FAILED(hr = ReadDeviceNumber(adapter, m_stopMode, &stopMode)) ||
            FAILED(hr = ReadDeviceNumber(adapter, m_brakeSource, &source)) ||
            FAILED(hr = ReadDeviceNumber(adapter, m_brakeSource + 1, &companion))) {
            return hr;
        }
        // The source alone does not decide. Source 22 counts as release only with stop mode 8 or
        // 9, so 22 with stop mode 0 gives no selection, as does source 24 with a companion other
        // than 0.
        switch (source) {
        case kBrakeSourceRelease:
            *out = stopMode == kStopRampBrake || stopMode == kStopRampClearFaultBrake ? kSelectionRelease
                                                                                      : kNoSelection;
            break;
        case kBrakeSourceSix:
            *out = kSelectionSix;
            break;
        case kBrakeSourceSeven:
            *out = kSelectionSeven;
            break;
        case kBrakeSourceTwentyFour:
            *out = companion == 0 ? kSelectionReleaseOff : kNoSelection;
            break;
        default:
            *out = kNoSelection;
            break;
        }
        return S_OK;
    });
}

HRESULT CPVGetSetEmBrakeMode::WriteNumber(long param, long number) {
    return WriteDeviceNumber(m_spAdapter.Get(), param, CVariant::FromLong(number));
}

// Brings the stop mode in line with the selection. For release, 0 becomes 8 and 4 becomes 9; for
// the others, 8 goes back to 0 and 9 to 4. Any further stop mode blocks release, but the other
// selections leave it as it is.
HRESULT CPVGetSetEmBrakeMode::ReleaseStopMode(long selection, CPromptInfo* prompt) {
    long stopMode = 0;
    CVariant read;
    HRESULT hr = ReadDeviceNumber(m_spAdapter.Get(), m_stopMode, &stopMode, &read);
    if (FAILED(hr)) {
        return hr;
    }
    // Starting from the current mode means that a case with nothing to change reaches the
    // comparison below and causes no write.
    long wanted = stopMode;
    if (selection == kSelectionRelease) {
        if (stopMode == kStopRamp) {
            wanted = kStopRampBrake;
        } else if (stopMode == kStopRampClearFault) {
            wanted = kStopRampClearFaultBrake;
        } else if (stopMode != kStopRampBrake && stopMode != kStopRampClearFaultBrake) {
            SetPromptText(prompt, L"Unable to set specified Brake Release mode.  Stop mode must be set to\n"
                                  L"\"Ramp To Stop\" or \"Ramp To Stop, Clear Fault\".");
            return E_FAIL;
        }
    } else if (stopMode == kStopRampBrake) {
        wanted = kStopRamp;
    } else if (stopMode == kStopRampClearFaultBrake) {
        wanted = kStopRampClearFault;
    }
    if (wanted == stopMode) {
        return S_OK;
    }
    // The VARIANT from the read supplies the type, so a stop mode that came as VT_ERROR is written
    // back as VT_ERROR.
    return WriteDeviceNumber(m_spAdapter.Get(), m_stopMode, NumberLike(read.Get(), wanted));
}

HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::SetValueLong(long value, CPromptInfo* prompt) {
    HRESULT hr = InitializationIsValid();
    if (FAILED(hr)) {
        return hr;
    }
    return GuardHResult([&]() -> HRESULT {
        switch (value) {
        case kSelectionReleaseOff:
            // Each write runs only if the one before it succeeded, and writes already made are not
            // undone. Source 24 with companion 0 is the pair that GetValueLong reads back as this
            // selection.
            if (FAILED(hr = WriteNumber(m_brakeSource, kBrakeSourceTwentyFour)) ||
                FAILED(hr = WriteNumber(m_brakeSource + 1, 0))) {
                return hr;
            }
            return ReleaseStopMode(value, prompt);
        case kSelectionRelease:
            // The stop mode first: without a ramp stop the brake source must stay as it is.
            if (FAILED(hr = ReleaseStopMode(value, prompt))) {
                return hr;
            }
            return WriteNumber(m_brakeSource, kBrakeSourceRelease);
        case kSelectionSix:
        case kSelectionSeven:
            // The companion is left alone here, since GetValueLong ignores it for sources 6 and 7.
            // The stop mode follows last and loses its brake variant if it had one.
            if (FAILED(hr = WriteNumber(m_brakeSource,
                                        value == kSelectionSix ? kBrakeSourceSix : kBrakeSourceSeven))) {
                return hr;
            }
            return ReleaseStopMode(value, prompt);
        default:
            SetPromptText(prompt, L"Invalid Source Brake Control setting.");
            return E_FAIL;
        }
    });
}

// Release is checked against the stop mode, and the other selections against the functions of the
// inputs.
HRESULT STDMETHODCALLTYPE CPVGetSetEmBrakeMode::TestValueLong(long value, CPromptInfo* prompt) {
    HRESULT hr = InitializationIsValid();
    if (FAILED(hr)) {
        return hr;
    }
    return GuardHResult([&]() -> HRESULT {
        if (value == kSelectionRelease) {
            int stopSelection = 0;
            // The stop mode is taken from the combo and not from the device, so a choice that has
            // not been written yet counts.
            if (FAILED(GetComboSelection(m_stopModeCombo, &stopSelection))) {
                return E_FAIL;
            }
            // Combo positions are compared directly with stop-mode values, so the ramp stops must
            // sit at positions 0 and 4. An empty selection, CB_ERR, is refused here as well.
            if (stopSelection != kStopRamp && stopSelection != kStopRampClearFault) {
                SetPromptText(prompt, FormatResourceString(IDS_BRAKE_RELEASE_NEEDS_RAMP_STOP, {}));
                return E_FAIL;
            }
            return S_OK;
        }
        // Function 27 on an input needs the release source, so the other selections are refused
        // while one of the four inputs holds it. With 151 as the first parameter, a hit at 153 is
        // reported as input 3.
        for (long input = 0; input < kInputFunctionCount; ++input) {
            long function = 0;
            if (FAILED(hr = ReadDeviceNumber(m_spAdapter.Get(), m_firstInputFunction + input, &function))) {
                return hr;
            }
            if (function == kInputFunctionBrakeRelease) {
                CString number;
                number.Format(L"%d", static_cast<int>(input + 1));
                SetPromptText(prompt, FormatResourceString(IDS_INPUT_HOLDS_BRAKE_RELEASE, {number}));
                return E_FAIL;
            }
        }
        return S_OK;
    });
}
