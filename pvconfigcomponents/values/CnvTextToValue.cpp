#include "pvconfigcomponents/values/CnvTextToValue.h"

#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "pvconfigcomponents/values/WideText.h"

#include <climits>

HRESULT CCnvTextToValue::IsValidChar(wchar_t c) const {
    if ((c >= L'0' && c <= L'9') || c == L'+' || c == L'-') {
        return S_OK;
    }
    return kCnvInvalidChar;
}

void CCnvTextToValue::TrimText(CString& text) {
    text = ToCString(TrimmedWide(ToWide(text)));
}

HRESULT CCnvTextToValue::ValidateText(LPCWSTR text) const {
    const std::wstring whole = ToWide(text);
    if (whole.empty()) {
        return kPromptEmptyText;
    }
    const wchar_t point = GetDecimalPoint();
    const wchar_t removed[] = {L'+', L'-', point, L'\0'};
    if (WithoutChars(whole, removed).empty()) {
        return kCnvNoDigits;
    }
    for (wchar_t c : whole) {
        const HRESULT hr = IsValidChar(c);
        if (FAILED(hr)) {
            return hr;
        }
    }
    return ValidateSyntax(whole.c_str());
}

HRESULT CCnvTextToValue::ValidateSyntax(LPCWSTR text) {
    const std::wstring whole = ToWide(text);
    if (whole.find_first_of(L"+-", 1) != std::wstring::npos) {
        return kCnvMisplacedSign;
    }
    const wchar_t point = GetDecimalPoint();
    const size_t firstPoint = whole.find(point);
    if (firstPoint != std::wstring::npos) {
        if (whole.find(point, firstPoint + 1) != std::wstring::npos) {
            return kCnvSecondDecimalPoint;
        }
        const size_t lastSign = whole.find_last_of(L"+-");
        if (lastSign != std::wstring::npos && firstPoint < lastSign) {
            return kCnvMisplacedDecimalPoint;
        }
    }
    return S_OK;
}

BOOL CCnvTextToValue::StripLeadingZeros(CString& text) {
    std::wstring whole = ToWide(text);
    if (whole.empty()) {
        return FALSE;
    }
    const size_t firstOther = whole.find_first_not_of(L'0');
    if (firstOther == 0) {
        return FALSE;
    }
    whole = firstOther == std::wstring::npos ? std::wstring(L"0") : whole.substr(firstOther);
    if (whole == ToWide(text)) {
        return FALSE;
    }
    text = ToCString(whole);
    return TRUE;
}

HRESULT CCnvTextToValue::CheckTypedText(LPCWSTR given, LPCWSTR trimmed, HRESULT invalid,
                                        CPromptInfo* prompt) const {
    const HRESULT check = ValidateText(trimmed);
    if (check == kPromptEmptyText) {
        return RefuseConversion(kPromptEmptyText, prompt);
    }
    if (FAILED(check)) {
        return RefuseConversion(invalid, prompt, given);
    }
    return S_OK;
}

HRESULT CCnvTextToValue::NarrowToLong(LONGLONG value, LPCWSTR shown, long* out, CPromptInfo* prompt) {
    if (value > LONG_MAX) {
        return RefuseConversion(kPromptValueTooLarge, prompt, shown, L"2147483647");
    }
    if (value < LONG_MIN) {
        return RefuseConversion(kPromptValueTooSmall, prompt, shown, L"-2147483648");
    }
    *out = static_cast<long>(value);
    return S_OK;
}

HRESULT RefuseConversion(HRESULT code, CPromptInfo* prompt, LPCWSTR insert1, LPCWSTR insert2) {
    if (!prompt) {
        return code;
    }
    if (insert2) {
        static_cast<void>(GetPromptInfo(code, insert1 ? insert1 : L"", insert2, prompt));
    } else if (insert1) {
        static_cast<void>(GetPromptInfo(code, insert1, prompt));
    } else {
        static_cast<void>(GetPromptInfo(code, prompt));
    }
    return code;
}
