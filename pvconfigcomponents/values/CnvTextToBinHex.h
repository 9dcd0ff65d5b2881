// Integers of an 8-, 16- or 32-bit data type written in radix 2, 8, 10 or 16 with a radix prefix, as in
// 16#00FF or 2#0000_0101. Values travel as signed longs; texts show the unsigned bit pattern.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CPromptInfo;

class CCnvTextToBinHex {
public:
    static constexpr int kDataType8 = 1;
    static constexpr int kDataType16 = 2;
    static constexpr int kDataType32 = 3;

    virtual ~CCnvTextToBinHex() = default;

    // The process-wide converter; callers never delete it.
    [[nodiscard]] static CCnvTextToBinHex* GetInstance();

    // The key filter of radix texts: "#", blank, "_", backspace and hexadecimal digits.
    [[nodiscard]] HRESULT IsValidChar(wchar_t c) const;
    // E_FAIL for a radix other than 2, 8, 10 and 16.
    [[nodiscard]] HRESULT IsValidDigit(wchar_t c, int radix) const;
    // "2#", "8#" or "16#"; empty for radix 10, which is written without one, and null for any other.
    [[nodiscard]] static LPCWSTR RadixPrefix(int radix);
    [[nodiscard]] HRESULT ValidateValueForDataType(long value, int dataType) const;
    [[nodiscard]] HRESULT ValidateString(LPCWSTR text, CPromptInfo* prompt) const;
    // The digits of the type's largest unsigned value in the radix.
    [[nodiscard]] HRESULT GetDigitCount(int dataType, int radix, int* count) const;
    // The length of the longest binary text, prefix and separators included.
    [[nodiscard]] HRESULT GetBinaryDisplayWidth(int dataType, int* width) const;

    [[nodiscard]] HRESULT ConvertTextToValue(LPCWSTR text, int dataType, long* value, CString& digits,
                                             int* radix, CPromptInfo* prompt) const;
    // Prefixed, zero-padded and grouped from the right; radix 10 is the plain unsigned value.
    [[nodiscard]] HRESULT ConvertValueToText(long value, int dataType, int radix, CString& out) const;
    // The text written canonically in the output radix; on failure out is the text unchanged.
    [[nodiscard]] HRESULT NormalizeText(LPCWSTR text, int dataType, int outputRadix, CString& out,
                                        long* value, CPromptInfo* prompt) const;

private:
    struct SplitText;
    [[nodiscard]] HRESULT SplitRadixText(LPCWSTR text, SplitText& split, CPromptInfo* prompt) const;
    [[nodiscard]] HRESULT ParseRadix(const SplitText& split, int* radix, CPromptInfo* prompt) const;
    [[nodiscard]] HRESULT ValidateDigits(SplitText& split, int radix, CPromptInfo* prompt) const;
    [[nodiscard]] static CString GroupDigits(const CString& digits, int radix);
    [[nodiscard]] HRESULT AddRadixPrefix(CString& text, int radix) const;
    [[nodiscard]] HRESULT ReportValueTooLarge(LPCWSTR text, int dataType, int radix,
                                              CPromptInfo* prompt) const;
};
