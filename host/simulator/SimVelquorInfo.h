// The host's device-access object over a simulated starter. Every call is recorded by the starter's
// call recorder, which may also make it fail or answer badly; every failure leaves an error object.
#pragma once

#include "host/simulator/SimulatedStarter.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/owners/ComPtr.h"

#include <atomic>

class CSimVelquorInfo final : public IVelquorInfo, public ISupportErrorInfo {
public:
    // The starter must outlive the object.
    explicit CSimVelquorInfo(CSimulatedStarter& starter) : m_starter(starter) {}
    CSimVelquorInfo(const CSimVelquorInfo&) = delete;
    CSimVelquorInfo& operator=(const CSimVelquorInfo&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

    HRESULT STDMETHODCALLTYPE Reserved3() override;
    HRESULT STDMETHODCALLTYPE Reserved4() override;
    HRESULT STDMETHODCALLTYPE Reserved5() override;
    HRESULT STDMETHODCALLTYPE Reserved6() override;
    HRESULT STDMETHODCALLTYPE GetNumParameters(long* count) override;
    HRESULT STDMETHODCALLTYPE GetParameterData(long param, BSTR fieldName, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetCurrentValue(long param, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetValue(long param, BSTR source, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetValue(long param, BSTR source, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetCurrentRawValue(long param, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE GetRawValue(long param, BSTR source, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetRawValue(long param, BSTR source, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE TestValue(long param, BSTR text, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetNumParameterEnums(long param, long* count) override;
    HRESULT STDMETHODCALLTYPE GetParameterEnumValue(long param, long index, long* value) override;
    HRESULT STDMETHODCALLTYPE GetParameterEnumText(long param, long index, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE CheckValue(long param, BSTR text, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE GetNumGroups(long* count) override;
    HRESULT STDMETHODCALLTYPE GetGroupName(long group, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE GetGroupMembers(long group, VARIANT* members) override;
    HRESULT STDMETHODCALLTYPE GetExtendedProperty(BSTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetExtendedProperty(BSTR name, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE Reserved25() override;
    HRESULT STDMETHODCALLTYPE Commit() override;
    HRESULT STDMETHODCALLTYPE InitializeExtendedProperties() override;
    HRESULT STDMETHODCALLTYPE GetDeviceStrings(BSTR* s1, BSTR* s2, BSTR* s3, BSTR* s4, BSTR* s5) override;
    HRESULT STDMETHODCALLTYPE SetOnline(VARIANT_BOOL online) override;
    HRESULT STDMETHODCALLTYPE IsDeviceAvailable(VARIANT_BOOL* answer) override;
    HRESULT STDMETHODCALLTYPE IsDeviceRunning(VARIANT_BOOL* answer) override;
    HRESULT STDMETHODCALLTYPE GetDeviceStatusMessage(VARIANT_BOOL* show, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE GetDeviceStateFlag(VARIANT_BOOL* answer) override;
    HRESULT STDMETHODCALLTYPE IsDeviceWriteEnabled(VARIANT_BOOL* answer) override;
    HRESULT STDMETHODCALLTYPE ReadAttribute(long classId, long instance, long attribute, BSTR typeName,
                                            long extra, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE WriteAttribute(long classId, long instance, long attribute, BSTR typeName,
                                             VARIANT value) override;
    HRESULT STDMETHODCALLTYPE Reserved37() override;
    HRESULT STDMETHODCALLTYPE WriteReport(long lcid, BSTR script, BSTR filePath) override;

private:
    ~CSimVelquorInfo() = default;

    enum class ValueForm { Engineering, Raw };

    [[nodiscard]] HRESULT Unused(long slot);
    // A value from the named source, or, without a source, from the one the host considers current.
    [[nodiscard]] HRESULT Read(SimOperation operation, long param, const BSTR* source, ValueForm form,
                               VARIANT* value);
    [[nodiscard]] HRESULT Write(SimOperation operation, long param, BSTR source, ValueForm form,
                                const VARIANT& value);
    [[nodiscard]] HRESULT Answer(SimOperation operation, bool answer, VARIANT_BOOL* out);

    CSimulatedStarter& m_starter;
    std::atomic<ULONG> m_references{1};
};

// The device-access object that the host's module hands out for IVelquorInfo.
[[nodiscard]] TComPtr<IVelquorInfo> CreateSimVelquorInfo(CSimulatedStarter& starter);
