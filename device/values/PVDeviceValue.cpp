#include "device/values/PVDeviceValue.h"

CPVDeviceValue::CPVDeviceValue(LPCWSTR memberName) : CPVGetSetValue(memberName) {}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueText(CString&, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueBool(BOOL*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueInt64(LONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueUInt64(ULONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueDouble(double*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueFloat(float*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetValueDecimalText(CString&, int, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueText(const CString&, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueBool(BOOL, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueInt64(LONGLONG, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueUInt64(ULONGLONG, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueLong(long, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueDouble(double, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueFloat(float, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetValueDecimalText(const CString&, int, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueText(CString&, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueInt64(LONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueUInt64(ULONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueDouble(double*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueFloat(float*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMinValueDecimalText(CString&, int, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueText(CString&, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueInt64(LONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueUInt64(ULONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueDouble(double*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueFloat(float*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetMaxValueDecimalText(CString&, int, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetDefaultValueText(CString&, int, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetDefaultValueInt64(LONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetDefaultValueUInt64(ULONGLONG*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetDefaultValueLong(long*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetDefaultValueDouble(double*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetDefaultValueFloat(float*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::TestValueInt64(LONGLONG, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::TestValueUInt64(ULONGLONG, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::TestValueLong(long, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::TestValueDouble(double, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::TestValueFloat(float, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::GetRawValue(VARIANT*, CPromptInfo*) {
    return E_FAIL;
}

HRESULT STDMETHODCALLTYPE CPVDeviceValue::SetToDefaultValue(CPromptInfo*) {
    return E_FAIL;
}
