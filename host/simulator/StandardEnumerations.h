// Choice lists that both starter families use for many of their parameters.
#pragma once

#include "host/simulator/ParameterDefinition.h"

namespace choices {

// The number beside each text is the raw value that stands for the choice, so changing a number
// changes what a stored value means, while changing a text changes only its label.
inline constexpr EnumEntry kDisableEnable[] = {{0, L"Disable"}, {1, L"Enable"}};
inline constexpr EnumEntry kOffOn[] = {{0, L"Off"}, {1, L"On"}};
inline constexpr EnumEntry kOpenClosed[] = {{0, L"Open"}, {1, L"Closed"}};
inline constexpr EnumEntry kUseStateOrHold[] = {{0, L"Use State"}, {1, L"Hold Last"}};
// Shares value 0 with kUseStateOrHold, but 1 means something else here, so the two lists cannot
// stand in for each other.
inline constexpr EnumEntry kUseStateOrIgnore[] = {{0, L"Use State"}, {1, L"Ignore Trip"}};
inline constexpr EnumEntry kManualAutomatic[] = {{0, L"Manual"}, {1, L"Automatic"}};
inline constexpr EnumEntry kMomentaryMaintained[] = {{0, L"Momentary"}, {1, L"Maintained"}};
// Here 0 is the enabled state, the reverse of kDisableEnable.
inline constexpr EnumEntry kKeypadEnabledDisabled[] = {{0, L"Enabled"}, {1, L"Disabled"}};
// The device takes the time itself, in milliseconds, not its place in the list.
inline constexpr EnumEntry kInputFilter[] = {
    {1, L"1 ms"}, {2, L"2 ms"}, {4, L"4 ms"}, {8, L"8 ms"}, {16, L"16 ms"}, {32, L"32 ms"},
};
// Consumed is seen from the device: commands come in through this assembly, and status goes out
// through the produced one below.
inline constexpr EnumEntry kConsumedAssembly[] = {{0, L"Basic Command"}, {1, L"Full Command"}};
inline constexpr EnumEntry kProducedAssembly[] = {
    {0, L"Basic Status"},
    {1, L"Extended Status"},
    {2, L"Tag Status"},
};

// The numbers are bit positions, not masks: Input 3 is 3, where its mask would be 8. Reserved
// positions are listed as well, so an entry's place equals its bit number.
inline constexpr EnumEntry kInputBits[] = {
    {0, L"Input 0"},   {1, L"Input 1"},   {2, L"Input 2"},   {3, L"Input 3"},
    {4, L"Reserved"},  {5, L"Reserved"},  {6, L"Reserved"},  {7, L"Reserved"},
    {8, L"Reserved"},  {9, L"Reserved"},  {10, L"Reserved"}, {11, L"Reserved"},
    {12, L"Reserved"}, {13, L"Reserved"}, {14, L"Reserved"}, {15, L"Reserved"},
};
// Bits 0 and 1 tell of the connections, bits 2 and 3 of their faults in the same order.
inline constexpr EnumEntry kNetworkStatusBits[] = {
    {0, L"Explicit Cnxn"}, {1, L"I/O Cnxn"},    {2, L"Explicit Flt"}, {3, L"I/O Flt"},
    {4, L"I/O Idle"},      {5, L"Dup Address"}, {6, L"Reserved"},     {7, L"Reserved"},
    {8, L"Reserved"},      {9, L"Reserved"},    {10, L"Reserved"},    {11, L"Reserved"},
    {12, L"Reserved"},     {13, L"Reserved"},   {14, L"Reserved"},    {15, L"Reserved"},
};
// Which status bits make the device send its status unasked when they change.
inline constexpr EnumEntry kChangeOfStateBits[] = {
    {0, L"Tripped"},   {1, L"Warning"},   {2, L"Running Fwd"}, {3, L"Running Rev"},
    {4, L"Ready"},     {5, L"Net Ctl"},   {6, L"Input 0"},     {7, L"Input 1"},
    {8, L"Input 2"},   {9, L"Input 3"},   {10, L"Output A"},   {11, L"Output B"},
    {12, L"Reserved"}, {13, L"Reserved"}, {14, L"Reserved"},   {15, L"Reserved"},
};

} // namespace choices
