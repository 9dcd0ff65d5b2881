// Base of the device value objects whose every typed operation fails quietly until a class
// supplies it: their callers probe operations that the device does not offer.
#pragma once

#include "pvconfigcomponents/values/PVGetSetValue.h"

class CPVDeviceValue : public CPVGetSetValue {
public:
    explicit CPVDeviceValue(LPCWSTR memberName);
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
};
