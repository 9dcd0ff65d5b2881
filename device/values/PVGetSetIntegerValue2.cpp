#include "device/values/PVGetSetIntegerValue2.h"

#include "device/DeviceStringIds.h"
#include "device/values/ResourceText.h"
#include "platform/classlib/HResultGuard.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"

#include <cmath>

namespace {

CString IntegerText(long value) {
    CString text;
    text.Format(L"%d", static_cast<int>(value));
    return text;
}

constexpr int kUnsigned16Span = 65536;

// value against the limits that the readers give; a refusal names the limit it crossed, with the
// numbers as text shows them.
template <class T, class ReadMinimum, class ReadMaximum, class Text>
HRESULT TestAgainstLimits(CPVGetSetValue& object, T value, ReadMinimum&& readMinimum,
                          ReadMaximum&& readMaximum, Text&& text, CPromptInfo* prompt) {
    return GuardHResult([&]() -> HRESULT {
        T minimum{};
        HRESULT hr = readMinimum(&minimum);
        if (FAILED(hr)) {
            return hr;
        }
        if (value < minimum) {
            FillRangePrompt(prompt, IDS_VALUE_BELOW_MINIMUM, object.GetMemberName(0U), text(value),
                            text(minimum));
            return E_FAIL;
        }
        T maximum{};
        hr = readMaximum(&maximum);
        if (FAILED(hr)) {
            return hr;
        }
        if (value > maximum) {
            FillRangePrompt(prompt, IDS_VALUE_ABOVE_MAXIMUM, object.GetMemberName(0U), text(value),
                            text(maximum));
            return E_FAIL;
        }
        return hr;
    });
}

} // namespace

CPVGetSetIntegerValue2::CPVGetSetIntegerValue2(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue(memberName, adapter) {}

void CPVGetSetIntegerValue2::SetMaxOverride(long maximum) {
    m_hasMaxOverride = true;
    m_maxOverride = maximum;
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue2::GetMaxValueLong(long* out, CPromptInfo* prompt) {
    if (!m_hasMaxOverride) {
        return CPVGetSetIntegerValue::GetMaxValueLong(out, prompt);
    }
    if (!out) {
        return E_INVALIDARG;
    }
    *out = m_maxOverride;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue2::TestValueLong(long value, CPromptInfo* prompt) {
    return TestAgainstLimits(
        *this, value, [&](long* minimum) { return GetMinValueLong(minimum, prompt); },
        [&](long* maximum) { return GetMaxValueLong(maximum, prompt); }, IntegerText, prompt);
}

CPVGetSetQuenmarkUnsignedInt2::CPVGetSetQuenmarkUnsignedInt2(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue2(memberName, adapter) {}

long CPVGetSetQuenmarkUnsignedInt2::ToUnsigned16(long value) {
    return value < 0 ? value + kUnsigned16Span : value;
}

HRESULT STDMETHODCALLTYPE CPVGetSetQuenmarkUnsignedInt2::GetValueLong(long* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    long value = 0;
    const HRESULT hr = CPVGetSetIntegerValue2::GetValueLong(&value, prompt);
    if (SUCCEEDED(hr)) {
        *out = ToUnsigned16(value);
    }
    return hr;
}

CPVGetSetIntFloat::CPVGetSetIntFloat(LPCWSTR memberName, IPVGetSetAdapter* adapter, int decimalPlaces)
    : CPVGetSetIntegerValue2(memberName, adapter), m_decimalPlaces(decimalPlaces) {}

CString CPVGetSetIntFloat::NumberText(double value) const {
    // As many places as the value is shown with, so that a limit is never printed rounded.
    const int places =
        m_decimalPlaces >= 0 && m_decimalPlaces <= CCnvTextToFloat::kMaxDecimalPlaces ? m_decimalPlaces : 1;
    CString text;
    text.Format(L"%.*f", places, value);
    return text;
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::GetValueDecimalText(CString& out, int decimalPlaces,
                                                                 int valueKind, CPromptInfo* prompt) {
    if (valueKind != kValueKindDecimal) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        long value = 0;
        HRESULT hr = CPVGetSetIntegerValue2::GetValueLong(&value, prompt);
        if (FAILED(hr)) {
            return hr;
        }
        hr = CCnvTextToFloat::GetInstance()->ScaledValueToText(value, decimalPlaces, out);
        return NamePrompt(hr, prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::SetValueDecimalText(const CString& text, int decimalPlaces,
                                                                 int valueKind, CPromptInfo* prompt) {
    if (valueKind != kValueKindDecimal) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        long value = 0;
        const HRESULT hr =
            CCnvTextToFloat::GetInstance()->TruncateTextToScaledLong(text, decimalPlaces, &value, prompt);
        if (FAILED(hr)) {
            return NamePrompt(hr, prompt);
        }
        return CPVGetSetIntegerValue2::SetValueLong(value, prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::GetMinValueDecimalText(CString&, int, int, CPromptInfo*) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::GetMaxValueDecimalText(CString&, int, int, CPromptInfo*) {
    return S_OK;
}

HRESULT CPVGetSetIntFloat::ReadFloat(HRESULT (STDMETHODCALLTYPE IPVGetSetAdapter::*getter)(LPCWSTR, float*),
                                     float* out) {
    return ReadWithAdapter(out, [getter](IPVGetSetAdapter& adapter, LPCWSTR name, float* value) {
        return (adapter.*getter)(name, value);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::GetMinValueFloat(float* out, CPromptInfo*) {
    return ReadFloat(&IPVGetSetAdapter::GetMinFloat, out);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::GetMaxValueFloat(float* out, CPromptInfo*) {
    return ReadFloat(&IPVGetSetAdapter::GetMaxFloat, out);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::SetValueFloat(float, CPromptInfo*) {
    return InitializationIsValid();
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::TestValueFloat(float value, CPromptInfo* prompt) {
    return TestAgainstLimits(
        *this, value, [&](float* minimum) { return GetMinValueFloat(minimum, prompt); },
        [&](float* maximum) { return GetMaxValueFloat(maximum, prompt); },
        [this](float number) { return NumberText(number); }, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntFloat::TestValueLong(long value, CPromptInfo* prompt) {
    const double scale = std::pow(10.0, m_decimalPlaces);
    return TestAgainstLimits(
        *this, value, [&](long* minimum) { return CPVGetSetIntegerValue2::GetMinValueLong(minimum, prompt); },
        [&](long* maximum) { return CPVGetSetIntegerValue2::GetMaxValueLong(maximum, prompt); },
        [&](long number) { return NumberText(number / scale); }, prompt);
}
