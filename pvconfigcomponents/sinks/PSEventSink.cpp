#include "pvconfigcomponents/sinks/PSEventSink.h"

#include "include/host/HostEvents.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/sinks/Connection.h"

#include <iterator>
#include <utility>

namespace {

template <class T> void ReleaseAndClear(T*& pointer) {
    if (T* p = std::exchange(pointer, nullptr)) {
        p->Release();
    }
}

} // namespace

CPSEventSink::CPSEventSink() {
    EnableAutomation();
}

CPSEventSink::~CPSEventSink() {
    (void)Unadvise();
    if (GetRefCount() != 0) {
        QEV_LOG_ERROR(L"Nonzero reference count during event sink destruction.");
    }
    ReleaseAndClear(m_source);
    ReleaseAndClear(m_handler);
}

void CPSEventSink::ReleaseSink() {
    ExternalRelease();
}

bool CPSEventSink::AnswersDispatchFor(REFIID iid) const {
    return iid == DIID_IModuleEvents;
}

const CDispatchEntry* CPSEventSink::GetDispatchMap(UINT* count) const {
    static const CDispatchEntry kEntries[] = {
        MakeDispatchEntry<&CPSEventSink::OnFlush>(L"Flush", kDispFlush),
        MakeDispatchEntry<&CPSEventSink::OnDataChanged>(L"DataChanged", kDispDataChanged),
        MakeDispatchEntry<&CPSEventSink::OnModuleDefinitionChanged>(L"ModuleDefinitionChanged",
                                                                    kDispModuleDefinitionChanged),
        MakeDispatchEntry<&CPSEventSink::OnReverted>(L"Reverted", kDispReverted),
        MakeDispatchEntry<&CPSEventSink::OnModuleStatusChanged>(L"ModuleStatusChanged",
                                                                kDispModuleStatusChanged),
        MakeDispatchEntry<&CPSEventSink::OnModuleDeleted>(L"ModuleDeleted", kDispModuleDeleted),
        MakeDispatchEntry<&CPSEventSink::OnTarvelStateChanged>(L"TarvelStateChanged",
                                                               kDispTarvelStateChanged),
    };
    *count = static_cast<UINT>(std::size(kEntries));
    return kEntries;
}

HRESULT CPSEventSink::Advise(IUnknown* source, IPVEventHandler2* handler) {
    if (m_cookie != 0) {
        QEV_LOG_TRACE(L"Advising for events when the sink is already advised.");
        QEV_LOG_TRACE(L"Attempting to unadvise...");
        const HRESULT hr = Unadvise();
        if (FAILED(hr)) {
            QEV_LOG_TRACE(L"failed");
            QEV_LOG_ERROR(L"Failed to unadvised for events.");
            return hr;
        }
        QEV_LOG_TRACE(L"succeeded.");
    }
    DWORD cookie = 0;
    const HRESULT hr = ConnectSink(source, DIID_IModuleEvents, GetIDispatch(FALSE), true, &cookie);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Event sink failed to advise for notifications.");
        return hr;
    }
    m_cookie = cookie;
    if (source) {
        source->AddRef();
    }
    if (handler) {
        handler->AddRef();
    }
    ReleaseAndClear(m_source);
    ReleaseAndClear(m_handler);
    m_source = source;
    m_handler = handler;
    QEV_LOG_TRACE(L"Event sink successfully advised for notifications.");
    return S_OK;
}

HRESULT CPSEventSink::Unadvise() {
    if (m_cookie == 0) {
        return S_FALSE;
    }
    if (FAILED(DisconnectSink(m_source, DIID_IModuleEvents, GetIDispatch(FALSE), true, m_cookie))) {
        QEV_LOG_ERROR(L"Event sink failed to unadvise.");
        return E_FAIL;
    }
    QEV_LOG_TRACE(L"Event sink successfully unadvised for notifications.");
    m_cookie = 0;
    ReleaseAndClear(m_source);
    ReleaseAndClear(m_handler);
    return S_OK;
}

void CPSEventSink::OnTarvelStateChanged(long mode) {
    if (m_handler) {
        m_handler->TarvelStateChanged(mode);
    }
}

void CPSEventSink::OnModuleStatusChanged() {
    if (m_handler) {
        m_handler->ModuleStatusChanged();
    }
}

void CPSEventSink::OnFlush() {
    if (m_handler) {
        m_handler->Flush();
    }
}

void CPSEventSink::OnDataChanged() {
    if (m_handler) {
        m_handler->DataChanged();
    }
}

void CPSEventSink::OnModuleDefinitionChanged() {
    if (m_handler) {
        m_handler->ModuleDefinitionChanged();
    }
}

void CPSEventSink::OnReverted() {
    if (m_handler) {
        m_handler->Reverted();
    }
}

void CPSEventSink::OnModuleDeleted() {
    if (m_handler) {
        m_handler->ModuleDeleted();
    }
}
