// A fixed list of choice texts, each followed by "\n", for combos whose texts the device does not
// provide.
#pragma once

#include "pvconfigcomponents/values/PVGetSetMemberNameValue.h"

class CPVGetPreloadedEnumStrings : public CPVGetSetMemberNameValue {
public:
    CPVGetPreloadedEnumStrings(LPCWSTR memberName, IPVGetSetAdapter* adapter, LPCWSTR texts);

    // The list, for every kind and without asking the adapter.
    HRESULT STDMETHODCALLTYPE GetValueText(CString& out, int valueKind, CPromptInfo* prompt) override;

private:
    CString m_texts;
};
