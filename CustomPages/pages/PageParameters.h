// Member names of the device parameters that the configuration pages show: the parameter number,
// or the number, "/" and a bit for one bit of a word.
#pragma once

namespace PageParameter {

// Produced tags 1 to 4, and the functions of the T65's digital inputs 1 to 4.
inline constexpr wchar_t kProducedTag1[] = L"13";
inline constexpr wchar_t kProducedTag2[] = L"14";
inline constexpr wchar_t kProducedTag3[] = L"15";
inline constexpr wchar_t kProducedTag4[] = L"16";
inline constexpr wchar_t kDigitalIn1Function[] = L"151";
inline constexpr wchar_t kDigitalIn2Function[] = L"152";
inline constexpr wchar_t kDigitalIn3Function[] = L"153";
inline constexpr wchar_t kDigitalIn4Function[] = L"154";
// The relay output's function: the brake release input needs it to drive the brake.
inline constexpr wchar_t kRelayOutFunction[] = L"155";

// Fault configuration: how a trip is reset, the trip enable word, and the fault actions, each a
// pair of a state ("go to value" or hold/ignore) and the value to go to.
inline constexpr wchar_t kTripResetMode[] = L"23";
inline constexpr wchar_t kNetFaultState[] = L"26";
inline constexpr wchar_t kNetFaultValue[] = L"27";
inline constexpr wchar_t kNetIdleState[] = L"28";
inline constexpr wchar_t kNetIdleValue[] = L"29";
inline constexpr wchar_t kOutAProtectionState[] = L"33";
inline constexpr wchar_t kOutAProtectionValue[] = L"34";
inline constexpr wchar_t kOutANetFaultState[] = L"35";
inline constexpr wchar_t kOutANetFaultValue[] = L"36";
inline constexpr wchar_t kOutANetIdleState[] = L"37";
inline constexpr wchar_t kOutANetIdleValue[] = L"38";
inline constexpr wchar_t kOutBProtectionState[] = L"39";
inline constexpr wchar_t kOutBProtectionValue[] = L"40";
inline constexpr wchar_t kOutBNetFaultState[] = L"41";
inline constexpr wchar_t kOutBNetFaultValue[] = L"42";
inline constexpr wchar_t kOutBNetIdleState[] = L"43";
inline constexpr wchar_t kOutBNetIdleValue[] = L"44";
inline constexpr wchar_t kOutCProtectionState[] = L"49";
inline constexpr wchar_t kOutCProtectionValue[] = L"50";
inline constexpr wchar_t kOutCNetFaultState[] = L"51";
inline constexpr wchar_t kOutCNetFaultValue[] = L"52";
inline constexpr wchar_t kOutCNetIdleState[] = L"53";
inline constexpr wchar_t kOutCNetIdleValue[] = L"54";
// The T65's software current trip level, in tenths of an ampere; 0 is off.
inline constexpr wchar_t kSwCurrentTripLevel[] = L"198";

// Bits of the trip enable word (parameter 24).
inline constexpr wchar_t kTripEnableBit0[] = L"24/0";
inline constexpr wchar_t kTripEnableBit1[] = L"24/1";
inline constexpr wchar_t kTripEnableBit2[] = L"24/2";
inline constexpr wchar_t kTripEnableBit3[] = L"24/3";
inline constexpr wchar_t kTripEnableBit4[] = L"24/4";
inline constexpr wchar_t kTripEnableBit5[] = L"24/5";
inline constexpr wchar_t kTripEnableBit6[] = L"24/6";
inline constexpr wchar_t kTripEnableBit7[] = L"24/7";
inline constexpr wchar_t kTripEnableBit8[] = L"24/8";
inline constexpr wchar_t kTripEnableBit9[] = L"24/9";
inline constexpr wchar_t kTripEnableBit10[] = L"24/10";
inline constexpr wchar_t kTripEnableBit11[] = L"24/11";
inline constexpr wchar_t kTripEnableBit12[] = L"24/12";
inline constexpr wchar_t kTripEnableBit13[] = L"24/13";
inline constexpr wchar_t kTripEnableBit14[] = L"24/14";
inline constexpr wchar_t kTripEnableBit15[] = L"24/15";

// User I/O: the pulse times of outputs A and B (milliseconds) and the input filter time.
inline constexpr wchar_t kOutAPulseTime[] = L"30";
inline constexpr wchar_t kOutBPulseTime[] = L"31";
inline constexpr wchar_t kInputFilterTime[] = L"32";

} // namespace PageParameter
