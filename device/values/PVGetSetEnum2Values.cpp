#include "device/values/PVGetSetEnum2Values.h"

namespace {

constexpr long kBothOff = 0;
constexpr long kFirstOffSecondOn = 1;
constexpr long kFirstOn = 2;

} // namespace

CPVGetSetEnumPairChoice::CPVGetSetEnumPairChoice(LPCWSTR memberName, IPVGetSetAdapter* adapter,
                                                 const Choices& choices)
    : CPVGetSetIntegerValue(memberName, adapter), m_choices(choices) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnumPairChoice::SetValueLong(long value, CPromptInfo*) {
    if (value != m_choices.firstOn && value != m_choices.secondOff && value != m_choices.secondOn) {
        return E_FAIL;
    }
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) -> HRESULT {
        const bool firstOn = value == m_choices.firstOn;
        const HRESULT hr = adapter.SetEnum(GetMemberName(1U).GetString(), firstOn ? 1 : 0);
        if (FAILED(hr) || firstOn) {
            return hr;
        }
        return adapter.SetEnum(GetMemberName(2U).GetString(), value == m_choices.secondOn ? 1 : 0);
    });
}

CPVGetSetEnum2Values::CPVGetSetEnum2Values(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetEnumPairChoice(memberName, adapter,
                              {.firstOn = kFirstOn, .secondOff = kBothOff, .secondOn = kFirstOffSecondOn}) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::GetValueLong(long* out, CPromptInfo*) {
    if (!out) {
        return E_INVALIDARG;
    }
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString&) -> HRESULT {
        long first = 0;
        HRESULT hr = adapter.GetEnum(GetMemberName(1U).GetString(), &first);
        if (FAILED(hr)) {
            return hr;
        }
        if (first == 1) {
            *out = kFirstOn;
            return S_OK;
        }
        long second = 0;
        hr = adapter.GetEnum(GetMemberName(2U).GetString(), &second);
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

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::GetMinValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2Values::GetMaxValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}
