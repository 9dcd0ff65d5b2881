// Owner of one SAFEARRAY.
#pragma once

#include <oleauto.h>

#include <utility>

class CSafeArray {
public:
    CSafeArray() = default;
    CSafeArray(const CSafeArray&) = delete;
    CSafeArray& operator=(const CSafeArray&) = delete;
    CSafeArray(CSafeArray&& other) noexcept : m_array(std::exchange(other.m_array, nullptr)) {}
    CSafeArray& operator=(CSafeArray&& other) noexcept {
        std::swap(m_array, other.m_array);
        return *this;
    }
    ~CSafeArray() { Reset(); }

    static CSafeArray Attach(SAFEARRAY* owned) {
        CSafeArray result;
        result.m_array = owned;
        return result;
    }
    [[nodiscard]] SAFEARRAY* Detach() { return std::exchange(m_array, nullptr); }
    void Reset() {
        if (SAFEARRAY* array = std::exchange(m_array, nullptr)) {
            ::SafeArrayDestroy(array);
        }
    }
    SAFEARRAY* Get() const { return m_array; }
    SAFEARRAY** Put() {
        Reset();
        return &m_array;
    }
    explicit operator bool() const { return m_array != nullptr; }

    // Bounds of a one-dimensional array; false for a missing array or another shape.
    [[nodiscard]] bool GetBounds(LONG* lower, LONG* upper) const {
        *lower = 0;
        *upper = -1;
        if (!m_array || ::SafeArrayGetDim(m_array) != 1) {
            return false;
        }
        return SUCCEEDED(::SafeArrayGetLBound(m_array, 1, lower)) &&
               SUCCEEDED(::SafeArrayGetUBound(m_array, 1, upper));
    }

private:
    SAFEARRAY* m_array = nullptr;
};
