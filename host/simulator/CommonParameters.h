// The parameters that both starter families have, at the same numbers: the status and trip words, local
// control without the network, the trip log and its reset, what the motor and the outputs do on network
// faults and protection trips, the user inputs, the keypad, the factory reset, the warnings, the logic
// program and the vendor code.
#pragma once

#include "host/simulator/ParameterColumns.h"
#include "host/simulator/StandardEnumerations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace common_parameters {

// What a shared row takes from its family: each family names its own outputs, trips and warnings.
struct FamilyLists {
    std::span<const EnumEntry> outputBits;
    std::span<const EnumEntry> tripBits;
    std::span<const EnumEntry> tripLog;
    std::span<const EnumEntry> warningBits;
};

inline constexpr EnumEntry kResetCommand[] = {{0, L"Ready"}, {1, L"Reset"}};
inline constexpr EnumEntry kDefaultsCommand[] = {{0, L"Ready"}, {1, L"Set Defaults"}};

// The shared rows in parameter order; columns as in the family tables.
[[nodiscard]] constexpr auto Rows(const FamilyLists& family) {
    using namespace choices;
    using namespace parameter_columns;
    // clang-format off
    const ParameterDefinition rows[] = {
//   no   name                  unit      type      r  acc min   max    default p  choices                groups        description
    {1,   L"Input Status",      L"",      L"WORD",  B, RO, 0,    65535, 0,      0, kInputBits,            kMon | kIo,   L"State of the user inputs; bit 0 is input 0."},
    {2,   L"Output Status",     L"",      L"WORD",  B, RO, 0,    65535, 0,      0, family.outputBits,     kMon | kIo,   L"State of the output relays."},
    {3,   L"Network Status",    L"",      L"WORD",  B, RO, 0,    65535, 3,      0, kNetworkStatusBits,    kMon | kCom,  L"State of the network connections."},
    {4,   L"Trip Status",       L"",      L"WORD",  B, RO, 0,    65535, 0,      0, family.tripBits,       kMon | kFlt,  L"The protection that caused the present trip."},
    {8,   L"Local On Net Loss", L"",      L"USINT", D, AN, 0,    1,     0,      0, kDisableEnable,        kCom,         L"Lets the local inputs run the motor while the network connection is lost."},
    {9,   L"Local If No Cnxn",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kDisableEnable,        kCom,         L"Lets the local inputs run the motor while no I/O connection is open."},
    {17,  L"Trip Log 0",        L"",      L"UINT",  D, RO, 0,    24,    0,      0, family.tripLog,        kFlt,         L"Code of the most recent trip."},
    {18,  L"Trip Log 1",        L"",      L"UINT",  D, RO, 0,    24,    0,      0, family.tripLog,        kFlt,         L"Code of the second most recent trip."},
    {19,  L"Trip Log 2",        L"",      L"UINT",  D, RO, 0,    24,    0,      0, family.tripLog,        kFlt,         L"Code of the third most recent trip."},
    {20,  L"Trip Log 3",        L"",      L"UINT",  D, RO, 0,    24,    0,      0, family.tripLog,        kFlt,         L"Code of the fourth most recent trip."},
    {21,  L"Trip Log 4",        L"",      L"UINT",  D, RO, 0,    24,    0,      0, family.tripLog,        kFlt,         L"Code of the oldest trip in the log."},
    {22,  L"OL Warn Above",     L"%",     L"USINT", D, AN, 0,    100,   85,     0, {},                    kOl,          L"Thermal utilization at which the overload warning is given."},
    {23,  L"Trip Reset Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kManualAutomatic,      kFlt | kOl,   L"Manual: a trip is reset by command; Automatic: once its cause has cleared."},
    {25,  L"Trip Reset",        L"",      L"BOOL",  D, AN, 0,    1,     0,      0, kResetCommand,         kFlt,         L"Writing 1 resets a trip whose cause has cleared; reads back 0."},
    {26,  L"Run Net Mode",      L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kCom | kFlt,  L"Motor command on a network fault: use Run Net State, or hold the last command."},
    {27,  L"Run Net State",     L"",      L"USINT", D, AN, 0,    1,     0,      0, kOffOn,                kCom | kFlt,  L"Motor command on a network fault when Run Net Mode is Use State."},
    {28,  L"Run Idle Mode",     L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kCom | kFlt,  L"Motor command while the controller is in program mode."},
    {29,  L"Run Idle State",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kOffOn,                kCom | kFlt,  L"Motor command in program mode when Run Idle Mode is Use State."},
    {30,  L"Out A Pulse Time",  L"ms",    L"UINT",  D, AN, 0,    60000, 0,      0, {},                    kIo,          L"Pulse length of output A; 0 keeps the output as commanded."},
    {31,  L"Out B Pulse Time",  L"ms",    L"UINT",  D, AN, 0,    60000, 0,      0, {},                    kIo,          L"Pulse length of output B; 0 keeps the output as commanded."},
    {32,  L"In Filter Time",    L"",      L"USINT", D, AN, 1,    32,    2,      0, kInputFilter,          kIo,          L"Debounce time of the user inputs."},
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
    {48,  L"Warning Enable",    L"",      L"WORD",  B, AN, 0,    65535, 0x0001, 0, family.warningBits,    kPro | kFlt,  L"Conditions that raise a warning."},
    {55,  L"Logic Enable",      L"",      L"BOOL",  D, ST, 0,    1,     0,      0, kDisableEnable,        kBas,         L"Runs the on-device logic program."},
    {56,  L"Vendor Code",       L"",      L"UINT",  H, RO, 0,    65535, 0x0A51, 0, {},                    kCom,         L"Vendor identifier of the device."},
    {62,  L"Warning Status",    L"",      L"WORD",  B, RO, 0,    65535, 0,      0, family.warningBits,    kMon | kFlt,  L"Conditions that are raising a warning now."},
    {93,  L"Keypad Password",   L"",      L"UINT",  H, AN, 0,    65535, 0,      0, {},                    kBas,         L"Code that the keypad asks for before it changes a parameter; 0 asks for none."},
    };
    // clang-format on
    std::array<ParameterDefinition, sizeof(rows) / sizeof(rows[0])> table{};
    std::copy(std::begin(rows), std::end(rows), table.begin());
    return table;
}

} // namespace common_parameters

// A family's table: its own rows and the shared ones, merged by parameter number. Both come in ascending
// order, and no number is in both.
template <std::size_t NShared, std::size_t NOwn>
constexpr std::array<ParameterDefinition, NShared + NOwn>
MergeRows(const std::array<ParameterDefinition, NShared>& shared, const ParameterDefinition (&own)[NOwn]) {
    std::array<ParameterDefinition, NShared + NOwn> rows{};
    std::size_t s = 0;
    std::size_t o = 0;
    for (ParameterDefinition& row : rows) {
        const bool takeShared = o == NOwn || (s < NShared && shared[s].number < own[o].number);
        row = takeShared ? shared[s++] : own[o++];
    }
    return rows;
}
