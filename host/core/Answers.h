// Small pieces that every host object's COM methods share: out-parameters cleared first, results
// copied out, and the recorded call deciding whether the body runs at all.
#pragma once

#include "host/core/ComObject.h"

#include <oleauto.h>

#include <string>

template <class T> void ClearOut(T* out) {
    if (out) {
        *out = T{};
    }
}

// Runs the body only when the call log let the call through (no injected failure).
template <class Body> [[nodiscard]] HRESULT Proceed(HRESULT recorded, Body&& body) noexcept {
    return FAILED(recorded) ? recorded : ComBoundary(std::forward<Body>(body));
}

// For a call that only reads plain values (numbers, flags): an injected failure still leaves the answer
// in the out-parameters, so that only a caller that looks at the result can tell it from a success.
template <class Body> [[nodiscard]] HRESULT Answer(HRESULT recorded, Body&& body) noexcept {
    const HRESULT answered = ComBoundary(std::forward<Body>(body));
    return FAILED(recorded) ? recorded : answered;
}

[[nodiscard]] inline HRESULT CopyText(const std::wstring& text, BSTR* out) {
    if (!out) {
        return E_POINTER;
    }
    *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

template <class T> [[nodiscard]] HRESULT CopyValue(T value, T* out) {
    if (!out) {
        return E_POINTER;
    }
    *out = value;
    return S_OK;
}

[[nodiscard]] inline HRESULT CopyFlag(bool value, VARIANT_BOOL* out) {
    return CopyValue<VARIANT_BOOL>(value ? VARIANT_TRUE : VARIANT_FALSE, out);
}

[[nodiscard]] inline std::wstring TextOf(BSTR text) {
    return {text ? text : L"", ::SysStringLen(text)};
}
