#include "host/core/CallLog.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace {

bool Matches(const std::wstring& filter, const std::wstring& name) {
    return filter.empty() || filter == name;
}

bool Matches(const wchar_t* filter, const std::wstring& name) {
    return !filter || name == filter;
}

} // namespace

HRESULT CCallLog::Record(const wchar_t* object, const wchar_t* operation, std::wstring arguments) noexcept {
    try {
        return Begin(object, operation, std::move(arguments)).injected;
    } catch (...) {
        // A log that cannot grow must not change what the caller sees.
        return S_OK;
    }
}

CCallTicket CCallLog::Begin(const wchar_t* object, const wchar_t* operation, std::wstring arguments) {
    CCallRecord record{object, operation, std::move(arguments)};
    record.sequence = m_next++;
    Decide(record);
    const CCallTicket ticket{record.sequence, record.fault, record.injected};
    Store(std::move(record));
    return ticket;
}

void CCallLog::Note(const wchar_t* object, const wchar_t* operation, std::wstring arguments) noexcept {
    try {
        CCallRecord record{object, operation, std::move(arguments)};
        record.sequence = m_next++;
        Store(std::move(record));
    } catch (...) {
        // As in Record: the log never changes what the host does.
    }
}

void CCallLog::Store(CCallRecord record) {
    if (m_limit > 1 && m_records.size() >= m_limit) {
        m_records.erase(m_records.begin(),
                        m_records.begin() + static_cast<std::ptrdiff_t>(m_records.size() / 2));
    }
    m_records.push_back(std::move(record));
}

void CCallLog::Decide(CCallRecord& record) {
    if (m_observer) {
        if (const HRESULT verdict = m_observer(record); FAILED(verdict)) {
            record.fault = FaultKind::Fail;
            record.injected = record.result = verdict;
            return;
        }
    }
    if (m_plan.kind == FaultKind::None || !Matches(m_plan.operation, record.operation) ||
        !Matches(m_plan.object, record.object)) {
        return;
    }
    if (++m_plan.seen < m_plan.at) {
        return;
    }
    record.fault = m_plan.kind;
    if (record.fault == FaultKind::Fail) {
        record.injected = record.result = m_plan.failure;
    }
    if (m_plan.mode == FailMode::Once) {
        m_plan = {};
    }
}

void CCallLog::Finish(unsigned long long sequence, HRESULT result) {
    // The call is nearly always the latest one.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->sequence == sequence) {
            it->result = result;
            return;
        }
    }
}

const CCallRecord* CCallLog::Find(unsigned long long sequence) const {
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (it->sequence == sequence) {
            return &*it;
        }
    }
    return nullptr;
}

void CCallLog::InjectFault(unsigned n, FaultKind kind, FailMode mode, HRESULT failure, std::wstring operation,
                           std::wstring object) {
    m_plan = {n, 0, n == 0 ? FaultKind::None : kind, mode, failure, std::move(operation), std::move(object)};
}

void CCallLog::Clear(const wchar_t* object) {
    std::erase_if(m_records, [object](const CCallRecord& record) { return record.object == object; });
}

std::vector<std::wstring> CCallLog::Operations(const wchar_t* object) const {
    std::vector<std::wstring> names;
    for (const CCallRecord& record : m_records) {
        if (Matches(object, record.object)) {
            names.push_back(record.operation);
        }
    }
    return names;
}

size_t CCallLog::Count(const wchar_t* operation, const wchar_t* object) const {
    return static_cast<size_t>(
        std::count_if(m_records.begin(), m_records.end(), [&](const CCallRecord& record) {
            return record.operation == operation && Matches(object, record.object);
        }));
}

const CCallRecord* CCallLog::Last(const wchar_t* operation, const wchar_t* object) const {
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (Matches(operation, it->operation) && Matches(object, it->object)) {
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
