#include "host/core/CallLog.h"

#include <cstdint>
#include <cwchar>

HRESULT CCallLog::Record(const wchar_t* object, const wchar_t* operation, std::wstring arguments) noexcept {
    try {
        const HRESULT planned = Planned(operation);
        m_records.push_back({object, operation, std::move(arguments), planned});
        return planned;
    } catch (...) {
        // A log that cannot grow must not change what the caller sees.
        return S_OK;
    }
}

HRESULT CCallLog::Planned(const wchar_t* operation) {
    if (m_plan.countdown == 0 && !m_plan.failing) {
        return S_OK;
    }
    if (!m_plan.operation.empty() && m_plan.operation != operation) {
        return S_OK;
    }
    if (m_plan.failing) {
        return m_plan.failure;
    }
    if (--m_plan.countdown > 0) {
        return S_OK;
    }
    m_plan.failing = m_plan.mode == FailMode::FromThenOn;
    return m_plan.failure;
}

void CCallLog::FailCall(unsigned n, HRESULT failure, FailMode mode, std::wstring operation) {
    m_plan = {n, failure, mode, std::move(operation), false};
}

void CCallLog::ClearFailure() {
    m_plan = {};
}

std::vector<std::wstring> CCallLog::Operations(const wchar_t* object) const {
    std::vector<std::wstring> names;
    for (const CCallRecord& record : m_records) {
        if (!object || record.object == object) {
            names.push_back(record.operation);
        }
    }
    return names;
}

size_t CCallLog::Count(const wchar_t* operation) const {
    size_t count = 0;
    for (const CCallRecord& record : m_records) {
        count += record.operation == operation ? 1 : 0;
    }
    return count;
}

const CCallRecord* CCallLog::Last(const wchar_t* operation) const {
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (!operation || it->operation == operation) {
            return &*it;
        }
    }
    return nullptr;
}

std::wstring ArgText(const wchar_t* text) {
    return text ? L"\"" + std::wstring(text) + L"\"" : L"null";
}

std::wstring ArgHex(unsigned long long value) {
    wchar_t buffer[24];
    std::swprintf(buffer, 24, L"0x%llX", value);
    return buffer;
}

std::wstring ArgPointer(const void* pointer) {
    return pointer ? ArgHex(reinterpret_cast<uintptr_t>(pointer)) : L"null";
}
