// The parameters that both starter families share: the trip reset, what the motor and the outputs do
// on network faults and protection trips, the user inputs, the keypad and the factory reset.
#pragma once

#include "host/simulator/StandardEnumerations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace common_parameters {

using namespace choices;

inline constexpr EnumEntry kResetCommand[] = {{0, L"Ready"}, {1, L"Reset"}};
inline constexpr EnumEntry kDefaultsCommand[] = {{0, L"Ready"}, {1, L"Set Defaults"}};

inline constexpr Access AN = Access::Anytime;
inline constexpr Access ST = Access::WhileStopped;
inline constexpr Radix D = Radix::Dec;
inline constexpr GroupSet kBas = InGroup(ParameterGroup::BasicSetup);
inline constexpr GroupSet kFlt = InGroup(ParameterGroup::Faults);
inline constexpr GroupSet kIo = InGroup(ParameterGroup::UserIO);
inline constexpr GroupSet kCom = InGroup(ParameterGroup::Communications);

// clang-format off
// Parameters 25 to 47; columns as in the family tables.
inline constexpr ParameterDefinition kRows[] = {
//   no   name                  unit      type      r  acc min   max    default p  choices                groups        description
    {25,  L"Trip Reset",        L"",      L"BOOL",  D, AN, 0,    1,     0,      0, kResetCommand,         kFlt,         L"Writing 1 resets a trip whose cause has cleared; reads back 0."},
    {26,  L"Run Net Mode",      L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kCom | kFlt,  L"Motor command on a network fault: use Run Net State, or hold the last command."},
    {27,  L"Run Net State",     L"",      L"USINT", D, AN, 0,    1,     0,      0, kOffOn,                kCom | kFlt,  L"Motor command on a network fault when Run Net Mode is Use State."},
    {28,  L"Run Idle Mode",     L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kCom | kFlt,  L"Motor command while the controller is in program mode."},
    {29,  L"Run Idle State",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kOffOn,                kCom | kFlt,  L"Motor command in program mode when Run Idle Mode is Use State."},
    {30,  L"Out A Pulse Time",  L"ms",    L"UINT",  D, AN, 0,    60000, 0,      0, {},                    kIo,          L"Pulse length of output A; 0 keeps the output as commanded."},
    {31,  L"Out B Pulse Time",  L"ms",    L"UINT",  D, AN, 0,    60000, 0,      0, {},                    kIo,          L"Pulse length of output B; 0 keeps the output as commanded."},
    {32,  L"In Filter Time",    L"",      L"USINT", D, AN, 0,    5,     1,      0, kInputFilter,          kIo,          L"Debounce time of the user inputs."},
    {33,  L"Out A Trip Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrIgnore,     kIo | kFlt,   L"Output A on a protection trip: use Out A Trip State, or ignore the trip."},
    {34,  L"Out A Trip State",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kFlt,   L"State of output A on a protection trip."},
    {35,  L"Out A Net Mode",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kIo | kCom,   L"Output A on a network fault: use Out A Net State, or hold."},
    {36,  L"Out A Net State",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kCom,   L"State of output A on a network fault."},
    {37,  L"Out A Idle Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kIo | kCom,   L"Output A in program mode: use Out A Idle State, or hold."},
    {38,  L"Out A Idle State",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kCom,   L"State of output A in program mode."},
    {39,  L"Out B Trip Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrIgnore,     kIo | kFlt,   L"Output B on a protection trip: use Out B Trip State, or ignore the trip."},
    {40,  L"Out B Trip State",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kFlt,   L"State of output B on a protection trip."},
    {41,  L"Out B Net Mode",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kIo | kCom,   L"Output B on a network fault: use Out B Net State, or hold."},
    {42,  L"Out B Net State",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kCom,   L"State of output B on a network fault."},
    {43,  L"Out B Idle Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kIo | kCom,   L"Output B in program mode: use Out B Idle State, or hold."},
    {44,  L"Out B Idle State",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kCom,   L"State of output B in program mode."},
    {45,  L"Keypad Mode",       L"",      L"USINT", D, AN, 0,    1,     0,      0, kMomentaryMaintained,  kBas,         L"Whether the keypad start buttons act while held or latch."},
    {46,  L"Keypad Disable",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kKeypadEnabledDisabled,kBas,         L"Locks the keypad start buttons; the stop button always works."},
    {47,  L"Factory Reset",     L"",      L"BOOL",  D, ST, 0,    1,     0,      0, kDefaultsCommand,      kBas,         L"Writing 1 while stopped sets every parameter to its factory value; reads back 0."},
};
// clang-format on

} // namespace common_parameters

// A family's table made of its own rows and the shared ones, in parameter order.
template <std::size_t... N>
constexpr std::array<ParameterDefinition, (N + ...)> JoinRows(const ParameterDefinition (&... parts)[N]) {
    std::array<ParameterDefinition, (N + ...)> rows{};
    auto out = rows.begin();
    ((out = std::copy(std::begin(parts), std::end(parts), out)), ...);
    return rows;
}
