/*
 * Answers an unsupported operation with a bare E_FAIL, ignoring its name.
 */
#include "device/values/PVDeviceValue.h"

CPVDeviceValue::CPVDeviceValue(LPCWSTR memberName) : CPVGetSetValue(memberName) {}

HRESULT CPVDeviceValue::Unsupported(const wchar_t*) {
    return E_FAIL;
}
