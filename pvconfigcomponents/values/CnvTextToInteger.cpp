#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "pvconfigcomponents/values/WideText.h"

#include <cerrno>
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
    const HRESULT check = CheckTypedText(given.c_str(), trimmed.c_str(), kPromptInvalidInteger, prompt);
    if (FAILED(check)) {
        return check;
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
        CString message;
        message.Format(L"Error: Conversion of text %s exceeded __int64 data type!", given.c_str());
        QEV_LOG_ERROR(message);
        return E_FAIL;
    }
    // The checks above leave only digits behind one optional sign, so the whole text is consumed.
    if (!end || *end != L'\0') {
        return RefuseConversion(kPromptInvalidInteger, prompt, given.c_str());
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
    return NarrowToLong(value, ToWide(text).c_str(), out, prompt);
}

HRESULT CCnvTextToInteger::ConvertValueToText(long value, CString& out) const {
    out = ToCString(std::to_wstring(value));
    TrimText(out);
    StripLeadingZeros(out);
    return S_OK;
}
