// The record of every call that reaches the simulated device-access object, in order, and the switch
// that makes the n-th call fail or answer badly, once or from then on.
#pragma once

#include "host/simulator/Outcome.h"
#include "platform/classlib/owners/Variant.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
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

enum class FaultKind {
    None,
    Fail,      // the call fails with the planned result and an error object
    WrongType, // the call succeeds, its result has another VARIANT type (a VARIANT_BOOL answers 1)
    Null,      // the call succeeds, its string or array is null (a VARIANT answers VT_NULL)
};

enum class FaultRepeat { Once, FromThenOn };

struct SimCall {
    SimOperation operation = SimOperation::Reserved;
    std::array<long, 4> numbers{}; // parameter, index, class, instance, attribute ... in argument order
    unsigned char numberCount = 0;
    std::wstring text;     // source, field name, property name or type name
    CVariant value;        // the value of the Set and Write operations
    HRESULT result = S_OK; // for an injected failure, set before the call runs
    FaultKind fault = FaultKind::None;

    // "GetValue(106, "Velquor")": for messages that print an expected and an actual sequence.
    [[nodiscard]] std::wstring ToString() const;
};

class CCallRecorder {
public:
    // Records a call and decides the fault it gets; the answer is the call's index.
    [[nodiscard]] std::size_t Begin(SimOperation operation, std::initializer_list<long> numbers,
                                    const wchar_t* text = nullptr, const VARIANT* value = nullptr);
    void Finish(std::size_t index, HRESULT result) { m_calls[index].result = result; }
    [[nodiscard]] const SimCall& At(std::size_t index) const { return m_calls[index]; }

    // Counting from the next call (1 = the next one); with an operation, only calls of that operation
    // count and only they fail. A new plan replaces the old one.
    void InjectFault(unsigned n, FaultKind kind, FaultRepeat repeat = FaultRepeat::Once,
                     HRESULT failure = kResultInjectedFailure,
                     std::optional<SimOperation> operation = std::nullopt);
    void ClearFault();

    // Another judge of every call, such as the host's own call log, so that "the n-th call" can count
    // across all host objects. A failure that it answers is injected like a planned one.
    void SetObserver(std::function<HRESULT(const SimCall&)> observer) { m_observer = std::move(observer); }

    // A long session keeps only its most recent calls: past the limit the older half is dropped.
    void SetLimit(std::size_t calls) { m_limit = calls; }

    [[nodiscard]] const std::vector<SimCall>& Calls() const { return m_calls; }
    [[nodiscard]] std::vector<SimOperation> Operations() const;
    [[nodiscard]] std::size_t Count(SimOperation operation) const;
    [[nodiscard]] const SimCall* Last(SimOperation operation) const;
    void Clear() { m_calls.clear(); }

private:
    [[nodiscard]] FaultKind Decide(SimCall& call);

    std::vector<SimCall> m_calls;
    std::size_t m_limit = 1 << 16;
    FaultKind m_kind = FaultKind::None;
    FaultRepeat m_repeat = FaultRepeat::Once;
    unsigned m_at = 0;
    unsigned m_seen = 0;
    HRESULT m_failure = E_FAIL;
    std::optional<SimOperation> m_only;
    std::function<HRESULT(const SimCall&)> m_observer;
};
