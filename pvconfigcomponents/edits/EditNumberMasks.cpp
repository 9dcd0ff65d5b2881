#include "pvconfigcomponents/edits/EditNumberMasks.h"

#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include <memory>

CEditIntegerMask* CEditIntegerMask::GetInstance() {
    static const std::unique_ptr<CEditIntegerMask> instance(new CEditIntegerMask);
    return instance.get();
}

HRESULT CEditIntegerMask::NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) {
    return StripZerosOnceRead(text, changed, [&] {
        long value = 0;
        return CCnvTextToInteger::GetInstance()->ConvertTextToLong(text, &value, prompt);
    });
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
    return StripZerosOnceRead(text, changed, [&] {
        float value = 0.0F;
        return CCnvTextToFloat::GetInstance()->ConvertTextToValue(text, &value, prompt);
    });
}

HRESULT CEditFloatMask::IsValidChar(wchar_t c) {
    return CCnvTextToFloat::GetInstance()->IsValidChar(c);
}

HRESULT CEditFloatMask::ValidateText(const CString& text) {
    return CCnvTextToFloat::GetInstance()->ValidateText(text);
}
