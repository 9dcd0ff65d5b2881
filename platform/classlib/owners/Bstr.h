// Owner of one BSTR.
#pragma once

#include <oleauto.h>

#include <utility>

class CBstr {
public:
    CBstr() = default;
    explicit CBstr(const wchar_t* text) : m_bstr(text ? ::SysAllocString(text) : nullptr) {}
    CBstr(const wchar_t* text, UINT length) : m_bstr(::SysAllocStringLen(text, length)) {}
    CBstr(const CBstr& other)
        : m_bstr(other.m_bstr ? ::SysAllocStringLen(other.m_bstr, other.Length()) : nullptr) {}
    CBstr(CBstr&& other) noexcept : m_bstr(std::exchange(other.m_bstr, nullptr)) {}
    ~CBstr() { Reset(); }

    CBstr& operator=(CBstr other) noexcept {
        std::swap(m_bstr, other.m_bstr);
        return *this;
    }

    static CBstr Attach(BSTR owned) {
        CBstr result;
        result.m_bstr = owned;
        return result;
    }
    [[nodiscard]] BSTR Detach() { return std::exchange(m_bstr, nullptr); }
    void Reset() { ::SysFreeString(std::exchange(m_bstr, nullptr)); }

    BSTR Get() const { return m_bstr; }
    // For out-parameters: frees what is held first.
    BSTR* Put() {
        Reset();
        return &m_bstr;
    }
    UINT Length() const { return ::SysStringLen(m_bstr); }
    // Never null, so it can be handed to code that expects a text.
    const wchar_t* c_str() const { return m_bstr ? m_bstr : L""; }
    explicit operator bool() const { return m_bstr != nullptr; }

private:
    BSTR m_bstr = nullptr;
};
