// The record of every call that reaches a host object, and the failures a test asks for.
// One log serves all objects of a host, so that "fail the n-th call" counts across them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct CCallRecord {
    std::wstring object;     // "Module", "Parent", "Correlation", ...
    std::wstring operation;  // the interface operation's name, as in its header
    std::wstring arguments;  // the arguments as text, comma separated
    HRESULT injected = S_OK; // the failure handed back instead of the call, S_OK when it ran
};

enum class FailMode {
    Once,       // only the n-th call fails
    FromThenOn, // the n-th call and every later one fail
};

class CCallLog {
public:
    // Records the call and answers S_OK when it may go ahead, or the injected failure.
    [[nodiscard]] HRESULT Record(const wchar_t* object, const wchar_t* operation,
                                 std::wstring arguments = {}) noexcept;

    // Fails the n-th call from now (1 = the next one); with an operation name only calls of that
    // operation are counted. One plan at a time: a new one replaces the old.
    void FailCall(unsigned n, HRESULT failure, FailMode mode, std::wstring operation = {});
    void ClearFailure();

    void Clear() { m_records.clear(); }
    [[nodiscard]] const std::vector<CCallRecord>& Records() const { return m_records; }
    [[nodiscard]] std::vector<std::wstring> Operations(const wchar_t* object = nullptr) const;
    [[nodiscard]] size_t Count(const wchar_t* operation) const;
    // The most recent record of the operation, or null.
    [[nodiscard]] const CCallRecord* Last(const wchar_t* operation = nullptr) const;

private:
    struct CPlan {
        unsigned countdown = 0; // 0: no plan
        HRESULT failure = S_OK;
        FailMode mode = FailMode::Once;
        std::wstring operation;
        bool failing = false;
    };
    [[nodiscard]] HRESULT Planned(const wchar_t* operation);

    std::vector<CCallRecord> m_records;
    CPlan m_plan;
};

// Argument text helpers for the records.
[[nodiscard]] std::wstring ArgText(const wchar_t* text); // quoted, or null
[[nodiscard]] std::wstring ArgHex(unsigned long long value);
[[nodiscard]] std::wstring ArgPointer(const void* pointer);
