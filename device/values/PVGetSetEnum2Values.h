// Three-valued choices spread over two two-entry enumerations (member names 1 and 2): one choice is
// the first at position 1, the other two are the first at 0 and the second at 0 or 1.
#pragma once

#include "pvconfigcomponents/values/PVGetSetIntegerValue.h"

class CPVGetSetEnumPairChoice : public CPVGetSetIntegerValue {
public:
    // Which choice each state of the pair stands for.
    struct Choices {
        long firstOn;
        long secondOff;
        long secondOn;
    };

    // Writes the first; the second only when the first is at 0. E_FAIL for a value that is no choice.
    HRESULT STDMETHODCALLTYPE SetValueLong(long value, CPromptInfo* prompt) override;

protected:
    // The builder adds member names 1 and 2.
    CPVGetSetEnumPairChoice(LPCWSTR memberName, IPVGetSetAdapter* adapter, const Choices& choices);

    const Choices m_choices;
};

// The fault actions Off, On and Hold (or Ignore): 0 = (0, 0), 1 = (0, 1), 2 = (1, any).
class CPVGetSetEnum2Values : public CPVGetSetEnumPairChoice {
public:
    // The builder adds member names 1 and 2.
    CPVGetSetEnum2Values(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE GetValueLong(long* out, CPromptInfo* prompt) override;
    // The choice has no range of its own.
    HRESULT STDMETHODCALLTYPE GetMinValueLong(long* out, CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE GetMaxValueLong(long* out, CPromptInfo* prompt) override;
};
