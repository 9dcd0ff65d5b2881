// Base of the integer and the decimal converter: the checks that both apply before a text is parsed.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CPromptInfo;

class CCnvTextToValue {
public:
    virtual ~CCnvTextToValue() = default;

    // Digits and signs; the decimal converter adds the decimal point.
    [[nodiscard]] virtual HRESULT IsValidChar(wchar_t c) const;

    static void TrimText(CString& text);
    // Empty text, nothing but signs and points, a refused character, then ValidateSyntax.
    [[nodiscard]] HRESULT ValidateText(LPCWSTR text) const;
    // A sign only in front, at most one decimal point, no decimal point in front of a sign.
    [[nodiscard]] static HRESULT ValidateSyntax(LPCWSTR text);
    // TRUE when it changed the text; "007" becomes "7", "000" becomes "0", "0.5" becomes ".5".
    static BOOL StripLeadingZeros(CString& text);

    // The decimal point that parsing accepts: ".", the one the system writes, whatever the C
    // runtime's locale, so that every number shown can be read back.
    [[nodiscard]] static wchar_t GetDecimalPoint() { return L'.'; }

protected:
    CCnvTextToValue() = default;

    // The checks of a typed text before it is parsed: S_OK, or the refusal of an empty text, or invalid
    // with the text as given.
    [[nodiscard]] HRESULT CheckTypedText(LPCWSTR given, LPCWSTR trimmed, HRESULT invalid,
                                         CPromptInfo* prompt) const;
    // value as a long; beyond the 32-bit range it is refused as too large or too small, naming shown.
    [[nodiscard]] static HRESULT NarrowToLong(LONGLONG value, LPCWSTR shown, long* out, CPromptInfo* prompt);
};

// Answers code, the refusal of a text, with the prompt filled, when one is given, from the host's prompt
// service. A failed lookup leaves the refusal as it is.
[[nodiscard]] HRESULT RefuseConversion(HRESULT code, CPromptInfo* prompt, LPCWSTR insert1 = nullptr,
                                       LPCWSTR insert2 = nullptr);
