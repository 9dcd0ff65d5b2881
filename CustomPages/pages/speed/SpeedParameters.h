// Member names of the device parameters that the Speed Limits page shows.
#pragma once

namespace SpeedParameter {

inline constexpr wchar_t kMinimumFrequency[] = L"134";
inline constexpr wchar_t kMaximumFrequency[] = L"135";
// Where the frequency command comes from; its values 0 and 4 are not offered on this page.
inline constexpr wchar_t kSpeedReference[] = L"138";
inline constexpr wchar_t kAccelTime[] = L"139";
inline constexpr wchar_t kDecelTime[] = L"140";
inline constexpr wchar_t kJogFrequency[] = L"178";
inline constexpr wchar_t kJogRampTime[] = L"179";
// The share of the ramp times that is rounded, 0 to 100 %.
inline constexpr wchar_t kSCurve[] = L"183";

} // namespace SpeedParameter
