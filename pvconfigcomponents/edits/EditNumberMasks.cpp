#include "pvconfigcomponents/edits/EditNumberMasks.h"

#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include <memory>

CEditIntegerMask* CEditIntegerMask::GetInstance() {
    static const std::unique_ptr<CEditIntegerMask> instance(new CEditIntegerMask);
    return instance.get();
}

HRESULT CEditIntegerMask::NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) {
    if (!changed) {
        return E_INVALIDARG;
    }
    *changed = FALSE;
    long value = 0;
    const HRESULT hr = CCnvTextToInteger::GetInstance()->ConvertTextToLong(text, &value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    *changed = CCnvTextToValue::StripLeadingZeros(text);
    return S_OK;
}

HRESULT CEditIntegerMask::IsValidChar(wchar_t c) {
    return CCnvTextToInteger::GetInstance()->IsValidChar(c);
}

HRESULT CEditIntegerMask::ValidateText(const CString& text) {
    return CCnvTextToInteger::GetInstance()->ValidateText(text);
}

CEditFloatMask* CEditFloatMask::GetInstance() {
    static const std::unique_ptr<CEditFloatMask> instance(new CEditFloatMask);
    return instance.get();
}

HRESULT CEditFloatMask::NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) {
    if (!changed) {
        return E_INVALIDARG;
    }
    *changed = FALSE;
    float value = 0.0F;
    const HRESULT hr = CCnvTextToFloat::GetInstance()->ConvertTextToValue(text, &value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    *changed = CCnvTextToValue::StripLeadingZeros(text);
    return S_OK;
}

HRESULT CEditFloatMask::IsValidChar(wchar_t c) {
    return CCnvTextToFloat::GetInstance()->IsValidChar(c);
}

HRESULT CEditFloatMask::ValidateText(const CString& text) {
    return CCnvTextToFloat::GetInstance()->ValidateText(text);
}
