// Reference counting and interface lookup shared by every host object.
#pragma once

#include "platform/classlib/owners/ComPtr.h"

#include <objbase.h>

#include <atomic>
#include <new>
#include <utility>

// Live host objects of the process and the references held to them, so that a test can see a
// reference that was never given back.
class CHostObjectCount {
public:
    [[nodiscard]] static long Live() { return s_live.load(); }
    [[nodiscard]] static long References() { return s_references.load(); }
    static void Add() { ++s_live; }
    static void Remove() { --s_live; }
    static void AddReference() { ++s_references; }
    static void RemoveReference() { --s_references; }

private:
    static inline std::atomic<long> s_live{0};
    static inline std::atomic<long> s_references{0};
};

// Turns what a COM method body throws into an HRESULT; nothing leaves a COM boundary.
template <class Body> [[nodiscard]] HRESULT ComBoundary(Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// A heap object answering the interfaces it derives from; the first one stands for IUnknown.
// ExtraInterface lets a class answer an identifier that is not one of its bases.
template <class First, class... Rest> class TComObject : public First, public Rest... {
public:
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) {
            return E_POINTER;
        }
        *out = nullptr;
        if (iid == IID_IUnknown) {
            *out = static_cast<First*>(this);
        } else if (!FindBase<First, Rest...>(iid, out)) {
            return ExtraInterface(iid, out);
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        CHostObjectCount::AddReference();
        return static_cast<ULONG>(++m_references);
    }
    ULONG STDMETHODCALLTYPE Release() override {
        CHostObjectCount::RemoveReference();
        const long left = --m_references;
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    IUnknown* Unknown() { return static_cast<First*>(this); }

protected:
    TComObject() {
        CHostObjectCount::Add();
        CHostObjectCount::AddReference(); // the creator's
    }
    virtual ~TComObject() { CHostObjectCount::Remove(); }

    // The answer for identifiers outside the bases; fills *out with a counted reference.
    virtual HRESULT ExtraInterface(REFIID, void**) { return E_NOINTERFACE; }

private:
    template <class I, class... More> bool FindBase(REFIID iid, void** out) {
        if (iid == __uuidof(I)) {
            *out = static_cast<I*>(this);
            return true;
        }
        if constexpr (sizeof...(More) > 0) {
            return FindBase<More...>(iid, out);
        } else {
            return false;
        }
    }

    std::atomic<long> m_references{1};
};

// Makes a host object; the owner holds its one reference.
template <class T, class... Args> [[nodiscard]] TComPtr<T> MakeComObject(Args&&... args) {
    return TComPtr<T>::Attach(new T(std::forward<Args>(args)...));
}
