#include "pvconfigcomponents/identity/PVCtrlChangeModuleDefinition.h"

#include "platform/logger/QevLog.h"

CPVCtrlChangeModuleDefinition::CPVCtrlChangeModuleDefinition(UINT controlId)
    : CPVCtrl(controlId), m_owned({L"ChangeModuleDefinitionBtn"}) {}

HRESULT CPVCtrlChangeModuleDefinition::HandleValidationError(long value, LPCWSTR propertyName,
                                                             IErrorInfo** errorInfo) {
    return m_owned.HandleValidationError(*this, value, propertyName, errorInfo);
}

HRESULT CPVCtrlChangeModuleDefinition::PostModDefChange() {
    (void)NotifyCtrlModified();
    if (IPVPropPageEnum* page = GetIPVPropPageEnum()) {
        (void)page->RequestInputFocus(this);
    }
    return S_OK;
}

BOOL CPVCtrlChangeModuleDefinition::OnReflectCommand(UINT code) {
    if (code != BN_CLICKED) {
        return CButton::OnReflectCommand(code);
    }
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (page && page->ChangeModuleDefinition() == E_ABORT) {
        (void)page->RequestInputFocus(this);
    }
    return TRUE;
}

void CPVCtrlChangeModuleDefinition::OnSetFocus(CWnd* oldFocus) {
    CButton::OnSetFocus(oldFocus);
    OnCtrlSetFocus();
}
