// The function of one digital input as a list position. The list shows only some of the
// parameter's functions, so a table maps list positions to enumeration positions.
#pragma once

#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

#include <map>

class CPVGetSetDriveFuncEnumValues : public CPVGetSetIntegerValue {
public:
    // input is the input's number (1 to 4) for messages; brakeSource the member name of the
    // brake-source parameter whose setting the brake release function depends on.
    CPVGetSetDriveFuncEnumValues(long input, LPCWSTR memberName, LPCWSTR brakeSource,
                                 IPVGetSetAdapter* adapter);

    // List position -> enumeration position; replaces the former map.
    void SetValueMap(const std::map<long, long>& itemToIndex);

    // A device value that the list does not show reads as one past the last position.
    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;
    // Kind 6: the texts of the listed functions, in list order, each followed by "\n".
    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;

private:
    long m_input;
    CString m_brakeSource;
    std::map<long, long> m_indexToItem;
    std::map<long, long> m_itemToIndex;
};
