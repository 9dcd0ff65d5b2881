#include "pvconfigcomponents/edits/EditIntegerMask2.h"

#include "platform/classlib/String.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"

#include <memory>

CEditIntegerMask2* CEditIntegerMask2::GetInstance() {
    static const std::unique_ptr<CEditIntegerMask2> instance(new CEditIntegerMask2);
    return instance.get();
}

void CEditIntegerMask2::SetRadix(int radix) {
    m_radix = radix;
}

int CEditIntegerMask2::GetRadix() const {
    return m_radix;
}

void CEditIntegerMask2::SetDataType(int dataType) {
    m_dataType = dataType;
}

int CEditIntegerMask2::GetDataType() const {
    return m_dataType;
}

HRESULT CEditIntegerMask2::IsValidChar(wchar_t c) {
    if (c == L'+' || c == L'-') {
        return S_OK;
    }
    return SUCCEEDED(CCnvTextToBinHex::GetInstance()->IsValidDigit(c, m_radix)) ? S_OK : E_FAIL;
}

HRESULT CEditIntegerMask2::ValidateText(const CString& text) {
    long value = 0;
    CString digits;
    int radix = 0;
    return CCnvTextToBinHex::GetInstance()->ConvertTextToValue(text, m_dataType, &value, digits, &radix,
                                                               nullptr);
}

CString CEditIntegerMask2::WithRadixPrefix(const CString& text) const {
    const LPCWSTR prefix = CCnvTextToBinHex::RadixPrefix(m_radix);
    if (!prefix || !*prefix || text.Find(prefix) != -1) {
        return text;
    }
    return CString(prefix) + text;
}

HRESULT CEditIntegerMask2::NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) {
    return StripZerosOnceRead(text, changed, [&] {
        long value = 0;
        CString digits;
        int radix = 0;
        return CCnvTextToBinHex::GetInstance()->ConvertTextToValue(WithRadixPrefix(text), m_dataType, &value,
                                                                   digits, &radix, prompt);
    });
}

void CEditIntegerMask2::ConvertToRadixText(LPCWSTR text, CString* out) {
    if (!out) {
        return;
    }
    const CString given(text);
    long value = 0;
    CString digits;
    int radix = 0;
    CString canonical;
    CCnvTextToBinHex* converter = CCnvTextToBinHex::GetInstance();
    // The converter already gives the value at the width of the data type, sign-extended.
    if (SUCCEEDED(converter->ConvertTextToValue(WithRadixPrefix(given), m_dataType, &value, digits, &radix,
                                                nullptr)) &&
        SUCCEEDED(converter->ConvertValueToText(value, m_dataType, radix, canonical))) {
        *out = canonical;
        return;
    }
    *out = given;
}
