// Parameter list and trip codes of the T65 networked drive starter.
#include "host/simulator/CommonParameters.h"
#include "host/simulator/StarterFamily.h"

namespace {

using namespace choices;
using namespace parameter_columns;

// clang-format off
constexpr TripCode kTripCodes[] = {
    // code  name                 bit  description
    {0,  L"None",             -1, L"No trip."},
    {1,  L"Phase Short",       0, L"Two motor phases are shorted together."},
    {2,  L"Overload",          1, L"The thermal utilization of the motor reached 100 %."},
    {3,  L"Phase Loss",        5, L"One motor phase carried no current while the drive was running."},
    {4,  L"Ground Fault",      2, L"Current flowed from a motor phase to earth."},
    {5,  L"Stall",             3, L"The motor did not accelerate: the current stayed at the limit."},
    {6,  L"Jam",               6, L"The motor current stayed above the jam trip level while running."},
    {7,  L"Over Voltage",      4, L"The DC bus voltage rose too high, usually while decelerating."},
    {8,  L"Under Voltage",     8, L"The DC bus voltage fell below its minimum."},
    {9,  L"Drive Overload",   10, L"The drive carried more than 150 % of its rated current for too long."},
    {10, L"Motor Over Temp",  13, L"The motor thermistor reported an over-temperature."},
    {11, L"Heatsink Temp",    11, L"The heatsink of the drive is too hot."},
    {12, L"Hardware Fault",   12, L"The drive failed its internal hardware check."},
    {13, L"Comm Fault",       -1, L"The network connection timed out."},
    {14, L"Comm Idle",        -1, L"The controller went to program mode while the drive was running."},
    {15, L"Control Power",     7, L"The control supply voltage fell below its minimum."},
    {16, L"Param Mismatch",   -1, L"The drive and its control module hold different parameters."},
    {17, L"Restarts Used",    -1, L"The automatic restarts were used up without clearing the fault."},
    {18, L"Current Trip",     -1, L"The output current exceeded the software current trip level."},
    {19, L"Underload",         9, L"The motor current stayed below the underload trip level."},
    {20, L"DC Bus Fault",     14, L"The DC bus voltage rippled beyond its limit: a supply phase is missing."},
    {21, L"DNet Power Loss",  -1, L"Loss of DeviceNet Power on the A3 connector."},
    {22, L"Brake Fault",      15, L"The electromechanical brake did not follow its command."},
    {23, L"Keypad Fault",     -1, L"The keypad stopped answering."},
    {24, L"Config Fault",     -1, L"The parameter settings contradict each other."},
};
constexpr auto kTripLog = TripEnumeration(kTripCodes);

constexpr EnumEntry kStatusBits[] = {
    {0, L"Tripped"},         {1, L"Warning"},        {2, L"Running Fwd"},  {3, L"Running Rev"},
    {4, L"Ready"},           {5, L"Net Control"}, {6, L"Net Reference"}, {7, L"At Reference"},
    {8, L"Current Flowing"}, {9, L"Reserved"},       {10, L"Keypad Jog"},  {11, L"Keypad Hand"},
    {12, L"Keypad Off"},     {13, L"Disconnect Closed"}, {14, L"Brake Released"}, {15, L"Reserved"},
};
constexpr EnumEntry kStatus2Bits[] = {
    {0, L"Fwd Command"}, {1, L"Rev Command"}, {2, L"Accelerating"}, {3, L"Jog Fwd"},
    {4, L"Jog Rev"},     {5, L"Decelerating"}, {6, L"Output A"},    {7, L"Output B"},
    {8, L"DC Braking"},  {9, L"Reserved"},    {10, L"Reserved"},    {11, L"Reserved"},
    {12, L"Reserved"},   {13, L"Reserved"},   {14, L"Reserved"},    {15, L"Reserved"},
};
constexpr EnumEntry kOutputBits[] = {
    {0, L"Output A"},  {1, L"Output B"},  {2, L"Output C"},  {3, L"Reserved"},
    {4, L"Reserved"},  {5, L"Reserved"},  {6, L"Reserved"},  {7, L"Reserved"},
    {8, L"Reserved"},  {9, L"Reserved"},  {10, L"Reserved"}, {11, L"Reserved"},
    {12, L"Reserved"}, {13, L"Reserved"}, {14, L"Reserved"}, {15, L"Reserved"},
};
constexpr EnumEntry kTripBits[] = {
    {0, L"Phase Short"},     {1, L"Overload"},       {2, L"Ground Fault"},   {3, L"Stall"},
    {4, L"Over Voltage"},    {5, L"Phase Loss"},     {6, L"Jam"},            {7, L"Control Power"},
    {8, L"Under Voltage"},   {9, L"Underload"},      {10, L"Drive Overload"}, {11, L"Heatsink Temp"},
    {12, L"Hardware Fault"}, {13, L"Motor Over Temp"}, {14, L"DC Bus Fault"}, {15, L"Brake Fault"},
};
// The protections marked "(fixed)" cannot be switched off.
constexpr EnumEntry kTripEnableBits[] = {
    {0, L"Phase Short (fixed)"},     {1, L"Overload (fixed)"},       {2, L"Ground Fault (fixed)"},
    {3, L"Stall (fixed)"},           {4, L"Over Voltage (fixed)"},   {5, L"Phase Loss"},
    {6, L"Jam"},                     {7, L"Control Power (fixed)"},  {8, L"Under Voltage (fixed)"},
    {9, L"Underload"},               {10, L"Drive Overload (fixed)"}, {11, L"Heatsink Temp (fixed)"},
    {12, L"Hardware Fault (fixed)"}, {13, L"Motor Over Temp (fixed)"}, {14, L"DC Bus Fault (fixed)"},
    {15, L"Brake Fault (fixed)"},
};
constexpr EnumEntry kWarningBits[] = {
    {0, L"Overload"},       {1, L"Jam"},           {2, L"Underload"},  {3, L"Drive Overload"},
    {4, L"Heatsink Temp"},  {5, L"DC Bus Low"},    {6, L"Comm Fault"}, {7, L"Comm Idle"},
    {8, L"Fan Fault"},      {9, L"Config"},        {10, L"Reserved"},  {11, L"Reserved"},
    {12, L"Reserved"},      {13, L"Reserved"},     {14, L"Reserved"},  {15, L"Reserved"},
};
constexpr EnumEntry kOptionBits[] = {
    {0, L"Control Module"}, {1, L"Keypad"},    {2, L"EM Brake"},  {3, L"DB Resistor"},
    {4, L"Reserved"},       {5, L"Reserved"},  {6, L"Reserved"},  {7, L"Reserved"},
    {8, L"Reserved"},       {9, L"Reserved"},  {10, L"Reserved"}, {11, L"Reserved"},
    {12, L"Reserved"},      {13, L"Reserved"}, {14, L"Reserved"}, {15, L"Reserved"},
};
constexpr EnumEntry kControlInputBits[] = {
    {0, L"Run Forward"}, {1, L"Run Reverse"}, {2, L"Stop Closed"}, {3, L"Chopper Active"},
    {4, L"Reserved"},      {5, L"Reserved"},    {6, L"Reserved"},   {7, L"Reserved"},
    {8, L"Reserved"},      {9, L"Reserved"},    {10, L"Reserved"},  {11, L"Reserved"},
    {12, L"Reserved"},     {13, L"Reserved"},   {14, L"Reserved"},  {15, L"Reserved"},
};
constexpr EnumEntry kProducedTag[] = {
    {0, L"None"},            {1, L"Device Status"},  {2, L"Trip Status"},    {3, L"Warning Status"},
    {4, L"Input Status"},    {5, L"Output Status"},  {6, L"Output Freq"},    {7, L"Output Current"},
    {8, L"Output Voltage"},  {9, L"Thermal Used"}, {10, L"DC Bus Voltage"}, {11, L"Drive Temp"},
    {12, L"Output Power"},   {13, L"Run Hours"},
};
constexpr EnumEntry kControlSource[] = {{0, L"Keypad"}, {1, L"Terminals"}, {2, L"Network"}, {3, L"Serial Port"}};
constexpr EnumEntry kStopModes[] = {
    {0, L"Ramp, Clear"},        {1, L"Coast, Clear"}, {2, L"DC Brake, Clear"}, {3, L"DC Auto, Clear"},
    {4, L"Ramp"},               {5, L"Coast"},        {6, L"DC Brake"},        {7, L"DC Auto"},
    {8, L"Ramp+Brake, Clear"},  {9, L"Ramp+Brake"},
};
constexpr EnumEntry kSpeedReference[] = {
    {0, L"Keypad Knob"},   {1, L"Network"},       {2, L"Voltage Input"},
    {3, L"Current Input"}, {4, L"Preset Speeds"}, {5, L"Serial Port"},
};
constexpr EnumEntry kInputFunctions[] = {
    {0, L"Not Used"},         {1, L"Preset Speed"},    {2, L"Local Control"},   {3, L"Clear Trip"},
    {4, L"Serial Control"},   {5, L"Run Permit"},      {6, L"Stop and Clear"},  {7, L"Invert Speed In"},
    {8, L"Jog"},              {9, L"Jog Forward"},     {10, L"Jog Reverse"},    {11, L"Voltage Speed In"},
    {12, L"Current Speed In"}, {13, L"Hold Process"},  {14, L"Speed Up"},       {15, L"Speed Down"},
    {16, L"Start Timer"},     {17, L"Count Pulse"},    {18, L"Clear Timer"},    {19, L"Clear Counter"},
    {20, L"Clear Both"},      {21, L"Logic Input 1"},  {22, L"Logic Input 2"},  {23, L"Second Limit"},
    {24, L"Invert Input 2"},  {25, L"External Trip"},  {26, L"Second Ramps"},   {27, L"Brake Release"},
};
constexpr EnumEntry kRelayOutputs[] = {
    {0, L"Ready"},          {1, L"At Speed"},        {2, L"Running"},         {3, L"Reversing"},
    {4, L"Overload Warn"},  {5, L"Limiting"},        {6, L"Above Speed"},     {7, L"Above Current"},
    {8, L"Above Bus Volts"}, {9, L"Restarting"},     {10, L"Above Analog In"}, {11, L"Above Torque"},
    {12, L"Analog Lost"},   {13, L"By Parameter"},   {14, L"Hard Trip"},      {15, L"Timer Done"},
    {16, L"Count Done"},    {17, L"Above Temp"},     {18, L"Logic In 1"},     {19, L"Logic In 2"},
    {20, L"Logic 1 And 2"}, {21, L"Logic 1 Or 2"},   {22, L"Motor Brake"},    {23, L"Fan Control"},
    {24, L"Network"},
};
constexpr EnumEntry kOutputLogic[] = {{0, L"Normally Open"}, {1, L"Normally Closed"}};
constexpr EnumEntry kAnalogOutput[] = {
    {0, L"Output Freq"}, {1, L"Output Current"}, {2, L"Output Voltage"}, {3, L"Output Power"},
};
constexpr EnumEntry kMotorOlSelect[] = {{0, L"Off"}, {1, L"Light"}, {2, L"Heavy"}};
constexpr EnumEntry kDbResistor[] = {{0, L"None"}, {1, L"Internal Duty"}, {2, L"External"}};
// Position 0 is the custom profile of Start Boost, Knee Voltage and Knee Frequency; 1 to 14 are presets.
constexpr EnumEntry kBoostSelect[] = {
    {0, L"Custom"},     {1, L"VT 30 %"},    {2, L"VT 35 %"},    {3, L"VT 40 %"},    {4, L"VT 45 %"},
    {5, L"None, no IR"}, {6, L"None"},      {7, L"CT 2.5 %"},   {8, L"CT 5.0 %"},   {9, L"CT 7.5 %"},
    {10, L"CT 10.0 %"}, {11, L"CT 12.5 %"}, {12, L"CT 15.0 %"}, {13, L"CT 17.5 %"}, {14, L"CT 20.0 %"},
};
constexpr EnumEntry kOlRetention[] = {{0, L"Reset at Power Up"}, {1, L"Retained"}};
constexpr EnumEntry kReverseDisable[] = {{0, L"Rev Enabled"}, {1, L"Rev Disabled"}};
constexpr EnumEntry kStartSource[] = {
    {0, L"Keypad"},          {1, L"Three-Wire"},    {2, L"Two-Wire"}, {3, L"Two-Wire Level"},
    {4, L"Two-Wire Fast"},   {5, L"Serial Port"},   {6, L"Network"},
};
constexpr EnumEntry kPwmFrequency[] = {
    {0, L"2 kHz"}, {1, L"4 kHz"}, {2, L"6 kHz"}, {3, L"8 kHz"}, {4, L"10 kHz"}, {5, L"12 kHz"},
};
constexpr EnumEntry kProgramLock[] = {{0, L"Unlocked"}, {1, L"Locked"}};
constexpr EnumEntry kCommLossAction[] = {{0, L"Trip"}, {1, L"Coast"}, {2, L"Ramp Stop"}, {3, L"Keep Running"}};
constexpr EnumEntry kStallFaultTime[] = {
    {0, L"1 min"}, {1, L"2 min"}, {2, L"4 min"}, {3, L"6 min"}, {4, L"8 min"}, {5, L"Never"},
};
constexpr EnumEntry kCompensation[] = {{0, L"Off"}, {1, L"Current"}, {2, L"Speed"}, {3, L"Both"}};
constexpr EnumEntry kMotorControlMode[] = {{0, L"Volts per Hertz"}, {1, L"Sensorless Vector"}};
constexpr EnumEntry kAutotune[] = {{0, L"Idle"}, {1, L"Standstill"}, {2, L"Rotating"}};

// r: radix (D decimal, H hex, B binary); acc: access (RO read-only, ST while stopped, AN anytime);
// min, max and default are raw; p: decimal places between raw and engineering value. Rows 1 to 4, 8, 9,
// 17 to 23, 25 to 48, 55, 56, 62 and 93 are the shared ones of CommonParameters.h.
constexpr ParameterDefinition kOwnRows[] = {
//   no   name                  unit      type      r  acc min   max    default p  choices                groups        description
    {5,   L"Device Status",     L"",      L"WORD",  B, RO, 0,    65535, 0,      0, kStatusBits,           kMon,         L"Trip, warning, run, ready and brake state of the drive."},
    {6,   L"Firmware Rev",      L"",      L"UINT",  D, RO, 0,    65535, 2004,   3, {},                    kMon,         L"Revision of the control firmware."},
    {7,   L"Device Status 2",   L"",      L"WORD",  B, RO, 0,    65535, 0,      0, kStatus2Bits,          kMon | kIo,   L"Motor commands, ramp state and output relay state."},
    {10,  L"Start Count",       L"",      L"UINT",  D, RO, 0,    65535, 186,    0, {},                    kMon,         L"Number of motor starts."},
    {11,  L"Run Hours",         L"h",     L"UINT",  D, RO, 0,    65535, 873,    0, {},                    kMon,         L"Running hours of the motor."},
    {12,  L"Comm Loss Count",   L"",      L"UINT",  D, RO, 0,    65535, 1,      0, {},                    kMon | kCom,  L"Times the I/O connection was lost."},
    {13,  L"Produced Tag 1",    L"",      L"USINT", D, AN, 0,    13,    1,      0, kProducedTag,          kCom,         L"Value that the drive sends in its first produced tag."},
    {14,  L"Produced Tag 2",    L"",      L"USINT", D, AN, 0,    13,    6,      0, kProducedTag,          kCom,         L"Value that the drive sends in its second produced tag."},
    {15,  L"Produced Tag 3",    L"",      L"USINT", D, AN, 0,    13,    7,      0, kProducedTag,          kCom,         L"Value that the drive sends in its third produced tag."},
    {16,  L"Produced Tag 4",    L"",      L"USINT", D, AN, 0,    13,    2,      0, kProducedTag,          kCom,         L"Value that the drive sends in its fourth produced tag."},
    {24,  L"Trip Enable",       L"",      L"WORD",  B, AN, 0,    65535, 0xFDBF, 0, kTripEnableBits,       kPro | kFlt,  L"Protections that may trip the drive."},
    {49,  L"Out C Trip Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrIgnore,     kIo | kFlt,   L"Output C on a protection trip: use Out C Trip State, or ignore the trip."},
    {50,  L"Out C Trip State",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kFlt,   L"State of output C on a protection trip."},
    {51,  L"Out C Net Mode",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kIo | kCom,   L"Output C on a network fault: use Out C Net State, or hold."},
    {52,  L"Out C Net State",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kCom,   L"State of output C on a network fault."},
    {53,  L"Out C Idle Mode",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kUseStateOrHold,       kIo | kCom,   L"Output C in program mode: use Out C Idle State, or hold."},
    {54,  L"Out C Idle State",  L"",      L"USINT", D, AN, 0,    1,     0,      0, kOpenClosed,           kIo | kCom,   L"State of output C in program mode."},
    {57,  L"Product Code",      L"",      L"UINT",  H, RO, 0,    65535, 0x0465, 0, {},                    kCom,         L"Product identifier of the device."},
    {58,  L"Serial Num Lo",     L"",      L"UINT",  H, RO, 0,    65535, 0xB3E1, 0, {},                    kCom,         L"Low word of the serial number."},
    {59,  L"Serial Num Hi",     L"",      L"UINT",  H, RO, 0,    65535, 0x4A40, 0, {},                    kCom,         L"High word of the serial number."},
    {60,  L"Option Status",     L"",      L"WORD",  B, RO, 0,    65535, 0x0007, 0, kOptionBits,           kMon,         L"Option modules fitted to the drive."},
    {61,  L"Rating Code",       L"",      L"UINT",  D, RO, 0,    65535, 374,    0, {},                    kMon,         L"Drive rating: 370 1.4 A, 372 2.3 A, 374 4.0 A, 375 6.0 A, 376 10.5 A."},
    {63,  L"Jam Start Delay",   L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which jam detection waits."},
    {64,  L"Jam Trip Delay",    L"s",     L"UINT",  D, AN, 1,    250,   50,     1, {},                    kPro,         L"Time the current must stay above the jam trip level."},
    {65,  L"Jam Trip Level",    L"%FLA",  L"UINT",  D, AN, 150,  600,   250,    0, {},                    kPro,         L"Current above which a running motor counts as jammed."},
    {66,  L"Jam Warn Level",    L"%FLA",  L"UINT",  D, AN, 100,  600,   150,    0, {},                    kPro,         L"Current above which the jam warning is given."},
    {67,  L"Under Start Dly",   L"s",     L"USINT", D, AN, 0,    250,   10,     0, {},                    kPro,         L"Time after a start during which underload detection waits."},
    {68,  L"Under Trip Delay",  L"s",     L"UINT",  D, AN, 1,    250,   50,     1, {},                    kPro,         L"Time the current must stay below the underload trip level."},
    {69,  L"Under Trip Level",  L"%FLA",  L"USINT", D, AN, 10,   100,   50,     0, {},                    kPro,         L"Current below which a running motor counts as underloaded."},
    {70,  L"Under Warn Level",  L"%FLA",  L"USINT", D, AN, 10,   100,   70,     0, {},                    kPro,         L"Current below which the underload warning is given."},
    {71,  L"PhLoss Start Dly",  L"s",     L"USINT", D, AN, 0,    250,   0,      0, {},                    kPro,         L"Time after a start during which phase loss detection waits."},
    {72,  L"PhLoss Trip Dly",   L"s",     L"UINT",  D, AN, 1,    250,   10,     1, {},                    kPro,         L"Time a motor phase may carry no current before the drive trips."},
    {73,  L"PTC Enable",        L"",      L"BOOL",  D, ST, 0,    1,     0,      0, kDisableEnable,        kPro,         L"Monitors the motor thermistor input."},
    {74,  L"Command Layout",    L"",      L"USINT", D, ST, 0,    1,     0,      0, kConsumedAssembly,     kCom,         L"Layout of the command that the drive takes from the controller."},
    {75,  L"Status Layout",     L"",      L"USINT", D, ST, 0,    2,     1,      0, kProducedAssembly,     kCom,         L"Layout of the status that the drive sends to the controller."},
    {76,  L"Report On Change",  L"",      L"WORD",  H, AN, 0,    65535, 0x001F, 0, kChangeOfStateBits,    kCom,         L"Status bits whose change makes the drive send its status at once."},
    {77,  L"Net Timeout",       L"s",     L"UINT",  D, AN, 1,    255,   20,     1, {},                    kCom,         L"Time without traffic after which the network counts as faulted."},
    {101, L"Output Freq",       L"Hz",    L"UINT",  D, RO, 0,    4000,  0,      1, {},                    kMon | kSpd,  L"Frequency the drive applies to the motor."},
    {102, L"Commanded Freq",    L"Hz",    L"UINT",  D, RO, 0,    4000,  0,      1, {},                    kMon | kSpd,  L"Frequency the drive is ramping to."},
    {103, L"Output Current",    L"A",     L"UINT",  D, RO, 0,    65535, 0,      2, {},                    kMon,         L"Current drawn by the motor."},
    {104, L"Output Voltage",    L"V",     L"UINT",  D, RO, 0,    10000, 0,      1, {},                    kMon,         L"Voltage the drive applies to the motor."},
    {105, L"Thermal Used",      L"%",     L"UINT",  D, RO, 0,    255,   0,      0, {},                    kMon | kOl,   L"Thermal utilization of the motor; the drive trips at 100 %."},
    {106, L"Analog In 0-10V",   L"%",     L"UINT",  D, RO, 0,    1000,  0,      1, {},                    kMon | kIo,   L"Level of the voltage input."},
    {107, L"Analog In 4-20mA",  L"%",     L"UINT",  D, RO, 0,    1000,  0,      1, {},                    kMon | kIo,   L"Level of the current input."},
    {108, L"Control Source",    L"",      L"USINT", D, RO, 0,    3,     2,      0, kControlSource,        kMon,         L"Where the start and speed commands come from now."},
    {109, L"Terminal Status",   L"",      L"WORD",  B, RO, 0,    65535, 4,      0, kControlInputBits,     kMon | kIo,   L"State of the control terminals."},
    {110, L"Drive Type",        L"",      L"UINT",  H, RO, 0,    65535, 0x0472, 0, {},                    kMon,         L"Power section fitted to the control module."},
    {111, L"Control Version",   L"",      L"UINT",  D, RO, 0,    65535, 212,    2, {},                    kMon,         L"Revision of the drive's control board."},
    {118, L"Elapsed Run Time",  L"x10 h", L"UINT",  D, RO, 0,    65535, 87,     0, {},                    kMon,         L"Running time of the drive in tens of hours."},
    {122, L"Output Power",      L"kW",    L"UINT",  D, RO, 0,    65535, 0,      2, {},                    kMon,         L"Power delivered to the motor."},
    {123, L"DC Bus Voltage",    L"V",     L"UINT",  D, RO, 0,    1000,  325,    0, {},                    kMon,         L"Voltage of the drive's DC bus."},
    {124, L"Drive Temp",        L"degC",  L"UINT",  D, RO, 0,    150,   30,     0, {},                    kMon,         L"Temperature of the drive's heatsink."},
    {126, L"Drive Rated Amps",  L"A",     L"UINT",  D, RO, 0,    65535, 40,     1, {},                    kMon,         L"Rated output current of the drive."},
    {127, L"Drive Rated Volts", L"V",     L"UINT",  D, RO, 0,    1000,  230,    0, {},                    kMon,         L"Rated supply voltage of the drive."},
    {129, L"Torque Current",    L"A",     L"UINT",  D, RO, 0,    65535, 0,      2, {},                    kMon,         L"Part of the output current that makes torque."},
    {131, L"Motor Rated Volts", L"V",     L"UINT",  D, ST, 20,   600,   230,    0, {},                    kBas | kMc,   L"Rated voltage on the motor nameplate."},
    {132, L"Motor Rated Freq",  L"Hz",    L"UINT",  D, ST, 10,   400,   60,     0, {},                    kBas | kMc,   L"Rated frequency on the motor nameplate."},
    {133, L"Current Limit 1",   L"A",     L"UINT",  D, AN, 1,    80,    60,     1, {},                    kPro | kMc,   L"Largest output current the drive allows."},
    {134, L"Minimum Freq",      L"Hz",    L"UINT",  D, AN, 0,    4000,  0,      1, {},                    kSpd,         L"Lowest frequency the drive runs at."},
    {135, L"Maximum Freq",      L"Hz",    L"UINT",  D, ST, 0,    400,   60,     0, {},                    kSpd,         L"Highest frequency the drive runs at."},
    {136, L"Motor Rated Amps",  L"A",     L"UINT",  D, AN, 1,    80,    36,     1, {},                    kBas,         L"Full load current on the motor nameplate."},
    {137, L"Stop Mode",         L"",      L"USINT", D, AN, 0,    9,     0,      0, kStopModes,            kStp,         L"How the drive stops the motor; CF: the stop also clears a fault."},
    {138, L"Speed Reference",   L"",      L"USINT", D, AN, 0,    5,     1,      0, kSpeedReference,       kSpd,         L"Where the frequency command comes from."},
    {139, L"Accel Time 1",      L"s",     L"UINT",  D, AN, 0,    6000,  100,    1, {},                    kSpd,         L"Time to ramp from 0 Hz to Maximum Freq."},
    {140, L"Decel Time 1",      L"s",     L"UINT",  D, AN, 0,    6000,  100,    1, {},                    kSpd,         L"Time to ramp from Maximum Freq to 0 Hz."},
    {143, L"OL Speed Derate",   L"",      L"USINT", D, AN, 0,    2,     0,      0, kMotorOlSelect,        kOl,          L"Derating of the overload at low speed for self-cooled motors."},
    {151, L"Input 1 Function",  L"",      L"USINT", D, ST, 0,    27,    0,      0, kInputFunctions,       kIo,          L"Function of digital input 1."},
    {152, L"Input 2 Function",  L"",      L"USINT", D, ST, 0,    27,    3,      0, kInputFunctions,       kIo,          L"Function of digital input 2."},
    {153, L"Input 3 Function",  L"",      L"USINT", D, ST, 0,    27,    8,      0, kInputFunctions,       kIo,          L"Function of digital input 3."},
    {154, L"Input 4 Function",  L"",      L"USINT", D, ST, 0,    27,    25,     0, kInputFunctions,       kIo,          L"Function of digital input 4."},
    {155, L"Relay Function",    L"",      L"USINT", D, ST, 0,    24,    24,     0, kRelayOutputs,         kIo | kStp,   L"What switches the relay output; Motor Brake drives the motor brake."},
    {156, L"Relay Level",       L"",      L"UINT",  D, AN, 0,    9999,  0,      0, {},                    kIo | kStp,   L"Threshold of the relay output: Hz for Above Speed, % of rated current for Above Current."},
    {157, L"Opto Function",     L"",      L"USINT", D, AN, 0,    24,    2,      0, kRelayOutputs,         kIo,          L"What switches the opto output."},
    {158, L"Opto Level",        L"",      L"UINT",  D, AN, 0,    9999,  0,      0, {},                    kIo,          L"Threshold of the opto output."},
    {159, L"Opto Logic",        L"",      L"USINT", D, AN, 0,    1,     0,      0, kOutputLogic,          kIo,          L"Whether the opto output closes or opens when active."},
    {160, L"Analog Out Value",  L"",      L"USINT", D, AN, 0,    3,     0,      0, kAnalogOutput,         kIo,          L"Value that the analog output shows."},
    {161, L"Analog Out Span",   L"%",     L"UINT",  D, AN, 0,    800,   100,    0, {},                    kIo,          L"Output level at the full value of Analog Out Value."},
    {167, L"Accel Time 2",      L"s",     L"UINT",  D, AN, 0,    6000,  200,    1, {},                    kSpd,         L"Second acceleration time, chosen by a digital input."},
    {168, L"Decel Time 2",      L"s",     L"UINT",  D, AN, 0,    6000,  200,    1, {},                    kSpd,         L"Second deceleration time, chosen by a digital input."},
    {169, L"Keypad Freq",       L"Hz",    L"UINT",  D, AN, 0,    4000,  600,    1, {},                    kSpd,         L"Frequency command used when the keypad sets the speed."},
    {170, L"Preset Freq 0",     L"Hz",    L"UINT",  D, AN, 0,    4000,  0,      1, {},                    kSpd,         L"First preset frequency."},
    {171, L"Preset Freq 1",     L"Hz",    L"UINT",  D, AN, 0,    4000,  150,    1, {},                    kSpd,         L"Second preset frequency."},
    {172, L"Preset Freq 2",     L"Hz",    L"UINT",  D, AN, 0,    4000,  300,    1, {},                    kSpd,         L"Third preset frequency."},
    {173, L"Preset Freq 3",     L"Hz",    L"UINT",  D, AN, 0,    4000,  600,    1, {},                    kSpd,         L"Fourth preset frequency."},
    {178, L"Jog Frequency",     L"Hz",    L"UINT",  D, AN, 0,    4000,  100,    1, {},                    kSpd,         L"Frequency of a jog."},
    {179, L"Jog Accel/Decel",   L"s",     L"UINT",  D, AN, 1,    6000,  100,    1, {},                    kSpd,         L"Ramp time of a jog."},
    {180, L"DC Brake Level",    L"A",     L"UINT",  D, AN, 0,    80,    20,     1, {},                    kStp,         L"Current injected while DC braking."},
    {181, L"DC Brake Time",     L"s",     L"UINT",  D, AN, 0,    999,   0,      1, {},                    kStp,         L"How long DC braking lasts."},
    {182, L"Brake Resistor",    L"",      L"USINT", D, ST, 0,    2,     0,      0, kDbResistor,           kStp,         L"Dynamic braking resistor fitted and its protection."},
    {183, L"S Curve %",         L"%",     L"UINT",  D, AN, 0,    100,   0,      0, {},                    kSpd,         L"Share of the ramp time that is rounded at its start and end."},
    {184, L"Start Profile",     L"",      L"USINT", D, AN, 0,    14,    8,      0, kBoostSelect,          kSta | kMc,   L"Starting profile: a preset, or the custom one of Start Boost, Knee Voltage and Knee Frequency."},
    {185, L"Start Boost",       L"%",     L"UINT",  D, AN, 0,    250,   25,     1, {},                    kSta | kMc,   L"Voltage boost at 0 Hz of the custom profile, in % of Motor Rated Volts."},
    {186, L"Knee Voltage",      L"%",     L"UINT",  D, AN, 0,    1000,  250,    1, {},                    kSta | kMc,   L"Voltage at the knee frequency of the custom profile, in % of Motor Rated Volts."},
    {187, L"Knee Frequency",    L"Hz",    L"UINT",  D, AN, 0,    4000,  150,    1, {},                    kSta | kMc,   L"Frequency at the knee of the custom profile."},
    {188, L"Catch Spin Gain",   L"",      L"UINT",  D, AN, 20,   4000,  4000,   0, {},                    kSta | kMc,   L"Response of the catch of a spinning motor."},
    {189, L"Motor Rated kW",    L"kW",    L"UINT",  D, AN, 1,    75,    8,      1, {},                    kBas,         L"Rated power on the motor nameplate."},
    {190, L"OL Memory",         L"",      L"USINT", D, AN, 0,    1,     0,      0, kOlRetention,          kOl,          L"Whether the thermal utilization is kept through a loss of power."},
    {191, L"Current Limit 2",   L"A",     L"UINT",  D, AN, 1,    80,    60,     1, {},                    kPro | kMc,   L"Current limit chosen by a digital input."},
    {192, L"Restart Tries",     L"",      L"UINT",  D, AN, 0,    9,     0,      0, {},                    kSta | kFlt,  L"Automatic restarts tried after a trip."},
    {193, L"Restart Delay",     L"s",     L"UINT",  D, AN, 0,    99,    10,     1, {},                    kSta | kFlt,  L"Time between a trip and an automatic restart."},
    {194, L"Power-Up Start",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kDisableEnable,        kSta,         L"Starts the motor when power returns while the start command is present."},
    {195, L"Reverse Disable",   L"",      L"USINT", D, AN, 0,    1,     0,      0, kReverseDisable,       kMc,          L"Refuses reverse commands."},
    {196, L"Start Source",      L"",      L"USINT", D, ST, 0,    6,     6,      0, kStartSource,          kSta,         L"Where the start command comes from."},
    {197, L"PWM Frequency",     L"",      L"USINT", D, AN, 0,    5,     1,      0, kPwmFrequency,         kMc,          L"Switching frequency of the output stage."},
    {198, L"Current Trip Lvl",  L"A",     L"UINT",  D, AN, 0,    80,    0,      1, {},                    kPro,         L"Output current at which the drive trips at once; 0 switches the trip off."},
    {199, L"Process Factor",    L"",      L"UINT",  D, AN, 1,    9999,  300,    1, {},                    kMon,         L"Scales the output frequency for the process display."},
    {200, L"Stop Clears Trip",  L"",      L"USINT", D, AN, 0,    1,     1,      0, kDisableEnable,        kFlt,         L"Lets the keypad stop button clear a trip."},
    {201, L"Parameter Lock",    L"",      L"USINT", D, AN, 0,    1,     0,      0, kProgramLock,          kBas,         L"Protects the parameters from changes at the keypad."},
    {202, L"Port Loss Action",  L"",      L"USINT", D, AN, 0,    3,     0,      0, kCommLossAction,       kCom | kFlt,  L"What the drive does when the comm port connection is lost."},
    {203, L"Port Loss Time",    L"s",     L"UINT",  D, AN, 1,    600,   50,     1, {},                    kCom,         L"Time without comm port traffic after which the connection counts as lost."},
    {214, L"Slip Compensation", L"Hz",    L"UINT",  D, AN, 0,    100,   20,     1, {},                    kMc,          L"Frequency added at full load current to hold the speed."},
    {215, L"Stall Trip Time",   L"",      L"USINT", D, AN, 0,    5,     0,      0, kStallFaultTime,       kPro,         L"How long the drive may run at its current limit before it trips."},
    {217, L"DC Bus Limiter",    L"",      L"USINT", D, AN, 0,    1,     1,      0, kDisableEnable,        kStp | kMc,   L"Lengthens the deceleration to keep the DC bus voltage down."},
    {218, L"Service Factor",    L"",      L"UINT",  D, AN, 2,    20,    11,     1, {},                    kOl,          L"Service factor of the motor: the overload trips at this multiple of Overload Current."},
    {219, L"Skip Freq Band",    L"Hz",    L"UINT",  D, AN, 0,    30,    0,      0, {},                    kSpd,         L"Width of the band around Skip Frequency that the drive does not dwell in."},
    {220, L"Skip Frequency",    L"Hz",    L"UINT",  D, AN, 0,    999,   0,      1, {},                    kSpd,         L"Centre of the frequency band that the drive passes through."},
    {224, L"Damping Mode",      L"",      L"USINT", D, AN, 0,    3,     1,      0, kCompensation,         kMc,          L"Damping of current oscillations of some motors."},
    {225, L"Control Mode",      L"",      L"USINT", D, ST, 0,    1,     0,      0, kMotorControlMode,     kMc,          L"Volts per hertz follows the starting profile; sensorless vector uses the Motor Tuning results."},
    {226, L"Overload Current",  L"A",     L"UINT",  D, AN, 1,    80,    36,     1, {},                    kBas | kOl,   L"Motor current on which the overload protection works."},
    {227, L"Motor Tuning",      L"",      L"USINT", D, ST, 0,    2,     0,      0, kAutotune,             kMc,          L"Measures the motor for sensorless vector control."},
    {228, L"Stator IR Drop",    L"V",     L"UINT",  D, AN, 0,    2300,  90,     1, {},                    kMc,          L"Voltage lost in the stator resistance at rated current."},
    {229, L"Magnetizing Amps",  L"A",     L"UINT",  D, AN, 0,    800,   150,    2, {},                    kMc,          L"Current that magnetizes the motor."},
    {260, L"Brake Set Delay",   L"s",     L"UINT",  D, AN, 0,    1000,  10,     2, {},                    kStp,         L"Time the brake is given to close before the drive stops its output."},
    {261, L"Brake Lift Delay",  L"s",     L"UINT",  D, AN, 0,    1000,  10,     2, {},                    kStp,         L"Time the brake is given to open before the drive accelerates."},
    {263, L"Chopper Level",     L"%",     L"UINT",  D, AN, 0,    1000,  1000,   1, {},                    kStp,         L"DC bus level at which the braking resistor is switched in."},
};
// clang-format on

constexpr auto kParameters = MergeRows(
    common_parameters::Rows(
        {.outputBits = kOutputBits, .tripBits = kTripBits, .tripLog = kTripLog, .warningBits = kWarningBits}),
    kOwnRows);

} // namespace

std::span<const ParameterDefinition> T65Parameters() {
    return kParameters;
}

std::span<const TripCode> T65TripCodes() {
    return kTripCodes;
}
