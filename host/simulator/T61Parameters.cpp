// Parameter list and trip codes of the T61 networked motor starter.
#include "host/simulator/CommonParameters.h"
#include "host/simulator/StarterFamily.h"

namespace {

using namespace choices;
using namespace parameter_columns;

// clang-format off
constexpr TripCode kTripCodes[] = {
    // code  name                 bit  description
    {0,  L"None",             -1, L"No trip."},
    {1,  L"Short Circuit",     0, L"The current rose above 12 times the rating of the starter."},
    {2,  L"Overload",          1, L"The thermal utilization of the motor reached 100 %."},
    {3,  L"Phase Loss",        2, L"One phase carried no current for longer than the phase loss delay."},
    {4,  L"Phase Imbalance",   5, L"The currents of the phases differed by more than the trip level."},
    {5,  L"Ground Fault",      9, L"The current to earth exceeded the ground fault trip level."},
    {6,  L"Jam",               6, L"The motor current stayed above the jam trip level while running."},
    {7,  L"Stall",             8, L"The motor did not reach speed within the stall enabled time."},
    {8,  L"Underload",        10, L"The motor current stayed below the underload trip level."},
    {9,  L"PTC Fault",        11, L"The motor thermistor reported an over-temperature."},
    {10, L"Control Power",     7, L"The control supply voltage fell below its minimum."},
    {11, L"I/O Fault",        -1, L"An input or output of the starter reported an internal fault."},
    {12, L"Over Temperature", 13, L"The power section of the starter is too hot."},
    {13, L"Hardware Fault",   12, L"The starter failed its internal hardware check."},
    {14, L"Comm Fault",       -1, L"The network connection timed out."},
    {15, L"Comm Idle",        -1, L"The controller went to program mode while the starter was running."},
    {16, L"Contactor Fault",  -1, L"The contactor did not follow its command."},
    {17, L"Config Fault",     -1, L"The parameter settings contradict each other."},
    {18, L"Memory Fault",     -1, L"The stored parameters could not be read back."},
    {19, L"Test Trip",        -1, L"A trip was forced with the keypad test button."},
    {20, L"Remote Trip",      -1, L"An input assigned to remote trip became active."},
    {21, L"DNet Power Loss",  -1, L"Loss of DeviceNet Power on the A3 connector."},
    {22, L"Keypad Fault",     -1, L"The keypad stopped answering."},
    {23, L"Phase Rotation",   -1, L"The supply phases are in the wrong order."},
    {24, L"Start Inhibit",    -1, L"A start was refused: too many starts in the last hour."},
};
constexpr auto kTripLog = TripEnumeration(kTripCodes);

constexpr EnumEntry kStatusBits[] = {
    {0, L"Tripped"},         {1, L"Warning"},         {2, L"Running Fwd"},  {3, L"Running Rev"},
    {4, L"Ready"},           {5, L"Net Control"},  {6, L"Reserved"},     {7, L"Reserved"},
    {8, L"Current Flowing"}, {9, L"Reserved"},        {10, L"Keypad Off"},  {11, L"Keypad Hand"},
    {12, L"Reserved"},       {13, L"Reserved"},       {14, L"Disconnect Closed"}, {15, L"Reserved"},
};
constexpr EnumEntry kStatus2Bits[] = {
    {0, L"Fwd Command"}, {1, L"Rev Command"}, {2, L"Reserved"},  {3, L"Reserved"},
    {4, L"Reserved"},    {5, L"Reserved"},    {6, L"Output A"},  {7, L"Output B"},
    {8, L"Reserved"},    {9, L"Reserved"},    {10, L"Reserved"}, {11, L"Reserved"},
    {12, L"Reserved"},   {13, L"Reserved"},   {14, L"Reserved"}, {15, L"Reserved"},
};
constexpr EnumEntry kOutputBits[] = {
    {0, L"Output A"},  {1, L"Output B"},  {2, L"Reserved"},  {3, L"Reserved"},
    {4, L"Reserved"},  {5, L"Reserved"},  {6, L"Reserved"},  {7, L"Reserved"},
    {8, L"Reserved"},  {9, L"Reserved"},  {10, L"Reserved"}, {11, L"Reserved"},
    {12, L"Reserved"}, {13, L"Reserved"}, {14, L"Reserved"}, {15, L"Reserved"},
};
constexpr EnumEntry kTripBits[] = {
    {0, L"Short Circuit"},  {1, L"Overload"},      {2, L"Phase Loss"},        {3, L"Reserved"},
    {4, L"Reserved"},       {5, L"Phase Imbalance"}, {6, L"Jam"},             {7, L"Control Power"},
    {8, L"Stall"},          {9, L"Ground Fault"},  {10, L"Underload"},        {11, L"PTC Fault"},
    {12, L"Hardware Fault"}, {13, L"Over Temperature"}, {14, L"Reserved"},    {15, L"Reserved"},
};
// The protections marked "(fixed)" cannot be switched off.
constexpr EnumEntry kTripEnableBits[] = {
    {0, L"Short Circuit (fixed)"},  {1, L"Overload (fixed)"}, {2, L"Phase Loss"},  {3, L"Reserved"},
    {4, L"Reserved"},               {5, L"Phase Imbalance"},  {6, L"Jam"},         {7, L"Control Power (fixed)"},
    {8, L"Stall"},                  {9, L"Ground Fault"},     {10, L"Underload"},  {11, L"PTC Fault"},
    {12, L"Hardware Fault (fixed)"}, {13, L"Over Temperature (fixed)"}, {14, L"Reserved"}, {15, L"Reserved"},
};
constexpr EnumEntry kWarningBits[] = {
    {0, L"Overload"},    {1, L"Phase Imbalance"}, {2, L"Jam"},        {3, L"Ground Fault"},
    {4, L"Underload"},   {5, L"Control Power"},   {6, L"Comm Fault"}, {7, L"Comm Idle"},
    {8, L"PTC"},         {9, L"Config"},          {10, L"Reserved"},  {11, L"Reserved"},
    {12, L"Reserved"},   {13, L"Reserved"},       {14, L"Reserved"},  {15, L"Reserved"},
};
constexpr EnumEntry kOptionBits[] = {
    {0, L"Control Module"}, {1, L"Keypad"},    {2, L"Reserved"},  {3, L"PTC Input"},
    {4, L"Earth Fault CT"},  {5, L"Reserved"},  {6, L"Reserved"},  {7, L"Reserved"},
    {8, L"Reserved"},       {9, L"Reserved"},  {10, L"Reserved"}, {11, L"Reserved"},
    {12, L"Reserved"},      {13, L"Reserved"}, {14, L"Reserved"}, {15, L"Reserved"},
};
constexpr EnumEntry kProducedTag[] = {
    {0, L"None"},          {1, L"Device Status"},  {2, L"Trip Status"},  {3, L"Warning Status"},
    {4, L"Input Status"},  {5, L"Output Status"},  {6, L"Avg Current"},  {7, L"Thermal Used"},
    {8, L"L1 Current"},    {9, L"L2 Current"},     {10, L"L3 Current"},  {11, L"Ground Current"},
    {12, L"Run Hours"}, {13, L"Start Count"},
};
constexpr EnumEntry kTripClass[] = {{0, L"Class 10"}, {1, L"Class 15"}, {2, L"Class 20"}, {3, L"Class 30"}};
constexpr EnumEntry kPhaseMode[] = {{0, L"Three-Phase"}, {1, L"Single-Phase"}};
constexpr EnumEntry kStarterType[] = {{0, L"Full Voltage"}, {1, L"Reversing"}, {2, L"Two Speed"}};

// r: radix (D decimal, H hex, B binary); acc: access (RO read-only, ST while stopped, AN anytime);
// min, max and default are raw; p: decimal places between raw and engineering value. Rows 1 to 4, 8, 9,
// 17 to 23, 25 to 48, 55, 56, 62 and 93 are the shared ones of CommonParameters.h.
constexpr ParameterDefinition kOwnRows[] = {
//   no   name                  unit      type      r  acc min   max    default p  choices                groups        description
    {5,   L"Device Status",     L"",      L"WORD",  B, RO, 0,    65535, 0,      0, kStatusBits,           kMon,         L"Trip, warning, run and ready state of the starter."},
    {6,   L"Firmware Rev",      L"",      L"UINT",  D, RO, 0,    65535, 3012,   3, {},                    kMon,         L"Revision of the control firmware."},
    {7,   L"Device Status 2",   L"",      L"WORD",  B, RO, 0,    65535, 0,      0, kStatus2Bits,          kMon | kIo,   L"Motor commands and output relay state."},
    {10,  L"Start Count",       L"",      L"UINT",  D, RO, 0,    65535, 412,    0, {},                    kMon,         L"Number of motor starts."},
    {11,  L"Run Hours",         L"h",     L"UINT",  D, RO, 0,    65535, 1234,   0, {},                    kMon,         L"Running hours of the motor."},
    {12,  L"Comm Loss Count",   L"",      L"UINT",  D, RO, 0,    65535, 3,      0, {},                    kMon | kCom,  L"Times the I/O connection was lost."},
    {13,  L"Produced Tag 1",    L"",      L"USINT", D, AN, 0,    13,    1,      0, kProducedTag,          kCom,         L"Value that the starter sends in its first produced tag."},
    {14,  L"Produced Tag 2",    L"",      L"USINT", D, AN, 0,    13,    6,      0, kProducedTag,          kCom,         L"Value that the starter sends in its second produced tag."},
    {15,  L"Produced Tag 3",    L"",      L"USINT", D, AN, 0,    13,    7,      0, kProducedTag,          kCom,         L"Value that the starter sends in its third produced tag."},
    {16,  L"Produced Tag 4",    L"",      L"USINT", D, AN, 0,    13,    2,      0, kProducedTag,          kCom,         L"Value that the starter sends in its fourth produced tag."},
    {24,  L"Trip Enable",       L"",      L"WORD",  B, AN, 0,    65535, 0x30A7, 0, kTripEnableBits,       kPro | kFlt,  L"Protections that may trip the starter."},
    {49,  L"Jam Start Delay",   L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which jam detection waits."},
    {50,  L"Jam Trip Delay",    L"s",     L"UINT",  D, AN, 1,    250,   50,     1, {},                    kPro,         L"Time the current must stay above the jam trip level."},
    {51,  L"Jam Trip Level",    L"%FLA",  L"UINT",  D, AN, 150,  600,   250,    0, {},                    kPro,         L"Current above which a running motor counts as jammed."},
    {52,  L"Jam Warn Level",    L"%FLA",  L"UINT",  D, AN, 100,  600,   150,    0, {},                    kPro,         L"Current above which the jam warning is given."},
    {53,  L"PhLoss Start Dly",  L"s",     L"USINT", D, AN, 0,    250,   0,      0, {},                    kPro,         L"Time after a start during which phase loss detection waits."},
    {54,  L"PhLoss Trip Dly",   L"s",     L"UINT",  D, AN, 1,    250,   10,     1, {},                    kPro,         L"Time a phase may carry no current before the starter trips."},
    {57,  L"Product Code",      L"",      L"UINT",  H, RO, 0,    65535, 0x0461, 0, {},                    kCom,         L"Product identifier of the device."},
    {58,  L"Serial Num Lo",     L"",      L"UINT",  H, RO, 0,    65535, 0x12C7, 0, {},                    kCom,         L"Low word of the serial number."},
    {59,  L"Serial Num Hi",     L"",      L"UINT",  H, RO, 0,    65535, 0x4A3F, 0, {},                    kCom,         L"High word of the serial number."},
    {60,  L"Option Status",     L"",      L"WORD",  B, RO, 0,    65535, 0x0003, 0, kOptionBits,           kMon,         L"Option modules fitted to the starter."},
    {61,  L"Base Rating",       L"A",     L"UINT",  D, RO, 0,    65535, 160,    1, {},                    kMon | kOl,   L"Current rating of the starter base."},
    {63,  L"Stall Window",      L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which a current above the stall level trips."},
    {64,  L"Stall Trip Level",  L"%FLA",  L"UINT",  D, AN, 100,  600,   600,    0, {},                    kPro,         L"Current that counts as a stalled motor during the stall enabled time."},
    {65,  L"Imbal Start Dly",   L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which phase imbalance detection waits."},
    {66,  L"Imbal Trip Delay",  L"s",     L"UINT",  D, AN, 1,    250,   50,     1, {},                    kPro,         L"Time the imbalance must stay above the trip level."},
    {67,  L"Imbal Trip Level",  L"%",     L"USINT", D, AN, 10,   100,   35,     0, {},                    kPro,         L"Current imbalance at which the starter trips."},
    {68,  L"Imbal Warn Level",  L"%",     L"USINT", D, AN, 10,   100,   20,     0, {},                    kPro,         L"Current imbalance at which the warning is given."},
    {69,  L"Earth Start Dly",   L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which ground fault detection waits."},
    {70,  L"Earth Trip Delay",  L"s",     L"UINT",  D, AN, 1,    250,   5,      1, {},                    kPro,         L"Time the current to earth must stay above the trip level."},
    {71,  L"Earth Trip Level",  L"A",     L"UINT",  D, AN, 10,   50,    25,     1, {},                    kPro,         L"Current to earth at which the starter trips."},
    {72,  L"Earth Warn Level",  L"A",     L"UINT",  D, AN, 10,   50,    20,     1, {},                    kPro,         L"Current to earth at which the warning is given."},
    {73,  L"Under Start Dly",   L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which underload detection waits."},
    {74,  L"Under Trip Delay",  L"s",     L"UINT",  D, AN, 1,    250,   50,     1, {},                    kPro,         L"Time the current must stay below the underload trip level."},
    {75,  L"Under Trip Level",  L"%FLA",  L"USINT", D, AN, 10,   100,   50,     0, {},                    kPro,         L"Current below which a running motor counts as underloaded."},
    {76,  L"Under Warn Level",  L"%FLA",  L"USINT", D, AN, 10,   100,   70,     0, {},                    kPro,         L"Current below which the underload warning is given."},
    {77,  L"PTC Enable",        L"",      L"BOOL",  D, ST, 0,    1,     0,      0, kDisableEnable,        kPro,         L"Monitors the motor thermistor input."},
    {78,  L"Phase Mode",        L"",      L"USINT", D, ST, 0,    1,     0,      0, kPhaseMode,            kBas,         L"Single-phase motors are wired through L1 and L3 only."},
    {79,  L"Starter Type",      L"",      L"USINT", D, ST, 0,    2,     0,      0, kStarterType,          kBas,         L"Wiring of the power section."},
    {80,  L"Motor FLA 2",       L"A",     L"UINT",  D, AN, 5,    320,   50,     1, {},                    kBas | kOl,   L"Full load current of the second speed of a two-speed starter."},
    {81,  L"Command Layout",    L"",      L"USINT", D, ST, 0,    1,     0,      0, kConsumedAssembly,     kCom,         L"Layout of the command that the starter takes from the controller."},
    {82,  L"Status Layout",     L"",      L"USINT", D, ST, 0,    2,     1,      0, kProducedAssembly,     kCom,         L"Layout of the status that the starter sends to the controller."},
    {83,  L"Report On Change",  L"",      L"WORD",  H, AN, 0,    65535, 0x001F, 0, kChangeOfStateBits,    kCom,         L"Status bits whose change makes the starter send its status at once."},
    {84,  L"Net Timeout",       L"s",     L"UINT",  D, AN, 1,    255,   20,     1, {},                    kCom,         L"Time without traffic after which the network counts as faulted."},
    {85,  L"Starts Per Hour",   L"",      L"USINT", D, AN, 0,    120,   0,      0, {},                    kPro,         L"Starts allowed within an hour; 0 allows any number."},
    {86,  L"Start Interval",    L"s",     L"UINT",  D, AN, 0,    3600,  0,      0, {},                    kPro,         L"Shortest time between two starts."},
    {87,  L"Restart Attempts",  L"",      L"USINT", D, AN, 0,    5,     0,      0, {},                    kFlt,         L"Automatic resets tried after an overload trip."},
    {88,  L"Restart Delay",     L"s",     L"UINT",  D, AN, 0,    300,   60,     0, {},                    kFlt,         L"Time between an overload trip and an automatic reset."},
    {89,  L"Thermal Memory",    L"",      L"USINT", D, AN, 0,    1,     1,      0, kDisableEnable,        kOl,          L"Keeps the thermal utilization through a loss of control power."},
    {90,  L"Ground Current",    L"A",     L"UINT",  D, RO, 0,    5000,  0,      2, {},                    kMon,         L"Current flowing to earth."},
    {91,  L"Imbalance",         L"%",     L"USINT", D, RO, 0,    100,   0,      0, {},                    kMon,         L"Largest deviation of a phase current from the average."},
    {92,  L"Time to Trip",      L"s",     L"UINT",  D, RO, 0,    9999,  9999,   0, {},                    kMon | kOl,   L"Estimated time to an overload trip at the present current; 9999: none expected."},
    {101, L"L1 Current",        L"A",     L"UINT",  D, RO, 0,    65535, 0,      2, {},                    kMon,         L"Current in phase L1."},
    {102, L"L2 Current",        L"A",     L"UINT",  D, RO, 0,    65535, 0,      2, {},                    kMon,         L"Current in phase L2."},
    {103, L"L3 Current",        L"A",     L"UINT",  D, RO, 0,    65535, 0,      2, {},                    kMon,         L"Current in phase L3."},
    {104, L"Avg Current",       L"A",     L"UINT",  D, RO, 0,    65535, 0,      1, {},                    kMon,         L"Average of the three phase currents."},
    {105, L"Thermal Used",      L"%",     L"USINT", D, RO, 0,    255,   0,      0, {},                    kMon | kOl,   L"Thermal utilization of the motor; the starter trips at 100 %."},
    {106, L"Motor FLA",         L"A",     L"UINT",  D, AN, 5,    320,   50,     1, {},                    kBas | kOl,   L"Full load current of the motor; the overload protection works from it."},
    {107, L"Trip Class",        L"",      L"USINT", D, AN, 0,    3,     0,      0, kTripClass,            kBas | kOl,   L"How long the motor may carry an overload: class 10 trips at six times FLA within 10 s."},
    {108, L"OL Reset Below",    L"%",     L"USINT", D, AN, 0,    100,   75,     0, {},                    kOl,          L"Thermal utilization below which an overload trip may be reset."},
};
// clang-format on

constexpr auto kParameters = MergeRows(
    common_parameters::Rows(
        {.outputBits = kOutputBits, .tripBits = kTripBits, .tripLog = kTripLog, .warningBits = kWarningBits}),
    kOwnRows);

} // namespace

std::span<const ParameterDefinition> T61Parameters() {
    return kParameters;
}

std::span<const TripCode> T61TripCodes() {
    return kTripCodes;
}
