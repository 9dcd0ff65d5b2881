// What sets the starter families apart: their parameter lists and everything the simulated device
// needs to know about where its live values, settings and status bits sit. One CSimulatedStarter
// serves both families from these tables.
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
    const wchar_t* vendorName;
    const wchar_t* productName;
    const wchar_t* catalogNumber;
    long vendorId;
    long deviceType;
    long productCode;
    long revisionMajor;
    long revisionMinor;
    long buildNumber;
    long serialNumber;
    std::array<unsigned char, 6> macAddress;
};

// Parameter numbers that the device computes from its state; 0 where a family has none.
struct LiveParameters {
    long outputStatus;
    long tripStatus;
    long deviceStatus;
    long deviceStatus2;
    long warningStatus;
    long startsCounter;
    long elapsedHours;
    long elapsedTensOfHours;
    long firstTripLog; // five consecutive parameters, newest trip first
    long thermalUtilized;
    long averageCurrent;
    std::array<long, 3> phaseCurrents;
    long currentImbalance;
    long timeToTrip;
    long outputFrequency;
    long commandedFrequency;
    long outputVoltage;
    long outputPower;
    long torqueCurrent;
    long dcBusVoltage;
    long driveTemperature;
};

// Parameter numbers of the settings that the device acts on; 0 where a family has none.
struct SettingParameters {
    long fullLoadCurrent;
    long tripClass; // a choice whose position indexes tripClassSeconds
    long overloadResetLevel;
    long overloadWarningLevel;
    long tripEnable;
    long warningEnable;
    long tripResetMode; // choice 1: automatic reset once the cause has cleared
    long faultReset;
    long setToDefaults;
    long logicEnable;
    long maximumFrequency;
    long accelTime;
    long decelTime;
    long motorVolts;
    long motorHertz;
};

// Bit numbers of the device status word (-1: the family has no such bit) and of the second one.
struct StatusBits {
    int tripped;
    int warning;
    int runningForward;
    int runningReverse;
    int ready;
    int networkControl;
    int currentFlowing;
    int atReference;
    int disconnectClosed;
    int brakeReleased;
    int forwardCommand; // second status word
    int reverseCommand;
    int accelerating;
    int decelerating;
    int outputA;
    int outputB;
};

struct StarterFamily {
    const wchar_t* name;                             // "T61", "T65"
    std::span<const ParameterDefinition> parameters; // ascending parameter numbers
    std::span<const ParameterGroup> groups;          // groups 1, 2, ... in this order
    std::span<const TripCode> tripCodes;
    std::span<const long> initialTrips; // trip history when the device is first seen, newest first
    std::span<const ExtendedPropertySeed> extendedProperties;
    std::span<const int> tripClassSeconds;
    DeviceIdentity identity;
    LiveParameters live;
    SettingParameters settings;
    StatusBits status;
    long overloadTripCode;
    int overloadWarningBit; // bit of the warning status word
    bool isDrive;           // a drive ramps its output frequency; a starter switches the motor
    bool hasBrake;
    bool hasFan;
};

[[nodiscard]] const StarterFamily& T61Family();
[[nodiscard]] const StarterFamily& T65Family();

// The parameter lists and trip codes, in their own files.
[[nodiscard]] std::span<const ParameterDefinition> T61Parameters();
[[nodiscard]] std::span<const TripCode> T61TripCodes();
[[nodiscard]] std::span<const ParameterDefinition> T65Parameters();
[[nodiscard]] std::span<const TripCode> T65TripCodes();
