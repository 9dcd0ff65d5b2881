// The brake level of a relay output: its upper limit depends on the mode chosen in a linked
// combo box (selections 0 and 1 take any level).
#pragma once

#include "device/values/PVGetSetIntegerValue2.h"

class CWnd;

class CPVGetSetIntRelayOutLevel : public CPVGetSetIntegerValue2 {
public:
    CPVGetSetIntRelayOutLevel(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    // limitA applies to selection 2, limitB to selection 3.
    void SetLimits(long limitA, long limitB);
    // Borrowed: the page owns the combo box and outlives this object's use of it.
    void SetModeCombo(CWnd* combo);

    HRESULT STDMETHODCALLTYPE TestValueLong(long value, CPromptInfo* prompt) override;

private:
    long m_limitA = 0;
    long m_limitB = 0;
    CWnd* m_modeCombo = nullptr;
};
