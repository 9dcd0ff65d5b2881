// Owner of one COM interface pointer.
#pragma once

#include <objbase.h>

#include <utility>

template <class T> class TComPtr {
public:
    TComPtr() = default;
    TComPtr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit TComPtr(T* p) : m_p(p) { AddRefIfSet(); }
    TComPtr(const TComPtr& other) : m_p(other.m_p) { AddRefIfSet(); }
    TComPtr(TComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~TComPtr() { Reset(); }

    TComPtr& operator=(const TComPtr& other) {
        TComPtr copy(other);
        Swap(copy);
        return *this;
    }
    TComPtr& operator=(TComPtr&& other) noexcept {
        TComPtr moved(std::move(other));
        Swap(moved);
        return *this;
    }
    TComPtr& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    // Adopts a reference that the caller already owns.
    static TComPtr Attach(T* p) {
        TComPtr result;
        result.m_p = p;
        return result;
    }
    [[nodiscard]] T* Detach() { return std::exchange(m_p, nullptr); }

    void Reset() {
        if (T* p = std::exchange(m_p, nullptr)) {
            p->Release();
        }
    }
    void Swap(TComPtr& other) noexcept { std::swap(m_p, other.m_p); }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    // For out-parameters: releases what is held first.
    T** Put() {
        Reset();
        return &m_p;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Asks for another interface; the result is empty when refused.
    template <class U> [[nodiscard]] TComPtr<U> As() const {
        TComPtr<U> result;
        if (m_p) {
            m_p->QueryInterface(__uuidof(U), result.PutVoid());
        }
        return result;
    }
    template <class U> [[nodiscard]] HRESULT QueryInto(TComPtr<U>& result) const {
        if (!m_p) {
            result.Reset();
            return E_POINTER;
        }
        return m_p->QueryInterface(__uuidof(U), result.PutVoid());
    }

private:
    void AddRefIfSet() const {
        if (m_p) {
            m_p->AddRef();
        }
    }

    T* m_p = nullptr;
};

// Asks any interface pointer for U; empty when refused or when p is null.
template <class U, class T> [[nodiscard]] TComPtr<U> QueryAs(T* p) {
    TComPtr<U> result;
    if (p) {
        p->QueryInterface(__uuidof(U), result.PutVoid());
    }
    return result;
}
