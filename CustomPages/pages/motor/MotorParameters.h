// Member names of the device parameters that the Motor Protection pages show.
#pragma once

namespace MotorParameter {

// T61: the motor's full load current (its decimal places are the parameter's own), the trip class
// and the thermal level below which an overload trip may be reset.
inline constexpr wchar_t kMotorFla[] = L"106";
inline constexpr wchar_t kTripClass[] = L"107";
inline constexpr wchar_t kOverloadResetLevel[] = L"108";

// T65 nameplate: rated volts and hertz (written only while stopped) and power (tenths of a kW).
inline constexpr wchar_t kRatedVolts[] = L"131";
inline constexpr wchar_t kRatedFrequency[] = L"132";
inline constexpr wchar_t kRatedPower[] = L"189";
// T65 protection, in tenths of an ampere.
inline constexpr wchar_t kCurrentLimit[] = L"133";
inline constexpr wchar_t kOverloadCurrent[] = L"226";
// T65 motor control: the mode, and the two values that only sensorless vector control uses (stator
// voltage drop in tenths of a volt, magnetizing current in hundredths of an ampere).
inline constexpr wchar_t kControlMode[] = L"225";
inline constexpr wchar_t kStatorIrDrop[] = L"228";
inline constexpr wchar_t kMagnetizingCurrent[] = L"229";

} // namespace MotorParameter
