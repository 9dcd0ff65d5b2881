// The simulated device-access object's face of the host's call log: its operations by name, its calls
// with their arguments, and the faults planned for them. A starter on its own keeps a log of its own;
// a starter in a host environment records into the host's one log, in order with every host object.
#pragma once

#include "host/core/CallLog.h"
#include "host/simulator/Outcome.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class SimOperation : unsigned char {
    Reserved,
    GetNumParameters,
    GetParameterData,
    GetCurrentValue,
    GetValue,
    SetValue,
    GetCurrentRawValue,
    GetRawValue,
    SetRawValue,
    TestValue,
    GetNumParameterEnums,
    GetParameterEnumValue,
    GetParameterEnumText,
    CheckValue,
    GetNumGroups,
    GetGroupName,
    GetGroupMembers,
    GetExtendedProperty,
    SetExtendedProperty,
    Commit,
    InitializeExtendedProperties,
    GetDeviceStrings,
    SetOnline,
    IsDeviceAvailable,
    IsDeviceRunning,
    GetDeviceStatusMessage,
    GetDeviceStateFlag,
    IsDeviceWriteEnabled,
    ReadAttribute,
    WriteAttribute,
    WriteReport,
};

// The name of the operation as the interface header spells it.
[[nodiscard]] const wchar_t* OperationName(SimOperation operation);
[[nodiscard]] std::optional<SimOperation> FindOperation(const std::wstring& name);
// A record names its operation; a device test compares it with the operation itself.
[[nodiscard]] inline bool operator==(const std::wstring& name, SimOperation operation) {
    return name == OperationName(operation);
}

// The object name under which the device-access object's calls are recorded.
inline constexpr const wchar_t* kDeviceObject = L"VelquorInfo";

using SimCall = CCallRecord;

class CCallRecorder {
public:
    // Without a log, the recorder keeps one of its own. The log must outlive the recorder.
    explicit CCallRecorder(CCallLog* log = nullptr);
    CCallRecorder(const CCallRecorder&) = delete;
    CCallRecorder& operator=(const CCallRecorder&) = delete;

    [[nodiscard]] CCallLog& Log() { return *m_log; }

    // Records a call and decides the fault it gets. Numbers, text and value are the call's
    // arguments in that order; a null or empty text is left out.
    [[nodiscard]] CCallTicket Begin(SimOperation operation, std::initializer_list<long> numbers,
                                    const wchar_t* text = nullptr, const VARIANT* value = nullptr);
    void Finish(const CCallTicket& ticket, HRESULT result) { m_log->Finish(ticket.sequence, result); }

    // Counting the device's calls from the next one (1 = the next one); with an operation, only calls
    // of that operation count and only they are spoilt. A new plan replaces the old one, also one
    // that a host object's test made on the same log.
    void InjectFault(unsigned n, FaultKind kind, FaultRepeat repeat = FaultRepeat::Once,
                     HRESULT failure = kResultInjectedFailure,
                     std::optional<SimOperation> operation = std::nullopt);
    void ClearFault() { m_log->ClearFailure(); }
    void SetObserver(std::function<HRESULT(const SimCall&)> observer) {
        m_log->SetObserver(std::move(observer));
    }
    void SetLimit(std::size_t calls) { m_log->SetLimit(calls); }

    // The device's calls in order; the host objects' calls of a shared log are left out.
    [[nodiscard]] std::vector<SimCall> Calls() const;
    [[nodiscard]] std::vector<SimOperation> Operations() const;
    [[nodiscard]] std::size_t Count(SimOperation operation) const;
    [[nodiscard]] const SimCall* Last(SimOperation operation) const;
    void Clear() { m_log->Clear(kDeviceObject); }

private:
    std::unique_ptr<CCallLog> m_own;
    CCallLog* m_log;
};
