// The one place where the profile talks to the host's device-access object.
#pragma once

#include "include/host/IVelquorInfo.h"
#include "include/IPVVelquorParamAdapter.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/owners/ComPtr.h"

#include <map>
#include <set>

class CPVVelquorParamAdapter : public IPVVelquorParamAdapter {
public:
    // Holds a reference to the host object: pages release theirs and rely on the adapter's. The
    // owner is borrowed and must outlive the adapter. Starts with one reference, the creator's.
    CPVVelquorParamAdapter(IPVPropPageEnum* owner, IVelquorInfo* info);
    CPVVelquorParamAdapter(const CPVVelquorParamAdapter&) = delete;
    CPVVelquorParamAdapter& operator=(const CPVVelquorParamAdapter&) = delete;
    ~CPVVelquorParamAdapter() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetLastErrorInfo(CPromptInfo* prompt) override;
    bool STDMETHODCALLTYPE GetDeviceStateFlag() override;
    bool STDMETHODCALLTYPE IsDeviceAvailable() override;
    HRESULT STDMETHODCALLTYPE SetOnline(bool online) override;
    bool STDMETHODCALLTYPE IsDeviceRunning() override;
    bool STDMETHODCALLTYPE GetDeviceStatusMessage(CString* text) override;
    HRESULT STDMETHODCALLTYPE GetDeviceStrings(CString* s1, CString* s2, CString* s3, CString* s4,
                                               CString* s5) override;
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE InitializeExtendedProperties() override;
    HRESULT STDMETHODCALLTYPE GetExtendedProperty(BSTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetExtendedProperty(BSTR name, const VARIANT& value, bool commit) override;
    HRESULT STDMETHODCALLTYPE NoOperation(long value) override;
    HRESULT STDMETHODCALLTYPE Commit() override;
    HRESULT STDMETHODCALLTYPE SetContextValue(long value) override;
    long STDMETHODCALLTYPE GetNumParameters() override;
    bool STDMETHODCALLTYPE IsParameterWriteable(long param) override;
    bool STDMETHODCALLTYPE IsWriteWhileRunning(long param) override;
    HRESULT STDMETHODCALLTYPE GetParameterData(long param, long field, VARIANT* value) override;
    long STDMETHODCALLTYPE GetNumParameterEnums(long param) override;
    HRESULT STDMETHODCALLTYPE GetParameterEnum(long param, long index, long* value, CString* text) override;
    HRESULT STDMETHODCALLTYPE GetValue(long param, long source, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetCurrentValue(long param, VARIANT* value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValue(long param, long source, const VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetValueDeviceAndProject(long param, const VARIANT* value,
                                                       CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetCurrentRawValue(long param, VARIANT* value, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetRawValue(long param, long source, VARIANT* value,
                                          CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetRawValueDeviceAndProject(long param, const VARIANT* value,
                                                          CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE CheckValue(long param, BSTR text, const VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE TestValue(long param, BSTR text, const VARIANT* value,
                                        CPromptInfo* prompt) override;
    long STDMETHODCALLTYPE GetNumGroups() override;
    HRESULT STDMETHODCALLTYPE GetGroupInfo(long group, CString* name, std::set<long>* members) override;

    // The names the host knows a field and a value source by; null for numbers outside the tables.
    [[nodiscard]] static LPCWSTR FieldName(long field);
    [[nodiscard]] static LPCWSTR SourceName(long source);

private:
    using Setter = HRESULT (STDMETHODCALLTYPE IVelquorInfo::*)(long, BSTR, VARIANT);

    // False, with the log line, when there is no host object.
    [[nodiscard]] bool HostIsValid() const;
    [[nodiscard]] bool AskFlag(HRESULT (STDMETHODCALLTYPE IVelquorInfo::*question)(VARIANT_BOOL*));
    [[nodiscard]] bool ReadBooleanField(long param, long field);
    [[nodiscard]] HRESULT Keep(HRESULT hr);
    static void ForgetErrorObject();
    [[nodiscard]] HRESULT WriteDeviceAndProject(Setter setter, long param, const VARIANT* value);
    // The frame of every value call: value and host checked, no error object of an earlier call left
    // to pass for this one's reason, and the result kept for GetLastErrorInfo.
    template <class Call> [[nodiscard]] HRESULT CallHost(const VARIANT* value, Call&& call);
    // As CallHost, for a call that fills value: it is cleared first.
    template <class Call> [[nodiscard]] HRESULT ReadFromHost(VARIANT* value, Call&& call);
    void FillFromErrorObject(CPromptInfo* prompt) const;

    TComPtr<IVelquorInfo> m_spVelquorInfo;
    IPVPropPageEnum* m_owner = nullptr;
    std::map<long, std::set<long>> m_groupCache;
    long m_contextValue = 0;
    volatile LONG m_referenceCount = 1;
    HRESULT m_lastResult = S_OK;
};
