/*
 * Notes each bench action in the host's call log and then hands it to the simulated starter.
 * Because the note comes first, an action that is refused afterwards stands in the log too. The
 * class holds nothing but a reference to the host environment, so the trip list and the state text
 * are read anew from the starter at each call.
 */
#include "host/objects/HostBench.h"

#include <cmath>
#include <cwchar>
#include <iterator>

namespace {

constexpr const wchar_t* kObject = L"Bench";
// Protection trips come first in both families' tables; the rest are faults of the unit itself.
constexpr std::size_t kBenchTripCount = 8;

} // namespace

void CHostBench::Note(const wchar_t* action, std::wstring arguments) {
    m_host.Log().Note(kObject, action, std::move(arguments));
}

COutcome CHostBench::StartMotor() {
    Note(L"StartMotor");
    return m_host.Starter().Start();
}

void CHostBench::StopMotor() {
    Note(L"StopMotor");
    m_host.Starter().Stop();
}

void CHostBench::Warn() {
    Note(L"Warn");
    m_host.Starter().Warn(m_host.Starter().Family().overloadWarningBit);
}

COutcome CHostBench::Reset() {
    Note(L"Reset");
    // The warnings are cleared whether or not the starter then accepts the reset; the caller
    // learns only the outcome of the reset.
    m_host.Starter().ClearWarnings();
    return m_host.Starter().Reset();
}

COutcome CHostBench::Trip(long code) {
    Note(L"Trip", std::to_wstring(code));
    return m_host.Starter().Trip(code);
}

void CHostBench::PullCable() {
    Note(L"PullCable");
    m_host.Starter().PullCable();
}

void CHostBench::PlugCable() {
    Note(L"PlugCable");
    m_host.Starter().PlugCable();
}

COutcome CHostBench::SetOnDevice(long parameter, double value) {
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%ld, %g", parameter, value);
    Note(L"SetOnDevice", text);
    const ParameterDefinition* definition = m_host.Starter().FindParameter(parameter);
    if (!definition) {
        return COutcome::Refuse(E_INVALIDARG, std::wstring(L"The ") + m_host.Starter().Family().name +
                                                  L" has no parameter " + std::to_wstring(parameter) + L".");
    }
    // The device value is a whole number of scaled units: with a scale factor of 10, 12.34 becomes
    // 123.4 and is set as 123.
    const double raw = std::round(value * definition->ScaleFactor());
    // This must come before the cast, because converting a double that a long cannot hold is
    // undefined. The limit is symmetric, so -2147483648 is refused as well.
    if (!std::isfinite(raw) || std::fabs(raw) > 2147483647.0) {
        return COutcome::Refuse(kResultOutOfRange,
                                std::wstring(definition->name) + L" cannot hold that value.");
    }
    return m_host.Starter().SetDeviceValue(parameter, static_cast<long>(raw));
}

std::vector<TripCode> CHostBench::Trips() const {
    std::vector<TripCode> trips;
    for (const TripCode& trip : m_host.Starter().Family().tripCodes) {
        // An entry with code 0 is skipped without using one of the eight places. The cut relies on
        // the order of the table.
        if (trip.code != 0 && trips.size() < kBenchTripCount) {
            trips.push_back(trip);
        }
    }
    return trips;
}

std::wstring CHostBench::StateText() const {
    const CSimulatedStarter& starter = m_host.Starter();
    std::wstring text = std::wstring(starter.Family().name) + (starter.IsOnline() ? L" online" : L" offline");
    text += starter.IsMotorRunning() ? L", running" : L", stopped";
    // A trip hides a warning: the text names the warning only while no trip is active.
    if (starter.IsTripped()) {
        text += L", tripped " + std::to_wstring(starter.ActiveTripCode());
        // A code that the table does not list is still shown, by its number alone.
        for (const TripCode& trip : starter.Family().tripCodes) {
            if (trip.code == starter.ActiveTripCode()) {
                text += L" " + std::wstring(trip.name);
            }
        }
    } else if (starter.WarningBits() != 0) {
        text += L", warning";
    }
    text += starter.IsCableConnected() ? L", cable plugged" : L", cable pulled";
    return text;
}
