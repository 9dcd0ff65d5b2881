/*
 * Exposes a C++ object to automation clients through an embedded dispatch object, whose calls go
 * to the owning target. The target holds the reference count and supplies a table of entries. A
 * client turns a name into an identifier with GetIDsOfNames, then Invoke finds the entry, checks
 * the call and has InvokeEntry convert the arguments and run the handler. The table and the extra
 * interfaces are empty here, so a target has to provide its own.
 */
#include "platform/classlib/CmdTarget.h"

#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Variant.h"

#include <array>

CCmdTarget::CCmdTarget() noexcept = default;

CCmdTarget::~CCmdTarget() = default;

// The pointer carries a reference only when addRef is set; otherwise it is borrowed. Null means
// that automation is off.
LPDISPATCH CCmdTarget::GetIDispatch(BOOL addRef) noexcept {
    if (!m_bAutomation) {
        return nullptr;
    }
    if (addRef) {
        InternalAddRef();
    }
    return &m_xDispatch;
}

HRESULT CCmdTarget::ExternalQueryInterface(REFIID iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    if (!m_bAutomation) {
        return E_NOINTERFACE;
    }
    // An interface accepted by AnswersDispatchFor gets the same pointer as IDispatch, so it must
    // be a pure dispatch interface without table slots of its own.
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IDispatch) || AnswersDispatchFor(iid)) {
        *object = static_cast<IDispatch*>(&m_xDispatch);
        InternalAddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG CCmdTarget::InternalAddRef() noexcept {
    return static_cast<ULONG>(::InterlockedIncrement(&m_dwRef));
}

// Works from the local count, so no member is touched once OnFinalRelease has run.
ULONG CCmdTarget::InternalRelease() noexcept {
    const LONG count = ::InterlockedDecrement(&m_dwRef);
    if (count == 0) {
        OnFinalRelease();
    }
    return static_cast<ULONG>(count);
}

const CDispatchEntry* CCmdTarget::GetDispatchMap(UINT* count) const {
    *count = 0;
    return nullptr;
}

bool CCmdTarget::AnswersDispatchFor(REFIID) const {
    return false;
}

// The first entry with the identifier wins, so a duplicate further down the table is never
// reached.
const CDispatchEntry* CCmdTarget::FindEntry(DISPID id) const {
    UINT count = 0;
    const CDispatchEntry* entries = GetDispatchMap(&count);
    for (UINT i = 0; entries && i < count; ++i) {
        if (entries[i].m_dispid == id) {
            return &entries[i];
        }
    }
    return nullptr;
}

// Relies on Invoke having matched cArgs to m_nParams, or the position below would be wrong. With
// three arguments, i = 0 reads rgvarg[2]; if that conversion fails, argError receives 2, the index
// in the caller's array.
HRESULT CCmdTarget::InvokeEntry(const CDispatchEntry& entry, const DISPPARAMS& params, VARIANT* result,
                                UINT* argError) {
    // Owns the converted values until the handler returns, while args holds the plain VARIANTs
    // that the handler receives.
    std::array<CVariant, kMaxDispatchParams> coerced;
    std::array<VARIANT, kMaxDispatchParams> args{};
    for (UINT i = 0; i < entry.m_nParams; ++i) {
        // The caller passes the arguments last to first.
        const UINT position = params.cArgs - 1 - i;
        VARIANT* source = &params.rgvarg[position];
        if (FAILED(::VariantChangeType(coerced[i].Put(), source, 0, entry.m_params[i]))) {
            if (argError) {
                *argError = position;
            }
            return DISP_E_TYPEMISMATCH;
        }
        args[i] = coerced[i].Get();
    }
    return entry.m_pfn(this, args.data(), result);
}

HRESULT STDMETHODCALLTYPE CCmdTarget::CDispatch::QueryInterface(REFIID iid, void** object) {
    AFX_MANAGE_STATE_SCOPE();
    if (object) {
        *object = nullptr;
    }
    return GuardHResult([&] { return m_pOwner->ExternalQueryInterface(iid, object); });
}

ULONG STDMETHODCALLTYPE CCmdTarget::CDispatch::AddRef() {
    return m_pOwner->ExternalAddRef();
}

ULONG STDMETHODCALLTYPE CCmdTarget::CDispatch::Release() {
    AFX_MANAGE_STATE_SCOPE();
    ULONG count = 0;
    const HRESULT hr = GuardHResult([&] { count = m_pOwner->ExternalRelease(); });
    // A reference count cannot carry an error code, so a failure is reported as 0.
    return SUCCEEDED(hr) ? count : 0;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::CDispatch::GetTypeInfoCount(UINT* count) {
    if (!count) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::CDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (!info) {
        return E_POINTER;
    }
    *info = nullptr;
    // There is no type information, so every index is out of range.
    return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE CCmdTarget::CDispatch::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                                               DISPID* ids) {
    AFX_MANAGE_STATE_SCOPE();
    if (!names || !ids || count == 0) {
        return E_INVALIDARG;
    }
    // Filled before the interface check, so that each later failure leaves unknown identifiers
    // instead of stale ones.
    for (UINT i = 0; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
    }
    if (!::IsEqualIID(iid, IID_NULL)) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    return GuardHResult([&]() -> HRESULT {
        UINT entryCount = 0;
        const CDispatchEntry* entries = m_pOwner->GetDispatchMap(&entryCount);
        for (UINT i = 0; entries && names[0] && i < entryCount; ++i) {
            // Names match without regard to case.
            if (::_wcsicmp(entries[i].m_lpszName, names[0]) == 0) {
                ids[0] = entries[i].m_dispid;
                // Named arguments are not supported, so any further name is unknown.
                return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
            }
        }
        return DISP_E_UNKNOWNNAME;
    });
}

HRESULT STDMETHODCALLTYPE CCmdTarget::CDispatch::Invoke(DISPID id, REFIID iid, LCID, WORD flags,
                                                        DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                                        UINT* argError) {
    AFX_MANAGE_STATE_SCOPE();
    // Initialized and not cleared, since the caller may pass uninitialized memory; a call refused
    // below then leaves an empty result.
    if (result) {
        ::VariantInit(result);
    }
    if (!::IsEqualIID(iid, IID_NULL)) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    return GuardHResult([&]() -> HRESULT {
        const CDispatchEntry* entry = m_pOwner->FindEntry(id);
        // Method calls and property reads are treated alike. A call that asks only for a property
        // write is refused here.
        if (!entry || !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))) {
            return DISP_E_MEMBERNOTFOUND;
        }
        // Null params count as an empty argument list, so an entry without parameters can still be
        // called.
        const DISPPARAMS none{};
        const DISPPARAMS& given = params ? *params : none;
        if (given.cNamedArgs != 0) {
            return DISP_E_NONAMEDARGS;
        }
        // The count must match exactly: there are no optional arguments.
        if (given.cArgs != entry->m_nParams) {
            return DISP_E_BADPARAMCOUNT;
        }
        return m_pOwner->InvokeEntry(*entry, given, result, argError);
    });
}
