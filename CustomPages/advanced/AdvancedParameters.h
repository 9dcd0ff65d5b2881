// Member names of the device parameters that the Advanced dialogs show.
#pragma once

namespace AdvancedParameter {

// Local control: whether the starter's own inputs may run the motor while the network connection is
// lost or no I/O connection is open.
inline constexpr wchar_t kLocalOnNetLoss[] = L"8";
inline constexpr wchar_t kLocalIfNoConnection[] = L"9";
// The keypad: its start buttons locked, and whether they act while held or latch.
inline constexpr wchar_t kKeypadMode[] = L"45";
inline constexpr wchar_t kKeypadDisable[] = L"46";

// T65 overload: derating at low speed, memory through a loss of power, service factor (tenths).
inline constexpr wchar_t kOverloadSpeedDerate[] = L"143";
inline constexpr wchar_t kOverloadMemory[] = L"190";
inline constexpr wchar_t kServiceFactor[] = L"218";

// T65 motor control.
inline constexpr wchar_t kCatchSpinGain[] = L"188";
inline constexpr wchar_t kCurrentLimit2[] = L"191"; // tenths of an ampere
inline constexpr wchar_t kReverseDisable[] = L"195";
inline constexpr wchar_t kPwmFrequency[] = L"197";
inline constexpr wchar_t kSlipCompensation[] = L"214"; // tenths of a hertz
inline constexpr wchar_t kDampingMode[] = L"224";

// T65 speed control: the second ramp pair (tenths of a second), the keypad's frequency and the skip
// band (tenths of a hertz, the band's width in whole hertz).
inline constexpr wchar_t kAccelTime2[] = L"167";
inline constexpr wchar_t kDecelTime2[] = L"168";
inline constexpr wchar_t kKeypadFrequency[] = L"169";
inline constexpr wchar_t kSkipFrequencyBand[] = L"219";
inline constexpr wchar_t kSkipFrequency[] = L"220";

} // namespace AdvancedParameter
