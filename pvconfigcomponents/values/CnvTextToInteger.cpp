#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "pvconfigcomponents/values/WideText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <memory>

CCnvTextToInteger* CCnvTextToInteger::GetInstance() {
    static const std::unique_ptr<CCnvTextToInteger> instance(new CCnvTextToInteger);
    return instance.get();
}

HRESULT CCnvTextToInteger::ConvertTextToValue(LPCWSTR text, LONGLONG* out, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    const std::wstring given = ToWide(text);
    const std::wstring trimmed = TrimmedWide(given);
    const HRESULT check = ValidateText(trimmed.c_str());
    if (check == kPromptEmptyText) {
        FillConversionPrompt(kPromptEmptyText, prompt);
        return kPromptEmptyText;
    }
    if (FAILED(check)) {
        FillConversionPrompt(kPromptInvalidInteger, prompt, given.c_str());
        return kPromptInvalidInteger;
    }

    if (_set_errno(0) != 0) {
        QEV_LOG_ERROR(L"Failed to set errno!");
    }
    wchar_t* end = nullptr;
    const LONGLONG value = std::wcstoll(trimmed.c_str(), &end, 10);
    int error = 0;
    if (_get_errno(&error) != 0) {
        QEV_LOG_ERROR(L"Failed to get errno.");
    }
    if (error == ERANGE) {
        const std::wstring message = L"Error: Conversion of text " + given + L" exceeded __int64 data type!";
        QEV_LOG_ERROR(message.c_str());
        return E_FAIL;
    }
    // The checks above leave only digits behind one optional sign, so the whole text is consumed.
    if (!end || *end != L'\0') {
        FillConversionPrompt(kPromptInvalidInteger, prompt, given.c_str());
        return kPromptInvalidInteger;
    }
    *out = value;
    return S_OK;
}

HRESULT CCnvTextToInteger::ConvertTextToLong(LPCWSTR text, long* out, CPromptInfo* prompt) const {
    if (!out) {
        return E_INVALIDARG;
    }
    LONGLONG value = 0;
    const HRESULT hr = ConvertTextToValue(text, &value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    if (value > LONG_MAX) {
        FillConversionPrompt(kPromptValueTooLarge, prompt, ToWide(text).c_str(), L"2147483647");
        return kPromptValueTooLarge;
    }
    if (value < LONG_MIN) {
        FillConversionPrompt(kPromptValueTooSmall, prompt, ToWide(text).c_str(), L"-2147483648");
        return kPromptValueTooSmall;
    }
    *out = static_cast<long>(value);
    return S_OK;
}

HRESULT CCnvTextToInteger::ConvertValueToText(long value, CString& out) const {
    out = ToCString(std::to_wstring(value));
    TrimText(out);
    StripLeadingZeros(out);
    return S_OK;
}
