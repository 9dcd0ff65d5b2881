// The key filter of the parameter grid's integer edit: integers in radix 2, 8, 10 or 16, sized by a data
// type of the radix converter. The user types plain digits; a finished text gets the radix prefix back
// when it is checked. One shared object: its user sets radix and data type before every use.
#pragma once

#include "pvconfigcomponents/edits/EditValueMask.h"

class CEditIntegerMask2 : public CEditValueMask {
public:
    [[nodiscard]] static CEditIntegerMask2* GetInstance();

    // Checks the text with the radix prefix put in front; the caller's text only loses leading zeros.
    HRESULT NormalizeValueText(CString& text, BOOL* changed, CPromptInfo* prompt) override;
    // Signs and the digits of the current radix; E_FAIL for anything else.
    HRESULT IsValidChar(wchar_t c) override;
    // The text as it stands: without a prefix it is read as decimal.
    HRESULT ValidateText(const CString& text) override;

    virtual void SetRadix(int radix);
    [[nodiscard]] virtual int GetRadix() const;
    virtual void SetDataType(int dataType);
    [[nodiscard]] virtual int GetDataType() const;
    // The canonical prefixed, padded and grouped text; the text as given when it does not convert.
    virtual void ConvertToRadixText(LPCWSTR text, CString* out);

private:
    [[nodiscard]] CString WithRadixPrefix(const CString& text) const;

    int m_radix = 10;
    int m_dataType = 2;
};
