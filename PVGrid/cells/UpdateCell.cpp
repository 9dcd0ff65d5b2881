/*
 * Gives cell companions a reference-counted life and a counted link to their owner cell, which
 * Init sets or replaces and the destructor releases.
 */
#include "PVGrid/cells/UpdateCell.h"

#include "platform/logger/QevLog.h"

CUpdateCell::~CUpdateCell() {
    if (m_owner) {
        m_owner->Release();
    }
}

HRESULT CUpdateCell::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(IPVUpdateCell)) {
        *out = static_cast<IPVUpdateCell*>(this);
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG CUpdateCell::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&m_refCount));
}

ULONG CUpdateCell::Release() {
    const LONG count = ::InterlockedDecrement(&m_refCount);
    if (count == 0) {
        delete this;
    }
    return static_cast<ULONG>(count);
}

HRESULT CUpdateCell::Init(IPVCell* owner) {
    if (!owner) {
        QEV_LOG_ERROR(L"Invalid owner cell pointer.");
        return E_INVALIDARG;
    }
    if (owner == m_owner) {
        return S_OK;
    }
    // The new owner is counted before the old one is released, so that the release cannot end the
    // new owner's life through a link between the two.
    owner->AddRef();
    if (m_owner) {
        m_owner->Release();
    }
    m_owner = owner;
    return S_OK;
}
