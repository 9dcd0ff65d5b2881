// Integer value objects: a long through the adapter and its decimal text (value kind 3). The
// enumeration variants read and write the position of the matching enumeration entry instead.
#pragma once

#include "pvconfigcomponents/values/PVGetSetMemberNameValue.h"

// Supplies the text and long operations for reading, writing, minimum and maximum. Operations it
// does not override, such as the Int64, default and test ones, keep the base class's E_FAIL
// answer.
class CPVGetSetIntegerValue : public CPVGetSetMemberNameValue {
public:
    CPVGetSetIntegerValue(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueText(const CString& text, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) override;

protected:
    using LongGetter = HRESULT (STDMETHODCALLTYPE IPVGetSetAdapter::*)(LPCWSTR, long*);
    using LongSetter = HRESULT (STDMETHODCALLTYPE IPVGetSetAdapter::*)(LPCWSTR, long);
    // Subclasses choose the adapter method by pointer; the validity check, the name lookup and the
    // exception guard stay in the base class. The value at out is replaced only on success.
    [[nodiscard]] HRESULT ReadLong(LongGetter getter, long* out);
    [[nodiscard]] HRESULT WriteLong(LongSetter setter, long value);

private:
    using LongReader = HRESULT (STDMETHODCALLTYPE CPVGetSetIntegerValue::*)(long*, CPromptInfo*);
    // Reads through this object's own long operation, so that a subclass's reading takes effect.
    [[nodiscard]] HRESULT ReadAsText(LongReader reader, CString& out, int valueKind, CPromptInfo* prompt);
};

// Overrides just the long pair. The inherited text operations call that pair, so they need no
// versions here, and the limits still come from the adapter's long minimum and maximum.
class CPVGetSetEnum : public CPVGetSetIntegerValue {
public:
    CPVGetSetEnum(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
};

// Both overrides forward to CPVGetSetEnum with the same arguments, so a change to the parent's
// read or write takes effect here too.
class CPVGetSetEnum2 : public CPVGetSetEnum {
public:
    CPVGetSetEnum2(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
};
