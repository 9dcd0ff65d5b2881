// Small conversions and checks that every part of the profile shares.
#pragma once

#include "platform/classlib/String.h"

#include <oaidl.h>

// The text shown for a value that cannot be read.
[[nodiscard]] inline CString GetUnknownValueText() {
    return CString(L"??");
}

// Only VARIANT_TRUE (0xFFFF) counts as true.
[[nodiscard]] inline bool VariantBoolToBool(VARIANT_BOOL value) {
    return value == VARIANT_TRUE;
}

[[nodiscard]] inline VARIANT_BOOL BoolToVariantBool(BOOL value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

[[nodiscard]] inline int SecondsToMilliseconds(float seconds) {
    return static_cast<int>(static_cast<double>(seconds) * 1000.0);
}

[[nodiscard]] inline HRESULT BoolToHResult(bool value) {
    return value ? S_OK : E_FAIL;
}

[[nodiscard]] inline bool IsSuccessHResult(HRESULT hr) {
    return hr >= 0;
}

// Controller modes 1 to 6 are online.
[[nodiscard]] inline bool IsOnlineTarvelMode(long mode) {
    return mode >= 1 && mode <= 6;
}

// False, with a log line, for a missing interface pointer.
[[nodiscard]] bool InterfaceIsValid(const void* pointer);
