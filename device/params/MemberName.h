// Member names of device values: a parameter number in decimal ("23"), or the number, "/" and a
// bit number ("24/3" is bit 3 of parameter 24).
#pragma once

#include <windows.h>

// Bits of a parameter's 32-bit field.
constexpr int kFirstBit = 0;
constexpr int kLastBit = 31;

// The leading decimal integer (leading blanks and a sign allowed); 0 without digits or for null.
[[nodiscard]] long ParameterOfMember(LPCWSTR member);

// E_FAIL for a name without "/"; E_INVALIDARG when no bit number from kFirstBit to kLastBit follows it.
[[nodiscard]] HRESULT ParseBitMember(LPCWSTR member, long* parameter, int* bit);

// Whether the name has a "/" at all, i.e. names a bit rather than the whole parameter.
[[nodiscard]] bool IsBitMember(LPCWSTR member);
