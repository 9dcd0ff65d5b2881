// The page's get/set adapter over the device parameter adapter: member names become parameter
// numbers and bits, typed values become VARIANTs.
#pragma once

#include "include/IPVGetSetValue.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"

class CPVVelquorGetSetAdapter : public IPVGetSetAdapter {
public:
    // Keeps a reference to the parameter adapter. Starts with one reference, the creator's.
    explicit CPVVelquorGetSetAdapter(IPVVelquorParamAdapter* adapter);
    CPVVelquorGetSetAdapter(const CPVVelquorGetSetAdapter&) = delete;
    CPVVelquorGetSetAdapter& operator=(const CPVVelquorGetSetAdapter&) = delete;
    virtual ~CPVVelquorGetSetAdapter();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetBool(LPCWSTR member, BOOL* value, BOOL invert) override;
    HRESULT STDMETHODCALLTYPE SetBool(LPCWSTR member, BOOL value, BOOL invert) override;
    HRESULT STDMETHODCALLTYPE GetEnum(LPCWSTR member, long* index) override;
    HRESULT STDMETHODCALLTYPE SetEnum(LPCWSTR member, long index) override;
    HRESULT STDMETHODCALLTYPE GetEnumStrings(LPCWSTR member, SAFEARRAY** texts) override;
    HRESULT STDMETHODCALLTYPE GetFloat(LPCWSTR member, float* value) override;
    HRESULT STDMETHODCALLTYPE SetFloat(LPCWSTR member, float value) override;
    HRESULT STDMETHODCALLTYPE GetMinFloat(LPCWSTR member, float* value) override;
    HRESULT STDMETHODCALLTYPE GetMaxFloat(LPCWSTR member, float* value) override;
    HRESULT STDMETHODCALLTYPE GetLong(LPCWSTR member, long* value) override;
    HRESULT STDMETHODCALLTYPE SetLong(LPCWSTR member, long value) override;
    HRESULT STDMETHODCALLTYPE GetMinLong(LPCWSTR member, long* value) override;
    HRESULT STDMETHODCALLTYPE GetMaxLong(LPCWSTR member, long* value) override;
    HRESULT STDMETHODCALLTYPE GetString(LPCWSTR member, CString* text) override;
    HRESULT STDMETHODCALLTYPE SetString(LPCWSTR member, const wchar_t* text) override;

private:
    // The raw value traffic; each fails with its log line when there is no parameter adapter.
    [[nodiscard]] HRESULT GetVariant(long param, VARIANT* value);
    [[nodiscard]] HRESULT SetVariant(long param, const VARIANT* value);
    [[nodiscard]] HRESULT GetMinVariant(long param, VARIANT* value);
    [[nodiscard]] HRESULT GetMaxVariant(long param, VARIANT* value);
    [[nodiscard]] HRESULT GetLongOfType(HRESULT (CPVVelquorGetSetAdapter::*read)(long, VARIANT*),
                                        LPCWSTR member, long* value);
    [[nodiscard]] HRESULT GetLimitFloat(HRESULT (CPVVelquorGetSetAdapter::*read)(long, VARIANT*),
                                        LPCWSTR member, float* value);
    // The position and text of the entry that matches the parameter's current value.
    [[nodiscard]] HRESULT FindCurrentEntry(LPCWSTR member, long* index, CString* text);

    TComPtr<IPVVelquorParamAdapter> m_spVelquorParamAdapter;
    volatile LONG m_referenceCount = 1;
};
