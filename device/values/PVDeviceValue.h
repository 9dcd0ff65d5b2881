// Base of the device value objects whose every typed operation fails quietly until a class
// supplies it: their callers probe operations that the device does not offer.
#pragma once

#include "pvconfigcomponents/values/PVGetSetValue.h"

class CPVDeviceValue : public CPVGetSetValue {
public:
    explicit CPVDeviceValue(LPCWSTR memberName);

protected:
    // E_FAIL without the log line: a probe is no error.
    HRESULT Unsupported(const wchar_t* operation) override;
};
