/*
 * Reads a device parameter as a 32-bit number and writes one back; a caller can keep the VARIANT
 * it read, so that NumberLike gives the new number a matching type before the write.
 */
#include "device/values/DeviceNumbers.h"

#include "device/params/VariantNumbers.h"

HRESULT ReadDeviceNumber(IPVVelquorParamAdapter* adapter, long param, long* number, CVariant* raw) {
    if (!adapter || !number) {
        return E_POINTER;
    }
    CVariant value;
    const HRESULT hr = adapter->GetCurrentValue(param, value.Ptr(), nullptr);
    if (FAILED(hr)) {
        return hr;
    }
    // The number goes into a local first, so a failed conversion leaves both of the caller's
    // outputs as they were.
    long read = 0;
    if (FAILED(Long32OfVariant(value.Get(), &read))) {
        return E_FAIL;
    }
    *number = read;
    if (raw) {
        *raw = std::move(value);
    }
    return S_OK;
}

CVariant NumberLike(const VARIANT& readBefore, long number) {
    CVariant result;
    VARIANT* v = result.Ptr();
    switch (readBefore.vt) {
    case VT_ERROR:
        v->vt = VT_ERROR;
        v->scode = number;
        break;
    case VT_BOOL:
        v->vt = VT_BOOL;
        // VARIANT_TRUE is -1, so a 5 is stored as -1.
        v->boolVal = number ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    default:
        v->vt = VT_I4;
        v->lVal = number;
        break;
    }
    return result;
}

HRESULT WriteDeviceNumber(IPVVelquorParamAdapter* adapter, long param, const CVariant& value) {
    if (!adapter) {
        return E_POINTER;
    }
    return adapter->SetValueDeviceAndProject(param, &value.Get(), nullptr);
}
