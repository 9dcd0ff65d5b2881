// Where the T65 drive starter keeps what the simulated device acts on.
#include "host/simulator/StarterFamily.h"

namespace {

constexpr ParameterGroup kGroups[] = {
    ParameterGroup::Monitoring,     ParameterGroup::BasicSetup, ParameterGroup::Overload,
    ParameterGroup::Protection,     ParameterGroup::Faults,     ParameterGroup::UserIO,
    ParameterGroup::Communications,
};

constexpr long kInitialTrips[] = {2, 3, 21, 6, 2};

constexpr ExtendedPropertySeed kExtendedProperties[] = {
    {L"VelquorSetup", L"FALSE"},
};

// Seconds to trip at six times the full load current, by the position of the trip class choice.
constexpr int kTripClassSeconds[] = {10, 15, 20, 30};

} // namespace

// Built on first use, so that a starter made during static initialisation finds it complete.
const StarterFamily& T65Family() {
    static const StarterFamily family = {
        .name = L"T65",
        .parameters = T65Parameters(),
        .groups = kGroups,
        .tripCodes = T65TripCodes(),
        .initialTrips = kInitialTrips,
        .extendedProperties = kExtendedProperties,
        .tripClassSeconds = kTripClassSeconds,
        .identity =
            {
                .vendorName = L"Velquor Motion",
                .productName = L"T65 Networked Drive Starter 4.0 A",
                .catalogNumber = L"T65-EN2-D40",
                .vendorId = 0x0A51,
                .deviceType = 22,
                .productCode = 0x0465,
                .revisionMajor = 2,
                .revisionMinor = 4,
                .buildNumber = 1093,
                .serialNumber = 0x4A40B3E1,
                .macAddress = {0x02, 0x56, 0x51, 0x65, 0xB3, 0xE1},
            },
        .live =
            {
                .outputStatus = 2,
                .tripStatus = 4,
                .deviceStatus = 5,
                .deviceStatus2 = 7,
                .warningStatus = 62,
                .startsCounter = 10,
                .elapsedHours = 11,
                .elapsedTensOfHours = 118,
                .firstTripLog = 17,
                .thermalUtilized = 105,
                .averageCurrent = 103,
                .phaseCurrents = {0, 0, 0},
                .currentImbalance = 0,
                .timeToTrip = 0,
                .outputFrequency = 101,
                .commandedFrequency = 102,
                .outputVoltage = 104,
                .outputPower = 122,
                .torqueCurrent = 129,
                .dcBusVoltage = 123,
                .driveTemperature = 124,
            },
        .settings =
            {
                .fullLoadCurrent = 226,
                .tripClass = 0,
                .overloadResetLevel = 0,
                .overloadWarningLevel = 22,
                .tripEnable = 24,
                .warningEnable = 48,
                .tripResetMode = 23,
                .faultReset = 25,
                .setToDefaults = 47,
                .logicEnable = 55,
                .maximumFrequency = 135,
                .accelTime = 139,
                .decelTime = 140,
                .motorVolts = 131,
                .motorHertz = 132,
            },
        .status =
            {
                .tripped = 0,
                .warning = 1,
                .runningForward = 2,
                .runningReverse = 3,
                .ready = 4,
                .networkControl = 5,
                .currentFlowing = 8,
                .atReference = 7,
                .disconnectClosed = 13,
                .brakeReleased = 14,
                .forwardCommand = 0,
                .reverseCommand = 1,
                .accelerating = 2,
                .decelerating = 5,
                .outputA = 6,
                .outputB = 7,
            },
        .overloadTripCode = 2,
        .overloadWarningBit = 0,
        .isDrive = true,
        .hasBrake = true,
        .hasFan = true,
    };
    return family;
}
