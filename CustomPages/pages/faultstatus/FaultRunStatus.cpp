/*
 * Decodes the status word by rank: a fault hides every other state, then running comes before
 * stopped, and a warning is added to either. The result depends on the arguments alone, with texts
 * fetched through textOf, so no page or device is needed.
 */
#include "CustomPages/pages/faultstatus/FaultRunStatus.h"

#include "resources/resource.h"

namespace {

// The stopped state: ready, or why not.
RunStatus StoppedStatus(WORD status, StatusTextOf textOf) {
    if ((status & StatusWordBit::kReady) != 0) {
        return {kIndicatorStoppedReady, textOf(IDS_FAULT_STATUS_READY), {}};
    }
    // Both texts share one picture, so only the words tell the two reasons apart.
    const UINT text =
        (status & kStatusNotReadyBit) != 0 ? IDS_FAULT_STATUS_NOT_READY : IDS_FAULT_STATUS_DISCONNECT_OPEN;
    return {kIndicatorRunNoData, textOf(text), {}};
}

} // namespace

RunStatus DecodeFaultStatusRunStatus(WORD status, long activeTrip, const TripRecordTable& trips,
                                     long tripCount, StatusTextOf textOf) {
    if ((status & StatusWordBit::kFaulted) != 0) {
        RunStatus faulted{kIndicatorFaulted, textOf(IDS_FAULT_STATUS_FAULTED), {}};
        // The trip number counts from 1 and the table from 0: trip 2 of 3 reads trips[1]. The
        // checks also turn away -1 and numbers beyond the kept records, leaving the plain fault
        // text.
        if (activeTrip >= 1 && activeTrip <= KeptTripCount(tripCount)) {
            const TripRecord& trip = trips[static_cast<std::size_t>(activeTrip - 1)];
            faulted.text1 += L", ";
            faulted.text1 += trip.text;
            faulted.text2 = trip.description;
        }
        return faulted;
    }
    const bool warning = (status & StatusWordBit::kWarning) != 0;
    const WORD running = status & (StatusWordBit::kRunningForward | StatusWordBit::kRunningReverse);
    RunStatus shown;
    if (running != 0) {
        // Forward wins if both direction bits are set.
        const UINT direction = (status & StatusWordBit::kRunningForward) != 0 ? IDS_FAULT_STATUS_FORWARD
                                                                              : IDS_FAULT_STATUS_REVERSE;
        shown = {warning ? kIndicatorRunningWarning : kIndicatorRunning, textOf(direction), {}};
    } else {
        shown = StoppedStatus(status, textOf);
    }
    // A warning of a stopped device shows with its stopped state, so that it cannot pass for running.
    if (warning) {
        shown.text1 = textOf(IDS_FAULT_STATUS_WARNING) + shown.text1;
    }
    return shown;
}
