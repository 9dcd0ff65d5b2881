/*
 * Converts user attribute values between numbers and decimal text.
 */
#include "platform/gridkit/style/GXUserAttribute.h"

#include <cwchar>

CGXUserAttribute::CGXUserAttribute(long value) {
    // Room enough for the longest 32-bit value, "-2147483648": 11 characters and the terminator.
    wchar_t text[16];
    swprintf(text, 16, L"%ld", value);
    m_text = text;
}

long CGXUserAttribute::GetLongValue() const {
    return wcstol(static_cast<LPCWSTR>(m_text), nullptr, 10);
}
