#include "pvconfigcomponents/values/PVGetEnumStrings.h"

#include "platform/classlib/owners/SafeArray.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <string>

namespace {

// Unlocks the array's data however the loop below ends.
class CSafeArrayDataLock {
public:
    explicit CSafeArrayDataLock(SAFEARRAY* array) : m_array(array) {}
    CSafeArrayDataLock(const CSafeArrayDataLock&) = delete;
    CSafeArrayDataLock& operator=(const CSafeArrayDataLock&) = delete;
    ~CSafeArrayDataLock() {
        if (m_data) {
            ::SafeArrayUnaccessData(m_array);
        }
    }
    [[nodiscard]] HRESULT Access() { return ::SafeArrayAccessData(m_array, &m_data); }
    [[nodiscard]] void* Data() const { return m_data; }

private:
    SAFEARRAY* m_array;
    void* m_data = nullptr;
};

// An element that is not a text is converted, never read as if it were one.
[[nodiscard]] HRESULT ElementText(const VARIANT& element, std::wstring& text) {
    if (element.vt == VT_BSTR) {
        text.assign(element.bstrVal ? element.bstrVal : L"", ::SysStringLen(element.bstrVal));
        return S_OK;
    }
    VARIANT converted;
    ::VariantInit(&converted);
    // The conversion only reads its source; the header declares it writable.
    const HRESULT hr = ::VariantChangeType(&converted, const_cast<VARIANT*>(&element), 0, VT_BSTR);
    if (SUCCEEDED(hr)) {
        text.assign(converted.bstrVal ? converted.bstrVal : L"", ::SysStringLen(converted.bstrVal));
    }
    ::VariantClear(&converted);
    return hr;
}

} // namespace

CPVGetEnumStrings::CPVGetEnumStrings(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetMemberNameValue(memberName, adapter) {}

void CPVGetEnumStrings::ErrorReadingValue(const CString& memberName) {
    CString message;
    message.Format(L"Error: Reading value for member %s from services!\n", memberName);
    QEV_LOG_ERROR(message);
}

HRESULT STDMETHODCALLTYPE CPVGetEnumStrings::GetValueText(CString& out, int valueKind, CPromptInfo* prompt) {
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString& name) -> HRESULT {
        if (valueKind != kValueKindEnumStrings) {
            return E_FAIL;
        }
        CSafeArray texts;
        HRESULT hr = adapter.GetEnumStrings(name.GetString(), texts.Put());
        if (FAILED(hr)) {
            ErrorReadingValue(name);
            return hr;
        }
        if (!texts || ::SafeArrayGetDim(texts.Get()) != 1) {
            return E_FAIL;
        }
        LONG lower = 0;
        LONG upper = -1;
        hr = ::SafeArrayGetLBound(texts.Get(), 1, &lower);
        if (SUCCEEDED(hr)) {
            hr = ::SafeArrayGetUBound(texts.Get(), 1, &upper);
        }
        if (FAILED(hr)) {
            return hr;
        }
        VARTYPE type = VT_EMPTY;
        if (FAILED(::SafeArrayGetVartype(texts.Get(), &type)) || (type != VT_BSTR && type != VT_VARIANT)) {
            return E_FAIL;
        }
        CSafeArrayDataLock lock(texts.Get());
        hr = lock.Access();
        if (FAILED(hr)) {
            if (prompt) {
                (void)prompt->m_text.FormatMessage(
                    L"Error: Obtaining enum strings from safearray for member %1!s!\n", name);
            }
            return hr;
        }
        std::wstring all;
        const LONG count = upper - lower + 1;
        for (LONG i = 0; i < count; ++i) {
            std::wstring text;
            if (type == VT_BSTR) {
                const BSTR element = static_cast<const BSTR*>(lock.Data())[i];
                text.assign(element ? element : L"", ::SysStringLen(element));
            } else {
                hr = ElementText(static_cast<const VARIANT*>(lock.Data())[i], text);
                if (FAILED(hr)) {
                    return E_FAIL;
                }
            }
            all += text;
            all += L'\n';
        }
        out = CString(all.c_str(), static_cast<int>(all.size()));
        return S_OK;
    });
}
