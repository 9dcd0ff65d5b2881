// The keystroke and paste rules that every numeric mask shares: where a sign, a decimal point and a
// digit may go. The subclass says which characters exist at all and what a whole valid text is.
#pragma once

#include "include/IPVGetSetValue.h"

class CEditValueMask : public IEditMask {
public:
    HRESULT ValidateInsertText(const CString& newText, CString& insertText, int signFlags) override;
    HRESULT ValidateChar(CEdit* edit, wchar_t c, int signFlags) override;

protected:
    CEditValueMask() = default;
};
