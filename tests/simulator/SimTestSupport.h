// Small helpers shared by the simulator's tests: VARIANT makers, the last error object, and a
// simulated starter online behind its device-access object.
#pragma once

#include "host/simulator/SimVelquorInfo.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/Variant.h"

#include <string>

inline CVariant R4(float value) {
    CVariant variant;
    variant.Put()->vt = VT_R4;
    variant.Ptr()->fltVal = value;
    return variant;
}

inline CVariant I4(long value) {
    return CVariant::FromLong(value);
}

inline CVariant Text(const wchar_t* text) {
    return CVariant::FromString(text);
}

// The description of the error object that the last failed call left; empty when there is none.
inline std::wstring TakeErrorText() {
    TComPtr<IErrorInfo> error;
    if (::GetErrorInfo(0, error.Put()) != S_OK || !error) {
        return {};
    }
    CBstr description;
    error->GetDescription(description.Put());
    return description.c_str();
}

struct CSimFixture {
    explicit CSimFixture(const StarterFamily& family) : starter(family), info(CreateSimVelquorInfo(starter)) {
        starter.SetOnline(true);
    }

    CSimulatedStarter starter;
    TComPtr<IVelquorInfo> info;
    CBstr device{L"Velquor"};
    CBstr project{L"ExtendedProperties"};
};
