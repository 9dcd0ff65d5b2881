// Owner of one VARIANT.
#pragma once

#include <oleauto.h>

// Holds an initialised VARIANT from construction to destruction, so VariantClear can run on it at
// any point. Copies go through VariantCopy, which duplicates a BSTR or array and adds a reference
// to an interface. Moves take the bits as they are and leave the source empty.
class CVariant {
public:
    CVariant() { ::VariantInit(&m_v); }
    CVariant(const CVariant& other) {
        ::VariantInit(&m_v);
        ::VariantCopy(&m_v, const_cast<VARIANT*>(&other.m_v));
    }
    // The source has to be reset: if both objects kept the same BSTR or interface pointer, both
    // destructors would free it.
    CVariant(CVariant&& other) noexcept : m_v(other.m_v) { ::VariantInit(&other.m_v); }
    explicit CVariant(const VARIANT& value) {
        ::VariantInit(&m_v);
        ::VariantCopy(&m_v, const_cast<VARIANT*>(&value));
    }
    ~CVariant() { ::VariantClear(&m_v); }

    CVariant& operator=(const CVariant& other) {
        if (this != &other) {
            ::VariantCopy(&m_v, const_cast<VARIANT*>(&other.m_v));
        }
        return *this;
    }
    CVariant& operator=(CVariant&& other) noexcept {
        // Without this test a self-move would clear the value and then copy the cleared bits onto
        // themselves.
        if (this != &other) {
            ::VariantClear(&m_v);
            m_v = other.m_v;
            ::VariantInit(&other.m_v);
        }
        return *this;
    }

    static CVariant FromLong(long value) {
        CVariant result;
        result.m_v.vt = VT_I4;
        result.m_v.lVal = value;
        return result;
    }
    static CVariant FromBool(bool value) {
        CVariant result;
        result.m_v.vt = VT_BOOL;
        // VARIANT_TRUE is -1, not 1, so the bool is mapped and not simply assigned.
        result.m_v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
        return result;
    }
    static CVariant FromDouble(double value) {
        CVariant result;
        result.m_v.vt = VT_R8;
        result.m_v.dblVal = value;
        return result;
    }
    // A null text gives an empty BSTR, never a null one.
    static CVariant FromString(const wchar_t* text) {
        CVariant result;
        result.m_v.vt = VT_BSTR;
        result.m_v.bstrVal = ::SysAllocString(text ? text : L"");
        return result;
    }

    void Clear() { ::VariantClear(&m_v); }
    VARTYPE Type() const { return m_v.vt; }
    const VARIANT& Get() const { return m_v; }
    // Nothing is cleared here, unlike Put, so this fits calls that read or update the held value
    // in place.
    VARIANT* Ptr() { return &m_v; }
    // For out-parameters: clears what is held first.
    VARIANT* Put() {
        ::VariantClear(&m_v);
        return &m_v;
    }
    // Hands the value to a COM out-parameter; this object is left empty.
    void Detach(VARIANT* out) {
        *out = m_v;
        ::VariantInit(&m_v);
    }

private:
    VARIANT m_v;
};
