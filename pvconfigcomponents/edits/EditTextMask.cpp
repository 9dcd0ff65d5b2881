#include "pvconfigcomponents/edits/EditTextMask.h"

#include "platform/classlib/String.h"
#include "pvconfigcomponents/values/ConversionCodes.h"

#include <memory>

namespace {
constexpr wchar_t kBackspace = 8;
constexpr wchar_t kDelete = 127;
} // namespace

CEditTextMask* CEditTextMask::GetInstance() {
    static const std::unique_ptr<CEditTextMask> instance(new CEditTextMask);
    return instance.get();
}

HRESULT CEditTextMask::IsValidChar(wchar_t c) {
    if (c == kBackspace || (c >= 32 && c <= 255 && c != kDelete)) {
        return S_OK;
    }
    return kCnvInvalidChar;
}

HRESULT CEditTextMask::ValidateText(const CString& text) {
    for (wchar_t c : text.str()) {
        if (c == kBackspace || FAILED(IsValidChar(c))) {
            return kCnvInvalidChar;
        }
    }
    return S_OK;
}

HRESULT CEditTextMask::ValidateChar(CEdit* /*edit*/, wchar_t c, int signFlags) {
    if (signFlags != 0) {
        return E_FAIL;
    }
    return IsValidChar(c);
}

HRESULT CEditTextMask::ValidateInsertText(const CString& newText, CString& /*insertText*/, int signFlags) {
    if (signFlags != 0) {
        return E_FAIL;
    }
    for (wchar_t c : newText.str()) {
        const HRESULT hr = IsValidChar(c);
        if (FAILED(hr)) {
            return hr;
        }
    }
    return S_OK;
}

HRESULT CEditTextMask::NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* /*prompt*/) {
    if (changed) {
        *changed = FALSE;
    }
    return ValidateText(text);
}
