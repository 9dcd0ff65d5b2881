// Base of the value objects that reach their data through the page's get/set adapter, always under
// member name 0.
#pragma once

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

private:
    TComPtr<IPVGetSetAdapter> m_spIPVGetSetAdapter;
};
