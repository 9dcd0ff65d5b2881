// One three-valued choice spread over two two-entry enumerations (member names 1 and 2), as the
// fault actions Off, On and Hold (or Ignore) are: 0 = (0, 0), 1 = (0, 1), 2 = (1, any).
#pragma once

#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

class CPVGetSetEnum2Values : public CPVGetSetIntegerValue {
public:
    // The builder adds member names 1 and 2.
    CPVGetSetEnum2Values(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
    // The choice has no range of its own.
    HRESULT STDMETHODCALLTYPE GetMinValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) override;
};
