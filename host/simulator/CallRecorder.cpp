#include "host/simulator/CallRecorder.h"

#include <cwchar>
#include <iterator>

namespace {

constexpr const wchar_t* kOperationNames[] = {
    L"Reserved",
    L"GetNumParameters",
    L"GetParameterData",
    L"GetCurrentValue",
    L"GetValue",
    L"SetValue",
    L"GetCurrentRawValue",
    L"GetRawValue",
    L"SetRawValue",
    L"TestValue",
    L"GetNumParameterEnums",
    L"GetParameterEnumValue",
    L"GetParameterEnumText",
    L"CheckValue",
    L"GetNumGroups",
    L"GetGroupName",
    L"GetGroupMembers",
    L"GetExtendedProperty",
    L"SetExtendedProperty",
    L"Commit",
    L"InitializeExtendedProperties",
    L"GetDeviceStrings",
    L"SetOnline",
    L"IsDeviceAvailable",
    L"IsDeviceRunning",
    L"GetDeviceStatusMessage",
    L"GetDeviceStateFlag",
    L"IsDeviceWriteEnabled",
    L"ReadAttribute",
    L"WriteAttribute",
    L"WriteReport",
};
static_assert(std::size(kOperationNames) == static_cast<std::size_t>(SimOperation::WriteReport) + 1);

std::wstring VariantText(const VARIANT& value) {
    wchar_t buffer[64];
    switch (value.vt) {
    case VT_EMPTY:
        return L"empty";
    case VT_I4:
        std::swprintf(buffer, std::size(buffer), L"%ld", value.lVal);
        return buffer;
    case VT_R4:
        std::swprintf(buffer, std::size(buffer), L"%g", static_cast<double>(value.fltVal));
        return buffer;
    case VT_R8:
        std::swprintf(buffer, std::size(buffer), L"%g", value.dblVal);
        return buffer;
    case VT_BOOL:
        return value.boolVal ? L"true" : L"false";
    case VT_BSTR:
        return value.bstrVal ? L"\"" + std::wstring(value.bstrVal) + L"\"" : L"null";
    default:
        std::swprintf(buffer, std::size(buffer), L"VT %u", static_cast<unsigned>(value.vt));
        return buffer;
    }
}

} // namespace

const wchar_t* OperationName(SimOperation operation) {
    return kOperationNames[static_cast<std::size_t>(operation)];
}

std::wstring SimCall::ToString() const {
    std::wstring text = OperationName(operation);
    text += L'(';
    const wchar_t* separator = L"";
    for (unsigned char i = 0; i < numberCount; ++i) {
        text += separator + std::to_wstring(numbers[i]);
        separator = L", ";
    }
    if (!this->text.empty()) {
        text += separator + (L"\"" + this->text + L"\"");
        separator = L", ";
    }
    if (value.Type() != VT_EMPTY) {
        text += separator + VariantText(value.Get());
    }
    text += L')';
    return text;
}

std::size_t CCallRecorder::Begin(SimOperation operation, std::initializer_list<long> numbers,
                                 const wchar_t* text, const VARIANT* value) {
    SimCall call;
    call.operation = operation;
    for (long number : numbers) {
        if (call.numberCount < call.numbers.size()) {
            call.numbers[call.numberCount++] = number;
        }
    }
    if (text) {
        call.text = text;
    }
    if (value) {
        call.value = CVariant(*value);
    }
    call.fault = Decide(call);
    if (m_limit > 1 && m_calls.size() >= m_limit) {
        m_calls.erase(m_calls.begin(), m_calls.begin() + static_cast<std::ptrdiff_t>(m_calls.size() / 2));
    }
    m_calls.push_back(std::move(call));
    return m_calls.size() - 1;
}

FaultKind CCallRecorder::Decide(SimCall& call) {
    if (m_observer) {
        const HRESULT verdict = m_observer(call);
        if (FAILED(verdict)) {
            call.result = verdict;
            return FaultKind::Fail;
        }
    }
    if (m_kind == FaultKind::None || (m_only && *m_only != call.operation)) {
        return FaultKind::None;
    }
    ++m_seen;
    if (m_seen < m_at) {
        return FaultKind::None;
    }
    const FaultKind kind = m_kind;
    if (m_repeat == FaultRepeat::Once) {
        m_kind = FaultKind::None;
    }
    if (kind == FaultKind::Fail) {
        call.result = m_failure;
    }
    return kind;
}

void CCallRecorder::InjectFault(unsigned n, FaultKind kind, FaultRepeat repeat, HRESULT failure,
                                std::optional<SimOperation> operation) {
    m_kind = n == 0 ? FaultKind::None : kind;
    m_repeat = repeat;
    m_at = n;
    m_seen = 0;
    m_failure = failure;
    m_only = operation;
}

void CCallRecorder::ClearFault() {
    m_kind = FaultKind::None;
    m_only.reset();
}

std::vector<SimOperation> CCallRecorder::Operations() const {
    std::vector<SimOperation> operations;
    operations.reserve(m_calls.size());
    for (const SimCall& call : m_calls) {
        operations.push_back(call.operation);
    }
    return operations;
}

std::size_t CCallRecorder::Count(SimOperation operation) const {
    std::size_t count = 0;
    for (const SimCall& call : m_calls) {
        count += call.operation == operation ? 1 : 0;
    }
    return count;
}

const SimCall* CCallRecorder::Last(SimOperation operation) const {
    for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
        if (it->operation == operation) {
            return &*it;
        }
    }
    return nullptr;
}
