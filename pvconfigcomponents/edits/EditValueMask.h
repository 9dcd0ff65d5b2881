// The keystroke and paste rules that every numeric mask shares: where a sign, a decimal point and a
// digit may go. The subclass says which characters exist at all and what a whole valid text is.
#pragma once

#include "include/IPVGetSetValue.h"
#include "pvconfigcomponents/values/CnvTextToValue.h"

class CEditValueMask : public IEditMask {
public:
    HRESULT ValidateInsertText(const CString& newText, CString& insertText, int signFlags) override;
    HRESULT ValidateChar(CEdit* edit, wchar_t c, int signFlags) override;

protected:
    CEditValueMask() = default;

    // The body of NormalizeValueText: once read() has accepted the text, it loses its leading zeros and
    // changed tells whether it did.
    template <class Read> static HRESULT StripZerosOnceRead(CString& text, BOOL* changed, Read&& read) {
        if (!changed) {
            return E_INVALIDARG;
        }
        *changed = FALSE;
        const HRESULT hr = read();
        if (FAILED(hr)) {
            return hr;
        }
        *changed = CCnvTextToValue::StripLeadingZeros(text);
        return S_OK;
    }
};
