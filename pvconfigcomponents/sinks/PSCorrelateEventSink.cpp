#include "pvconfigcomponents/sinks/PSCorrelateEventSink.h"

#include "include/host/HostEvents.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/sinks/Connection.h"

#include <iterator>

CPSCorrelateEventSink::CPSCorrelateEventSink() : CPSCorrelateEventSink(nullptr, nullptr) {}

CPSCorrelateEventSink::CPSCorrelateEventSink(LPCWSTR sinkName, IUnknown* hostObject) : m_sinkName(sinkName) {
    EnableAutomation();
    if (!hostObject) {
        return;
    }
    if (FAILED(hostObject->QueryInterface(__uuidof(ICorrelateMdlExt), reinterpret_cast<void**>(&m_source))) ||
        !m_source) {
        m_source = nullptr;
        QEV_LOG_TRACE(L"CPSCorrelateEventSink(), Correlate services unavailable...");
        return;
    }
    m_source->Release();
}

CPSCorrelateEventSink::~CPSCorrelateEventSink() {
    (void)Unadvise();
    if (GetRefCount() != 0) {
        QEV_LOG_ERROR(L"Nonzero reference count during event sink destruction.");
    }
}

void CPSCorrelateEventSink::ReleaseSink() {
    ExternalRelease();
}

bool CPSCorrelateEventSink::AnswersDispatchFor(REFIID iid) const {
    return iid == DIID_ICorrelationEvents;
}

const CDispatchEntry* CPSCorrelateEventSink::GetDispatchMap(UINT* count) const {
    static const CDispatchEntry kEntries[] = {
        MakeDispatchEntry<&CPSCorrelateEventSink::OnGetAndResolveDifferences>(L"GetAndResolveDifferences",
                                                                              kDispGetAndResolveDifferences),
        MakeDispatchEntry<&CPSCorrelateEventSink::OnCorrelationCompleted>(L"CorrelationCompleted",
                                                                          kDispCorrelationCompleted),
        MakeDispatchEntry<&CPSCorrelateEventSink::OnCorrelationNeeded>(L"CorrelationNeeded",
                                                                       kDispCorrelationNeeded),
    };
    *count = static_cast<UINT>(std::size(kEntries));
    return kEntries;
}

HRESULT CPSCorrelateEventSink::Advise(IPVCorrelationEvent* owner, bool registerName) {
    CModuleStateScope state;
    HRESULT result = S_OK;
    if (m_cookie != 0) {
        QEV_LOG_TRACE(L"Advising for events when the sink is already advised.");
        QEV_LOG_TRACE(L"Attempting to unadvise...");
        result = Unadvise();
        if (FAILED(result)) {
            QEV_LOG_TRACE(L"failed");
            QEV_LOG_ERROR(L"Failed to unadvised for events.");
        } else {
            QEV_LOG_TRACE(L"succeeded.");
        }
    }
    m_nameRegistered = registerName;
    if (FAILED(result)) {
        return result;
    }
    // The page owns the sink; the connection must not keep it alive after the page lets go.
    DWORD cookie = 0;
    const HRESULT hr = ConnectSink(m_source, DIID_ICorrelationEvents, GetIDispatch(FALSE), false, &cookie);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Event sink failed to advise for notifications.");
        return hr;
    }
    m_cookie = cookie;
    m_owner = owner;
    if (m_nameRegistered) {
        m_source->RegisterSink(m_sinkName.Get(), m_cookie);
    }
    return S_OK;
}

HRESULT CPSCorrelateEventSink::Unadvise() {
    if (m_cookie == 0) {
        return S_FALSE;
    }
    if (FAILED(DisconnectSink(m_source, DIID_ICorrelationEvents, GetIDispatch(FALSE), false, m_cookie))) {
        QEV_LOG_ERROR(L"Event sink failed to unadvise.");
        return E_FAIL;
    }
    if (m_nameRegistered) {
        m_source->UnregisterSink(m_sinkName.Get());
        m_nameRegistered = false;
    }
    m_cookie = 0;
    m_owner = nullptr;
    return S_OK;
}

void CPSCorrelateEventSink::OnGetAndResolveDifferences() {
    CModuleStateScope state;
    if (m_owner) {
        m_owner->GetAndResolveDifferences();
    }
}

void CPSCorrelateEventSink::OnCorrelationCompleted(long result, BSTR text1, BSTR text2) {
    CModuleStateScope state;
    if (m_owner) {
        m_owner->CorrelationCompleted(result, text1, text2);
    }
}

void CPSCorrelateEventSink::OnCorrelationNeeded(long result, BSTR text) {
    CModuleStateScope state;
    if (m_owner) {
        m_owner->CorrelationNeeded(result, text);
    }
}
