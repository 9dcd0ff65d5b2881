/*
 * Moves one integer member between its callers and the adapter, either as a long or as text. A
 * text read goes through ReadAsText, which calls the matching long operation and then formats the
 * result; a text write parses first and then calls SetValueLong. The long operations hand an
 * adapter method pointer to ReadLong or WriteLong, which get the adapter and the member name from
 * the base class. Because the text paths call the long operations virtually, the enumeration
 * classes replace just the long read and write of the value and inherit the text handling.
 */
#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

#include "platform/classlib/HResultGuard.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"

CPVGetSetIntegerValue::CPVGetSetIntegerValue(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetMemberNameValue(memberName, adapter) {}

HRESULT CPVGetSetIntegerValue::ReadLong(LongGetter getter, long* out) {
    // ReadWithAdapter rejects a null out with E_INVALIDARG before the adapter is fetched.
    return ReadWithAdapter(out, [getter](IPVGetSetAdapter& adapter, LPCWSTR name, long* value) {
        return (adapter.*getter)(name, value);
    });
}

HRESULT CPVGetSetIntegerValue::WriteLong(LongSetter setter, long value) {
    return WithAdapter([&](IPVGetSetAdapter& adapter, const CString& name) {
        return (adapter.*setter)(name.GetString(), value);
    });
}

HRESULT CPVGetSetIntegerValue::ReadAsText(LongReader reader, CString& out, int valueKind,
                                          CPromptInfo* prompt) {
    // A wrong kind is refused before any adapter call, so out keeps its old text.
    if (valueKind != kValueKindInteger) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        long value = 0;
        // The member pointer still dispatches virtually: on a CPVGetSetEnum the value reader ends
        // in GetEnum, while the minimum and maximum readers still end in GetMinLong and
        // GetMaxLong.
        HRESULT hr = (this->*reader)(&value, prompt);
        // Stops here so that the initial 0 is not formatted as if it had been read.
        if (FAILED(hr)) {
            return hr;
        }
        hr = CCnvTextToInteger::GetInstance()->ConvertValueToText(value, out);
        return NamePrompt(hr, prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::GetValueText(CString& out, int valueKind,
                                                              CPromptInfo* prompt) {
    return ReadAsText(&CPVGetSetIntegerValue::GetValueLong, out, valueKind, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::GetMinValueText(CString& out, int valueKind,
                                                                 CPromptInfo* prompt) {
    return ReadAsText(&CPVGetSetIntegerValue::GetMinValueLong, out, valueKind, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::GetMaxValueText(CString& out, int valueKind,
                                                                 CPromptInfo* prompt) {
    return ReadAsText(&CPVGetSetIntegerValue::GetMaxValueLong, out, valueKind, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::SetValueText(const CString& text, int valueKind,
                                                              CPromptInfo* prompt) {
    if (valueKind != kValueKindInteger) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        long value = 0;
        // The text is parsed completely before the write, so text that does not convert never
        // reaches the adapter. For example, "12" becomes 12 and goes on to SetValueLong.
        const HRESULT hr =
            CCnvTextToInteger::GetInstance()->ConvertTextToLong(text.GetString(), &value, prompt);
        if (FAILED(hr)) {
            return NamePrompt(hr, prompt);
        }
        // Virtual as well, so an enumeration object writes the parsed number with SetEnum. A
        // failure of the write is returned without NamePrompt.
        return SetValueLong(value, prompt);
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::GetValueLong(long* out, CPromptInfo* /*prompt*/) {
    return ReadLong(&IPVGetSetAdapter::GetLong, out);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::SetValueLong(long value, CPromptInfo* /*prompt*/) {
    return WriteLong(&IPVGetSetAdapter::SetLong, value);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::GetMinValueLong(long* out, CPromptInfo* /*prompt*/) {
    return ReadLong(&IPVGetSetAdapter::GetMinLong, out);
}

HRESULT STDMETHODCALLTYPE CPVGetSetIntegerValue::GetMaxValueLong(long* out, CPromptInfo* /*prompt*/) {
    return ReadLong(&IPVGetSetAdapter::GetMaxLong, out);
}

CPVGetSetEnum::CPVGetSetEnum(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetIntegerValue(memberName, adapter) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum::GetValueLong(long* out, CPromptInfo* /*prompt*/) {
    return ReadLong(&IPVGetSetAdapter::GetEnum, out);
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum::SetValueLong(long value, CPromptInfo* /*prompt*/) {
    return WriteLong(&IPVGetSetAdapter::SetEnum, value);
}

CPVGetSetEnum2::CPVGetSetEnum2(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetEnum(memberName, adapter) {}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2::GetValueLong(long* out, CPromptInfo* prompt) {
    return CPVGetSetEnum::GetValueLong(out, prompt);
}

HRESULT STDMETHODCALLTYPE CPVGetSetEnum2::SetValueLong(long value, CPromptInfo* prompt) {
    return CPVGetSetEnum::SetValueLong(value, prompt);
}
