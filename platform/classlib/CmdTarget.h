// Base of objects that answer automation: an IDispatch whose names, ids and calls come from a table of
// the derived class, and the reference count of a COM object that deletes itself.
#pragma once

#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

#include <oaidl.h>

#include <type_traits>
#include <utility>

class CCmdTarget;

inline constexpr UINT kMaxDispatchParams = 3;

// Arguments arrive already coerced to the entry's types, in declaration order.
using DispatchThunk = HRESULT (*)(CCmdTarget* target, const VARIANT* args, VARIANT* result);

struct CDispatchEntry {
    const wchar_t* m_lpszName;
    DISPID m_dispid;
    UINT m_nParams;
    VARTYPE m_params[kMaxDispatchParams];
    DispatchThunk m_pfn;
};

namespace classlib::detail {

template <class T> struct DispatchArg;
template <> struct DispatchArg<long> {
    static constexpr VARTYPE kType = VT_I4;
    static long Get(const VARIANT& v) noexcept { return v.lVal; }
};
template <> struct DispatchArg<int> {
    static constexpr VARTYPE kType = VT_I4;
    static int Get(const VARIANT& v) noexcept { return static_cast<int>(v.lVal); }
};
template <> struct DispatchArg<bool> {
    static constexpr VARTYPE kType = VT_BOOL;
    static bool Get(const VARIANT& v) noexcept { return v.boolVal != VARIANT_FALSE; }
};
template <> struct DispatchArg<BSTR> {
    static constexpr VARTYPE kType = VT_BSTR;
    static BSTR Get(const VARIANT& v) noexcept { return v.bstrVal; }
};
template <> struct DispatchArg<const wchar_t*> {
    static constexpr VARTYPE kType = VT_BSTR;
    static const wchar_t* Get(const VARIANT& v) noexcept { return v.bstrVal ? v.bstrVal : L""; }
};
template <> struct DispatchArg<CString> {
    static constexpr VARTYPE kType = VT_BSTR;
    static CString Get(const VARIANT& v) {
        return CString(v.bstrVal, static_cast<int>(::SysStringLen(v.bstrVal)));
    }
};

template <class R> inline void StoreResult(VARIANT* result, R value) noexcept {
    static_assert(std::is_same_v<R, long> || std::is_same_v<R, bool>,
                  "a dispatch method answers void, long or bool");
    if (!result) {
        return;
    }
    if constexpr (std::is_same_v<R, long>) {
        result->vt = VT_I4;
        result->lVal = value;
    } else {
        result->vt = VT_BOOL;
        result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
}

template <auto Method> struct DispatchMethod;

template <class C, class R, class... A, R (C::*Method)(A...)> struct DispatchMethod<Method> {
    static_assert(sizeof...(A) <= kMaxDispatchParams, "too many dispatch parameters");

    template <std::size_t... I>
    static HRESULT Call(CCmdTarget* target, const VARIANT* args, VARIANT* result, std::index_sequence<I...>) {
        C* self = static_cast<C*>(target);
        if constexpr (std::is_void_v<R>) {
            (self->*Method)(DispatchArg<std::remove_cvref_t<A>>::Get(args[I])...);
        } else {
            StoreResult<R>(result, (self->*Method)(DispatchArg<std::remove_cvref_t<A>>::Get(args[I])...));
        }
        return S_OK;
    }
    static HRESULT Thunk(CCmdTarget* target, const VARIANT* args, VARIANT* result) {
        return Call(target, args, result, std::index_sequence_for<A...>());
    }
    static constexpr CDispatchEntry Entry(const wchar_t* name, DISPID id) {
        return CDispatchEntry{
            name, id, sizeof...(A), {DispatchArg<std::remove_cvref_t<A>>::kType...}, &Thunk};
    }
};

} // namespace classlib::detail

// An entry that calls a member function; its parameter types (long, int, bool, BSTR, const wchar_t*,
// CString) give the types the arguments are coerced to:
//   static constexpr CDispatchEntry kEntries[] = {
//       MakeDispatchEntry<&CModuleSink::OnDataChanged>(L"DataChanged", kDispDataChanged)};
//   const CDispatchEntry* GetDispatchMap(UINT* count) const override { *count = 1; return kEntries; }
template <auto Method> constexpr CDispatchEntry MakeDispatchEntry(const wchar_t* name, DISPID id) {
    return classlib::detail::DispatchMethod<Method>::Entry(name, id);
}

class CCmdTarget : public CObject {
public:
    CCmdTarget() noexcept;
    ~CCmdTarget() override;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Until this is called, GetIDispatch answers null.
    void EnableAutomation() noexcept { m_bAutomation = true; }
    // The library's IDispatch of this object; with addRef the caller owns a reference.
    [[nodiscard]] LPDISPATCH GetIDispatch(BOOL addRef) noexcept;

    // The count starts at 1, owned by whoever made the object; the last release calls OnFinalRelease.
    ULONG ExternalAddRef() noexcept { return InternalAddRef(); }
    ULONG ExternalRelease() noexcept { return InternalRelease(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** object);
    ULONG InternalAddRef() noexcept;
    ULONG InternalRelease() noexcept;
    [[nodiscard]] LONG GetRefCount() const noexcept { return m_dwRef; }
    virtual void OnFinalRelease() { delete this; }

    // The automation table; count gets its length. None by default.
    [[nodiscard]] virtual const CDispatchEntry* GetDispatchMap(UINT* count) const;
    // A sink answers true for its event interface, so QueryInterface hands out its IDispatch for it.
    [[nodiscard]] virtual bool AnswersDispatchFor(REFIID iid) const;

protected:
    volatile LONG m_dwRef = 1;

private:
    class CDispatch : public IDispatch {
    public:
        explicit CDispatch(CCmdTarget* owner) noexcept : m_pOwner(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;
        HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
        HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
        HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                                DISPID* ids) override;
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO* exception, UINT* argError) override;

    private:
        CCmdTarget* m_pOwner;
    };

    [[nodiscard]] const CDispatchEntry* FindEntry(DISPID id) const;
    HRESULT InvokeEntry(const CDispatchEntry& entry, const DISPPARAMS& params, VARIANT* result,
                        UINT* argError);

    CDispatch m_xDispatch{this};
    bool m_bAutomation = false;
};
