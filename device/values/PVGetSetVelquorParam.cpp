#include "device/values/PVGetSetVelquorParam.h"

#include "device/params/VariantNumbers.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include <climits>
#include <cmath>

namespace {

constexpr long kWordMask = 0xFFFF;

// The largest double below 2^63, so that rounding stays inside the 64-bit range.
constexpr double kInt64Limit = 9223372036854774784.0;

// The text of a VT_BSTR value; a null BSTR is the empty text.
LPCWSTR TextOf(const VARIANT& value) {
    return value.bstrVal ? value.bstrVal : L"";
}

// A text value read as an integer: true when it is not 0.
HRESULT TruthOfText(const VARIANT& value, bool* truth, CPromptInfo* prompt) {
    long parsed = 0;
    const HRESULT hr = CCnvTextToInteger::GetInstance()->ConvertTextToLong(TextOf(value), &parsed, prompt);
    if (SUCCEEDED(hr)) {
        *truth = parsed != 0;
    }
    return hr;
}

// A number as operation "signed 64-bit" reads it. handled is false for a type it leaves alone.
HRESULT Int64OfValue(const VARIANT& value, LONGLONG* out, bool* handled, CPromptInfo* prompt) {
    *handled = true;
    // A boolean counts as 0 or 1 here, so that a BOOL parameter's choice reads back as it is written.
    if (value.vt == VT_BOOL) {
        *out = value.boolVal ? 1 : 0;
        return S_OK;
    }
    if (IntegerOfVariant(value, out)) {
        return S_OK;
    }
    switch (value.vt) {
    case VT_R4:
    case VT_R8: {
        const double number = value.vt == VT_R4 ? value.fltVal : value.dblVal;
        if (!std::isfinite(number) || std::fabs(number) > kInt64Limit) {
            return E_FAIL;
        }
        *out = std::llround(number);
        return S_OK;
    }
    case VT_BSTR:
        return CCnvTextToInteger::GetInstance()->ConvertTextToValue(TextOf(value), out, prompt);
    default:
        *handled = false;
        return S_OK;
    }
}

// The 32-bit field of a number; one that fits neither a signed nor an unsigned 32-bit field fails.
HRESULT Long32OfInt64(LONGLONG number, long* out) {
    if (number < LONG_MIN || number > static_cast<LONGLONG>(ULONG_MAX)) {
        return E_FAIL;
    }
    *out = static_cast<long>(static_cast<unsigned long>(number));
    return S_OK;
}

HRESULT Long32OfValue(const VARIANT& value, long* out, bool* handled, CPromptInfo* prompt) {
    LONGLONG number = 0;
    const HRESULT hr = Int64OfValue(value, &number, handled, prompt);
    if (FAILED(hr) || !*handled) {
        return hr;
    }
    return Long32OfInt64(number, out);
}

bool IsFloatType(VARTYPE type) {
    return type == VT_R4 || type == VT_R8;
}

CString DecimalText(long value) {
    CString text;
    static_cast<void>(CCnvTextToInteger::GetInstance()->ConvertValueToText(value, text));
    return text;
}

bool HoldsRadixPrefix(const CString& text) {
    for (const int radix : {2, 8, 16}) {
        if (text.Find(CCnvTextToBinHex::RadixPrefix(radix)) >= 0) {
            return true;
        }
    }
    return false;
}

CVariant SingleVariant(float value) {
    CVariant result;
    result.Ptr()->vt = VT_R4;
    result.Ptr()->fltVal = value;
    return result;
}

} // namespace

CPVGetSetVelquorParam::CPVGetSetVelquorParam(LPCWSTR memberName, long parameter, long bindingKind,
                                             IPVVelquorParamAdapter* adapter)
    : CPVDeviceValue(memberName), m_parameter(parameter), m_bindingKind(bindingKind), m_spAdapter(adapter) {
    if (m_spAdapter) {
        const long count = m_spAdapter->GetNumParameterEnums(m_parameter);
        for (long i = 0; i < count; ++i) {
            long value = 0;
            CString text;
            if (FAILED(m_spAdapter->GetParameterEnum(m_parameter, i, &value, &text))) {
                break;
            }
            m_indexToValue.emplace(i, value);
            m_valueToIndex.emplace(value, i);
            m_valueToText.emplace(value, text);
            if (i > 0) {
                m_enumText += L"\n";
            }
            m_enumText += text;
        }
    }
    static_cast<void>(InitializationIsValid());
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IPVGetSetTestValue))) {
        *out = static_cast<IPVGetSetTestValue*>(this);
        AddRef();
        return S_OK;
    }
    return CPVDeviceValue::QueryInterface(iid, out);
}

ULONG STDMETHODCALLTYPE CPVGetSetVelquorParam::AddRef() {
    return CPVDeviceValue::AddRef();
}

ULONG STDMETHODCALLTYPE CPVGetSetVelquorParam::Release() {
    return CPVDeviceValue::Release();
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::InitializationIsValid() {
    if (!m_spAdapter) {
        QEV_LOG_ERROR(L"Error: Getting VelquorParamAdapter interface failed!");
        return E_FAIL;
    }
    return S_OK;
}

bool CPVGetSetVelquorParam::UsesPositions() const {
    return m_bindingKind == kBindingEnumeration && !m_indexToValue.empty();
}

HRESULT CPVGetSetVelquorParam::Read(VARIANT* value, CPromptInfo* prompt) {
    if (!m_spAdapter) {
        return E_FAIL;
    }
    return m_spAdapter->GetCurrentValue(m_parameter, value, prompt);
}

template <class Use> HRESULT CPVGetSetVelquorParam::ReadThen(CPromptInfo* prompt, Use&& use) {
    return GuardHResult([&]() -> HRESULT {
        CVariant value;
        const HRESULT hr = Read(value.Ptr(), prompt);
        return FAILED(hr) ? hr : use(value.Get(), hr);
    });
}

HRESULT CPVGetSetVelquorParam::ValueOfPosition(long position, long* value) const {
    const auto entry = m_indexToValue.find(position);
    if (entry == m_indexToValue.end()) {
        return E_INVALIDARG;
    }
    *value = entry->second;
    return S_OK;
}

HRESULT CPVGetSetVelquorParam::FormatScaled(float value, CString& out) {
    CVariant field;
    long places = 0;
    HRESULT hr = m_spAdapter->GetParameterData(m_parameter, kFieldDecimalPrecision, field.Ptr());
    if (FAILED(hr)) {
        return hr;
    }
    if (FAILED(Long32OfVariant(field.Get(), &places)) || places < 0 ||
        places > CCnvTextToFloat::kMaxDecimalPlaces) {
        return E_FAIL;
    }
    CString text;
    CCnvTextToFloat::GetInstance()->FormatFloat(value, static_cast<int>(places), text);
    if (text.IsEmpty()) {
        return E_FAIL;
    }
    out = text;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetValueText(CString& out, int valueKind,
                                                              CPromptInfo* prompt) {
    if (valueKind == kValueKindEnumStrings) {
        return GuardHResult([&] { out = m_enumText; });
    }
    if (valueKind < kValueKindBool || valueKind > kValueKindText) {
        return E_FAIL;
    }
    // A value that could not be read is never shown as text.
    return ReadThen(prompt, [&](const VARIANT& v, HRESULT) -> HRESULT {
        if (v.vt == VT_EMPTY) {
            return E_FAIL;
        }
        switch (valueKind) {
        case kValueKindBool: {
            LONGLONG number = 0;
            if (IntegerOfVariant(v, &number)) {
                out = number != 0 ? L"TRUE" : L"FALSE";
                return S_OK;
            }
            if (v.vt == VT_BSTR) {
                bool truth = false;
                const HRESULT hr = TruthOfText(v, &truth, prompt);
                if (SUCCEEDED(hr)) {
                    out = truth ? L"TRUE" : L"FALSE";
                }
                return hr;
            }
            return IsFloatType(v.vt) ? E_FAIL : S_OK;
        }
        case kValueKindDeviceInteger1:
        case kValueKindDeviceInteger2:
        case kValueKindInteger: {
            long number = 0;
            bool handled = false;
            const HRESULT hr = Long32OfValue(v, &number, &handled, prompt);
            if (FAILED(hr) || !handled) {
                return hr;
            }
            const auto position = m_valueToIndex.find(number);
            out =
                DecimalText(UsesPositions() && position != m_valueToIndex.end() ? position->second : number);
            return S_OK;
        }
        case kValueKindDecimal:
            return v.vt == VT_R4 ? FormatScaled(v.fltVal, out) : S_OK;
        case kValueKindText:
            if (v.vt == VT_I4) {
                const auto entry = m_valueToText.find(v.lVal);
                out = entry != m_valueToText.end() ? entry->second : DecimalText(v.lVal);
                return S_OK;
            }
            if (v.vt == VT_BOOL) {
                // A "BOOL" comes as VARIANT_TRUE (-1): its entries are named by 0 and 1.
                const long state = v.boolVal != VARIANT_FALSE ? 1 : 0;
                const auto entry = m_valueToText.find(state);
                out = entry != m_valueToText.end() ? entry->second : CString(state != 0 ? L"TRUE" : L"FALSE");
                return S_OK;
            }
            return v.vt == VT_R4 ? FormatScaled(v.fltVal, out) : S_OK;
        default:
            return E_FAIL;
        }
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetValueBool(BOOL* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    return ReadThen(prompt, [&](const VARIANT& v, HRESULT) -> HRESULT {
        switch (v.vt) {
        case VT_BOOL:
            *out = v.boolVal;
            return S_OK;
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_INT:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_UINT: {
            LONGLONG number = 0;
            static_cast<void>(IntegerOfVariant(v, &number));
            *out = number != 0;
            return S_OK;
        }
        case VT_BSTR: {
            bool truth = false;
            const HRESULT hr = TruthOfText(v, &truth, prompt);
            if (SUCCEEDED(hr)) {
                *out = truth;
            }
            return hr;
        }
        case VT_R4:
        case VT_R8:
            return E_FAIL;
        default:
            return S_OK;
        }
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetValueInt64(LONGLONG* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    return ReadThen(prompt, [&](const VARIANT& v, HRESULT) {
        LONGLONG number = 0;
        bool handled = false;
        const HRESULT hr = Int64OfValue(v, &number, &handled, prompt);
        if (SUCCEEDED(hr) && handled) {
            *out = number;
        }
        return hr;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetValueLong(long* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    return ReadThen(prompt, [&](const VARIANT& v, HRESULT read) {
        long number = 0;
        bool handled = false;
        const HRESULT converted = Long32OfValue(v, &number, &handled, prompt);
        if (FAILED(converted)) {
            return converted;
        }
        if (handled) {
            *out = number;
        }
        return read;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetValueFloat(float* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    return ReadThen(prompt, [&](const VARIANT& v, HRESULT) -> HRESULT {
        LONGLONG number = 0;
        if (IntegerOfVariant(v, &number)) {
            *out = static_cast<float>(v.vt == VT_UI8 ? static_cast<double>(v.ullVal)
                                                     : static_cast<double>(number));
            return S_OK;
        }
        switch (v.vt) {
        case VT_R4:
        case VT_R8:
            return FloatOfVariant(v, out);
        case VT_BSTR:
            return CCnvTextToFloat::GetInstance()->ConvertTextToValue(CString(TextOf(v)), out, prompt);
        default:
            return S_OK;
        }
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetValueDecimalText(CString& out, int decimalPlaces, int,
                                                                     CPromptInfo* prompt) {
    if (decimalPlaces < 0 || decimalPlaces > CCnvTextToFloat::kMaxDecimalPlaces) {
        return E_INVALIDARG;
    }
    return ReadThen(prompt, [&](const VARIANT& v, HRESULT) -> HRESULT {
        float number = 0.0f;
        if (v.vt == VT_BSTR) {
            const HRESULT hr =
                CCnvTextToFloat::GetInstance()->ConvertTextToValue(CString(TextOf(v)), &number, prompt);
            if (FAILED(hr)) {
                return hr;
            }
        } else if (FAILED(FloatOfVariant(v, &number))) {
            return E_FAIL;
        }
        CString text;
        CCnvTextToFloat::GetInstance()->FormatFloat(number, decimalPlaces, text);
        if (text.IsEmpty()) {
            return E_FAIL;
        }
        out = text;
        return S_OK;
    });
}

HRESULT CPVGetSetVelquorParam::ParseIntegerText(const CString& text, int valueKind, long* value,
                                                CPromptInfo* prompt) const {
    if (HoldsRadixPrefix(text)) {
        CString digits;
        int radix = 0;
        const HRESULT hr = CCnvTextToBinHex::GetInstance()->ConvertTextToValue(text.GetString(), valueKind,
                                                                               value, digits, &radix, prompt);
        // A WORD is an unsigned bit field: 16#FFFF is 65535 there, not the -1 of a signed 16-bit type.
        if (SUCCEEDED(hr) && valueKind == kValueKindDeviceInteger2) {
            *value &= kWordMask;
        }
        return hr;
    }
    return CCnvTextToInteger::GetInstance()->ConvertTextToLong(text.GetString(), value, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::SetValueText(const CString& text, int valueKind,
                                                              CPromptInfo* prompt) {
    // The grid's text-only rows write nothing.
    if (valueKind != kValueKindDeviceInteger1 && valueKind != kValueKindDeviceInteger2 &&
        valueKind != kValueKindInteger) {
        return S_OK;
    }
    if (!m_spAdapter) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        long number = 0;
        HRESULT hr = ParseIntegerText(text, valueKind, &number, prompt);
        if (FAILED(hr)) {
            return hr;
        }
        if (UsesPositions()) {
            hr = ValueOfPosition(number, &number);
            if (FAILED(hr)) {
                return hr;
            }
        }
        const CVariant written = CVariant::FromLong(number);
        return m_spAdapter->SetValueDeviceAndProject(m_parameter, &written.Get(), prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::SetValueDecimalText(const CString& text, int, int,
                                                                     CPromptInfo* prompt) {
    if (!m_spAdapter) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        float number = 0.0f;
        const HRESULT hr = CCnvTextToFloat::GetInstance()->ConvertTextToValue(text, &number, prompt);
        if (FAILED(hr)) {
            return hr;
        }
        const CVariant written = SingleVariant(number);
        return m_spAdapter->SetValueDeviceAndProject(m_parameter, &written.Get(), prompt);
    });
}

HRESULT CPVGetSetVelquorParam::ReadLimit(long field, LONGLONG* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    if (!m_spAdapter) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        CVariant limit;
        HRESULT hr = m_spAdapter->GetParameterData(m_parameter, field, limit.Ptr());
        if (FAILED(hr)) {
            return hr;
        }
        LONGLONG number = 0;
        bool handled = false;
        hr = Int64OfValue(limit.Get(), &number, &handled, prompt);
        if (SUCCEEDED(hr) && handled) {
            *out = number;
        }
        return hr;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetMinValueInt64(LONGLONG* out, CPromptInfo* prompt) {
    return ReadLimit(kFieldMin, out, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::GetMaxValueInt64(LONGLONG* out, CPromptInfo* prompt) {
    return ReadLimit(kFieldMax, out, prompt);
}

HRESULT CPVGetSetVelquorParam::Test(BSTR text, const VARIANT& value, CPromptInfo* prompt) {
    const HRESULT hr = m_spAdapter->TestValue(m_parameter, text, &value, prompt);
    if (FAILED(hr) && prompt) {
        PrefixPromptText(prompt, GetMemberName(0U).GetString());
    }
    return hr;
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::TestValue(BSTR text, int, int, CPromptInfo* prompt) {
    if (!m_spAdapter) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        float number = 0.0f;
        const HRESULT hr =
            CCnvTextToFloat::GetInstance()->ConvertTextToValue(CString(text ? text : L""), &number, prompt);
        if (FAILED(hr)) {
            return NamePrompt(hr, prompt);
        }
        return Test(text, SingleVariant(number).Get(), prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetVelquorParam::TestValue(BSTR text, int valueKind, CPromptInfo* prompt) {
    if (valueKind != kValueKindDeviceInteger1 && valueKind != kValueKindDeviceInteger2 &&
        valueKind != kValueKindInteger && valueKind != kValueKindDecimal) {
        return S_OK;
    }
    if (!m_spAdapter) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        const CString typed(text ? text : L"");
        CVariant tested;
        HRESULT hr = S_OK;
        if (valueKind == kValueKindDecimal) {
            float number = 0.0f;
            hr = CCnvTextToFloat::GetInstance()->ConvertTextToValue(typed, &number, prompt);
            tested = SingleVariant(number);
        } else {
            long number = 0;
            hr = CCnvTextToInteger::GetInstance()->ConvertTextToLong(typed.GetString(), &number, prompt);
            if (SUCCEEDED(hr) && UsesPositions()) {
                hr = ValueOfPosition(number, &number);
            }
            tested = CVariant::FromLong(number);
        }
        if (FAILED(hr)) {
            return NamePrompt(hr, prompt);
        }
        return Test(text, tested.Get(), prompt);
    });
}
