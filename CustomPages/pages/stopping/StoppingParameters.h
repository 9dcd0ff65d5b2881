// Member names of the device parameters that the Stopping page shows, and the project properties in
// which it keeps the brake level of each relay brake mode.
#pragma once

namespace StoppingParameter {

inline constexpr wchar_t kStopMode[] = L"137";
inline constexpr wchar_t kFirstInputFunction[] = L"151";
// The relay output that drives the brake, and its level.
inline constexpr wchar_t kBrakeSource[] = L"155";
inline constexpr wchar_t kBrakeLevel[] = L"156";
inline constexpr wchar_t kDcBrakeLevel[] = L"180";
inline constexpr wchar_t kDcBrakeTime[] = L"181";
inline constexpr wchar_t kBrakeResistor[] = L"182";
inline constexpr wchar_t kBusLimiter[] = L"217";
inline constexpr wchar_t kSetDelay[] = L"260";
inline constexpr wchar_t kLiftDelay[] = L"261";
inline constexpr wchar_t kChopperLevel[] = L"263";

// The level last saved in the frequency mode and in the current mode.
inline constexpr wchar_t kFrequencyLevelProperty[] = L"ID_157f";
inline constexpr wchar_t kCurrentLevelProperty[] = L"ID_157c";

} // namespace StoppingParameter
