/*
 * Translates typed reads and writes on member names into VARIANT calls on the parameter adapter. A
 * name is parsed into a parameter number, and for bits also a bit number; GetVariant and
 * SetVariant then do the raw access. Choice lists take another path: they use the adapter's
 * non-raw value and its table of entries, so callers deal in positions and texts instead of entry
 * values. A null adapter does not stop construction, but the calls that need it log an error and
 * return E_FAIL.
 */
#include "device/params/PVVelquorGetSetAdapter.h"

#include "device/params/MemberName.h"
#include "device/params/VariantNumbers.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/SafeArray.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/classlib/String.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"

#include <cmath>

namespace {

constexpr LPCWSTR kNoInfo = L"Error: IVelquorInfo interface is not valid!\n";
constexpr LPCWSTR kNoAdapter = L"Error: m_spVelquorParamAdapter interface is not valid!\n";
constexpr LPCWSTR kNoTag = L"Error: ITag interface is not valid!\n";

} // namespace

CPVVelquorGetSetAdapter::CPVVelquorGetSetAdapter(IPVVelquorParamAdapter* adapter)
    : m_spVelquorParamAdapter(adapter) {
    static_cast<void>(InterfaceIsValid(adapter));
}

CPVVelquorGetSetAdapter::~CPVVelquorGetSetAdapter() = default;

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVGetSetAdapter))) {
        *out = static_cast<IPVGetSetAdapter*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE CPVVelquorGetSetAdapter::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&m_referenceCount));
}

ULONG STDMETHODCALLTYPE CPVVelquorGetSetAdapter::Release() {
    // The new count is kept in a local variable because members must not be touched once the
    // object has deleted itself.
    const LONG count = ::InterlockedDecrement(&m_referenceCount);
    if (count == 0) {
        delete this;
    }
    return static_cast<ULONG>(count);
}

HRESULT CPVVelquorGetSetAdapter::GetVariant(long param, VARIANT* value) {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoInfo);
        return E_FAIL;
    }
    return m_spVelquorParamAdapter->GetCurrentRawValue(param, value, nullptr);
}

HRESULT CPVVelquorGetSetAdapter::SetVariant(long param, const VARIANT* value) {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoTag);
        return E_FAIL;
    }
    return m_spVelquorParamAdapter->SetRawValueDeviceAndProject(param, value, nullptr);
}

// The limit comes back in raw form, without the decimal precision applied; GetLimitFloat does that
// scaling for float callers.
HRESULT CPVVelquorGetSetAdapter::GetMinVariant(long param, VARIANT* value) {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoTag);
        return E_FAIL;
    }
    return m_spVelquorParamAdapter->GetParameterData(param, kFieldMinRaw, value);
}

HRESULT CPVVelquorGetSetAdapter::GetMaxVariant(long param, VARIANT* value) {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoTag);
        return E_FAIL;
    }
    return m_spVelquorParamAdapter->GetParameterData(param, kFieldMaxRaw, value);
}

// Reads a single bit, so the name must have a bit part: "24" fails with the E_FAIL of
// ParseBitMember, while "24/3" is accepted. The result is written only on success.
HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetBool(LPCWSTR member, BOOL* value, BOOL invert) {
    if (!member || !value) {
        return E_POINTER;
    }
    long param = 0;
    int bit = 0;
    const HRESULT parsed = ParseBitMember(member, &param, &bit);
    if (FAILED(parsed)) {
        return parsed;
    }
    CVariant raw;
    long field = 0;
    if (FAILED(GetVariant(param, raw.Ptr())) || FAILED(Long32OfVariant(raw.Get(), &field))) {
        return E_FAIL;
    }
    // The cast to unsigned keeps the shift well defined for bit 31, where the signed field is
    // negative. A field of 8 with bit 3 gives set = true, which invert turns into FALSE.
    const bool set = (static_cast<unsigned long>(field) >> bit) & 1U;
    *value = (set != static_cast<bool>(invert)) ? TRUE : FALSE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::SetBool(LPCWSTR member, BOOL value, BOOL invert) {
    if (!member) {
        return E_POINTER;
    }
    // Comparing the two as bool applies the inversion and treats any nonzero BOOL as true: value
    // TRUE with invert TRUE gives off.
    const bool on = static_cast<bool>(value) != static_cast<bool>(invert);
    // A name without a slash addresses the whole parameter, which is written as a boolean variant
    // and needs no prior read.
    if (!IsBitMember(member)) {
        const CVariant whole = CVariant::FromBool(on);
        return SetVariant(ParameterOfMember(member), &whole.Get());
    }
    long param = 0;
    int bit = 0;
    const HRESULT parsed = ParseBitMember(member, &param, &bit);
    if (FAILED(parsed)) {
        return parsed;
    }
    // One bit changes; the others are written back as the device holds them.
    CVariant raw;
    // A failed read ends the call before anything is written, since the other 31 bits would be
    // unknown. Its own error code is passed on.
    const HRESULT read = GetVariant(param, raw.Ptr());
    if (FAILED(read)) {
        return read;
    }
    long field = 0;
    if (FAILED(Long32OfVariant(raw.Get(), &field))) {
        return E_FAIL;
    }
    const unsigned long mask = 1UL << bit;
    unsigned long bits = static_cast<unsigned long>(field);
    // With a field of 5, switching bit 1 on gives 5 | 2 = 7, and switching bit 0 off gives 5 & ~1
    // = 4.
    bits = on ? (bits | mask) : (bits & ~mask);
    const CVariant written = CVariant::FromLong(static_cast<long>(bits));
    return SetVariant(param, &written.Get());
}

// Finds the entry whose value equals the parameter's current value and reports its position, its
// text or both; either output may be null. GetEnum and GetString share it, each asking for one of
// the two.
HRESULT CPVVelquorGetSetAdapter::FindCurrentEntry(LPCWSTR member, long* index, CString* text) {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoInfo);
        return E_FAIL;
    }
    const long param = ParameterOfMember(member);
    CVariant current;
    long currentValue = 0;
    // A value that cannot be read is a failed read, not a value that matches no entry: the
    // control then shows "??" rather than the entry for other settings.
    const HRESULT read = m_spVelquorParamAdapter->GetCurrentValue(param, current.Ptr(), nullptr);
    if (FAILED(read)) {
        return read;
    }
    if (FAILED(Long32OfVariant(current.Get(), &currentValue))) {
        return E_INVALIDARG;
    }
    const long count = m_spVelquorParamAdapter->GetNumParameterEnums(param);
    if (count < 0) {
        return E_INVALIDARG;
    }
    for (long i = 0; i < count; ++i) {
        long entryValue = 0;
        CString entryText;
        const HRESULT hr = m_spVelquorParamAdapter->GetParameterEnum(param, i, &entryValue, &entryText);
        if (FAILED(hr)) {
            return hr;
        }
        // The position is returned, not the value: with entry values 0, 5 and 10 and a current
        // value of 5, the index is 1. If two entries have the same value, the first one wins.
        if (entryValue == currentValue) {
            if (index) {
                *index = i;
            }
            if (text) {
                *text = entryText;
            }
            return S_OK;
        }
    }
    // The value was read but has no entry in the table; an empty table ends here too.
    return E_INVALIDARG;
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetEnum(LPCWSTR member, long* index) {
    if (!member || !index) {
        return E_POINTER;
    }
    return GuardHResult([&] { return FindCurrentEntry(member, index, nullptr); });
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetString(LPCWSTR member, CString* text) {
    if (!member || !text) {
        return E_POINTER;
    }
    return GuardHResult([&] { return FindCurrentEntry(member, nullptr, text); });
}

// The counterpart of GetEnum: index is a position in the table, and the value of that entry is
// what gets written. With entry values 0, 5 and 10, index 1 writes 5.
HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::SetEnum(LPCWSTR member, long index) {
    if (!member) {
        return E_POINTER;
    }
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoAdapter);
        return E_FAIL;
    }
    return GuardHResult([&] {
        const long param = ParameterOfMember(member);
        long entryValue = 0;
        CString entryText;
        const HRESULT hr = m_spVelquorParamAdapter->GetParameterEnum(param, index, &entryValue, &entryText);
        if (FAILED(hr)) {
            return hr;
        }
        const CVariant written = CVariant::FromLong(entryValue);
        // This goes through the non-raw setter, matching the GetCurrentValue that FindCurrentEntry
        // compares entries with. SetVariant would write a raw value instead.
        return m_spVelquorParamAdapter->SetValueDeviceAndProject(param, &written.Get(), nullptr);
    });
}

// Returns the entry texts in table order, so an element's position is the index that GetEnum and
// SetEnum use. After the argument checks the output is null until the whole array is filled, so a
// failure midway never hands out a partial list.
HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetEnumStrings(LPCWSTR member, SAFEARRAY** texts) {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(kNoInfo);
        return E_FAIL;
    }
    if (!texts || !member) {
        return E_POINTER;
    }
    *texts = nullptr;
    return GuardHResult([&] {
        const long param = ParameterOfMember(member);
        const long count = m_spVelquorParamAdapter->GetNumParameterEnums(param);
        if (count < 0) {
            return E_INVALIDARG;
        }
        // The vector starts at index 0 and has one element per entry; a count of 0 gives an empty
        // array and still succeeds.
        CSafeArray array = CSafeArray::Attach(::SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(count)));
        if (!array) {
            return E_OUTOFMEMORY;
        }
        for (LONG i = 0; i < count; ++i) {
            long entryValue = 0;
            CString entryText;
            HRESULT hr = m_spVelquorParamAdapter->GetParameterEnum(param, i, &entryValue, &entryText);
            if (FAILED(hr)) {
                return hr;
            }
            CBstr element(entryText.GetString());
            // The array takes a copy of the text.
            hr = ::SafeArrayPutElement(array.Get(), &i, element.Get());
            if (FAILED(hr)) {
                return hr;
            }
        }
        *texts = array.Detach();
        return S_OK;
    });
}

// Shared body of GetLong, GetMinLong and GetMaxLong; the member pointer selects which variant is
// read. The parameter number ends at a slash, so "24/3" reads the whole of parameter 24.
HRESULT CPVVelquorGetSetAdapter::GetLongOfType(HRESULT (CPVVelquorGetSetAdapter::*read)(long, VARIANT*),
                                               LPCWSTR member, long* value) {
    if (!member || !value) {
        return E_POINTER;
    }
    CVariant raw;
    // Only an exact VT_I4 is accepted. Nothing is converted, so a VT_I2 or VT_R4 fails even if its
    // value would fit into a long.
    if (FAILED((this->*read)(ParameterOfMember(member), raw.Ptr())) || raw.Type() != VT_I4) {
        return E_FAIL;
    }
    *value = raw.Get().lVal;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetLong(LPCWSTR member, long* value) {
    return GetLongOfType(&CPVVelquorGetSetAdapter::GetVariant, member, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetMinLong(LPCWSTR member, long* value) {
    return GetLongOfType(&CPVVelquorGetSetAdapter::GetMinVariant, member, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetMaxLong(LPCWSTR member, long* value) {
    return GetLongOfType(&CPVVelquorGetSetAdapter::GetMaxVariant, member, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetFloat(LPCWSTR member, float* value) {
    if (!member || !value) {
        return E_POINTER;
    }
    // The value is taken as it comes: it must already be a VT_R4 and no decimal precision is
    // applied, unlike the limits in GetLimitFloat.
    CVariant raw;
    if (FAILED(GetVariant(ParameterOfMember(member), raw.Ptr())) || raw.Type() != VT_R4) {
        return E_FAIL;
    }
    *value = raw.Get().fltVal;
    return S_OK;
}

// Reads a raw limit and moves its decimal point by the parameter's precision: a raw 1234 with
// precision 2 gives 1234 * 10^-2, about 12.34. If the limit or the precision cannot be read or
// converted, the call fails and the output stays untouched.
HRESULT CPVVelquorGetSetAdapter::GetLimitFloat(HRESULT (CPVVelquorGetSetAdapter::*read)(long, VARIANT*),
                                               LPCWSTR member, float* value) {
    if (!member || !value) {
        return E_POINTER;
    }
    const long param = ParameterOfMember(member);
    CVariant limit;
    if (FAILED((this->*read)(param, limit.Ptr()))) {
        return E_FAIL;
    }
    float single = 0.0f;
    // The limit may have any type that FloatOfVariant can convert, whereas GetFloat insists on
    // VT_R4.
    if (FAILED(FloatOfVariant(limit.Get(), &single))) {
        return E_FAIL;
    }
    CVariant precisionField;
    long precision = 0;
    // The adapter can be used without a test here, because both readers passed in fail on a null
    // adapter and the method has then already returned.
    if (FAILED(
            m_spVelquorParamAdapter->GetParameterData(param, kFieldDecimalPrecision, precisionField.Ptr())) ||
        FAILED(Long32OfVariant(precisionField.Get(), &precision))) {
        return E_FAIL;
    }
    *value = single * std::pow(10.0f, -static_cast<float>(precision));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetMinFloat(LPCWSTR member, float* value) {
    return GetLimitFloat(&CPVVelquorGetSetAdapter::GetMinVariant, member, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::GetMaxFloat(LPCWSTR member, float* value) {
    return GetLimitFloat(&CPVVelquorGetSetAdapter::GetMaxVariant, member, value);
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::SetLong(LPCWSTR member, long value) {
    if (!member) {
        return E_POINTER;
    }
    // The value is written as a whole parameter, replacing all its bits; SetBool is the method
    // that keeps the others.
    const CVariant written = CVariant::FromLong(value);
    return SetVariant(ParameterOfMember(member), &written.Get());
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::SetFloat(LPCWSTR member, float value) {
    if (!member) {
        return E_POINTER;
    }
    CVariant written;
    // The variant is filled by hand as VT_R4, the one type that GetFloat accepts when reading. The
    // number is passed on without scaling by the decimal precision.
    written.Ptr()->vt = VT_R4;
    written.Ptr()->fltVal = value;
    return SetVariant(ParameterOfMember(member), &written.Get());
}

HRESULT STDMETHODCALLTYPE CPVVelquorGetSetAdapter::SetString(LPCWSTR member, const wchar_t* text) {
    if (!member || !text) {
        return E_POINTER;
    }
    const CVariant written = CVariant::FromString(text);
    // A null string here means that the copy could not be allocated. Stopping now keeps a null
    // BSTR from being written in place of the caller's text.
    if (!written.Get().bstrVal) {
        return E_OUTOFMEMORY;
    }
    return SetVariant(ParameterOfMember(member), &written.Get());
}
