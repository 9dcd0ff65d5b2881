// Integer values of the configuration controls: a range test against the parameter's limits, a
// maximum that a control may lower, and the unsigned 16-bit and scaled-decimal variants.
#pragma once

#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

class CPVGetSetIntegerValue2 : public CPVGetSetIntegerValue {
public:
    CPVGetSetIntegerValue2(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) override;
    // Limits included; a refusal names the limit (strings 5019 and 5020).
    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;

    // From then on the maximum is this value, not the parameter's.
    void SetMaxOverride(long maximum);

private:
    bool m_hasMaxOverride = false;
    long m_maxOverride = 0;
};

// A 16-bit parameter that the device reports signed but that means 0 to 65535.
class CPVGetSetQuenmarkUnsignedInt2 : public CPVGetSetIntegerValue2 {
public:
    CPVGetSetQuenmarkUnsignedInt2(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;

    [[nodiscard]] virtual long ToUnsigned16(long value);
};

// An integer parameter shown as a decimal number: 125 with one decimal place is 12.5.
class CPVGetSetIntFloat : public CPVGetSetIntegerValue2 {
public:
    CPVGetSetIntFloat(LPCWSTR memberName, IPVGetSetAdapter* adapter, int decimalPlaces);

    HRESULT STDMETHODCALLTYPE GetValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                  CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueDecimalText(const CString& text, int decimalPlaces, int valueKind,
                                                  CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                     CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueDecimalText(CString& out, int decimalPlaces, int valueKind,
                                                     CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMinValueFloat(float* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueFloat(float* out, CPromptInfo* prompt) override;
    // Writes nothing: the decimal text is the way in.
    HRESULT STDMETHODCALLTYPE SetValueFloat(float value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueFloat(float value, CPromptInfo* prompt) override;
    // value is the scaled integer; the message shows it as a decimal number.
    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;

private:
    [[nodiscard]] HRESULT ReadFloat(HRESULT (STDMETHODCALLTYPE IPVGetSetAdapter::*getter)(LPCWSTR, float*),
                                    float* out);
    [[nodiscard]] CString NumberText(double value) const;

    int m_decimalPlaces;
};
