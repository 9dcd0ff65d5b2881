// Signed decimal integers: what the user types into integer fields, and the text the system shows.
#pragma once

#include "pvconfigcomponents/values/CnvTextToValue.h"

class CCnvTextToInteger : public CCnvTextToValue {
public:
    // The process-wide converter; callers never delete it.
    [[nodiscard]] static CCnvTextToInteger* GetInstance();

    [[nodiscard]] HRESULT ConvertTextToValue(LPCWSTR text, LONGLONG* out, CPromptInfo* prompt) const;
    // As above, then limited to the 32-bit range.
    [[nodiscard]] HRESULT ConvertTextToLong(LPCWSTR text, long* out, CPromptInfo* prompt) const;
    // Always S_OK.
    HRESULT ConvertValueToText(long value, CString& out) const;
};
