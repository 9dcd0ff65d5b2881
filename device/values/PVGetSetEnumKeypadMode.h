// The keypad mode (0 Disabled, 1 Momentary, 2 Maintained) over two two-entry enumerations,
// member names 1 and 2: Disabled is member 1 at position 1; otherwise member 2 picks the mode.
#pragma once

#include "device/values/PVGetSetEnum2Values.h"

class CPVGetSetEnumKeypadMode : public CPVGetSetEnumPairChoice {
public:
    // The builder adds member names 1 and 2.
    CPVGetSetEnumKeypadMode(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    // Reads both members before it looks at either.
    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    // Only kind 4 is answered, with the result of reading the mode; the text is left as it is.
    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
};
