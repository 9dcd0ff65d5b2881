// Numbers out of the VARIANTs that the host hands back. A VARIANT is never read as a type it
// does not carry: integer types by their own field, the rest through VariantChangeType.
#pragma once

#include <oaidl.h>

// The value of VT_I1 to VT_UI8, VT_INT, VT_UINT and VT_BOOL (VARIANT_TRUE is -1), signed types
// with their sign and unsigned ones without; false for any other type.
[[nodiscard]] bool IntegerOfVariant(const VARIANT& value, LONGLONG* out);

// The value's 32-bit field: an integer type's low 32 bits, any other type converted to VT_I4.
// E_FAIL for VT_EMPTY, VT_NULL and what does not convert.
[[nodiscard]] HRESULT Long32OfVariant(const VARIANT& value, long* out);

// A live device answer that is to be an integer: the 32-bit field of an integer type, and
// DISP_E_TYPEMISMATCH for any other type, which the pages take as unreadable.
[[nodiscard]] HRESULT IntegerAnswerOfVariant(const VARIANT& value, long* out);

// Any numeric type as a double (32-bit unsigned values stay unsigned); others converted to VT_R8.
// E_FAIL for VT_EMPTY, VT_NULL and what does not convert.
[[nodiscard]] HRESULT DoubleOfVariant(const VARIANT& value, double* out);

// As DoubleOfVariant, narrowed to a float; E_FAIL for a finite value beyond the float range.
[[nodiscard]] HRESULT FloatOfVariant(const VARIANT& value, float* out);
