// Decimal numbers, either as a float or as an integer scaled by a power of ten (12.5 with one decimal
// place is 125). Parsing accepts the C runtime's current decimal point; the texts made here use ".".
#pragma once

#include "pvconfigcomponents/values/CnvTextToValue.h"

class CCnvTextToFloat : public CCnvTextToValue {
public:
    // Scaled values carry at most this many decimal places, so that the scale fits a long.
    static constexpr int kMaxDecimalPlaces = 9;

    // The process-wide converter; callers never delete it.
    [[nodiscard]] static CCnvTextToFloat* GetInstance();
    // 10 to the power of the decimal places; 0 outside 0 to kMaxDecimalPlaces.
    [[nodiscard]] static long ScaleOf(int decimalPlaces);

    [[nodiscard]] HRESULT IsValidChar(wchar_t c) const override;

    [[nodiscard]] HRESULT ConvertTextToValue(const CString& text, float* out, CPromptInfo* prompt) const;
    // S_OK for every value; E_INVALIDARG only for decimal places outside 0 to kMaxDecimalPlaces.
    HRESULT ScaledValueToText(LONGLONG value, int decimalPlaces, CString& out) const;
    [[nodiscard]] HRESULT ScaledValueToLong(LONGLONG value, long* out, CPromptInfo* prompt) const;
    // The scale is 10 to the power of the decimal places, as the callers compute it. The value is built
    // from the digits of the text, not from its float reading, so no binary rounding creeps in.
    [[nodiscard]] HRESULT TextToScaledValue(const CString& text, int decimalPlaces, long scale, BOOL round,
                                            LONGLONG* out, CPromptInfo* prompt) const;
    // Rounding on the first dropped digit; canonical is the result written back with ".".
    [[nodiscard]] HRESULT ConvertTextToScaledValue(const CString& text, int decimalPlaces, LONGLONG* out,
                                                   CString& canonical, CPromptInfo* prompt) const;
    [[nodiscard]] HRESULT ConvertTextToScaledLong(const CString& text, int decimalPlaces, long* out,
                                                  CString& canonical, CPromptInfo* prompt) const;
    // Digits beyond the decimal places are dropped.
    [[nodiscard]] HRESULT TruncateTextToScaledLong(const CString& text, int decimalPlaces, long* out,
                                                   CPromptInfo* prompt) const;
    [[nodiscard]] HRESULT RoundTextToFloat(const CString& text, int decimalPlaces, float* out,
                                           CString& canonical, CPromptInfo* prompt) const;
    // Printed with one more digit, then rounded half up: 1.25 with one place gives 1.3. The text is
    // left as it was when the value has no such text (too large, not a number).
    void FormatFloat(float value, int decimalPlaces, CString& out) const;

private:
    // The text as a scaled long, rounded on the first dropped digit or truncated.
    [[nodiscard]] HRESULT ReadScaledLong(const CString& text, int decimalPlaces, BOOL round, long* out,
                                         CPromptInfo* prompt) const;
};
