#include "device/values/PVGetSetEnumKeypadMode.h"

namespace {

constexpr long kDisabled = 0;
constexpr long kMomentary = 1;
constexpr long kMaintained = 2;

} // namespace

CPVGetSetEnumKeypadMode::CPVGetSetEnumKeypadMode(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetEnumPairChoice(memberName, adapter,
                              {.firstOn = kDisabled, .secondOff = kMomentary, .secondOn = kMaintained}) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnumKeypadMode::GetValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) -> HRESULT {
        long disable = 0;
        long hold = 0;
        HRESULT hr = adapter.GetEnum(GetMemberName(1U).GetString(), &disable);
        if (SUCCEEDED(hr)) {
            hr = adapter.GetEnum(GetMemberName(2U).GetString(), &hold);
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

HRESULT STDMETHODCALLTYPE CPVGetSetEnumKeypadMode::GetValueText(CString&, int valueKind,
                                                                CPromptInfo* prompt) {
    if (valueKind != kValueKindDecimal) {
        return E_FAIL;
    }
    long mode = 0;
    return GetValueLong(&mode, prompt);
}
