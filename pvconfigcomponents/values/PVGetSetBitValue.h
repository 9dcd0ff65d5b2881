// One bit of a parameter as a BOOL, and as "0" or "1" (value kind 0).
#pragma once

#include "pvconfigcomponents/values/PVGetSetMemberNameValue.h"

class CPVGetSetBitValue : public CPVGetSetMemberNameValue {
public:
    // invert is handed unchanged to the adapter's bit operations.
    CPVGetSetBitValue(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert);

    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueBool(BOOL* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueText(const CString& text, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueBool(BOOL value, CPromptInfo* prompt) override;

private:
    BOOL m_invert;
};
