#include "host/simulator/SimulatedStarter.h"

#include "host/simulator/ParameterValues.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace {

// A drive's simulated time moves in steps no longer than this, so that ramps and protection see it pass.
constexpr unsigned kLongestStepMilliseconds = 1000;
constexpr double kDefaultResetLevel = 75.0;
constexpr double kDefaultWarningLevel = 85.0;
constexpr long kNoTripExpected = 9999;

CVariant Limit(const ParameterDefinition& parameter, long raw) {
    if (!parameter.IsScaled()) {
        return CVariant::FromLong(raw);
    }
    return EngineeringVariant(parameter, raw);
}

// The parameter data fields, by the names the host's clients ask for.
struct DataField {
    const wchar_t* name;
    CVariant (*read)(const ParameterDefinition&);
};

constexpr DataField kDataFields[] = {
    {L"Name",
     [](const ParameterDefinition& p) {
         return CVariant::FromString(p.name);
     }},
    {L"Type",
     [](const ParameterDefinition& p) {
         return CVariant::FromString(p.type);
     }},
    {L"Radix",
     [](const ParameterDefinition& p) {
         return CVariant::FromString(RadixText(p.radix));
     }},
    {L"ReadWrite",
     [](const ParameterDefinition& p) {
         return CVariant::FromBool(p.IsWritable());
     }},
    // Named after the old rule that a parameter could be changed only while the motor was stopped:
    // true means that this one may be written while the motor runs.
    {L"STOPPED",
     [](const ParameterDefinition& p) {
         return CVariant::FromBool(p.IsWritableWhileRunning());
     }},
    {L"Description",
     [](const ParameterDefinition& p) {
         return CVariant::FromString(p.description);
     }},
    {L"Enum",
     [](const ParameterDefinition& p) {
         return CVariant::FromBool(!p.enumeration.empty());
     }},
    {L"Min",
     [](const ParameterDefinition& p) {
         return Limit(p, p.minRaw);
     }},
    {L"MinRaw",
     [](const ParameterDefinition& p) {
         return CVariant::FromLong(p.minRaw);
     }},
    {L"Max",
     [](const ParameterDefinition& p) {
         return Limit(p, p.maxRaw);
     }},
    {L"MaxRaw",
     [](const ParameterDefinition& p) {
         return CVariant::FromLong(p.maxRaw);
     }},
    {L"Default",
     [](const ParameterDefinition& p) {
         return Limit(p, p.defaultRaw);
     }},
    {L"DefaultRaw",
     [](const ParameterDefinition& p) {
         return CVariant::FromLong(p.defaultRaw);
     }},
    {L"DecimalPrecision",
     [](const ParameterDefinition& p) {
         return CVariant::FromLong(p.precision);
     }},
    {L"Units",
     [](const ParameterDefinition& p) {
         return CVariant::FromString(p.unit);
     }},
};

void SetBit(unsigned& word, int bit, bool on) {
    if (bit >= 0 && on) {
        word |= 1u << bit;
    }
}

} // namespace

CSimulatedStarter::CSimulatedStarter(const StarterFamily& family, CCallLog* log)
    : m_family(family), m_calls(log) {
    m_device.resize(family.parameters.size());
    SetFactoryValues();
    m_project = m_device;
    for (const ExtendedPropertySeed& seed : family.extendedProperties) {
        m_properties[seed.name] = CVariant::FromString(seed.text);
    }
    m_committedProject = m_project;
    m_committedProperties = m_properties;
    m_tripHistory.assign(family.initialTrips.begin(), family.initialTrips.end());
    m_initialStarts = m_family.live.startsCounter ? DeviceRaw(m_family.live.startsCounter) : 0;
    m_initialHours = Setting(m_family.live.elapsedHours, 0.0);
    m_motor.Advance(0.0, CurrentMotorSettings());
    RefreshLiveValues();
}

const ParameterDefinition* CSimulatedStarter::FindParameter(long number) const {
    const auto parameters = m_family.parameters;
    const auto it = std::lower_bound(parameters.begin(), parameters.end(), number,
                                     [](const ParameterDefinition& p, long n) { return p.number < n; });
    return it != parameters.end() && it->number == number ? &*it : nullptr;
}

std::size_t CSimulatedStarter::IndexOf(const ParameterDefinition& parameter) const {
    return static_cast<std::size_t>(&parameter - m_family.parameters.data());
}

COutcome CSimulatedStarter::Find(long parameter, const ParameterDefinition*& definition) const {
    definition = FindParameter(parameter);
    if (!definition) {
        return COutcome::Refuse(E_INVALIDARG, std::wstring(L"The ") + m_family.name + L" has no parameter " +
                                                  std::to_wstring(parameter) + L".");
    }
    return COutcome::Ok();
}

COutcome CSimulatedStarter::Reachable() const {
    if (!m_online) {
        return COutcome::Refuse(kResultDeviceUnavailable,
                                L"The Velquor is offline: the device can be read and written only online.");
    }
    if (!m_cableConnected) {
        return COutcome::Refuse(kResultDeviceUnavailable,
                                L"The Velquor does not answer: the network connection to it is lost.");
    }
    return COutcome::Ok();
}

COutcome CSimulatedStarter::Readable(long parameter, ValueSource source,
                                     const ParameterDefinition*& definition) const {
    if (source == ValueSource::Device) {
        COutcome reachable = Reachable();
        if (!reachable) {
            return reachable;
        }
    }
    return Find(parameter, definition);
}

COutcome CSimulatedStarter::Writable(long parameter, ValueSource source,
                                     const ParameterDefinition*& definition) const {
    COutcome outcome = Readable(parameter, source, definition);
    if (!outcome) {
        return outcome;
    }
    if (!definition->IsWritable()) {
        return COutcome::Refuse(kResultReadOnly, ParameterLabel(*definition) + L" is read-only.");
    }
    if (source == ValueSource::Device && m_motor.IsRunning() && !definition->IsWritableWhileRunning()) {
        return COutcome::Refuse(kResultRunning, ParameterLabel(*definition) +
                                                    L" cannot be changed while the motor is running.");
    }
    return COutcome::Ok();
}

// Parameter data, choices and groups.

COutcome CSimulatedStarter::GetParameterData(long parameter, const wchar_t* field, CVariant& value) const {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Find(parameter, definition);
    if (!outcome) {
        return outcome;
    }
    if (!field) {
        return COutcome::Refuse(E_INVALIDARG,
                                L"Parameter data is asked for by field name; the name was null.");
    }
    for (const DataField& known : kDataFields) {
        if (std::wstring_view(known.name) == field) {
            value = known.read(*definition);
            return COutcome::Ok();
        }
    }
    return COutcome::Refuse(E_INVALIDARG, std::wstring(L"Parameter data has no field \"") + field + L"\".");
}

COutcome CSimulatedStarter::GetChoiceCount(long parameter, long& count) const {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Find(parameter, definition);
    count = outcome ? static_cast<long>(definition->enumeration.size()) : 0;
    return outcome;
}

COutcome CSimulatedStarter::GetChoice(long parameter, long index, EnumEntry& entry) const {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Find(parameter, definition);
    if (!outcome) {
        return outcome;
    }
    if (index < 0 || index >= static_cast<long>(definition->enumeration.size())) {
        return COutcome::Refuse(E_INVALIDARG, ParameterLabel(*definition) + L" has no choice " +
                                                  std::to_wstring(index) + L".");
    }
    entry = definition->enumeration[static_cast<std::size_t>(index)];
    return COutcome::Ok();
}

COutcome CSimulatedStarter::GetGroupName(long group, std::wstring& name) const {
    if (group < 0 || group >= GroupCount()) {
        return COutcome::Refuse(E_INVALIDARG,
                                L"There is no parameter group " + std::to_wstring(group) + L".");
    }
    name = group == 0 ? L"All Parameters" : GroupName(m_family.groups[static_cast<std::size_t>(group - 1)]);
    return COutcome::Ok();
}

COutcome CSimulatedStarter::GetGroupMembers(long group, std::vector<long>& members) const {
    if (group < 0 || group >= GroupCount()) {
        return COutcome::Refuse(E_INVALIDARG,
                                L"There is no parameter group " + std::to_wstring(group) + L".");
    }
    members.clear();
    for (const ParameterDefinition& parameter : m_family.parameters) {
        if (group == 0 ||
            (parameter.groups & InGroup(m_family.groups[static_cast<std::size_t>(group - 1)]))) {
            members.push_back(parameter.number);
        }
    }
    return COutcome::Ok();
}

// Values.

ValueSource CSimulatedStarter::CurrentSource() const {
    // Online the current value is the device's, and a pulled cable makes that read fail.
    return IsOnline() ? ValueSource::Device : ValueSource::Project;
}

COutcome CSimulatedStarter::GetValue(long parameter, ValueSource source, CVariant& value) const {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Readable(parameter, source, definition);
    if (outcome) {
        const std::size_t index = IndexOf(*definition);
        value = EngineeringVariant(*definition,
                                   source == ValueSource::Device ? m_device[index] : m_project[index]);
    }
    return outcome;
}

COutcome CSimulatedStarter::GetRawValue(long parameter, ValueSource source, CVariant& value) const {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Readable(parameter, source, definition);
    if (outcome) {
        const std::size_t index = IndexOf(*definition);
        value = CVariant::FromLong(source == ValueSource::Device ? m_device[index] : m_project[index]);
    }
    return outcome;
}

COutcome CSimulatedStarter::SetValue(long parameter, ValueSource source, const VARIANT& value) {
    const ParameterDefinition* definition = nullptr;
    long raw = 0;
    COutcome outcome = Writable(parameter, source, definition);
    if (outcome) {
        outcome = RawFromEngineering(*definition, value, raw);
    }
    return outcome ? Store(*definition, source, raw) : outcome;
}

COutcome CSimulatedStarter::SetRawValue(long parameter, ValueSource source, const VARIANT& value) {
    const ParameterDefinition* definition = nullptr;
    long raw = 0;
    COutcome outcome = Writable(parameter, source, definition);
    if (outcome) {
        outcome = RawFromRaw(*definition, value, raw);
    }
    return outcome ? Store(*definition, source, raw) : outcome;
}

COutcome CSimulatedStarter::TestValue(long parameter, const VARIANT& value) const {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Find(parameter, definition);
    if (!outcome) {
        return outcome;
    }
    if (!definition->IsWritable()) {
        return COutcome::Refuse(kResultReadOnly, ParameterLabel(*definition) + L" is read-only.");
    }
    if (IsDeviceWriteEnabled() && m_motor.IsRunning() && !definition->IsWritableWhileRunning()) {
        return COutcome::Refuse(kResultRunning, ParameterLabel(*definition) +
                                                    L" cannot be changed while the motor is running.");
    }
    long raw = 0;
    outcome = RawFromEngineering(*definition, value, raw);
    return outcome ? CheckLimits(*definition, raw) : outcome;
}

COutcome CSimulatedStarter::CheckValue(long parameter, const VARIANT& value) const {
    const ParameterDefinition* definition = nullptr;
    long raw = 0;
    COutcome outcome = Find(parameter, definition);
    if (outcome) {
        outcome = RawFromEngineering(*definition, value, raw);
    }
    return outcome ? CheckLimits(*definition, raw) : outcome;
}

COutcome CSimulatedStarter::Store(const ParameterDefinition& parameter, ValueSource source, long raw) {
    COutcome outcome = CheckLimits(parameter, raw);
    if (!outcome) {
        return outcome;
    }
    if (source == ValueSource::Device) {
        return StoreOnDevice(parameter, raw);
    }
    m_project[IndexOf(parameter)] = raw;
    m_uncommitted = true;
    return COutcome::Ok();
}

// Two parameters are commands: the device acts on a 1 and shows 0 again.
COutcome CSimulatedStarter::StoreOnDevice(const ParameterDefinition& parameter, long raw) {
    const std::size_t index = IndexOf(parameter);
    if (parameter.number == m_family.settings.faultReset) {
        if (raw != 0) {
            COutcome outcome = Reset();
            if (!outcome) {
                return outcome;
            }
        }
        m_device[index] = 0;
    } else if (parameter.number == m_family.settings.setToDefaults) {
        if (raw != 0) {
            SetFactoryValues();
        }
        m_device[index] = 0;
    } else {
        m_device[index] = raw;
    }
    RefreshLiveValues();
    return COutcome::Ok();
}

long CSimulatedStarter::DeviceRaw(long parameter) const {
    const ParameterDefinition* definition = FindParameter(parameter);
    return definition ? m_device[IndexOf(*definition)] : 0;
}

long CSimulatedStarter::ProjectRaw(long parameter) const {
    const ParameterDefinition* definition = FindParameter(parameter);
    return definition ? m_project[IndexOf(*definition)] : 0;
}

long CSimulatedStarter::CommittedProjectRaw(long parameter) const {
    const ParameterDefinition* definition = FindParameter(parameter);
    return definition ? m_committedProject[IndexOf(*definition)] : 0;
}

// The project.

COutcome CSimulatedStarter::GetExtendedProperty(const wchar_t* name, CVariant& value) const {
    if (!name) {
        return COutcome::Refuse(E_INVALIDARG,
                                L"An extended property is asked for by name; the name was null.");
    }
    const auto it = m_properties.find(name);
    if (it == m_properties.end()) {
        return COutcome::Refuse(E_INVALIDARG,
                                std::wstring(L"The project has no extended property \"") + name + L"\".");
    }
    value = it->second;
    return COutcome::Ok();
}

COutcome CSimulatedStarter::GetCommittedExtendedProperty(const wchar_t* name, CVariant& value) const {
    const auto it = name ? m_committedProperties.find(name) : m_committedProperties.end();
    if (it == m_committedProperties.end()) {
        return COutcome::Refuse(E_INVALIDARG, L"The committed project has no such extended property.");
    }
    value = it->second;
    return COutcome::Ok();
}

COutcome CSimulatedStarter::SetExtendedProperty(const wchar_t* name, const VARIANT& value) {
    if (!name || !*name) {
        return COutcome::Refuse(E_INVALIDARG, L"An extended property needs a name.");
    }
    m_properties[name] = CVariant(value);
    m_uncommitted = true;
    return COutcome::Ok();
}

void CSimulatedStarter::Commit() {
    m_committedProject = m_project;
    m_committedProperties = m_properties;
    m_uncommitted = false;
    ++m_commitCount;
}

void CSimulatedStarter::InitializeExtendedProperties() {
    for (const ParameterDefinition& parameter : m_family.parameters) {
        m_project[IndexOf(parameter)] = parameter.defaultRaw;
    }
    m_properties.clear();
    for (const ExtendedPropertySeed& seed : m_family.extendedProperties) {
        m_properties[seed.name] = CVariant::FromString(seed.text);
    }
    m_uncommitted = true;
}

void CSimulatedStarter::RevertProject() {
    m_project = m_committedProject;
    m_properties = m_committedProperties;
    m_uncommitted = false;
}

// Device state.

bool CSimulatedStarter::GetStatusMessage(std::wstring& text) const {
    text.clear();
    if (!IsDeviceAvailable()) {
        return false;
    }
    if (const TripCode* trip = FindTripCode(m_activeTrip)) {
        text = std::wstring(L"Tripped: ") + trip->name;
        return true;
    }
    const unsigned warnings = WarningBits();
    const ParameterDefinition* status = FindParameter(m_family.live.warningStatus);
    if (warnings == 0 || !status) {
        return false;
    }
    for (const EnumEntry& bit : status->enumeration) {
        if (warnings & (1u << bit.value)) {
            text = std::wstring(L"Warning: ") + bit.text;
            break;
        }
    }
    return true;
}

COutcome CSimulatedStarter::GetDeviceStrings(std::array<std::wstring, 5>& strings) const {
    COutcome outcome = Reachable();
    if (!outcome) {
        return outcome;
    }
    const DeviceIdentity& identity = m_family.identity;
    wchar_t revision[32];
    wchar_t serial[16];
    std::swprintf(revision, std::size(revision), L"%ld.%03ld", identity.revisionMajor,
                  identity.revisionMinor);
    std::swprintf(serial, std::size(serial), L"%08lX", static_cast<unsigned long>(identity.serialNumber));
    strings = {identity.productName, identity.catalogNumber, identity.vendorName, revision, serial};
    return COutcome::Ok();
}

// Bench operations.

COutcome CSimulatedStarter::Start(bool forward) {
    if (IsTripped()) {
        return COutcome::Refuse(kResultResetRefused,
                                L"The starter is tripped: reset the trip before starting.");
    }
    m_motor.Start(forward);
    m_motor.Advance(0.0, CurrentMotorSettings());
    RefreshLiveValues();
    return COutcome::Ok();
}

void CSimulatedStarter::Stop() {
    m_motor.Stop();
    m_motor.Advance(0.0, CurrentMotorSettings());
    RefreshLiveValues();
}

COutcome CSimulatedStarter::Trip(long code) {
    if (code == 0 || !FindTripCode(code)) {
        return COutcome::Refuse(E_INVALIDARG, std::wstring(L"The ") + m_family.name + L" has no trip code " +
                                                  std::to_wstring(code) + L".");
    }
    m_activeTrip = code;
    m_motor.Halt();
    m_tripHistory.push_front(code);
    if (m_tripHistory.size() > kTripHistoryCapacity) {
        m_tripHistory.pop_back();
    }
    RefreshLiveValues();
    return COutcome::Ok();
}

COutcome CSimulatedStarter::Reset() {
    if (!IsTripped()) {
        return COutcome::Ok();
    }
    const double resetLevel = Setting(m_family.settings.overloadResetLevel, kDefaultResetLevel);
    if (m_activeTrip == m_family.overloadTripCode && m_motor.Thermal() >= resetLevel) {
        wchar_t message[160];
        std::swprintf(
            message, std::size(message),
            L"The overload trip cannot be reset yet: the thermal utilization of %.0f %% is not below "
            L"the reset level of %.0f %%.",
            m_motor.Thermal(), resetLevel);
        return COutcome::Refuse(kResultResetRefused, message);
    }
    m_activeTrip = 0;
    RefreshLiveValues();
    return COutcome::Ok();
}

void CSimulatedStarter::Warn(int bit) {
    if (bit >= 0 && bit < 16) {
        m_benchWarnings |= 1u << bit;
        RefreshLiveValues();
    }
}

void CSimulatedStarter::ClearWarnings() {
    m_benchWarnings = 0;
    RefreshLiveValues();
}

COutcome CSimulatedStarter::SetDeviceValue(long parameter, long raw) {
    const ParameterDefinition* definition = nullptr;
    COutcome outcome = Find(parameter, definition);
    if (!outcome) {
        return outcome;
    }
    if (IsComputed(parameter)) {
        return COutcome::Refuse(kResultReadOnly,
                                ParameterLabel(*definition) + L" is computed by the device.");
    }
    outcome = CheckLimits(*definition, raw);
    return outcome ? StoreOnDevice(*definition, raw) : outcome;
}

void CSimulatedStarter::SetLoad(double percent) {
    m_motor.SetLoad(std::clamp(percent, 0.0, 1000.0));
    m_motor.Advance(0.0, CurrentMotorSettings());
    RefreshLiveValues();
}

void CSimulatedStarter::Advance(unsigned milliseconds) {
    while (milliseconds > 0) {
        const unsigned step = std::min(milliseconds, kLongestStepMilliseconds);
        milliseconds -= step;
        m_motor.Advance(step / 1000.0, CurrentMotorSettings());
        CheckProtection();
    }
    RefreshLiveValues();
}

// The overload trips the starter at 100 %; in automatic reset mode it resets itself once cool enough.
void CSimulatedStarter::CheckProtection() {
    if (!IsTripped() && m_motor.Thermal() >= 100.0) {
        (void)Trip(m_family.overloadTripCode);
        return;
    }
    const bool automatic = m_family.settings.tripResetMode && DeviceRaw(m_family.settings.tripResetMode) == 1;
    if (automatic && m_activeTrip == m_family.overloadTripCode) {
        (void)Reset();
    }
}

// Live values.

bool CSimulatedStarter::IsComputed(long parameter) const {
    const LiveParameters& live = m_family.live;
    const long computed[] = {
        live.outputStatus,       live.tripStatus,       live.deviceStatus,     live.deviceStatus2,
        live.warningStatus,      live.startsCounter,    live.elapsedHours,     live.elapsedTensOfHours,
        live.thermalUtilized,    live.averageCurrent,   live.phaseCurrents[0], live.phaseCurrents[1],
        live.phaseCurrents[2],   live.currentImbalance, live.timeToTrip,       live.outputFrequency,
        live.commandedFrequency, live.outputVoltage,    live.outputPower,      live.torqueCurrent,
        live.dcBusVoltage,       live.driveTemperature,
    };
    if (parameter == 0) {
        return false;
    }
    if (live.firstTripLog && parameter >= live.firstTripLog &&
        parameter < live.firstTripLog + static_cast<long>(kTripHistoryCapacity)) {
        return true;
    }
    return std::find(std::begin(computed), std::end(computed), parameter) != std::end(computed);
}

double CSimulatedStarter::Setting(long parameter, double fallback) const {
    const ParameterDefinition* definition = parameter ? FindParameter(parameter) : nullptr;
    return definition ? definition->ToEngineering(m_device[IndexOf(*definition)]) : fallback;
}

MotorSettings CSimulatedStarter::CurrentMotorSettings() const {
    const SettingParameters& settings = m_family.settings;
    MotorSettings motor;
    motor.fullLoadCurrent = Setting(settings.fullLoadCurrent, 5.0);
    std::size_t tripClass = 0;
    if (settings.tripClass) {
        tripClass = std::min(static_cast<std::size_t>(std::max(DeviceRaw(settings.tripClass), 0L)),
                             m_family.tripClassSeconds.size() - 1);
    }
    motor.tripClassSeconds = m_family.tripClassSeconds.empty() ? 10.0 : m_family.tripClassSeconds[tripClass];
    motor.drive = m_family.isDrive;
    motor.maximumFrequency = Setting(settings.maximumFrequency, 60.0);
    motor.accelSeconds = Setting(settings.accelTime, 10.0);
    motor.decelSeconds = Setting(settings.decelTime, 10.0);
    motor.motorVolts = Setting(settings.motorVolts, 230.0);
    motor.motorHertz = Setting(settings.motorHertz, 60.0);
    return motor;
}

void CSimulatedStarter::SetLiveRaw(long parameter, long raw) {
    if (const ParameterDefinition* definition = parameter ? FindParameter(parameter) : nullptr) {
        m_device[IndexOf(*definition)] = std::clamp(raw, definition->minRaw, definition->maxRaw);
    }
}

void CSimulatedStarter::SetLive(long parameter, double engineering) {
    if (const ParameterDefinition* definition = parameter ? FindParameter(parameter) : nullptr) {
        SetLiveRaw(parameter, std::lround(engineering * definition->ScaleFactor()));
    }
}

unsigned CSimulatedStarter::DeviceStatusWord() const {
    const StatusBits& bits = m_family.status;
    const bool running = m_motor.IsRunning();
    unsigned word = 0;
    SetBit(word, bits.tripped, IsTripped());
    SetBit(word, bits.warning, WarningBits() != 0);
    SetBit(word, bits.runningForward, running && m_motor.IsForward());
    SetBit(word, bits.runningReverse, running && !m_motor.IsForward());
    SetBit(word, bits.ready, !IsTripped() && !running);
    SetBit(word, bits.networkControl, m_online);
    SetBit(word, bits.currentFlowing, m_motor.Current() > 0.0);
    SetBit(word, bits.atReference, m_motor.IsAtReference());
    SetBit(word, bits.disconnectClosed, true);
    SetBit(word, bits.brakeReleased, m_family.hasBrake && running);
    return word;
}

unsigned CSimulatedStarter::DeviceStatus2Word() const {
    const StatusBits& bits = m_family.status;
    unsigned word = 0;
    SetBit(word, bits.forwardCommand, m_motor.IsCommanded() && m_motor.IsForward());
    SetBit(word, bits.reverseCommand, m_motor.IsCommanded() && !m_motor.IsForward());
    SetBit(word, bits.accelerating, m_motor.IsAccelerating());
    SetBit(word, bits.decelerating, m_motor.IsDecelerating());
    SetBit(word, bits.outputA, m_motor.IsRunning());
    SetBit(word, bits.outputB, IsTripped());
    return word;
}

void CSimulatedStarter::RefreshLiveValues() {
    const LiveParameters& live = m_family.live;
    const SettingParameters& settings = m_family.settings;
    const double warningLevel = Setting(settings.overloadWarningLevel, kDefaultWarningLevel);
    const bool overloadWarningEnabled =
        !settings.warningEnable || (DeviceRaw(settings.warningEnable) & (1L << m_family.overloadWarningBit));
    m_autoWarnings = 0;
    SetBit(m_autoWarnings, m_family.overloadWarningBit,
           overloadWarningEnabled && m_motor.Thermal() >= warningLevel);

    const bool running = m_motor.IsRunning();
    unsigned outputs = 0;
    SetBit(outputs, 0, running);
    SetBit(outputs, 1, IsTripped());
    SetBit(outputs, 2, m_family.hasBrake && running);
    const TripCode* trip = FindTripCode(m_activeTrip);
    unsigned tripStatus = 0;
    SetBit(tripStatus, trip ? trip->statusBit : -1, IsTripped());

    SetLiveRaw(live.deviceStatus, static_cast<long>(DeviceStatusWord()));
    SetLiveRaw(live.deviceStatus2, static_cast<long>(DeviceStatus2Word()));
    SetLiveRaw(live.outputStatus, static_cast<long>(outputs));
    SetLiveRaw(live.tripStatus, static_cast<long>(tripStatus));
    SetLiveRaw(live.warningStatus, static_cast<long>(WarningBits()));
    SetLiveRaw(live.startsCounter, m_initialStarts + m_motor.Starts());
    const double hours = m_initialHours + m_motor.RunSeconds() / 3600.0;
    SetLive(live.elapsedHours, std::floor(hours));
    SetLive(live.elapsedTensOfHours, std::floor(hours / 10.0));
    for (std::size_t k = 0; live.firstTripLog && k < kTripHistoryCapacity; ++k) {
        SetLiveRaw(live.firstTripLog + static_cast<long>(k), k < m_tripHistory.size() ? m_tripHistory[k] : 0);
    }

    const MotorSettings motor = CurrentMotorSettings();
    SetLive(live.thermalUtilized, m_motor.Thermal());
    SetLive(live.averageCurrent, m_motor.Current());
    for (std::size_t phase = 0; phase < live.phaseCurrents.size(); ++phase) {
        SetLive(live.phaseCurrents[phase], m_motor.PhaseCurrent(static_cast<int>(phase)));
    }
    SetLive(live.currentImbalance, m_motor.ImbalancePercent());
    const double secondsToTrip = m_motor.SecondsToTrip(motor);
    SetLiveRaw(live.timeToTrip, secondsToTrip < 0.0 ? kNoTripExpected : std::lround(secondsToTrip));
    SetLive(live.outputFrequency, m_motor.Frequency());
    SetLive(live.commandedFrequency, m_motor.CommandedFrequency());
    SetLive(live.outputVoltage, m_motor.Voltage());
    SetLive(live.outputPower, m_motor.PowerKilowatts());
    SetLive(live.torqueCurrent, 0.85 * m_motor.Current());
    SetLive(live.dcBusVoltage, m_motor.DcBusVoltage());
    SetLive(live.driveTemperature, m_motor.Temperature());
}

const TripCode* CSimulatedStarter::FindTripCode(long code) const {
    for (const TripCode& trip : m_family.tripCodes) {
        if (trip.code == code && code != 0) {
            return &trip;
        }
    }
    return nullptr;
}

void CSimulatedStarter::SetFactoryValues() {
    for (const ParameterDefinition& parameter : m_family.parameters) {
        m_device[IndexOf(parameter)] = parameter.defaultRaw;
    }
}
