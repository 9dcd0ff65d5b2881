// The fault-enable check boxes: one bit of a parameter ("24/0"), read and written on its own, as the
// framework's bit value does it.
#pragma once

#include "pvconfigcomponents/values/PVGetSetBitValue.h"

class CPVGetSetBitValue2 : public CPVGetSetBitValue {
public:
    CPVGetSetBitValue2(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert);
};

class CPVGetSetBit2 : public CPVGetSetBitValue2 {
public:
    CPVGetSetBit2(LPCWSTR memberName, IPVGetSetAdapter* adapter, BOOL invert);
};
