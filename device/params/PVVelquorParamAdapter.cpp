#include "device/params/PVVelquorParamAdapter.h"

#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/classlib/String.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/ErrorInfo.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"

#include <iterator>

namespace {

constexpr LPCWSTR kFieldNames[] = {
    L"Name", L"Type",   L"Radix", L"ReadWrite", L"STOPPED", L"Description", L"Enum",
    L"Min",  L"MinRaw", L"Max",   L"MaxRaw",    L"Default", L"DefaultRaw",  L"DecimalPrecision",
};
static_assert(std::size(kFieldNames) == kFieldDecimalPrecision + 1);

constexpr LPCWSTR kDeviceSourceName = L"Velquor";
constexpr LPCWSTR kProjectSourceName = L"ExtendedProperties";

constexpr LPCWSTR kInvalidHost = L"Error: Invalid IVelquorInfoPtr interface";
constexpr LPCWSTR kGroupNameFailed = L"Error: Failed to retrieve number of group name.";

// A BSTR for the host, or null for a null text.
CBstr HostText(LPCWSTR text) {
    return text ? CBstr(text) : CBstr();
}

// For operations that answer a plain value: nothing thrown may leave them.
template <class T, class F> T GuardValue(T fallback, F&& body) noexcept {
    T result = fallback;
    const HRESULT hr = GuardHResult([&] {
        result = body();
        return S_OK;
    });
    return SUCCEEDED(hr) ? result : fallback;
}

} // namespace

CPVVelquorParamAdapter::CPVVelquorParamAdapter(IPVPropPageEnum* owner, IVelquorInfo* info)
    : m_spVelquorInfo(info), m_owner(owner) {
    static_cast<void>(InterfaceIsValid(owner));
    static_cast<void>(InterfaceIsValid(info));
}

CPVVelquorParamAdapter::~CPVVelquorParamAdapter() = default;

LPCWSTR CPVVelquorParamAdapter::FieldName(long field) {
    if (field < 0 || field >= static_cast<long>(std::size(kFieldNames))) {
        return nullptr;
    }
    return kFieldNames[field];
}

LPCWSTR CPVVelquorParamAdapter::SourceName(long source) {
    switch (source) {
    case kSourceDevice:
        return kDeviceSourceName;
    case kSourceProject:
        return kProjectSourceName;
    default:
        return nullptr;
    }
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVVelquorParamAdapter))) {
        *out = static_cast<IPVVelquorParamAdapter*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CPVVelquorParamAdapter::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&m_referenceCount));
}

ULONG STDMETHODCALLTYPE CPVVelquorParamAdapter::Release() {
    const LONG count = ::InterlockedDecrement(&m_referenceCount);
    if (count == 0) {
        delete this;
    }
    return static_cast<ULONG>(count);
}

bool CPVVelquorParamAdapter::HostIsValid() const {
    if (!m_spVelquorInfo) {
        QEV_LOG_ERROR(kInvalidHost);
        return false;
    }
    return true;
}

HRESULT CPVVelquorParamAdapter::Keep(HRESULT hr) {
    m_lastResult = hr;
    return hr;
}

void CPVVelquorParamAdapter::ForgetErrorObject() {
    // An error object left by an earlier call must not pass for the reason of this one.
    ::SetErrorInfo(0, nullptr);
}

void CPVVelquorParamAdapter::FillFromErrorObject(CPromptInfo* prompt) const {
    if (!prompt || !m_spVelquorInfo) {
        return;
    }
    TComPtr<IErrorInfo> spError;
    if (FAILED(GetInterfaceErrorInfo(m_spVelquorInfo.Get(), __uuidof(IVelquorInfo), spError.Put())) ||
        !spError) {
        return;
    }
    const CIErrorInfoHelper error(spError.Get());
    prompt->m_text = error.GetDescription();
    prompt->m_helpFile = error.GetHelpFile();
    prompt->m_helpContext = error.GetHelpContext();
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetLastErrorInfo(CPromptInfo* prompt) {
    const HRESULT last = m_lastResult;
    const HRESULT hr = GuardHResult([&] { FillFromErrorObject(prompt); });
    return FAILED(hr) ? hr : last;
}

bool CPVVelquorParamAdapter::AskFlag(HRESULT (STDMETHODCALLTYPE IVelquorInfo::*question)(VARIANT_BOOL*)) {
    if (!HostIsValid()) {
        return false;
    }
    VARIANT_BOOL answer = 0;
    // A failed call says nothing, whatever it left in the answer.
    if (FAILED((m_spVelquorInfo.Get()->*question)(&answer))) {
        return false;
    }
    return VariantBoolToBool(answer);
}

bool STDMETHODCALLTYPE CPVVelquorParamAdapter::GetDeviceStateFlag() {
    return AskFlag(&IVelquorInfo::GetDeviceStateFlag);
}

bool STDMETHODCALLTYPE CPVVelquorParamAdapter::IsDeviceAvailable() {
    return AskFlag(&IVelquorInfo::IsDeviceAvailable);
}

bool STDMETHODCALLTYPE CPVVelquorParamAdapter::IsDeviceRunning() {
    return AskFlag(&IVelquorInfo::IsDeviceRunning);
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::SetOnline(bool online) {
    if (!HostIsValid()) {
        return E_FAIL;
    }
    return m_spVelquorInfo->SetOnline(online ? VARIANT_TRUE : VARIANT_FALSE);
}

bool STDMETHODCALLTYPE CPVVelquorParamAdapter::GetDeviceStatusMessage(CString* text) {
    if (!text) {
        QEV_LOG_ERROR(L"Bad input parameter.");
        return false;
    }
    if (!HostIsValid()) {
        return false;
    }
    return GuardValue(false, [&] {
        VARIANT_BOOL show = 0;
        CBstr message;
        if (FAILED(m_spVelquorInfo->GetDeviceStatusMessage(&show, message.Put()))) {
            return false;
        }
        *text = message.c_str();
        return VariantBoolToBool(show);
    });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetDeviceStrings(CString* s1, CString* s2, CString* s3,
                                                                   CString* s4, CString* s5) {
    if (!s1 || !s2 || !s3 || !s4 || !s5) {
        return E_INVALIDARG;
    }
    if (!HostIsValid()) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        CBstr b1, b2, b3, b4, b5;
        const HRESULT hr =
            m_spVelquorInfo->GetDeviceStrings(b1.Put(), b2.Put(), b3.Put(), b4.Put(), b5.Put());
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: Failed to retrieve device strings.");
            return hr;
        }
        *s1 = b1.c_str();
        *s2 = b2.c_str();
        *s3 = b3.c_str();
        *s4 = b4.c_str();
        *s5 = b5.c_str();
        return hr;
    });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetTarvelMode(long* mode) {
    if (!mode) {
        return E_INVALIDARG;
    }
    if (!m_owner) {
        QEV_LOG_ERROR(L"Error: Parameter adapter has no owner.");
        return E_FAIL;
    }
    return m_owner->GetTarvelMode(mode);
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::InitializeExtendedProperties() {
    if (!HostIsValid()) {
        return E_FAIL;
    }
    const HRESULT hr = m_spVelquorInfo->InitializeExtendedProperties();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to initialize parameter extended properties.");
    }
    return hr;
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetExtendedProperty(BSTR name, VARIANT* value) {
    if (!value) {
        return E_INVALIDARG;
    }
    if (!HostIsValid()) {
        return E_FAIL;
    }
    ::VariantClear(value);
    return m_spVelquorInfo->GetExtendedProperty(name, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::SetExtendedProperty(BSTR name, const VARIANT& value,
                                                                      bool commit) {
    if (!HostIsValid()) {
        return E_FAIL;
    }
    // The host only reads the VARIANT it is handed by value.
    HRESULT hr = m_spVelquorInfo->SetExtendedProperty(name, value);
    if (SUCCEEDED(hr) && commit) {
        hr = m_spVelquorInfo->Commit();
    }
    return hr;
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::NoOperation(long) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::Commit() {
    if (!HostIsValid()) {
        return E_FAIL;
    }
    return m_spVelquorInfo->Commit();
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::SetContextValue(long value) {
    m_contextValue = value;
    return S_OK;
}

long STDMETHODCALLTYPE CPVVelquorParamAdapter::GetNumParameters() {
    if (!HostIsValid()) {
        return -1;
    }
    long count = 0;
    if (FAILED(m_spVelquorInfo->GetNumParameters(&count))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve number of parameters.");
        return -1;
    }
    return count;
}

bool CPVVelquorParamAdapter::ReadBooleanField(long param, long field) {
    CVariant value;
    if (FAILED(GetParameterData(param, field, value.Ptr()))) {
        return false;
    }
    // Only a boolean can say yes; a permission is not guessed from another type.
    return value.Type() == VT_BOOL && VariantBoolToBool(value.Get().boolVal);
}

bool STDMETHODCALLTYPE CPVVelquorParamAdapter::IsParameterWriteable(long param) {
    return ReadBooleanField(param, kFieldReadWrite);
}

bool STDMETHODCALLTYPE CPVVelquorParamAdapter::IsWriteWhileRunning(long param) {
    return ReadBooleanField(param, kFieldStopped);
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetParameterData(long param, long field, VARIANT* value) {
    if (!value) {
        return E_INVALIDARG;
    }
    if (!HostIsValid()) {
        return E_FAIL;
    }
    ::VariantClear(value);
    CBstr name = HostText(FieldName(field));
    return m_spVelquorInfo->GetParameterData(param, name.Get(), value);
}

long STDMETHODCALLTYPE CPVVelquorParamAdapter::GetNumParameterEnums(long param) {
    if (!HostIsValid()) {
        return -1;
    }
    long count = 0;
    if (FAILED(m_spVelquorInfo->GetNumParameterEnums(param, &count))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve number of parameter enums.");
        return -1;
    }
    return count;
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetParameterEnum(long param, long index, long* value,
                                                                   CString* text) {
    if (!value || !text) {
        return E_INVALIDARG;
    }
    if (!HostIsValid()) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        long entryValue = 0;
        CBstr entryText;
        if (FAILED(m_spVelquorInfo->GetParameterEnumValue(param, index, &entryValue)) ||
            FAILED(m_spVelquorInfo->GetParameterEnumText(param, index, entryText.Put()))) {
            QEV_LOG_ERROR(L"Error: Failed to retrieve number of parameter enum value.");
            return E_FAIL;
        }
        *value = entryValue;
        *text = entryText.c_str();
        return S_OK;
    });
}

template <class Call> HRESULT CPVVelquorParamAdapter::CallHost(const VARIANT* value, Call&& call) {
    if (!value) {
        return Keep(E_INVALIDARG);
    }
    if (!HostIsValid()) {
        return Keep(E_FAIL);
    }
    ForgetErrorObject();
    return Keep(call(*m_spVelquorInfo.Get()));
}

template <class Call> HRESULT CPVVelquorParamAdapter::ReadFromHost(VARIANT* value, Call&& call) {
    return CallHost(value, [&](IVelquorInfo& info) {
        ::VariantClear(value);
        return call(info);
    });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetValue(long param, long source, VARIANT* value) {
    return ReadFromHost(value, [&](IVelquorInfo& info) {
        CBstr sourceName = HostText(SourceName(source));
        return info.GetValue(param, sourceName.Get(), value);
    });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetCurrentValue(long param, VARIANT* value, CPromptInfo*) {
    return ReadFromHost(value, [&](IVelquorInfo& info) { return info.GetCurrentValue(param, value); });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::SetValue(long param, long source, const VARIANT* value) {
    return CallHost(value, [&](IVelquorInfo& info) {
        CBstr sourceName = HostText(SourceName(source));
        return info.SetValue(param, sourceName.Get(), *value);
    });
}

HRESULT CPVVelquorParamAdapter::WriteDeviceAndProject(Setter setter, long param, const VARIANT* value) {
    return CallHost(value, [&](IVelquorInfo& info) {
        VARIANT_BOOL deviceToo = 0;
        HRESULT hr = info.IsDeviceWriteEnabled(&deviceToo);
        if (FAILED(hr)) {
            return hr;
        }
        // The device first: a value that the device refuses must not reach the project.
        if (deviceToo) {
            CBstr device(kDeviceSourceName);
            hr = (info.*setter)(param, device.Get(), *value);
            if (FAILED(hr)) {
                return hr;
            }
        }
        CBstr project(kProjectSourceName);
        hr = (info.*setter)(param, project.Get(), *value);
        if (SUCCEEDED(hr)) {
            hr = info.Commit();
        }
        return hr;
    });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::SetValueDeviceAndProject(long param, const VARIANT* value,
                                                                           CPromptInfo*) {
    return WriteDeviceAndProject(&IVelquorInfo::SetValue, param, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetCurrentRawValue(long param, VARIANT* value,
                                                                     CPromptInfo*) {
    return ReadFromHost(value, [&](IVelquorInfo& info) { return info.GetCurrentRawValue(param, value); });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetRawValue(long param, long source, VARIANT* value,
                                                              CPromptInfo*) {
    return ReadFromHost(value, [&](IVelquorInfo& info) {
        CBstr sourceName = HostText(SourceName(source));
        return info.GetRawValue(param, sourceName.Get(), value);
    });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::SetRawValueDeviceAndProject(long param,
                                                                              const VARIANT* value,
                                                                              CPromptInfo*) {
    return WriteDeviceAndProject(&IVelquorInfo::SetRawValue, param, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::CheckValue(long param, BSTR text, const VARIANT* value) {
    return CallHost(value, [&](IVelquorInfo& info) { return info.CheckValue(param, text, *value); });
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::TestValue(long param, BSTR text, const VARIANT* value,
                                                            CPromptInfo* prompt) {
    return CallHost(value, [&](IVelquorInfo& info) {
        const HRESULT hr = info.TestValue(param, text, *value);
        if (FAILED(hr)) {
            const HRESULT filled = GuardHResult([&] { FillFromErrorObject(prompt); });
            static_cast<void>(filled);
        }
        return hr;
    });
}

long STDMETHODCALLTYPE CPVVelquorParamAdapter::GetNumGroups() {
    if (!HostIsValid()) {
        return -1;
    }
    long count = 0;
    if (FAILED(m_spVelquorInfo->GetNumGroups(&count))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve number of groups.");
        return -1;
    }
    return count;
}

HRESULT STDMETHODCALLTYPE CPVVelquorParamAdapter::GetGroupInfo(long group, CString* name,
                                                               std::set<long>* members) {
    if (!name || !members) {
        return E_INVALIDARG;
    }
    if (!HostIsValid()) {
        return E_FAIL;
    }
    return GuardHResult([&] {
        CBstr groupName;
        HRESULT hr = m_spVelquorInfo->GetGroupName(group, groupName.Put());
        if (FAILED(hr)) {
            QEV_LOG_ERROR(kGroupNameFailed);
            return E_FAIL;
        }
        if (const auto cached = m_groupCache.find(group); cached != m_groupCache.end()) {
            if (members != &cached->second) {
                *members = cached->second;
            }
            *name = groupName.c_str();
            return hr;
        }

        CVariant list;
        hr = m_spVelquorInfo->GetGroupMembers(group, list.Ptr());
        if (FAILED(hr)) {
            QEV_LOG_ERROR(kGroupNameFailed);
            return E_FAIL;
        }
        const VARIANT& raw = list.Get();
        if (raw.vt != (VT_ARRAY | VT_I4) || !raw.parray || ::SafeArrayGetDim(raw.parray) != 1) {
            QEV_LOG_ERROR(L"Error: Group info type unexpected.");
            return E_FAIL;
        }
        // The elements are longs, not VARIANTs: the array's own type says so, and it is checked too.
        VARTYPE elementType = VT_EMPTY;
        LONG lower = 0;
        LONG upper = -1;
        if (FAILED(::SafeArrayGetVartype(raw.parray, &elementType)) || elementType != VT_I4 ||
            FAILED(::SafeArrayGetLBound(raw.parray, 1, &lower)) ||
            FAILED(::SafeArrayGetUBound(raw.parray, 1, &upper))) {
            QEV_LOG_ERROR(L"Error: Failed to retrieve group data.");
            return E_FAIL;
        }
        std::set<long> numbers;
        for (LONGLONG index = lower; index <= upper; ++index) {
            LONG i = static_cast<LONG>(index);
            long number = 0;
            if (FAILED(::SafeArrayGetElement(raw.parray, &i, &number))) {
                QEV_LOG_ERROR(L"Error: Failed to retrieve group data.");
                return E_FAIL;
            }
            numbers.insert(number);
        }
        *members = numbers;
        m_groupCache.emplace(group, std::move(numbers));
        *name = groupName.c_str();
        return hr;
    });
}
