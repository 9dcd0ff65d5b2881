// What a person does at the machine and on the network beside the pages: the motor, its trips and
// warnings, the cable, and values changed at the device itself. Each action is noted in the host's
// call log, so a test reads it in order with the calls that the pages make afterwards.
#pragma once

#include "host/objects/HostEnvironment.h"
#include "host/simulator/Outcome.h"

#include <string>
#include <vector>

class CHostBench {
public:
    explicit CHostBench(CHostEnvironment& host) : m_host(host) {}

    [[nodiscard]] COutcome StartMotor();
    void StopMotor();
    // The family's overload warning, as a motor running hot would raise it.
    void Warn();
    // Resets the active trip and clears the warnings, as the reset button on the device does.
    [[nodiscard]] COutcome Reset();
    [[nodiscard]] COutcome Trip(long code);
    void PullCable();
    void PlugCable();
    // An engineering value typed on the device's keypad: the device changes, the project does not.
    [[nodiscard]] COutcome SetOnDevice(long parameter, double value);
    void Advance(unsigned milliseconds) { m_host.Starter().Advance(milliseconds); }

    // The trips a person can cause on the bench: the family's protection trips.
    [[nodiscard]] std::vector<TripCode> Trips() const;
    // "online, running, cable plugged" and so on, for the frame's status line.
    [[nodiscard]] std::wstring StateText() const;

private:
    void Note(const wchar_t* action, std::wstring arguments = {});

    CHostEnvironment& m_host;
};
