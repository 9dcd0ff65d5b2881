#include "device/values/PVGetSetEnumKeypadMode.h"

#include "platform/classlib/HResultGuard.h"

namespace {

constexpr long kDisabled = 0;
constexpr long kMomentary = 1;
constexpr long kMaintained = 2;

} // namespace

CPVGetSetEnumKeypadMode::CPVGetSetEnumKeypadMode(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue(memberName, adapter) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnumKeypadMode::GetValueLong(long* out, CPromptInfo*) {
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
        long disable = 0;
        long hold = 0;
        hr = adapter->GetEnum(GetMemberName(1U).GetString(), &disable);
        if (SUCCEEDED(hr)) {
            hr = adapter->GetEnum(GetMemberName(2U).GetString(), &hold);
        }
        if (FAILED(hr)) {
            return hr;
        }
        if (disable == 1) {
            *out = kDisabled;
        } else if (hold == 0) {
            *out = kMomentary;
        } else if (hold == 1) {
            *out = kMaintained;
        } else {
            return E_FAIL;
        }
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnumKeypadMode::SetValueLong(long value, CPromptInfo*) {
    if (value != kDisabled && value != kMomentary && value != kMaintained) {
        return E_FAIL;
    }
    return GuardHResult([&]() -> HRESULT {
        IPVGetSetAdapter* adapter = nullptr;
        CString name;
        HRESULT hr = BeginAdapterCall(&adapter, name);
        if (FAILED(hr)) {
            return hr;
        }
        hr = adapter->SetEnum(GetMemberName(1U).GetString(), value == kDisabled ? 1 : 0);
        if (FAILED(hr) || value == kDisabled) {
            return hr;
        }
        return adapter->SetEnum(GetMemberName(2U).GetString(), value == kMaintained ? 1 : 0);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnumKeypadMode::GetValueText(CString&, int valueKind,
                                                                CPromptInfo* prompt) {
    if (valueKind != kValueKindDecimal) {
        return E_FAIL;
    }
    long mode = 0;
    return GetValueLong(&mode, prompt);
}
