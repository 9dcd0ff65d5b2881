/*
 * Splits a member name into a parameter number and a bit number, using one saturating decimal
 * reader for both parts. The reader stops at the first character that is not a digit, so the
 * parameter can be read from a bit name without cutting it at the slash.
 */
#include "device/params/MemberName.h"

#include <climits>
#include <cwchar>
#include <cwctype>

namespace {

// Reads like wcstol but saturates without errno, and reports whether any digit was read.
long ReadDecimal(const wchar_t* text, bool* hadDigits) {
    *hadDigits = false;
    while (*text && std::iswspace(*text)) {
        ++text;
    }
    bool negative = false;
    if (*text == L'+' || *text == L'-') {
        negative = *text == L'-';
        ++text;
    }
    long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        *hadDigits = true;
        // Accumulation stops once the value exceeds LONG_MAX + 1, so long digit strings cannot
        // overflow the long long. That one extra value is needed for LONG_MIN: "-2147483648" is
        // collected as 2147483648 and then negated.
        if (value <= static_cast<long long>(LONG_MAX) + 1) {
            value = value * 10 + (*text - L'0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > LONG_MAX) {
        return LONG_MAX;
    }
    if (value < LONG_MIN) {
        return LONG_MIN;
    }
    return static_cast<long>(value);
}

} // namespace

long ParameterOfMember(LPCWSTR member) {
    if (!member) {
        return 0;
    }
    bool hadDigits = false;
    return ReadDecimal(member, &hadDigits);
}

bool IsBitMember(LPCWSTR member) {
    return member && std::wcschr(member, L'/') != nullptr;
}

HRESULT ParseBitMember(LPCWSTR member, long* parameter, int* bit) {
    if (!member || !parameter || !bit) {
        return E_INVALIDARG;
    }
    const wchar_t* slash = std::wcschr(member, L'/');
    if (!slash) {
        return E_FAIL;
    }
    bool hadDigits = false;
    const long number = ReadDecimal(slash + 1, &hadDigits);
    // "24/" or "24/x" must not quietly name bit 0.
    if (!hadDigits || number < kFirstBit || number > kLastBit) {
        return E_INVALIDARG;
    }
    *parameter = ParameterOfMember(member);
    *bit = static_cast<int>(number);
    return S_OK;
}
