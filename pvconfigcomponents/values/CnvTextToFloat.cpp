#include "pvconfigcomponents/values/CnvTextToFloat.h"

#include "pvconfigcomponents/values/ConversionCodes.h"
#include "pvconfigcomponents/values/WideText.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>

namespace {

constexpr double kLargestFloat = 3.4028234663852886e+38;
// The limit as "%0.6e" writes it in the C standard's form, with "." whatever the locale.
constexpr wchar_t kLargestFloatText[] = L"3.402823e+38";
constexpr wchar_t kSmallestFloatText[] = L"-3.402823e+38";
constexpr double kScaledLimit = 9.223372036854776e+18;

// The C runtime reads and writes numbers with the decimal point of its locale; ours is always ".".
wchar_t RuntimeDecimalPoint() {
    const lconv* conventions = std::localeconv();
    if (!conventions || !conventions->decimal_point || conventions->decimal_point[0] == '\0' ||
        conventions->decimal_point[1] != '\0') {
        return L'.';
    }
    return static_cast<wchar_t>(static_cast<unsigned char>(conventions->decimal_point[0]));
}

std::wstring WithDecimalPoint(std::wstring text, wchar_t from, wchar_t to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

} // namespace

CCnvTextToFloat* CCnvTextToFloat::GetInstance() {
    static const std::unique_ptr<CCnvTextToFloat> instance(new CCnvTextToFloat);
    return instance.get();
}

long CCnvTextToFloat::ScaleOf(int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > kMaxDecimalPlaces) {
        return 0;
    }
    long scale = 1;
    for (int i = 0; i < decimalPlaces; ++i) {
        scale *= 10;
    }
    return scale;
}

HRESULT CCnvTextToFloat::IsValidChar(wchar_t c) const {
    if (c == GetDecimalPoint()) {
        return S_OK;
    }
    return CCnvTextToValue::IsValidChar(c);
}

HRESULT CCnvTextToFloat::ConvertTextToValue(const CString& text, float* out, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    const std::wstring given = ToWide(text);
    const std::wstring trimmed = TrimmedWide(given);
    const HRESULT check = CheckTypedText(given.c_str(), trimmed.c_str(), kPromptInvalidDecimal, prompt);
    if (FAILED(check)) {
        return check;
    }
    const std::wstring readable = WithDecimalPoint(trimmed, GetDecimalPoint(), RuntimeDecimalPoint());
    wchar_t* end = nullptr;
    const double value = std::wcstod(readable.c_str(), &end);
    if (!end || *end != L'\0') {
        return RefuseConversion(kPromptInvalidDecimal, prompt, given.c_str());
    }
    if (value > kLargestFloat) {
        return RefuseConversion(kPromptValueTooLarge, prompt, given.c_str(), kLargestFloatText);
    }
    if (value < -kLargestFloat) {
        return RefuseConversion(kPromptValueTooSmall, prompt, given.c_str(), kSmallestFloatText);
    }
    *out = static_cast<float>(value);
    return S_OK;
}

HRESULT CCnvTextToFloat::ScaledValueToText(LONGLONG value, int decimalPlaces, CString& out) const {
    if (decimalPlaces < 0 || decimalPlaces > kMaxDecimalPlaces) {
        return E_INVALIDARG;
    }
    // The magnitude of the most negative value only fits unsigned.
    const ULONGLONG magnitude = value < 0 ? 0 - static_cast<ULONGLONG>(value) : static_cast<ULONGLONG>(value);
    std::wstring digits = std::to_wstring(magnitude);
    const size_t places = static_cast<size_t>(decimalPlaces);
    std::wstring text;
    if (digits.size() <= places) {
        text = L"0";
        if (places > 0) {
            text += L'.';
            text += std::wstring(places - digits.size(), L'0');
            text += digits;
        }
    } else {
        text = digits.substr(0, digits.size() - places);
        if (places > 0) {
            text += L'.';
            text += digits.substr(digits.size() - places);
        }
    }
    if (value < 0) {
        text.insert(0, 1, L'-');
    }
    out = ToCString(text);
    return S_OK;
}

HRESULT CCnvTextToFloat::ScaledValueToLong(LONGLONG value, long* out, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    CString text;
    ScaledValueToText(value, 0, text);
    return NarrowToLong(value, text, out, prompt);
}

HRESULT CCnvTextToFloat::TextToScaledValue(const CString& text, int decimalPlaces, long scale, BOOL round,
                                           LONGLONG* out, CPromptInfo* prompt) const {
    if (!out || decimalPlaces < 0 || decimalPlaces > kMaxDecimalPlaces || scale <= 0) {
        return E_INVALIDARG;
    }
    float reading = 0.0F;
    const HRESULT check = ConvertTextToValue(text, &reading, prompt);
    if (FAILED(check)) {
        return check;
    }
    const double scaledReading = static_cast<double>(reading) * static_cast<double>(scale);
    if (scaledReading > kScaledLimit || scaledReading < -kScaledLimit) {
        return E_FAIL;
    }

    // The sign and the digits come from the trimmed text: a blank in front must not lose the sign.
    const std::wstring trimmed = TrimmedWide(ToWide(text));
    const LONGLONG sign = trimmed[0] == L'-' ? -1 : 1;
    static_cast<void>(_set_errno(0));
    const LONGLONG integerPart = std::wcstoll(trimmed.c_str(), nullptr, 10);
    int error = 0;
    static_cast<void>(_get_errno(&error));
    LONGLONG result = 0;
    if (error == ERANGE || __builtin_mul_overflow(integerPart, static_cast<LONGLONG>(scale), &result)) {
        return E_FAIL;
    }

    const size_t point = trimmed.find(GetDecimalPoint());
    if (point != std::wstring::npos) {
        std::wstring fraction = trimmed.substr(point + 1);
        const size_t places = static_cast<size_t>(decimalPlaces);
        const bool roundDigit = round && fraction.size() > places;
        if (fraction.size() < places) {
            fraction.append(places - fraction.size(), L'0');
        }
        fraction.resize(roundDigit ? places + 1 : places);
        LONGLONG fractionValue = 0;
        for (wchar_t digit : fraction) {
            fractionValue = fractionValue * 10 + (digit - L'0');
        }
        if (roundDigit) {
            fractionValue = (fractionValue + 5) / 10;
        }
        if (__builtin_add_overflow(result, sign * fractionValue, &result)) {
            return E_FAIL;
        }
    }
    *out = result;
    return S_OK;
}

HRESULT CCnvTextToFloat::ConvertTextToScaledValue(const CString& text, int decimalPlaces, LONGLONG* out,
                                                  CString& canonical, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    LONGLONG value = 0;
    const HRESULT hr = TextToScaledValue(text, decimalPlaces, ScaleOf(decimalPlaces), TRUE, &value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    *out = value;
    return ScaledValueToText(value, decimalPlaces, canonical);
}

HRESULT CCnvTextToFloat::ConvertTextToScaledLong(const CString& text, int decimalPlaces, long* out,
                                                 CString& canonical, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    long value = 0;
    const HRESULT hr = ReadScaledLong(text, decimalPlaces, TRUE, &value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    *out = value;
    return ScaledValueToText(value, decimalPlaces, canonical);
}

HRESULT CCnvTextToFloat::TruncateTextToScaledLong(const CString& text, int decimalPlaces, long* out,
                                                  CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    return ReadScaledLong(text, decimalPlaces, FALSE, out, prompt);
}

HRESULT CCnvTextToFloat::ReadScaledLong(const CString& text, int decimalPlaces, BOOL round, long* out,
                                        CPromptInfo* prompt) const {
    LONGLONG value = 0;
    const HRESULT hr = TextToScaledValue(text, decimalPlaces, ScaleOf(decimalPlaces), round, &value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    return ScaledValueToLong(value, out, prompt);
}

HRESULT CCnvTextToFloat::RoundTextToFloat(const CString& text, int decimalPlaces, float* out,
                                          CString& canonical, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    LONGLONG value = 0;
    CString rounded;
    const HRESULT hr = ConvertTextToScaledValue(text, decimalPlaces, &value, rounded, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    // Read back from the scaled integer rather than by parsing the canonical text: that text carries
    // ".", which the runtime would not take for a decimal point under every locale.
    *out = static_cast<float>(static_cast<double>(value) / static_cast<double>(ScaleOf(decimalPlaces)));
    canonical = rounded;
    return S_OK;
}

void CCnvTextToFloat::FormatFloat(float value, int decimalPlaces, CString& out) const {
    if (decimalPlaces < 0 || decimalPlaces > kMaxDecimalPlaces) {
        return;
    }
    // Wide enough for the largest float written out in full with the extra digit.
    wchar_t printed[96] = {};
    const int length =
        std::swprintf(printed, std::size(printed), L"%.*f", decimalPlaces + 1, static_cast<double>(value));
    if (length <= 0 || static_cast<size_t>(length) >= std::size(printed)) {
        return;
    }
    const std::wstring written(WithDecimalPoint(printed, RuntimeDecimalPoint(), GetDecimalPoint()));
    LONGLONG scaled = 0;
    CString canonical;
    if (SUCCEEDED(
            ConvertTextToScaledValue(CString(written.c_str()), decimalPlaces, &scaled, canonical, nullptr))) {
        out = canonical;
    }
}
