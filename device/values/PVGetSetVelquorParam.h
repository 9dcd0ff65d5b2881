// The value object of one device parameter as the parameter grid shows it: the host's VARIANT in
// the text forms of the grid's cells, and edited text tested and written back by number.
#pragma once

#include "device/values/PVDeviceValue.h"
#include "include/IPVGetSetTestValue.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"

#include <map>

// How the grid binds a parameter, by its type.
enum PVBindingKind : long {
    kBindingBool = 0,
    kBindingDummy = 1, // the grid's hidden row
    kBindingWord = 2,
    kBindingInteger = 3,
    kBindingScaled = 4,
    kBindingEnumeration = 6, // edited by the position of its entry
};

class CPVGetSetVelquorParam : public CPVDeviceValue, public IPVGetSetTestValue {
public:
    // memberName is what messages call the value (the grid gives the parameter's name). The
    // enumeration entries are read once, here.
    CPVGetSetVelquorParam(LPCWSTR memberName, long parameter, long bindingKind,
                          IPVVelquorParamAdapter* adapter);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueBool(BOOL* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueFloat(float* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                  CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueText(const CString& text, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueDecimalText(const CString& text, int decimalPlaces, int valueKind,
                                                  CPromptInfo* prompt) override;

    // The limits the grid shows come from the parameter data; these forms succeed without an answer.
    HRESULT STDMETHODCALLTYPE GetMinValueText(CString&, int, CPromptInfo*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMinValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueLong(long*, CPromptInfo*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMinValueFloat(float*, CPromptInfo*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMinValueDecimalText(CString&, int, int, CPromptInfo*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMaxValueText(CString&, int, CPromptInfo*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMaxValueInt64(LONGLONG* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long*, CPromptInfo*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMaxValueFloat(float*, CPromptInfo*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetMaxValueDecimalText(CString&, int, int, CPromptInfo*) override {
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE InitializationIsValid() override;

    HRESULT STDMETHODCALLTYPE TestValue(BSTR text, int decimalPlaces, int valueKind,
                                        CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValue(BSTR text, int valueKind, CPromptInfo* prompt) override;

private:
    [[nodiscard]] HRESULT Read(VARIANT* value, CPromptInfo* prompt);
    // use(value, result of the read) once the current value is read; one that could not be read goes
    // no further. What use throws becomes an HRESULT.
    template <class Use> [[nodiscard]] HRESULT ReadThen(CPromptInfo* prompt, Use&& use);
    [[nodiscard]] HRESULT ReadLimit(long field, LONGLONG* out, CPromptInfo* prompt);
    // Only an enumerated binding is edited by entry position, in both directions.
    [[nodiscard]] bool UsesPositions() const;
    [[nodiscard]] HRESULT ParseIntegerText(const CString& text, int valueKind, long* value,
                                           CPromptInfo* prompt) const;
    [[nodiscard]] HRESULT ValueOfPosition(long position, long* value) const;
    [[nodiscard]] HRESULT FormatScaled(float value, CString& out);
    [[nodiscard]] HRESULT Test(BSTR text, const VARIANT& value, CPromptInfo* prompt);

    long m_parameter;
    long m_bindingKind;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    std::map<long, long> m_indexToValue;
    std::map<long, long> m_valueToIndex;
    std::map<long, CString> m_valueToText;
    CString m_enumText;
};
