// Device parameter access by parameter number: the one face through which pages, dialogs, grids
// and value objects reach the host's device-access object. In-process only, never marshalled,
// so it may carry class-library types and a virtual destructor.
#pragma once

#include <oaidl.h>
#include <objbase.h>

#include <set>

class CString;
class CPromptInfo;

// Where a value is read from or written to.
enum PVValueSource : long {
    kSourceDevice = 0,  // the starter itself
    kSourceProject = 1, // the project's copy of the parameters
};

// Attributes of one parameter, named to the host by field name; the order is binding.
enum PVParameterField : long {
    kFieldName = 0,
    kFieldType = 1,
    kFieldRadix = 2,
    kFieldReadWrite = 3,
    kFieldStopped = 4, // may be written while the motor runs
    kFieldDescription = 5,
    kFieldEnum = 6,
    kFieldMin = 7,
    kFieldMinRaw = 8,
    kFieldMax = 9,
    kFieldMaxRaw = 10,
    kFieldDefault = 11,
    kFieldDefaultRaw = 12,
    kFieldDecimalPrecision = 13,
};

struct IPVVelquorParamAdapter : IUnknown {
    // Fills prompt from the host's error object and answers the result of the last value,
    // raw-value, check or test call.
    virtual HRESULT STDMETHODCALLTYPE GetLastErrorInfo(CPromptInfo* prompt) = 0;
    [[nodiscard]] virtual bool STDMETHODCALLTYPE GetDeviceStateFlag() = 0;
    [[nodiscard]] virtual bool STDMETHODCALLTYPE IsDeviceAvailable() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOnline(bool online) = 0;
    [[nodiscard]] virtual bool STDMETHODCALLTYPE IsDeviceRunning() = 0;
    // True when the host wants the message shown.
    [[nodiscard]] virtual bool STDMETHODCALLTYPE GetDeviceStatusMessage(CString* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDeviceStrings(CString* s1, CString* s2, CString* s3, CString* s4,
                                                       CString* s5) = 0;
    // The controller mode as the owning page reports it.
    virtual HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE InitializeExtendedProperties() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetExtendedProperty(BSTR name, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetExtendedProperty(BSTR name, const VARIANT& value, bool commit) = 0;
    virtual HRESULT STDMETHODCALLTYPE NoOperation(long value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Commit() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetContextValue(long value) = 0;
    // -1 when the host cannot tell.
    [[nodiscard]] virtual long STDMETHODCALLTYPE GetNumParameters() = 0;
    [[nodiscard]] virtual bool STDMETHODCALLTYPE IsParameterWriteable(long param) = 0;
    [[nodiscard]] virtual bool STDMETHODCALLTYPE IsWriteWhileRunning(long param) = 0;
    // field is a PVParameterField.
    virtual HRESULT STDMETHODCALLTYPE GetParameterData(long param, long field, VARIANT* value) = 0;
    // -1 when the host cannot tell.
    [[nodiscard]] virtual long STDMETHODCALLTYPE GetNumParameterEnums(long param) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetParameterEnum(long param, long index, long* value,
                                                       CString* text) = 0;
    // source is a PVValueSource.
    virtual HRESULT STDMETHODCALLTYPE GetValue(long param, long source, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentValue(long param, VARIANT* value, CPromptInfo* prompt) = 0;
    // Writes the one source and does not commit.
    virtual HRESULT STDMETHODCALLTYPE SetValue(long param, long source, const VARIANT* value) = 0;
    // Device first when the host says so, then the project, then the commit; the first failure
    // stops the chain. The prompt is not filled: ask GetLastErrorInfo.
    virtual HRESULT STDMETHODCALLTYPE SetValueDeviceAndProject(long param, const VARIANT* value,
                                                               CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentRawValue(long param, VARIANT* value, CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRawValue(long param, long source, VARIANT* value,
                                                  CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetRawValueDeviceAndProject(long param, const VARIANT* value,
                                                                  CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE CheckValue(long param, BSTR text, const VARIANT* value) = 0;
    // A refusal fills prompt, when given, with the host's reason.
    virtual HRESULT STDMETHODCALLTYPE TestValue(long param, BSTR text, const VARIANT* value,
                                                CPromptInfo* prompt) = 0;
    // -1 when the host cannot tell.
    [[nodiscard]] virtual long STDMETHODCALLTYPE GetNumGroups() = 0;
    // Group 0 holds every parameter. Members come back in ascending order.
    virtual HRESULT STDMETHODCALLTYPE GetGroupInfo(long group, CString* name, std::set<long>* members) = 0;

    virtual ~IPVVelquorParamAdapter() = default;
};
__CRT_UUID_DECL(IPVVelquorParamAdapter, 0xF4DAAC64, 0xAD83, 0x4049, 0xA8, 0x23, 0x7D, 0x44, 0xD9, 0x2E, 0x9A,
                0x67)
