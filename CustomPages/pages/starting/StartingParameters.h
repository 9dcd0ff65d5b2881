// Member names of the device parameters that the Starting page shows or reads.
#pragma once

namespace StartingParameter {

// Read for the graph and the presets: the motor's rated volts and frequency, the maximum frequency
// and the catch-spin gain.
inline constexpr wchar_t kRatedVolts[] = L"131";
inline constexpr wchar_t kRatedFrequency[] = L"132";
inline constexpr wchar_t kMaximumFrequency[] = L"135";
inline constexpr wchar_t kCatchSpinGain[] = L"188";

inline constexpr wchar_t kProfile[] = L"184";
inline constexpr wchar_t kStartBoost[] = L"185";
inline constexpr wchar_t kKneeVolts[] = L"186";
inline constexpr wchar_t kKneeFrequency[] = L"187";
inline constexpr wchar_t kRestartTries[] = L"192";
inline constexpr wchar_t kRestartDelay[] = L"193";
inline constexpr wchar_t kStartSource[] = L"196";

} // namespace StartingParameter
