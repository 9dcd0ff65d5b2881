// The host's device-access object for one starter: parameter values by source, parameter data and
// groups, project extended properties, live attributes and the report file. Slots are fixed by the
// host; the ones the profile never calls are reserved.
#pragma once

#include <oaidl.h>

struct IVelquorInfo : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNumParameters(long* count) = 0;                                // 7
    virtual HRESULT STDMETHODCALLTYPE GetParameterData(long param, BSTR fieldName, VARIANT* value) = 0; // 8
    virtual HRESULT STDMETHODCALLTYPE GetCurrentValue(long param, VARIANT* value) = 0;                  // 9
    virtual HRESULT STDMETHODCALLTYPE GetValue(long param, BSTR source, VARIANT* value) = 0;            // 10
    virtual HRESULT STDMETHODCALLTYPE SetValue(long param, BSTR source, VARIANT value) = 0;             // 11
    virtual HRESULT STDMETHODCALLTYPE GetCurrentRawValue(long param, VARIANT* value) = 0;               // 12
    virtual HRESULT STDMETHODCALLTYPE GetRawValue(long param, BSTR source, VARIANT* value) = 0;         // 13
    virtual HRESULT STDMETHODCALLTYPE SetRawValue(long param, BSTR source, VARIANT value) = 0;          // 14
    // 15: leaves an error object that describes a refusal.
    virtual HRESULT STDMETHODCALLTYPE TestValue(long param, BSTR text, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNumParameterEnums(long param, long* count) = 0;              // 16
    virtual HRESULT STDMETHODCALLTYPE GetParameterEnumValue(long param, long index, long* value) = 0; // 17
    virtual HRESULT STDMETHODCALLTYPE GetParameterEnumText(long param, long index, BSTR* text) = 0;   // 18
    virtual HRESULT STDMETHODCALLTYPE CheckValue(long param, BSTR text, VARIANT value) = 0;           // 19
    virtual HRESULT STDMETHODCALLTYPE GetNumGroups(long* count) = 0;                                  // 20
    virtual HRESULT STDMETHODCALLTYPE GetGroupName(long group, BSTR* name) = 0;                       // 21
    // 22: VT_ARRAY | VT_I4 of parameter numbers; group 0 holds every parameter.
    virtual HRESULT STDMETHODCALLTYPE GetGroupMembers(long group, VARIANT* members) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetExtendedProperty(BSTR name, VARIANT* value) = 0; // 23
    virtual HRESULT STDMETHODCALLTYPE SetExtendedProperty(BSTR name, VARIANT value) = 0;  // 24
    virtual HRESULT STDMETHODCALLTYPE Reserved25() = 0;
    virtual HRESULT STDMETHODCALLTYPE Commit() = 0;                       // 26
    virtual HRESULT STDMETHODCALLTYPE InitializeExtendedProperties() = 0; // 27
    virtual HRESULT STDMETHODCALLTYPE GetDeviceStrings(BSTR* s1, BSTR* s2, BSTR* s3, BSTR* s4,
                                                       BSTR* s5) = 0;                             // 28
    virtual HRESULT STDMETHODCALLTYPE SetOnline(VARIANT_BOOL online) = 0;                         // 29
    virtual HRESULT STDMETHODCALLTYPE IsDeviceAvailable(VARIANT_BOOL* answer) = 0;                // 30
    virtual HRESULT STDMETHODCALLTYPE IsDeviceRunning(VARIANT_BOOL* answer) = 0;                  // 31
    virtual HRESULT STDMETHODCALLTYPE GetDeviceStatusMessage(VARIANT_BOOL* show, BSTR* text) = 0; // 32
    virtual HRESULT STDMETHODCALLTYPE GetDeviceStateFlag(VARIANT_BOOL* answer) = 0;               // 33
    // 34: whether a value write is to reach the device as well as the project.
    virtual HRESULT STDMETHODCALLTYPE IsDeviceWriteEnabled(VARIANT_BOOL* answer) = 0;
    // 35, 36: one attribute of the device by class, instance and attribute. Integer types arrive
    // as VT_I4, "BYTEARRAY" as a one-dimensional byte array, "STRING" as a BSTR.
    virtual HRESULT STDMETHODCALLTYPE ReadAttribute(long classId, long instance, long attribute,
                                                    BSTR typeName, long extra, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE WriteAttribute(long classId, long instance, long attribute,
                                                     BSTR typeName, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved37() = 0;
    // 38: the host writes the HTML status report that the script describes.
    virtual HRESULT STDMETHODCALLTYPE WriteReport(long lcid, BSTR script, BSTR filePath) = 0;
};
__CRT_UUID_DECL(IVelquorInfo, 0x4CABF7AC, 0x1348, 0x4266, 0x97, 0x73, 0x07, 0x04, 0xEC, 0xBD, 0x12, 0xC5)

// A device answers this for an attribute that it does not have.
constexpr HRESULT kAttributeNotAvailable = static_cast<HRESULT>(0x80040305);
