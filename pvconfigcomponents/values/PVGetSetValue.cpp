#include "pvconfigcomponents/values/PVGetSetValue.h"

#include "platform/classlib/HResultGuard.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <string>

CPVGetSetValue::CPVGetSetValue(LPCWSTR memberName) {
    AddMemberName(memberName, 0);
    // Only for its log line: an object without a name is built all the same and fails every call.
    static_cast<void>(CPVGetSetValue::InitializationIsValid());
}

CPVGetSetValue::~CPVGetSetValue() = default;

HRESULT STDMETHODCALLTYPE CPVGetSetValue::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVGetSetValue))) {
        *out = static_cast<IPVGetSetValue*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CPVGetSetValue::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&m_referenceCount));
}

ULONG STDMETHODCALLTYPE CPVGetSetValue::Release() {
    const LONG count = ::InterlockedDecrement(&m_referenceCount);
    if (count == 0) {
        delete this;
    }
    return static_cast<ULONG>(count);
}

HRESULT CPVGetSetValue::Unsupported(const wchar_t* operation) {
    ::QevLog(qev::kLevelError, L"Unsupported operation.", QEV_WFILE, operation, __LINE__);
    return E_FAIL;
}

HRESULT CPVGetSetValue::NamePrompt(HRESULT hr, CPromptInfo* prompt) {
    if (IsPromptCode(hr) && prompt) {
        PrefixPromptText(prompt, GetMemberName(0U).GetString());
    }
    return hr;
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueText(CString&, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueBool(BOOL*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueInt64(LONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueUInt64(ULONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueLong(long*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueDouble(double*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueFloat(float*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetValueDecimalText(CString&, int, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueText(const CString&, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueBool(BOOL, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueInt64(LONGLONG, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueUInt64(ULONGLONG, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueLong(long, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueDouble(double, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueFloat(float, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetValueDecimalText(const CString&, int, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueText(CString&, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueInt64(LONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueUInt64(ULONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueLong(long*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueDouble(double*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueFloat(float*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMinValueDecimalText(CString&, int, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMinValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueText(CString&, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueInt64(LONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueUInt64(ULONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueLong(long*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueDouble(double*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueFloat(float*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMaxValueDecimalText(CString&, int, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetMaxValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetDefaultValueText(CString&, int, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetDefaultValueInt64(LONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetDefaultValueUInt64(ULONGLONG*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetDefaultValueLong(long*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetDefaultValueDouble(double*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetDefaultValueFloat(float*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::TestValueInt64(LONGLONG, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::TestValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::TestValueUInt64(ULONGLONG, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::TestValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::TestValueLong(long, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::TestValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::TestValueDouble(double, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::TestValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::TestValueFloat(float, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::TestValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetRawValue(VARIANT*, CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::GetRawValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::SetToDefaultValue(CPromptInfo*) {
    return Unsupported(L"CPVGetSetValue::SetToDefaultValue");
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::InitializationIsValid() {
    return GuardHResult([&] {
        CString name;
        if (m_memberNames.GetSize() == 0 || !m_memberNames.GetAt(0, name) || name.IsEmpty()) {
            QEV_LOG_ERROR(L"Member name not initialized!");
            return E_FAIL;
        }
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::GetMemberName(UINT index, CString* out) {
    if (!out) {
        return E_INVALIDARG;
    }
    return GuardHResult([&] {
        *out = GetMemberName(index);
        return out->IsEmpty() ? E_FAIL : S_OK;
    });
}

HRESULT STDMETHODCALLTYPE CPVGetSetValue::IsMemberName(LPCWSTR name) {
    if (!name) {
        return E_INVALIDARG;
    }
    return GuardHResult([&] { return m_memberNames.Contains(name) ? S_OK : E_FAIL; });
}

CString CPVGetSetValue::GetMemberName(UINT index) {
    CString name;
    if (index < m_memberNames.GetSize() && m_memberNames.GetAt(index, name) && !name.IsEmpty()) {
        return name;
    }
    CString message;
    message.Format(L"Invalid index %d or invalid member name %s returned\n", index, name);
    QEV_LOG_ERROR(message);
    return CString();
}

BOOL CPVGetSetValue::AddMemberName(LPCWSTR name, UINT index) {
    if (!name) {
        QEV_LOG_ERROR(L"Invalid member name parameter.");
        return FALSE;
    }
    if (name[0] == L'\0') {
        QEV_LOG_ERROR(L"Empty string specified as member name.");
        return FALSE;
    }
    const UINT count = m_memberNames.GetSize();
    if (index > count) {
        // Names are added at the next free index; a gap would leave the list with holes.
        QEV_LOG_ERROR(L"Failed to add member name.");
        return FALSE;
    }
    if (index < count) {
        if (m_memberNames.Contains(name)) {
            return FALSE;
        }
        CString existing;
        if (m_memberNames.GetAt(index, existing) && !existing.IsEmpty()) {
            QEV_LOG_ERROR(L"Overwriting existing member name.");
            return FALSE;
        }
    }
    if (!m_memberNames.InsertAt(name, index)) {
        QEV_LOG_ERROR(L"Failed to add member name.");
        return FALSE;
    }
    return TRUE;
}
