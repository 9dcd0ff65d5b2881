#include "device/values/PVGetSetBit2.h"

#include "platform/classlib/HResultGuard.h"

CPVGetSetBitValue2::CPVGetSetBitValue2(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert)
    : CPVGetSetBitValue(memberName, adapter, invert), m_invertBit(invert) {}

HRESULT STDMETHODCALLTYPE CPVGetSetBitValue2::GetValueBool(BOOL* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    return GuardHResult([&]() -> HRESULT {
        IPVGetSetAdapter* adapter = nullptr;
        CString name;
        HRESULT hr = BeginAdapterCall(&adapter, name);
        if (FAILED(hr)) {
            return hr;
        }
        BOOL value = FALSE;
        hr = adapter->GetBool(name.GetString(), &value, m_invertBit);
        if (SUCCEEDED(hr)) {
            *out = value;
        }
        return hr;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetBitValue2::SetValueBool(BOOL value, CPromptInfo*) {
    return GuardHResult([&]() -> HRESULT {
        IPVGetSetAdapter* adapter = nullptr;
        CString name;
        const HRESULT hr = BeginAdapterCall(&adapter, name);
        if (FAILED(hr)) {
            return hr;
        }
        return adapter->SetBool(name.GetString(), value, m_invertBit);
    });
}

CPVGetSetBit2::CPVGetSetBit2(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert)
    : CPVGetSetBitValue2(memberName, adapter, invert) {}
