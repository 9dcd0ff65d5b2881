// Base of the value objects that reach their data through the page's get/set adapter, always under
// member name 0.
#pragma once

#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/values/PVGetSetValue.h"

class CPVGetSetMemberNameValue : public CPVGetSetValue {
public:
    // Keeps a reference to the adapter; a missing adapter is only logged, every typed call then fails.
    CPVGetSetMemberNameValue(LPCWSTR memberName, IPVGetSetAdapter* adapter);

    HRESULT STDMETHODCALLTYPE InitializationIsValid() override;

    [[nodiscard]] IPVGetSetAdapter* GetIPVGetSetAdapter();

protected:
    // The common start of every typed operation: the object must be complete, and then the adapter
    // and member name 0 are handed out.
    [[nodiscard]] HRESULT BeginAdapterCall(IPVGetSetAdapter** adapter, CString& memberName);
    // call(adapter, member name 0) once BeginAdapterCall has handed them out; what it throws becomes
    // an HRESULT.
    template <class Call> [[nodiscard]] HRESULT WithAdapter(Call&& call) {
        return GuardHResult([&]() -> HRESULT {
            IPVGetSetAdapter* adapter = nullptr;
            CString name;
            const HRESULT hr = BeginAdapterCall(&adapter, name);
            return FAILED(hr) ? hr : call(*adapter, name);
        });
    }
    // One value read by read(adapter, member name 0, &value); out changes only when the read succeeds.
    template <class T, class Read> [[nodiscard]] HRESULT ReadWithAdapter(T* out, Read&& read) {
        if (!out) {
            return E_INVALIDARG;
        }
        return WithAdapter([&](IPVGetSetAdapter& adapter, const CString& name) {
            T value{};
            const HRESULT hr = read(adapter, name.GetString(), &value);
            if (SUCCEEDED(hr)) {
                *out = value;
            }
            return hr;
        });
    }

private:
    TComPtr<IPVGetSetAdapter> m_spIPVGetSetAdapter;
};
