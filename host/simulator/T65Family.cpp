// Where the T65 drive starter keeps what the simulated device acts on; what it shares with the T61 are
// the defaults of StarterFamily.h.
#include "host/simulator/StarterFamily.h"

// Built on first use, so that a starter made during static initialisation finds it complete.
const StarterFamily& T65Family() {
    static const StarterFamily family = {
        .name = L"T65",
        .parameters = T65Parameters(),
        .tripCodes = T65TripCodes(),
        .identity =
            {
                .productName = L"T65 Networked Drive Starter 4.0 A",
                .catalogNumber = L"T65-EN2-D40",
                .productCode = 0x0465,
                .revisionMajor = 2,
                .revisionMinor = 4,
                .buildNumber = 1093,
                .serialNumber = 0x4A40B3E1,
                .macAddress = {0x02, 0x56, 0x51, 0x65, 0xB3, 0xE1},
            },
        .live =
            {
                .elapsedTensOfHours = 118,
                .averageCurrent = 103,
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
                .maximumFrequency = 135,
                .accelTime = 139,
                .decelTime = 140,
                .motorVolts = 131,
                .motorHertz = 132,
            },
        .status =
            {
                .atReference = 7,
                .disconnectClosed = 13,
                .brakeReleased = 14,
                .accelerating = 2,
                .decelerating = 5,
            },
        .isDrive = true,
        .hasBrake = true,
        .hasFan = true,
    };
    return family;
}
