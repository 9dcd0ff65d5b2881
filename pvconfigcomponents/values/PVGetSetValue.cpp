/*
 * Provides what value objects have in common: COM lifetime, a list of member names and failing
 * defaults for the typed operations. The constructor stores the first name at index 0, and later
 * lookups, validity checks and prompt texts read it from there. Typed operations that a subclass
 * leaves alone end in Unsupported, which logs the operation and returns E_FAIL. Methods that
 * handle strings under an HRESULT result run inside GuardHResult, so that an exception does not
 * cross the interface.
 */
#include "pvconfigcomponents/values/PVGetSetValue.h"

#include "platform/classlib/HResultGuard.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <string>

CPVGetSetValue::CPVGetSetValue(LPCWSTR memberName) {
    // Must come before the check below, which looks for the name stored here. During construction
    // this class's own AddMemberName runs, even if a subclass overrides it.
    AddMemberName(memberName, 0);
    // Only for its log line: an object without a name is built all the same and fails every call.
    static_cast<void>(CPVGetSetValue::InitializationIsValid());
}

CPVGetSetValue::~CPVGetSetValue() = default;

// Answers for IUnknown and IPVGetSetValue only; for another interface out is set to null.
HRESULT STDMETHODCALLTYPE CPVGetSetValue::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVGetSetValue))) {
        *out = static_cast<IPVGetSetValue*>(this);
        // The pointer handed out carries its own reference, which the caller must give back with
        // Release.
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
    // The new count is kept in a local because the object, and m_referenceCount with it, is gone
    // after the delete. With two references the first Release returns 1 and the second deletes the
    // object and returns 0.
    const LONG count = ::InterlockedDecrement(&m_referenceCount);
    if (count == 0) {
        delete this;
    }
    return static_cast<ULONG>(count);
}

// The logged line number is the same for all defaults, so the operation name is what tells them
// apart. That name leaves out the type: GetValueLong and GetValueBool both log
// CPVGetSetValue::GetValue.
HRESULT CPVGetSetValue::Unsupported(const wchar_t* operation) {
    ::QevLog(qev::kLevelError, L"Unsupported operation.", QEV_WFILE, operation, __LINE__);
    return E_FAIL;
}

HRESULT CPVGetSetValue::NamePrompt(HRESULT hr, CPromptInfo* prompt) {
    // Other results, and calls without a prompt object, pass through with no text changed.
    if (IsPromptCode(hr) && prompt) {
        PrefixPromptText(prompt, GetMemberName(0U).GetString());
    }
    return hr;
}

// The defaults, a line each: the operation, its parameters, and the operation name of its log line.
#define UNSUPPORTED_OPERATION(operation, parameters, logName)                                                \
    HRESULT STDMETHODCALLTYPE CPVGetSetValue::operation parameters {                                         \
        return Unsupported(L"CPVGetSetValue::" #logName);                                                    \
    }

// clang-format off
UNSUPPORTED_OPERATION(GetValueText, (CString&, int, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueBool, (BOOL*, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueInt64, (LONGLONG*, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueUInt64, (ULONGLONG*, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueLong, (long*, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueDouble, (double*, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueFloat, (float*, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(GetValueDecimalText, (CString&, int, int, CPromptInfo*), GetValue)
UNSUPPORTED_OPERATION(SetValueText, (const CString&, int, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueBool, (BOOL, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueInt64, (LONGLONG, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueUInt64, (ULONGLONG, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueLong, (long, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueDouble, (double, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueFloat, (float, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(SetValueDecimalText, (const CString&, int, int, CPromptInfo*), SetValue)
UNSUPPORTED_OPERATION(GetMinValueText, (CString&, int, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMinValueInt64, (LONGLONG*, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMinValueUInt64, (ULONGLONG*, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMinValueLong, (long*, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMinValueDouble, (double*, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMinValueFloat, (float*, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMinValueDecimalText, (CString&, int, int, CPromptInfo*), GetMinValue)
UNSUPPORTED_OPERATION(GetMaxValueText, (CString&, int, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetMaxValueInt64, (LONGLONG*, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetMaxValueUInt64, (ULONGLONG*, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetMaxValueLong, (long*, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetMaxValueDouble, (double*, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetMaxValueFloat, (float*, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetMaxValueDecimalText, (CString&, int, int, CPromptInfo*), GetMaxValue)
UNSUPPORTED_OPERATION(GetDefaultValueText, (CString&, int, CPromptInfo*), GetDefaultValue)
UNSUPPORTED_OPERATION(GetDefaultValueInt64, (LONGLONG*, CPromptInfo*), GetDefaultValue)
UNSUPPORTED_OPERATION(GetDefaultValueUInt64, (ULONGLONG*, CPromptInfo*), GetDefaultValue)
UNSUPPORTED_OPERATION(GetDefaultValueLong, (long*, CPromptInfo*), GetDefaultValue)
UNSUPPORTED_OPERATION(GetDefaultValueDouble, (double*, CPromptInfo*), GetDefaultValue)
UNSUPPORTED_OPERATION(GetDefaultValueFloat, (float*, CPromptInfo*), GetDefaultValue)
UNSUPPORTED_OPERATION(TestValueInt64, (LONGLONG, CPromptInfo*), TestValue)
UNSUPPORTED_OPERATION(TestValueUInt64, (ULONGLONG, CPromptInfo*), TestValue)
UNSUPPORTED_OPERATION(TestValueLong, (long, CPromptInfo*), TestValue)
UNSUPPORTED_OPERATION(TestValueDouble, (double, CPromptInfo*), TestValue)
UNSUPPORTED_OPERATION(TestValueFloat, (float, CPromptInfo*), TestValue)
UNSUPPORTED_OPERATION(GetRawValue, (VARIANT*, CPromptInfo*), GetRawValue)
UNSUPPORTED_OPERATION(SetToDefaultValue, (CPromptInfo*), SetToDefaultValue)
// clang-format on

#undef UNSUPPORTED_OPERATION

HRESULT STDMETHODCALLTYPE CPVGetSetValue::InitializationIsValid() {
    return GuardHResult([&] {
        CString name;
        // The size is tested first, so entry 0 is not requested from an empty list. Only index 0
        // counts; further names do not make up for a missing first one.
        if (m_memberNames.GetSize() == 0 || !m_memberNames.GetAt(0, name) || name.IsEmpty()) {
            QEV_LOG_ERROR(L"Member name not initialized!");
            return E_FAIL;
        }
        return S_OK;
    });
}

// Wraps the overload that returns a string and turns an empty answer into E_FAIL; out is then
// empty as well. With one stored name, index 0 gives S_OK and index 1 gives E_FAIL.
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
    // No match is E_FAIL rather than S_FALSE, so callers can test the answer with SUCCEEDED.
    return GuardHResult([&] { return m_memberNames.Contains(name) ? S_OK : E_FAIL; });
}

CString CPVGetSetValue::GetMemberName(UINT index) {
    CString name;
    // The range test comes first, so GetAt is called only with an index inside the list.
    if (index < m_memberNames.GetSize() && m_memberNames.GetAt(index, name) && !name.IsEmpty()) {
        return name;
    }
    CString message;
    message.Format(L"Invalid index %d or invalid member name %s returned\n", index, name);
    QEV_LOG_ERROR(message);
    return CString();
}

// Accepts a name at the next free index or in place of an empty entry, and returns FALSE for
// anything else. With one name stored, index 1 appends, index 2 is refused as a gap, and index 0
// is refused because it is taken.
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
    // An append, where index equals count, skips this block because no entry exists at that index
    // yet.
    if (index < count) {
        // A name already in the list is turned down without a log line, even when it sits at this
        // same index.
        if (m_memberNames.Contains(name)) {
            return FALSE;
        }
        CString existing;
        // Despite the wording of the log line, nothing is overwritten: the existing name stays and
        // the call fails.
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
