#include "device/values/PVGetSetEnum2Values.h"

#include "platform/classlib/HResultGuard.h"

namespace {

constexpr long kBothOff = 0;
constexpr long kFirstOffSecondOn = 1;
constexpr long kFirstOn = 2;

} // namespace

CPVGetSetEnum2Values::CPVGetSetEnum2Values(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue(memberName, adapter) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::GetValueLong(long* out, CPromptInfo*) {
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
        long first = 0;
        hr = adapter->GetEnum(GetMemberName(1U).GetString(), &first);
        if (FAILED(hr)) {
            return hr;
        }
        if (first == 1) {
            *out = kFirstOn;
            return S_OK;
        }
        long second = 0;
        hr = adapter->GetEnum(GetMemberName(2U).GetString(), &second);
        if (FAILED(hr)) {
            return hr;
        }
        if (first != 0 || (second != 0 && second != 1)) {
            return E_FAIL;
        }
        *out = second == 0 ? kBothOff : kFirstOffSecondOn;
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::SetValueLong(long value, CPromptInfo*) {
    if (value != kBothOff && value != kFirstOffSecondOn && value != kFirstOn) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        IPVGetSetAdapter* adapter = nullptr;
        CString name;
        HRESULT hr = BeginAdapterCall(&adapter, name);
        if (FAILED(hr)) {
            return hr;
        }
        hr = adapter->SetEnum(GetMemberName(1U).GetString(), value == kFirstOn ? 1 : 0);
        if (FAILED(hr) || value == kFirstOn) {
            return hr;
        }
        return adapter->SetEnum(GetMemberName(2U).GetString(), value == kFirstOffSecondOn ? 1 : 0);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::GetMinValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::GetMaxValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}
