#include "pvconfigcomponents/values/PVGetSetBitValue.h"

#include "platform/classlib/HResultGuard.h"

CPVGetSetBitValue::CPVGetSetBitValue(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert)
    : CPVGetSetMemberNameValue(memberName, adapter), m_invert(invert) {}

HRESULT STDMETHODCALLTYPE CPVGetSetBitValue::GetValueBool(BOOL* out, CPromptInfo* /*prompt*/) {
    return ReadWithAdapter(out, [this](IPVGetSetAdapter& adapter, LPCWSTR name, BOOL* value) {
        return adapter.GetBool(name, value, m_invert);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetBitValue::SetValueBool(BOOL value, CPromptInfo* /*prompt*/) {
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString& name) {
        return adapter.SetBool(name.GetString(), value, m_invert);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetBitValue::GetValueText(CString& out, int valueKind, CPromptInfo* prompt) {
    if (valueKind != kValueKindBool) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        BOOL value = FALSE;
        const HRESULT hr = GetValueBool(&value, prompt);
        if (SUCCEEDED(hr)) {
            // Any non-zero BOOL is true; the text form knows only "0" and "1".
            out = CString(value ? L"1" : L"0");
        }
        return hr;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetBitValue::SetValueText(const CString& text, int valueKind,
                                                          CPromptInfo* prompt) {
    if (valueKind != kValueKindBool) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        if (text.GetLength() != 1) {
            return E_FAIL;
        }
        const wchar_t given = text.GetString()[0];
        if (given != L'0' && given != L'1') {
            return E_FAIL;
        }
        return SetValueBool(given == L'1' ? TRUE : FALSE, prompt);
    });
}
