// Where the T61 starter keeps what the simulated device acts on; what it shares with the T65 are the
// defaults of StarterFamily.h.
#include "host/simulator/StarterFamily.h"

namespace {

// Seconds to trip at six times the full load current, by the position of the trip class choice.
constexpr int kTripClassSeconds[] = {10, 15, 20, 30};

} // namespace

// Built on first use, so that a starter made during static initialisation finds it complete.
const StarterFamily& T61Family() {
    static const StarterFamily family = {
        .name = L"T61",
        .parameters = T61Parameters(),
        .tripCodes = T61TripCodes(),
        .tripClassSeconds = kTripClassSeconds,
        .identity =
            {
                .productName = L"T61 Networked Starter 16 A",
                .catalogNumber = L"T61-EN2-C16",
                .productCode = 0x0461,
                .revisionMajor = 3,
                .revisionMinor = 12,
                .buildNumber = 417,
                .serialNumber = 0x4A3F12C7,
                .macAddress = {0x02, 0x56, 0x51, 0x61, 0x12, 0xC7},
            },
        .live =
            {
                .averageCurrent = 104,
                .phaseCurrents = {101, 102, 103},
                .currentImbalance = 91,
                .timeToTrip = 92,
            },
        .settings =
            {
                .fullLoadCurrent = 106,
                .tripClass = 107,
                .overloadResetLevel = 108,
            },
        .status =
            {
                .disconnectClosed = 14,
            },
    };
    return family;
}
