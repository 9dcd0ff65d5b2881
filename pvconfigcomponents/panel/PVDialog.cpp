#include "pvconfigcomponents/panel/PVDialog.h"

#include "platform/logger/QevLog.h"

CPVDialog::CPVDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CPVDialog::~CPVDialog() {
    m_dialogManager = nullptr;
}

HRESULT CPVDialog::Init(IPVDialogManager* manager) {
    if (!manager) {
        return E_INVALIDARG;
    }
    if (m_dialogManager) {
        return E_UNEXPECTED;
    }
    m_dialogManager = manager;
    return S_OK;
}

bool CPVDialog::IsInitialized() const {
    if (!m_dialogManager) {
        QEV_LOG_ERROR(L"CPVDialog has not been initialized.");
        return false;
    }
    return true;
}

BOOL CPVDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (IsInitialized()) {
        m_dialogManager->DialogCreated(m_hWnd);
    }
    return TRUE;
}

void CPVDialog::OnDestroy() {
    if (IsInitialized()) {
        m_dialogManager->DialogDestroyed(m_hWnd);
    }
    CDialog::OnDestroy();
}
