// The integer and the decimal mask: the converters decide the characters and the valid texts.
#pragma once

#include "pvconfigcomponents/edits/EditValueMask.h"

class CEditIntegerMask : public CEditValueMask {
public:
    // The process-wide mask; edits never delete it.
    [[nodiscard]] static CEditIntegerMask* GetInstance();

    HRESULT NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) override;
    HRESULT IsValidChar(wchar_t c) override;
    HRESULT ValidateText(const CString& text) override;
};

class CEditFloatMask : public CEditValueMask {
public:
    // The process-wide mask; edits never delete it.
    [[nodiscard]] static CEditFloatMask* GetInstance();

    // "0.5" becomes ".5".
    HRESULT NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) override;
    HRESULT IsValidChar(wchar_t c) override;
    HRESULT ValidateText(const CString& text) override;
};
