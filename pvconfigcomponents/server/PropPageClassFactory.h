// The class factory of one page class, and the two callbacks its registration receives.
// A page class names itself with `static constexpr wchar_t kClsidText[]`.
#pragma once

#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/ModuleLock.h"
#include "pvconfigcomponents/server/PropPageRegistration.h"

#include <new>

// Creates pages of class T on request. A factory starts with no references and holds one module
// lock from its first AddRef to its last Release, however many references lie between. It must
// live on the heap, because Release deletes it.
template <class T> class CPVPropPageClassFactory final : public IClassFactory {
public:
    explicit CPVPropPageClassFactory(REFCLSID clsid) : m_clsid(clsid) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            return E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override {
        CModuleStateScope state;
        // Only the step from 0 to 1 takes the lock; going from 1 to 2 leaves the module count
        // alone.
        if (m_refCount == 0) {
            LockModule();
        }
        return static_cast<ULONG>(::InterlockedIncrement(&m_refCount));
    }

    ULONG STDMETHODCALLTYPE Release() override {
        CModuleStateScope state;
        // The new count is kept in a local because the member no longer exists after the delete
        // below.
        const LONG count = ::InterlockedDecrement(&m_refCount);
        if (count == 0) {
            delete this;
            // Unlocked after the delete, so the module count cannot reach 0 through this factory
            // while its destructor still runs.
            UnlockModule();
        }
        return static_cast<ULONG>(count);
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        CModuleStateScope state;
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        // Exceptions must not cross the COM boundary, so whatever the page's constructor throws
        // becomes an HRESULT.
        try {
            T* page = new (std::nothrow) T();
            if (!page) {
                return E_OUTOFMEMORY;
            }
            // Going through IPVChild names one base for the reference calls, since a page can
            // inherit IUnknown along several paths.
            IPVChild* child = page;
            // This temporary reference keeps the page alive during QueryInterface. Releasing it
            // leaves the caller with just the reference that QueryInterface took, if it succeeded.
            child->AddRef();
            const HRESULT hr = child->QueryInterface(iid, object);
            child->Release();
            return hr;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        CModuleStateScope state;
        if (lock) {
            LockModule();
        } else {
            UnlockModule();
        }
        return S_OK;
    }

private:
    CLSID m_clsid;
    volatile LONG m_refCount = 0;
};

// Instantiated per page class, so the page list can compare class ids through a plain function
// pointer without knowing T.
template <class T> bool MatchPageClsid(REFCLSID clsid) {
    return ClsidMatches(clsid, T::kClsidText);
}

// The new factory has a count of 0, so the caller must AddRef it before use. When the nothrow new
// fails, *factory is null although the answer is S_OK; callers must test both.
template <class T> HRESULT CreatePageClassFactory(REFCLSID clsid, IClassFactory** factory) {
    if (!factory) {
        return E_POINTER;
    }
    try {
        *factory = new (std::nothrow) CPVPropPageClassFactory<T>(clsid);
        return S_OK;
    } catch (const std::bad_alloc&) {
        *factory = nullptr;
        return E_OUTOFMEMORY;
    }
}

// One static instance per page class puts it on the DLL's page list.
template <class T> class TPropPageRegistration : public CPVPropPageRegistration {
public:
    // The page name becomes the default value of the page's registry key; the two callbacks are
    // what class lookup uses.
    explicit TPropPageRegistration(LPCWSTR pageName)
        : CPVPropPageRegistration(&MatchPageClsid<T>, &CreatePageClassFactory<T>, pageName, T::kClsidText) {}
};
