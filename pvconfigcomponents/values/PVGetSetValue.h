// Base of every value object: reference counting, member names, and a default for each typed
// operation that logs "Unsupported operation." until a subclass supplies it.
#pragma once

#include "include/IPVGetSetValue.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/util/Strings.h"

#include <new>
#include <utility>

class CPVGetSetValue : public IPVGetSetValue {
public:
    // Starts with one reference, owned by the creator.
    explicit CPVGetSetValue(LPCWSTR memberName);
    CPVGetSetValue(const CPVGetSetValue&) = delete;
    CPVGetSetValue& operator=(const CPVGetSetValue&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueBool(BOOL* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueUInt64(ULONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueDouble(double* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueFloat(float* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                  CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE SetValueText(const CString& text, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueBool(BOOL value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueInt64(LONGLONG value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueUInt64(ULONGLONG value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueDouble(double value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueFloat(float value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueDecimalText(const CString& text, int decimalPlaces, int valueKind,
                                                  CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE GetMinValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueUInt64(ULONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueDouble(double* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueFloat(float* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                     CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE GetMaxValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueUInt64(ULONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueDouble(double* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueFloat(float* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                     CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE GetDefaultValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueUInt64(ULONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueDouble(double* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetDefaultValueFloat(float* out, CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE TestValueInt64(LONGLONG value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueUInt64(ULONGLONG value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueDouble(double value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueFloat(float value, CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE GetRawValue(VARIANT* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetToDefaultValue(CPromptInfo* prompt) override;

    HRESULT STDMETHODCALLTYPE InitializationIsValid() override;
    HRESULT STDMETHODCALLTYPE GetMemberName(UINT index, CString* out) override;
    HRESULT STDMETHODCALLTYPE IsMemberName(LPCWSTR name) override;

    // Deleted by the Release that brings the count to 0.
    virtual ~CPVGetSetValue();
    // Empty, with a log line, for a missing index or an empty entry.
    [[nodiscard]] virtual CString GetMemberName(UINT index);
    // Index 0 is given at construction; subclasses add further names at the next free index.
    virtual BOOL AddMemberName(LPCWSTR name, UINT index);

protected:
    // What every default operation answers: E_FAIL, with "Unsupported operation." logged under the
    // operation's name.
    virtual HRESULT Unsupported(const wchar_t* operation);
    // hr as it is; a prompt code also puts this value's name in front of the prompt's text.
    [[nodiscard]] HRESULT NamePrompt(HRESULT hr, CPromptInfo* prompt);

private:
    CStrings m_memberNames;
    volatile LONG m_referenceCount = 1;
};

// A new value object, owned by the answer: a value object starts with its creator's reference.
// Empty when there is no memory for it.
template <class T, class... Args> [[nodiscard]] TComPtr<IPVGetSetValue> MakeValue(Args&&... args) {
    return TComPtr<IPVGetSetValue>::Attach(new (std::nothrow) T(std::forward<Args>(args)...));
}
