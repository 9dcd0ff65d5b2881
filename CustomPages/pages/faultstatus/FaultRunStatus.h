// The run-status line of the Fault Status page: the device status word, and while the device is
// faulted the active trip, turned into the state picture and two lines of text.
#pragma once

#include "CustomPages/pages/status/RunStatus.h"
#include "CustomPages/pages/trips/TripRecords.h"

// Bit 14 of the status word: the disconnect is closed, but the device is not ready.
inline constexpr WORD kStatusNotReadyBit = 0x4000;

// activeTrip: the device's number of the active trip (1 = the first record), -1 without one; a number
// that names none of the tripCount records shows the fault without a trip.
[[nodiscard]] RunStatus DecodeFaultStatusRunStatus(WORD status, long activeTrip, const TripRecordTable& trips,
                                                   long tripCount, StatusTextOf textOf = ResourceStatusText);
