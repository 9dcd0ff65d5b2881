/*
 * Turns VARIANTs into C++ numbers, reading integer types straight from their own union field and
 * sending the rest through VariantChangeType. IntegerOfVariant is the shared first step: its false
 * answer makes a caller convert, fail or report a type mismatch. The float reader builds on the
 * double reader, so the range check sees the wider value. The outputs are written only on success.
 */
#include "device/params/VariantNumbers.h"

#include "platform/classlib/owners/Variant.h"

#include <cfloat>
#include <cmath>

bool IntegerOfVariant(const VARIANT& value, LONGLONG* out) {
    switch (value.vt) {
    case VT_I1:
        *out = value.cVal;
        return true;
    case VT_I2:
        *out = value.iVal;
        return true;
    case VT_I4:
        *out = value.lVal;
        return true;
    case VT_INT:
        *out = value.intVal;
        return true;
    case VT_I8:
        *out = value.llVal;
        return true;
    case VT_UI1:
        *out = value.bVal;
        return true;
    case VT_UI2:
        *out = value.uiVal;
        return true;
    case VT_UI4:
        *out = value.ulVal;
        return true;
    case VT_UINT:
        *out = value.uintVal;
        return true;
    // Values above the LONGLONG maximum come out negative with the same bits, which is why
    // DoubleOfVariant reads this type itself.
    case VT_UI8:
        *out = static_cast<LONGLONG>(value.ullVal);
        return true;
    case VT_BOOL:
        *out = value.boolVal;
        return true;
    default:
        return false;
    }
}

HRESULT Long32OfVariant(const VARIANT& value, long* out) {
    if (!out) {
        return E_INVALIDARG;
    }
    LONGLONG integer = 0;
    // The casts through unsigned types keep the low 32 bits without a range check: a VT_UI4 of
    // 0xFFFFFFFF gives -1, a VT_I8 of 0x100000005 gives 5.
    if (IntegerOfVariant(value, &integer)) {
        *out = static_cast<long>(static_cast<unsigned long>(static_cast<unsigned long long>(integer)));
        return S_OK;
    }
    // VT_EMPTY would convert to 0 and pass for a real reading, so it is refused before the
    // conversion.
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) {
        return E_FAIL;
    }
    CVariant converted;
    if (FAILED(::VariantChangeType(converted.Ptr(), const_cast<VARIANT*>(&value), 0, VT_I4))) {
        return E_FAIL;
    }
    *out = converted.Get().lVal;
    return S_OK;
}

HRESULT IntegerAnswerOfVariant(const VARIANT& value, long* out) {
    LONGLONG integer = 0;
    if (!out) {
        return E_INVALIDARG;
    }
    return IntegerOfVariant(value, &integer) ? Long32OfVariant(value, out) : DISP_E_TYPEMISMATCH;
}

HRESULT DoubleOfVariant(const VARIANT& value, double* out) {
    if (!out) {
        return E_INVALIDARG;
    }
    LONGLONG integer = 0;
    // This must come before the signed path, where 2^63 would turn into -2^63.
    if (value.vt == VT_UI8) {
        *out = static_cast<double>(value.ullVal);
        return S_OK;
    }
    if (IntegerOfVariant(value, &integer)) {
        *out = static_cast<double>(integer);
        return S_OK;
    }
    switch (value.vt) {
    case VT_R4:
        *out = value.fltVal;
        return S_OK;
    case VT_R8:
        *out = value.dblVal;
        return S_OK;
    case VT_EMPTY:
    case VT_NULL:
        return E_FAIL;
    default:
        break;
    }
    CVariant converted;
    if (FAILED(::VariantChangeType(converted.Ptr(), const_cast<VARIANT*>(&value), 0, VT_R8))) {
        return E_FAIL;
    }
    *out = converted.Get().dblVal;
    return S_OK;
}

HRESULT FloatOfVariant(const VARIANT& value, float* out) {
    if (!out) {
        return E_INVALIDARG;
    }
    if (value.vt == VT_R4) {
        *out = value.fltVal;
        return S_OK;
    }
    double number = 0.0;
    if (FAILED(DoubleOfVariant(value, &number))) {
        return E_FAIL;
    }
    // A finite 1e39 is refused, while infinities and NaN pass on to the cast.
    if (std::isfinite(number) && std::fabs(number) > FLT_MAX) {
        return E_FAIL;
    }
    *out = static_cast<float>(number);
    return S_OK;
}
