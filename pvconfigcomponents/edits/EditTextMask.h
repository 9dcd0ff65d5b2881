// Free text: printable characters of the Latin-1 range, no signs rules.
#pragma once

#include "include/IPVGetSetValue.h"

class CEditTextMask : public IEditMask {
public:
    // The process-wide mask; edits never delete it.
    [[nodiscard]] static CEditTextMask* GetInstance();

    // Sign flags other than 0 are refused with E_FAIL: a text field has no sign.
    HRESULT ValidateInsertText(const CString& newText, CString& insertText, int signFlags) override;
    HRESULT ValidateChar(CEdit* edit, wchar_t c, int signFlags) override;
    HRESULT NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) override;
    // 32 to 255 except 127, and backspace.
    HRESULT IsValidChar(wchar_t c) override;
    HRESULT ValidateText(const CString& text) override;
};
