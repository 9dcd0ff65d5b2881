// A simulated T61 or T65 starter with its project: what the host's device-access object reads and
// writes. The device and the project hold their values apart; the device refuses what a real one
// would refuse (out of range, read-only, written while running, not reachable) with a message, and
// its live values move as simulated time passes. The bench operations stand in for the motor, the
// network cable and the person at the machine.
#pragma once

#include "host/simulator/CallRecorder.h"
#include "host/simulator/MotorModel.h"
#include "host/simulator/Outcome.h"
#include "host/simulator/StarterFamily.h"
#include "platform/classlib/owners/Variant.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

enum class ValueSource { Device, Project };

class CSimulatedStarter {
public:
    static constexpr std::size_t kTripHistoryCapacity = 5;

    // With a log, every call of the device-access object is recorded there (the host's one log);
    // without, the starter keeps a log of its own. The log must outlive the starter.
    explicit CSimulatedStarter(const StarterFamily& family, CCallLog* log = nullptr);
    CSimulatedStarter(const CSimulatedStarter&) = delete;
    CSimulatedStarter& operator=(const CSimulatedStarter&) = delete;

    [[nodiscard]] const StarterFamily& Family() const { return m_family; }
    [[nodiscard]] const ParameterDefinition* FindParameter(long number) const;
    [[nodiscard]] CCallRecorder& Calls() { return m_calls; }

    // Parameter data, choices and groups.
    [[nodiscard]] long ParameterCount() const { return static_cast<long>(m_family.parameters.size()); }
    [[nodiscard]] COutcome GetParameterData(long parameter, const wchar_t* field, CVariant& value) const;
    [[nodiscard]] COutcome GetChoiceCount(long parameter, long& count) const;
    [[nodiscard]] COutcome GetChoice(long parameter, long index, EnumEntry& entry) const;
    [[nodiscard]] long GroupCount() const { return static_cast<long>(m_family.groups.size()) + 1; }
    [[nodiscard]] COutcome GetGroupName(long group, std::wstring& name) const;
    [[nodiscard]] COutcome GetGroupMembers(long group, std::vector<long>& members) const;

    // Values. Engineering values: VT_R4 for scaled parameters, VT_BOOL for "BOOL", VT_I4 otherwise;
    // raw values: VT_I4.
    [[nodiscard]] COutcome GetValue(long parameter, ValueSource source, CVariant& value) const;
    [[nodiscard]] COutcome GetRawValue(long parameter, ValueSource source, CVariant& value) const;
    // The device while online, the project offline.
    [[nodiscard]] ValueSource CurrentSource() const;
    [[nodiscard]] COutcome SetValue(long parameter, ValueSource source, const VARIANT& value);
    [[nodiscard]] COutcome SetRawValue(long parameter, ValueSource source, const VARIANT& value);
    // Whether a write of this engineering value would be accepted now.
    [[nodiscard]] COutcome TestValue(long parameter, const VARIANT& value) const;
    // Whether the engineering value lies within the parameter's limits and choices.
    [[nodiscard]] COutcome CheckValue(long parameter, const VARIANT& value) const;
    [[nodiscard]] long DeviceRaw(long parameter) const;
    [[nodiscard]] long ProjectRaw(long parameter) const;
    [[nodiscard]] long CommittedProjectRaw(long parameter) const;

    // The project's extended properties; changes to them and to project values wait for Commit.
    [[nodiscard]] COutcome GetExtendedProperty(const wchar_t* name, CVariant& value) const;
    [[nodiscard]] COutcome SetExtendedProperty(const wchar_t* name, const VARIANT& value);
    [[nodiscard]] COutcome GetCommittedExtendedProperty(const wchar_t* name, CVariant& value) const;
    void Commit();
    // The project back at the factory values, as for a new module; waits for Commit as well.
    void InitializeExtendedProperties();
    // Drops what was not committed.
    void RevertProject();
    [[nodiscard]] bool HasUncommittedChanges() const { return m_uncommitted; }
    [[nodiscard]] long CommitCount() const { return m_commitCount; }

    // Device state.
    void SetOnline(bool online) { m_online = online; }
    [[nodiscard]] bool IsOnline() const { return m_online; }
    [[nodiscard]] bool IsCableConnected() const { return m_cableConnected; }
    [[nodiscard]] bool IsDeviceAvailable() const { return m_online && m_cableConnected; }
    [[nodiscard]] bool IsDeviceWriteEnabled() const { return IsDeviceAvailable(); }
    // What the host can tell: a device that cannot be reached runs for nobody.
    [[nodiscard]] bool IsDeviceRunning() const { return IsDeviceAvailable() && m_motor.IsRunning(); }
    [[nodiscard]] bool IsMotorRunning() const { return m_motor.IsRunning(); }
    [[nodiscard]] bool IsTripped() const { return m_activeTrip != 0; }
    [[nodiscard]] long ActiveTripCode() const { return m_activeTrip; }
    [[nodiscard]] unsigned WarningBits() const { return m_benchWarnings | m_autoWarnings; }
    [[nodiscard]] const std::deque<long>& TripHistory() const { return m_tripHistory; }
    [[nodiscard]] const CMotorModel& Motor() const { return m_motor; }
    // The text the host's banner shows for a tripped or warning device; false when there is none.
    [[nodiscard]] bool GetStatusMessage(std::wstring& text) const;
    // Product name, catalog number, vendor, firmware revision and serial number.
    [[nodiscard]] COutcome GetDeviceStrings(std::array<std::wstring, 5>& strings) const;

    // Attributes by class, instance and attribute. Integers come as VT_I4, "BYTEARRAY" as a byte
    // array, "STRING" as a BSTR; class 15 instance n attribute 1 is the raw value of parameter n.
    [[nodiscard]] COutcome ReadAttribute(long classId, long instance, long attribute, const wchar_t* typeName,
                                         CVariant& value) const;
    [[nodiscard]] COutcome WriteAttribute(long classId, long instance, long attribute,
                                          const wchar_t* typeName, const VARIANT& value);

    // Bench operations.
    [[nodiscard]] COutcome Start(bool forward = true);
    void Stop();
    [[nodiscard]] COutcome Trip(long code);
    // Resets the active trip, as the keypad, the fault reset parameter or an input would.
    [[nodiscard]] COutcome Reset();
    void Warn(int bit);
    void ClearWarnings();
    void PullCable() { m_cableConnected = false; }
    void PlugCable() { m_cableConnected = true; }
    // A value changed at the device itself (keypad, terminals): the rules of a client write do not
    // apply, the limits do; the values that the device computes cannot be set.
    [[nodiscard]] COutcome SetDeviceValue(long parameter, long raw);
    void SetLoad(double percent);
    void Advance(unsigned milliseconds);

    // The script of the last report that the host was asked to write, as it arrived.
    void NoteReportScript(std::wstring script) { m_lastReportScript = std::move(script); }
    [[nodiscard]] const std::wstring& LastReportScript() const { return m_lastReportScript; }

private:
    [[nodiscard]] std::size_t IndexOf(const ParameterDefinition& parameter) const;
    [[nodiscard]] COutcome Find(long parameter, const ParameterDefinition*& definition) const;
    [[nodiscard]] COutcome Reachable() const;
    [[nodiscard]] COutcome Readable(long parameter, ValueSource source,
                                    const ParameterDefinition*& definition) const;
    [[nodiscard]] COutcome Writable(long parameter, ValueSource source,
                                    const ParameterDefinition*& definition) const;
    [[nodiscard]] COutcome Store(const ParameterDefinition& parameter, ValueSource source, long raw);
    [[nodiscard]] COutcome StoreOnDevice(const ParameterDefinition& parameter, long raw);
    [[nodiscard]] bool IsComputed(long parameter) const;
    // The engineering value of a device setting, or the fallback for a family without it.
    [[nodiscard]] double Setting(long parameter, double fallback) const;
    [[nodiscard]] MotorSettings CurrentMotorSettings() const;
    void SetLive(long parameter, double engineering);
    void SetLiveRaw(long parameter, long raw);
    void RefreshLiveValues();
    void CheckProtection();
    [[nodiscard]] unsigned DeviceStatusWord() const;
    [[nodiscard]] unsigned DeviceStatus2Word() const;
    [[nodiscard]] const TripCode* FindTripCode(long code) const;
    void SetFactoryValues();

    [[nodiscard]] COutcome ReadIdentity(long attribute, const wchar_t* typeName, CVariant& value) const;
    [[nodiscard]] COutcome ReadTripHistory(long instance, long attribute, const wchar_t* typeName,
                                           CVariant& value) const;

    const StarterFamily& m_family;
    CCallRecorder m_calls;
    std::vector<long> m_device;
    std::vector<long> m_project;
    std::vector<long> m_committedProject;
    std::map<std::wstring, CVariant> m_properties;
    std::map<std::wstring, CVariant> m_committedProperties;
    bool m_uncommitted = false;
    long m_commitCount = 0;
    bool m_online = false;
    bool m_cableConnected = true;
    CMotorModel m_motor;
    long m_activeTrip = 0;
    std::deque<long> m_tripHistory;
    unsigned m_benchWarnings = 0;
    unsigned m_autoWarnings = 0;
    long m_initialStarts = 0;
    double m_initialHours = 0.0;
    std::wstring m_lastReportScript;
};
