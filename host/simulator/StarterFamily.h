// What sets the starter families apart: their parameter lists and everything the simulated device
// needs to know about where its live values, settings and status bits sit. One CSimulatedStarter
// serves both families from these tables. A member's default is what both families have, so that each
// family's table names only what is its own.
#pragma once

#include "host/simulator/ParameterDefinition.h"

#include <array>
#include <cstddef>
#include <span>

struct TripCode {
    long code;
    const wchar_t* name; // at most 16 characters: the trip record carries it in 16 bytes
    int statusBit;       // bit of the trip status word, -1 when the trip has none
    const wchar_t* description;
};

// The trip codes as the choices of a trip log parameter.
template <std::size_t N> constexpr std::array<EnumEntry, N> TripEnumeration(const TripCode (&codes)[N]) {
    std::array<EnumEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        entries[i] = EnumEntry{codes[i].code, codes[i].name};
    }
    return entries;
}

struct ExtendedPropertySeed {
    const wchar_t* name;
    const wchar_t* text;
};

struct DeviceIdentity {
    const wchar_t* vendorName = L"Velquor Motion";
    const wchar_t* productName;
    const wchar_t* catalogNumber;
    long vendorId = 0x0A51;
    long deviceType = 22;
    long productCode;
    long revisionMajor;
    long revisionMinor;
    long buildNumber;
    long serialNumber;
    std::array<unsigned char, 6> macAddress;
};

// Parameter numbers that the device computes from its state; 0 where a family has none.
struct LiveParameters {
    long outputStatus = 2;
    long tripStatus = 4;
    long deviceStatus = 5;
    long deviceStatus2 = 7;
    long warningStatus = 62;
    long startsCounter = 10;
    long elapsedHours = 11;
    long elapsedTensOfHours = 0;
    long firstTripLog = 17; // five consecutive parameters, newest trip first
    long thermalUtilized = 105;
    long averageCurrent = 0;
    std::array<long, 3> phaseCurrents = {};
    long currentImbalance = 0;
    long timeToTrip = 0;
    long outputFrequency = 0;
    long commandedFrequency = 0;
    long outputVoltage = 0;
    long outputPower = 0;
    long torqueCurrent = 0;
    long dcBusVoltage = 0;
    long driveTemperature = 0;
};

// Parameter numbers of the settings that the device acts on; 0 where a family has none.
struct SettingParameters {
    long fullLoadCurrent = 0;
    long tripClass = 0; // a choice whose position indexes tripClassSeconds
    long overloadResetLevel = 0;
    long overloadWarningLevel = 22;
    long tripEnable = 24;
    long warningEnable = 48;
    long tripResetMode = 23; // choice 1: automatic reset once the cause has cleared
    long faultReset = 25;
    long setToDefaults = 47;
    long logicEnable = 55;
    long maximumFrequency = 0;
    long accelTime = 0;
    long decelTime = 0;
    long motorVolts = 0;
    long motorHertz = 0;
};

// Bit numbers of the device status word (-1: the family has no such bit) and of the second one.
struct StatusBits {
    int tripped = 0;
    int warning = 1;
    int runningForward = 2;
    int runningReverse = 3;
    int ready = 4;
    int networkControl = 5;
    int currentFlowing = 8;
    int atReference = -1;
    int disconnectClosed = -1;
    int brakeReleased = -1;
    int forwardCommand = 0; // second status word
    int reverseCommand = 1;
    int accelerating = -1;
    int decelerating = -1;
    int outputA = 6;
    int outputB = 7;
};

// Both families show the same groups, start with the same trip history and seed the same extended
// property.
inline constexpr ParameterGroup kFamilyGroups[] = {
    ParameterGroup::Monitoring,     ParameterGroup::BasicSetup, ParameterGroup::Overload,
    ParameterGroup::Protection,     ParameterGroup::Faults,     ParameterGroup::UserIO,
    ParameterGroup::Communications,
};
inline constexpr long kFamilyInitialTrips[] = {2, 3, 21, 6, 2};
inline constexpr ExtendedPropertySeed kFamilyExtendedProperties[] = {
    {L"VelquorSetup", L"FALSE"},
};

struct StarterFamily {
    const wchar_t* name;                                    // "T61", "T65"
    std::span<const ParameterDefinition> parameters;        // ascending parameter numbers
    std::span<const ParameterGroup> groups = kFamilyGroups; // groups 1, 2, ... in this order
    std::span<const TripCode> tripCodes;
    // Trip history when the device is first seen, newest first.
    std::span<const long> initialTrips = kFamilyInitialTrips;
    std::span<const ExtendedPropertySeed> extendedProperties = kFamilyExtendedProperties;
    std::span<const int> tripClassSeconds = {};
    DeviceIdentity identity;
    LiveParameters live = {};
    SettingParameters settings = {};
    StatusBits status = {};
    long overloadTripCode = 2;
    int overloadWarningBit = 0; // bit of the warning status word
    bool isDrive = false;       // a drive ramps its output frequency; a starter switches the motor
    bool hasBrake = false;
    bool hasFan = false;
};

[[nodiscard]] const StarterFamily& T61Family();
[[nodiscard]] const StarterFamily& T65Family();

// The parameter lists and trip codes, in their own files.
[[nodiscard]] std::span<const ParameterDefinition> T61Parameters();
[[nodiscard]] std::span<const TripCode> T61TripCodes();
[[nodiscard]] std::span<const ParameterDefinition> T65Parameters();
[[nodiscard]] std::span<const TripCode> T65TripCodes();
