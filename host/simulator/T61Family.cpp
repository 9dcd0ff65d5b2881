// Where the T61 starter keeps what the simulated device acts on.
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
const StarterFamily& T61Family() {
    static const StarterFamily family = {
        .name = L"T61",
        .parameters = T61Parameters(),
        .groups = kGroups,
        .tripCodes = T61TripCodes(),
        .initialTrips = kInitialTrips,
        .extendedProperties = kExtendedProperties,
        .tripClassSeconds = kTripClassSeconds,
        .identity =
            {
                .vendorName = L"Velquor Motion",
                .productName = L"T61 Networked Starter 16 A",
                .catalogNumber = L"T61-EN2-C16",
                .vendorId = 0x0A51,
                .deviceType = 22,
                .productCode = 0x0461,
                .revisionMajor = 3,
                .revisionMinor = 12,
                .buildNumber = 417,
                .serialNumber = 0x4A3F12C7,
                .macAddress = {0x02, 0x56, 0x51, 0x61, 0x12, 0xC7},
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
                .elapsedTensOfHours = 0,
                .firstTripLog = 17,
                .thermalUtilized = 105,
                .averageCurrent = 104,
                .phaseCurrents = {101, 102, 103},
                .currentImbalance = 91,
                .timeToTrip = 92,
                .outputFrequency = 0,
                .commandedFrequency = 0,
                .outputVoltage = 0,
                .outputPower = 0,
                .torqueCurrent = 0,
                .dcBusVoltage = 0,
                .driveTemperature = 0,
            },
        .settings =
            {
                .fullLoadCurrent = 106,
                .tripClass = 107,
                .overloadResetLevel = 108,
                .overloadWarningLevel = 22,
                .tripEnable = 24,
                .warningEnable = 48,
                .tripResetMode = 23,
                .faultReset = 25,
                .setToDefaults = 47,
                .logicEnable = 55,
                .maximumFrequency = 0,
                .accelTime = 0,
                .decelTime = 0,
                .motorVolts = 0,
                .motorHertz = 0,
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
                .atReference = -1,
                .disconnectClosed = 14,
                .brakeReleased = -1,
                .forwardCommand = 0,
                .reverseCommand = 1,
                .accelerating = -1,
                .decelerating = -1,
                .outputA = 6,
                .outputB = 7,
            },
        .overloadTripCode = 2,
        .overloadWarningBit = 0,
        .isDrive = false,
        .hasBrake = false,
        .hasFan = false,
    };
    return family;
}
