/*
 * Both classes only pass their arguments on to the framework's bit value and add no behaviour.
 */
#include "device/values/PVGetSetBit2.h"

CPVGetSetBitValue2::CPVGetSetBitValue2(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert)
    : CPVGetSetBitValue(memberName, adapter, invert) {}

CPVGetSetBit2::CPVGetSetBit2(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert)
    : CPVGetSetBitValue2(memberName, adapter, invert) {}
