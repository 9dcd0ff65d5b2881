#include "pvconfigcomponents/values/CnvTextToBinHex.h"

#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/CnvTextToValue.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "pvconfigcomponents/values/WideText.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <memory>

namespace {

constexpr wchar_t kBackspace = 8;

[[nodiscard]] bool IsKnownDataType(int dataType) {
    return dataType == CCnvTextToBinHex::kDataType8 || dataType == CCnvTextToBinHex::kDataType16 ||
           dataType == CCnvTextToBinHex::kDataType32;
}

[[nodiscard]] ULONG MaskOf(int dataType) {
    switch (dataType) {
    case CCnvTextToBinHex::kDataType8:
        return 0xFFUL;
    case CCnvTextToBinHex::kDataType16:
        return 0xFFFFUL;
    default:
        return 0xFFFFFFFFUL;
    }
}

[[nodiscard]] std::wstring ToRadixDigits(ULONG value, int radix) {
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring digits;
    do {
        digits.insert(0, 1, kDigits[value % static_cast<ULONG>(radix)]);
        value /= static_cast<ULONG>(radix);
    } while (value != 0);
    return digits;
}

} // namespace

struct CCnvTextToBinHex::SplitText {
    std::wstring whole;
    std::wstring radix;
    std::wstring digits;
};

CCnvTextToBinHex* CCnvTextToBinHex::GetInstance() {
    static const std::unique_ptr<CCnvTextToBinHex> instance(new CCnvTextToBinHex);
    return instance.get();
}

HRESULT CCnvTextToBinHex::IsValidChar(wchar_t c) const {
    if (c == L'#' || c == L' ' || c == L'_' || c == kBackspace || (c >= L'0' && c <= L'9') ||
        (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f')) {
        return S_OK;
    }
    return kCnvInvalidChar;
}

HRESULT CCnvTextToBinHex::IsValidDigit(wchar_t c, int radix) const {
    bool valid = false;
    switch (radix) {
    case 2:
        valid = c == L'0' || c == L'1';
        break;
    case 8:
        valid = c >= L'0' && c <= L'7';
        break;
    case 10:
        valid = c >= L'0' && c <= L'9';
        break;
    case 16:
        valid = (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f');
        break;
    default:
        return E_FAIL;
    }
    return valid ? S_OK : kCnvInvalidChar;
}

HRESULT CCnvTextToBinHex::ValidateValueForDataType(long value, int dataType) const {
    switch (dataType) {
    case kDataType8:
        return value >= -128 && value <= 127 ? S_OK : E_FAIL;
    case kDataType16:
        return value >= -32768 && value <= 32767 ? S_OK : E_FAIL;
    case kDataType32:
        return S_OK;
    default:
        QEV_LOG_ERROR(L"Error: Invalid datatype");
        return E_FAIL;
    }
}

HRESULT CCnvTextToBinHex::ValidateString(LPCWSTR text, CPromptInfo* prompt) const {
    const std::wstring whole = ToWide(text);
    if (whole.empty()) {
        return RefuseConversion(kPromptEmptyText, prompt);
    }
    for (wchar_t c : whole) {
        if (FAILED(IsValidChar(c))) {
            return RefuseConversion(kPromptInvalidRadixChar, prompt, whole.c_str());
        }
    }
    return S_OK;
}

HRESULT CCnvTextToBinHex::GetDigitCount(int dataType, int radix, int* count) const {
    if (!count) {
        return E_INVALIDARG;
    }
    if (!IsKnownDataType(dataType) || radix < 2 || radix > 16) {
        return E_FAIL;
    }
    const int digits = static_cast<int>(ToRadixDigits(MaskOf(dataType), radix).size());
    if (digits < 2) {
        return E_FAIL;
    }
    *count = digits;
    return S_OK;
}

HRESULT CCnvTextToBinHex::GetBinaryDisplayWidth(int dataType, int* width) const {
    if (!width) {
        return E_INVALIDARG;
    }
    int digits = 0;
    const HRESULT hr = GetDigitCount(dataType, 2, &digits);
    if (FAILED(hr)) {
        return hr;
    }
    *width = digits + 2 + (digits / 4 - 1);
    return S_OK;
}

HRESULT CCnvTextToBinHex::SplitRadixText(LPCWSTR text, SplitText& split, CPromptInfo* prompt) const {
    split.whole = ToWide(text);
    if (split.whole.empty()) {
        return RefuseConversion(kPromptEmptyText, prompt);
    }
    const size_t hash = split.whole.find(L'#');
    if (hash == std::wstring::npos) {
        split.radix.clear();
        split.digits = split.whole;
        return S_OK;
    }
    split.radix = TrimmedWide(split.whole.substr(0, hash));
    if (split.whole.find(L'#', hash + 1) != std::wstring::npos || split.radix.empty()) {
        return RefuseConversion(kPromptInvalidRadix, prompt, split.whole.c_str());
    }
    split.digits = split.whole.substr(hash + 1);
    return S_OK;
}

HRESULT CCnvTextToBinHex::ParseRadix(const SplitText& split, int* radix, CPromptInfo* prompt) const {
    if (split.radix.empty() || split.radix == L"10") {
        *radix = 10;
    } else if (split.radix == L"2") {
        *radix = 2;
    } else if (split.radix == L"8") {
        *radix = 8;
    } else if (split.radix == L"16") {
        *radix = 16;
    } else {
        return RefuseConversion(kPromptInvalidRadix, prompt, split.whole.c_str());
    }
    return S_OK;
}

HRESULT CCnvTextToBinHex::ValidateDigits(SplitText& split, int radix, CPromptInfo* prompt) const {
    split.digits = WithoutChars(split.digits, L"_ ");
    if (split.digits.empty()) {
        return RefuseConversion(kPromptEmptyText, prompt);
    }
    for (wchar_t c : split.digits) {
        if (SUCCEEDED(IsValidDigit(c, radix))) {
            continue;
        }
        HRESULT code = kPromptInvalidDecimalDigit;
        if (radix == 2) {
            code = kPromptInvalidBinaryDigit;
        } else if (radix == 8) {
            code = kPromptInvalidOctalDigit;
        } else if (radix == 16) {
            code = kPromptInvalidHexDigit;
        }
        return RefuseConversion(code, prompt, split.whole.c_str());
    }
    return S_OK;
}

HRESULT CCnvTextToBinHex::ReportValueTooLarge(LPCWSTR text, int dataType, int radix,
                                              CPromptInfo* prompt) const {
    CString largest;
    if (FAILED(ConvertValueToText(-1, dataType, radix, largest))) {
        largest = CString(L"");
    }
    return RefuseConversion(kPromptTooLargeForDataType, prompt, text, largest);
}

HRESULT CCnvTextToBinHex::ConvertTextToValue(LPCWSTR text, int dataType, long* value, CString& digits,
                                             int* radix, CPromptInfo* prompt) const {
    if (!value || !radix) {
        return E_INVALIDARG;
    }
    SplitText split;
    HRESULT hr = SplitRadixText(text, split, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    int parsedRadix = 10;
    hr = ParseRadix(split, &parsedRadix, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    hr = ValidateDigits(split, parsedRadix, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    if (!IsKnownDataType(dataType)) {
        return E_FAIL;
    }

    static_cast<void>(_set_errno(0));
    const unsigned long long parsed = std::wcstoull(split.digits.c_str(), nullptr, parsedRadix);
    int error = 0;
    static_cast<void>(_get_errno(&error));
    const unsigned long long limit = static_cast<unsigned long long>(MaskOf(dataType));
    if (error == ERANGE || parsed > limit) {
        return ReportValueTooLarge(split.whole.c_str(), dataType, parsedRadix, prompt);
    }
    LONG result = static_cast<LONG>(static_cast<ULONG>(parsed));
    if (dataType == kDataType8) {
        result = static_cast<signed char>(static_cast<unsigned char>(parsed));
    } else if (dataType == kDataType16) {
        result = static_cast<short>(static_cast<unsigned short>(parsed));
    }
    *value = result;
    digits = ToCString(split.digits);
    *radix = parsedRadix;
    return S_OK;
}

CString CCnvTextToBinHex::GroupDigits(const CString& digits, int radix) {
    const size_t group = radix == 8 ? 3 : 4;
    std::wstring text = ToWide(digits);
    for (size_t end = text.size(); end > group; end -= group) {
        text.insert(end - group, 1, L'_');
    }
    return ToCString(text);
}

LPCWSTR CCnvTextToBinHex::RadixPrefix(int radix) {
    switch (radix) {
    case 2:
        return L"2#";
    case 8:
        return L"8#";
    case 10:
        return L"";
    case 16:
        return L"16#";
    default:
        return nullptr;
    }
}

HRESULT CCnvTextToBinHex::AddRadixPrefix(CString& text, int radix) const {
    const LPCWSTR prefix = RadixPrefix(radix);
    if (!prefix) {
        return E_FAIL;
    }
    if (*prefix) {
        text = CString(prefix) + GroupDigits(text, radix);
    }
    return S_OK;
}

HRESULT CCnvTextToBinHex::ConvertValueToText(long value, int dataType, int radix, CString& out) const {
    HRESULT hr = ValidateValueForDataType(value, dataType);
    if (FAILED(hr)) {
        return hr;
    }
    int count = 0;
    hr = GetDigitCount(dataType, radix, &count);
    if (FAILED(hr)) {
        return hr;
    }
    std::wstring digits = ToRadixDigits(static_cast<ULONG>(value) & MaskOf(dataType), radix);
    if (digits.size() > static_cast<size_t>(count)) {
        return E_FAIL;
    }
    if (radix != 10) {
        digits.insert(0, static_cast<size_t>(count) - digits.size(), L'0');
    }
    CString text = ToCString(digits);
    hr = AddRadixPrefix(text, radix);
    if (FAILED(hr)) {
        return hr;
    }
    out = text;
    return S_OK;
}

HRESULT CCnvTextToBinHex::NormalizeText(LPCWSTR text, int dataType, int outputRadix, CString& out,
                                        long* value, CPromptInfo* prompt) const {
    if (!value) {
        return E_INVALIDARG;
    }
    long parsed = 0;
    CString digits;
    int radix = 10;
    const HRESULT hr = ConvertTextToValue(text, dataType, &parsed, digits, &radix, prompt);
    if (FAILED(hr)) {
        out = CString(text ? text : L"");
        return hr;
    }
    *value = parsed;
    return ConvertValueToText(parsed, dataType, outputRadix, out);
}
