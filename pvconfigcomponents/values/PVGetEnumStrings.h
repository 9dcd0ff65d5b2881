// The texts of an enumeration (value kind 6), each followed by "\n", the last one too.
#pragma once

#include "pvconfigcomponents/values/PVGetSetMemberNameValue.h"

class CPVGetEnumStrings : public CPVGetSetMemberNameValue {
public:
    CPVGetEnumStrings(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;

private:
    void ErrorReadingValue(const CString& memberName);
};
