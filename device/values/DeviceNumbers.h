// Whole-number reads and writes of device parameters for the value objects that combine several.
#pragma once

#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/Variant.h"

// The parameter's current value as a number; raw, when given, keeps the VARIANT as read.
[[nodiscard]] HRESULT ReadDeviceNumber(IPVVelquorParamAdapter* adapter, long param, long* number,
                                       CVariant* raw = nullptr);

// The number in the form of a VARIANT read before: VT_I4, VT_ERROR and VT_BOOL keep their type
// (a VT_BOOL says VARIANT_TRUE for any non-zero number), anything else becomes VT_I4.
[[nodiscard]] CVariant NumberLike(const VARIANT& readBefore, long number);

// Writes to device and project.
[[nodiscard]] HRESULT WriteDeviceNumber(IPVVelquorParamAdapter* adapter, long param, const CVariant& value);
