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

std::optional<SimOperation> FindOperation(const std::wstring& name) {
    for (std::size_t i = 0; i < std::size(kOperationNames); ++i) {
        if (name == kOperationNames[i]) {
            return static_cast<SimOperation>(i);
        }
    }
    return std::nullopt;
}

CCallRecorder::CCallRecorder(CCallLog* log)
    : m_own(log ? nullptr : std::make_unique<CCallLog>()), m_log(log ? log : m_own.get()) {}

CCallTicket CCallRecorder::Begin(SimOperation operation, std::initializer_list<long> numbers,
                                 const wchar_t* text, const VARIANT* value) {
    std::wstring arguments;
    const wchar_t* separator = L"";
    for (long number : numbers) {
        arguments += separator + std::to_wstring(number);
        separator = L", ";
    }
    if (text && *text) {
        arguments += separator + (L"\"" + std::wstring(text) + L"\"");
        separator = L", ";
    }
    if (value && value->vt != VT_EMPTY) {
        arguments += separator + VariantText(*value);
    }
    return m_log->Begin(kDeviceObject, OperationName(operation), std::move(arguments));
}

void CCallRecorder::InjectFault(unsigned n, FaultKind kind, FaultRepeat repeat, HRESULT failure,
                                std::optional<SimOperation> operation) {
    m_log->InjectFault(n, kind, repeat, failure, operation ? OperationName(*operation) : L"", kDeviceObject);
}

std::vector<SimCall> CCallRecorder::Calls() const {
    std::vector<SimCall> calls;
    for (const CCallRecord& record : m_log->Records()) {
        if (record.object == kDeviceObject) {
            calls.push_back(record);
        }
    }
    return calls;
}

std::vector<SimOperation> CCallRecorder::Operations() const {
    std::vector<SimOperation> operations;
    for (const std::wstring& name : m_log->Operations(kDeviceObject)) {
        operations.push_back(FindOperation(name).value_or(SimOperation::Reserved));
    }
    return operations;
}

std::size_t CCallRecorder::Count(SimOperation operation) const {
    return m_log->Count(OperationName(operation), kDeviceObject);
}

const SimCall* CCallRecorder::Last(SimOperation operation) const {
    return m_log->Last(OperationName(operation), kDeviceObject);
}
