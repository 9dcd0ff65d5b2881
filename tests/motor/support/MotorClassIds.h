// The class ids under which the host asks the DLL for the pages whose buttons open the Advanced
// dialogs, and the Speed Limits page's template and button.
#pragma once

#include <objbase.h>

namespace vq::test {

inline constexpr CLSID kT61MotorProtection = {
    0x3610E042, 0xF61A, 0x4646, {0x9E, 0xAC, 0x88, 0xB1, 0xA9, 0xA0, 0xDE, 0x9D}};
inline constexpr CLSID kT65MotorProtection = {
    0xC05D8663, 0x34A3, 0x45D8, {0x99, 0x69, 0x81, 0x28, 0x53, 0xBE, 0xD2, 0x12}};
inline constexpr CLSID kT65SpeedLimits = {
    0xC1D40431, 0x1BAE, 0x4DB8, {0x9F, 0xAD, 0x51, 0xA2, 0x6E, 0xCD, 0xE5, 0xF6}};

inline constexpr UINT kSpeedLimitsTemplate = 413;
inline constexpr UINT kSpeedLimitsAdvancedButton = 4211;

} // namespace vq::test
