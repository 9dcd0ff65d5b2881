// The record of every call that reaches a host object or the simulated device, in call order, and the
// faults a test asks for. One log serves all objects of a host, so that "fail the n-th call" counts
// across them and a test reads one sequence.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum class FaultKind {
    None,
    Fail,      // the call fails with the planned result
    WrongType, // the call succeeds, its answer has another type (a VARIANT_BOOL answers 1)
    Null,      // the call succeeds, its string or array is null (a VARIANT answers VT_NULL)
};

enum class FailMode {
    Once,       // only the n-th call is spoilt
    FromThenOn, // the n-th call and every later one
};
using FaultRepeat = FailMode;

struct CCallRecord {
    std::wstring object;     // "Module", "Parent", "Correlation", "VelquorInfo", ...
    std::wstring operation;  // the interface operation's name, as in its header
    std::wstring arguments;  // the arguments as text, comma separated
    HRESULT injected = S_OK; // the failure handed back instead of the call, S_OK when it ran
    FaultKind fault = FaultKind::None;
    HRESULT result = S_OK; // what the call answered, where its object reports it back
    unsigned long long sequence = 0;

    // "GetValue(106, "Velquor")": for messages that print an expected and an actual sequence.
    [[nodiscard]] std::wstring ToString() const { return operation + L'(' + arguments + L')'; }
};

// What a call may do, decided when it is recorded.
struct CCallTicket {
    unsigned long long sequence = 0;
    FaultKind fault = FaultKind::None;
    HRESULT injected = S_OK;
};

class CCallLog {
public:
    // Records the call and answers S_OK when it may go ahead, or the injected failure. Objects that
    // have no spoilt answers to give run a WrongType or Null call as usual.
    [[nodiscard]] HRESULT Record(const wchar_t* object, const wchar_t* operation,
                                 std::wstring arguments = {}) noexcept;
    // As Record, for objects that can spoil their answers and report their result with Finish.
    [[nodiscard]] CCallTicket Begin(const wchar_t* object, const wchar_t* operation, std::wstring arguments);
    void Finish(unsigned long long sequence, HRESULT result);
    [[nodiscard]] const CCallRecord* Find(unsigned long long sequence) const;
    // What the host does on its own (an event to the pages, a bench action): recorded in order with
    // the calls, never counted by a plan nor spoilt.
    void Note(const wchar_t* object, const wchar_t* operation, std::wstring arguments = {}) noexcept;

    // Spoils the n-th call from now (1 = the next one). With an operation name only calls of that
    // operation count, with an object name only calls of that object. One plan at a time.
    void InjectFault(unsigned n, FaultKind kind, FailMode mode, HRESULT failure, std::wstring operation = {},
                     std::wstring object = {});
    void FailCall(unsigned n, HRESULT failure, FailMode mode, std::wstring operation = {}) {
        InjectFault(n, FaultKind::Fail, mode, failure, std::move(operation));
    }
    void ClearFailure() { m_plan = {}; }

    // Another judge of every call: a failure that it answers is injected like a planned one.
    void SetObserver(std::function<HRESULT(const CCallRecord&)> observer) {
        m_observer = std::move(observer);
    }
    // A long session keeps only its most recent calls: past the limit the older half is dropped.
    void SetLimit(std::size_t calls) { m_limit = calls; }

    void Clear() { m_records.clear(); }
    // Forgets the calls of one object and keeps the others.
    void Clear(const wchar_t* object);
    [[nodiscard]] const std::vector<CCallRecord>& Records() const { return m_records; }
    [[nodiscard]] std::vector<std::wstring> Operations(const wchar_t* object = nullptr) const;
    [[nodiscard]] size_t Count(const wchar_t* operation, const wchar_t* object = nullptr) const;
    // The most recent record of the operation (of any, when null), or null.
    [[nodiscard]] const CCallRecord* Last(const wchar_t* operation = nullptr,
                                          const wchar_t* object = nullptr) const;

private:
    struct CPlan {
        unsigned at = 0; // 0: no plan
        unsigned seen = 0;
        FaultKind kind = FaultKind::None;
        FailMode mode = FailMode::Once;
        HRESULT failure = S_OK;
        std::wstring operation;
        std::wstring object;
    };
    void Decide(CCallRecord& record);
    void Store(CCallRecord record);

    std::vector<CCallRecord> m_records;
    CPlan m_plan;
    std::function<HRESULT(const CCallRecord&)> m_observer;
    std::size_t m_limit = 1 << 16;
    unsigned long long m_next = 1;
};

// Argument text helpers for the records.
[[nodiscard]] std::wstring ArgText(const wchar_t* text); // quoted, or null
[[nodiscard]] std::wstring ArgHex(unsigned long long value);
[[nodiscard]] std::wstring ArgPointer(const void* pointer);
