// Strings of the resource DLL that the device value objects load.
#pragma once

#include <windows.h>

// A value below the minimum: %1 the value's name, %2 the value, %3 the minimum.
constexpr UINT IDS_VALUE_BELOW_MINIMUM = 5019;
// A value above the maximum: %1 the value's name, %2 the value, %3 the maximum.
constexpr UINT IDS_VALUE_ABOVE_MAXIMUM = 5020;
// Brake release chosen while the stop mode is not one of the two ramp stops.
constexpr UINT IDS_BRAKE_RELEASE_NEEDS_RAMP_STOP = 5103;
// Another brake source chosen while input %1 has the brake release function.
constexpr UINT IDS_INPUT_HOLDS_BRAKE_RELEASE = 5104;
// A stop mode other than the ramp stops chosen while the brake source is brake release.
constexpr UINT IDS_STOP_MODE_NEEDS_RAMP_STOP = 5105;
// Input %1 given the brake release function while the brake source is not brake release.
constexpr UINT IDS_INPUT_NEEDS_BRAKE_RELEASE_SOURCE = 5106;
