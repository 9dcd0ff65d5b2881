// The T61 family's Motor Protection page: the motor's full load current, the trip class and the
// overload reset level, and the Advanced dialog with the keypad and local control.
#pragma once

#include "CustomPages/pages/motor/PVPageMotorProtectionBase.h"

class CPVPageT61MotorProtection final : public CPVPageMotorProtectionBase {
public:
    static constexpr wchar_t kClsidText[] = L"{3610E042-F61A-4646-9EAC-88B1A9A0DE9D}";
    static constexpr wchar_t kPageName[] = L"CPVPageT61MotorProtection Page";

    CPVPageT61MotorProtection();
};
