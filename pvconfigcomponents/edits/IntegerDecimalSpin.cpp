#include "pvconfigcomponents/edits/IntegerDecimalSpin.h"

#include "pvconfigcomponents/edits/EditNumberMasks.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"

CIntegerDecimalSpin::CIntegerDecimalSpin(UINT buddyId) : CSpinEdit(buddyId, CEditFloatMask::GetInstance()) {}

void CIntegerDecimalSpin::SetRange(long a, long b) {
    ApplyRange(a, b);
}

void CIntegerDecimalSpin::GetRange(long* a, long* b) {
    const LONGLONG first = m_llDirection > 0 ? m_llMin : m_llMax;
    const LONGLONG second = m_llDirection > 0 ? m_llMax : m_llMin;
    if (a) {
        *a = static_cast<long>(first);
    }
    if (b) {
        *b = static_cast<long>(second);
    }
}

void CIntegerDecimalSpin::SetValue(long value, BOOL /*unused*/) {
    LONGLONG shown = value;
    if (m_bLimitOnSet) {
        shown = ClampToRange(shown);
    }
    ShowValue(shown);
}

HRESULT CIntegerDecimalSpin::GetValue(long* out, CPromptInfo* prompt) {
    if (!out) {
        return E_INVALIDARG;
    }
    long value = 0;
    const HRESULT hr = ReadWindowValue(&value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    *out = value;
    ShowValue(value);
    return hr;
}

HRESULT CIntegerDecimalSpin::SetDecimalPlaces(int decimalPlaces) {
    if (decimalPlaces < kMinDecimalPlaces || decimalPlaces > kMaxDecimalPlaces) {
        return E_FAIL;
    }
    long value = 0;
    const bool readable = GetSafeHwnd() && SUCCEEDED(ReadWindowValue(&value, nullptr));
    // The places change even when the text cannot be read ("??" while a value is unknown), so that the
    // next value is shown and read with the places the owner asked for.
    m_nDecimalPlaces = decimalPlaces;
    m_lScale = CCnvTextToFloat::ScaleOf(decimalPlaces);
    if (readable) {
        ShowValue(value);
    }
    return S_OK;
}

int CIntegerDecimalSpin::GetDecimalPlaces() {
    return m_nDecimalPlaces;
}

HRESULT CIntegerDecimalSpin::ParseValue(const CString& text, LONGLONG* out, CPromptInfo* prompt) {
    CString canonical;
    return CCnvTextToFloat::GetInstance()->ConvertTextToScaledValue(text, m_nDecimalPlaces, out, canonical,
                                                                    prompt);
}

HRESULT CIntegerDecimalSpin::FormatValue(LONGLONG value, CString& out) {
    return CCnvTextToFloat::GetInstance()->ScaledValueToText(value, m_nDecimalPlaces, out);
}

HRESULT CIntegerDecimalSpin::ConvertText(const CString& text, long* out, CPromptInfo* prompt) const {
    CString canonical;
    return CCnvTextToFloat::GetInstance()->ConvertTextToScaledLong(text, m_nDecimalPlaces, out, canonical,
                                                                   prompt);
}
