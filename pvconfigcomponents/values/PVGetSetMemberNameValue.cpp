/*
 * Ties a named value to the adapter it is read and written through. BeginAdapterCall is the gate
 * for the typed operations: it checks the object, then fetches the adapter, then the name, and
 * stops at the first failure.
 */
#include "pvconfigcomponents/values/PVGetSetMemberNameValue.h"

#include "platform/logger/QevLog.h"

CPVGetSetMemberNameValue::CPVGetSetMemberNameValue(LPCWSTR memberName, IPVGetSetAdapter* adapter)
    : CPVGetSetValue(memberName), m_spIPVGetSetAdapter(adapter) {
    if (!m_spIPVGetSetAdapter) {
        QEV_LOG_ERROR(L"Error: m_spIPVGetSetAdapter not initialized!");
    }
}

HRESULT STDMETHODCALLTYPE CPVGetSetMemberNameValue::InitializationIsValid() {
    const HRESULT hr = CPVGetSetValue::InitializationIsValid();
    // Tested after the base check so that both problems get logged; a missing adapter gives E_FAIL
    // whatever the base check returned.
    if (!m_spIPVGetSetAdapter) {
        QEV_LOG_ERROR(L"Error: m_spIPVGetSetAdapter not initialized!");
        return E_FAIL;
    }
    return hr;
}

IPVGetSetAdapter* CPVGetSetMemberNameValue::GetIPVGetSetAdapter() {
    if (!m_spIPVGetSetAdapter) {
        QEV_LOG_ERROR(L"Failed to get Get/Set Adapter");
    }
    return m_spIPVGetSetAdapter.Get();
}

HRESULT CPVGetSetMemberNameValue::BeginAdapterCall(IPVGetSetAdapter** adapter, CString& memberName) {
    // Virtual, so a subclass's stricter check also applies here.
    const HRESULT hr = InitializationIsValid();
    if (FAILED(hr)) {
        return hr;
    }
    *adapter = GetIPVGetSetAdapter();
    if (!*adapter) {
        return E_FAIL;
    }
    memberName = GetMemberName(0U);
    return memberName.IsEmpty() ? E_FAIL : S_OK;
}
