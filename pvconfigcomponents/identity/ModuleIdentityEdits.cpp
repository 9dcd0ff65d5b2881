#include "pvconfigcomponents/identity/ModuleIdentityEdits.h"

#include "include/host/IModule.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/logger/QevLog.h"

namespace {

constexpr UINT kSelectAll = 1; // Ctrl+A
constexpr long kRedundantState = 1;

} // namespace

CPVCtrlName::CPVCtrlName(UINT controlId)
    : TPVCtrlModuleText(controlId, {L"UserName", L"CanChangeUserName"}) {}

HRESULT CPVCtrlName::ReadModuleText(IModule& module, BSTR* text) {
    return module.get_UserName(text);
}

HRESULT CPVCtrlName::WriteModuleText(IModule& module, BSTR text) {
    return module.put_UserName(text);
}

BOOL CPVCtrlName::IsEnabled() {
    if (!CPVCtrl::IsEnabled()) {
        return FALSE;
    }
    IModule* module = GetIModule();
    VARIANT_BOOL canChange = VARIANT_FALSE;
    return module && SUCCEEDED(module->get_CanChangeUserName(&canChange)) && canChange != VARIANT_FALSE;
}

void CPVCtrlName::OnTextChanged() {
    (void)NotifyCtrlModified();
}

void CPVCtrlName::OnSetFocus(CWnd* oldFocus) {
    CEditName::OnSetFocus(oldFocus);
    OnCtrlSetFocus();
}

CPVCtrlDescription::CPVCtrlDescription(UINT controlId) : TPVCtrlModuleText(controlId, {L"UserDescription"}) {}

void CPVCtrlDescription::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    SetLimitText(kMaxDescriptionLength);
    ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    ModifyStyle(0, WS_VSCROLL, SWP_FRAMECHANGED);
    GetWindowText(m_lastText);
}

void CPVCtrlDescription::OnChar(UINT c, UINT repeatCount, UINT flags) {
    if (c == kSelectAll) {
        SetSel(0, -1);
        return;
    }
    CEdit::OnChar(c, repeatCount, flags);
}

void CPVCtrlDescription::OnSetFocus(CWnd* oldFocus) {
    CEdit::OnSetFocus(oldFocus);
    OnCtrlSetFocus();
}

BOOL CPVCtrlDescription::OnReflectCommand(UINT code) {
    if (code == EN_UPDATE) {
        NoteText();
    }
    return CEdit::OnReflectCommand(code);
}

void CPVCtrlDescription::NoteText() {
    CString text;
    GetWindowText(text);
    if (text == m_lastText) {
        return;
    }
    m_lastText = text;
    (void)NotifyCtrlModified();
}

HRESULT CPVCtrlDescription::ReadModuleText(IModule& module, BSTR* text) {
    return module.get_UserDescription(text);
}

HRESULT CPVCtrlDescription::WriteModuleText(IModule& module, BSTR text) {
    return module.put_UserDescription(text);
}

HRESULT CPVCtrlDescription::GetDocumentationDirtyState(VARIANT_BOOL* dirty) {
    IModule* module = GetIModule();
    if (!module) {
        return E_FAIL;
    }
    const auto module3 = QueryAs<IModule3>(module);
    if (!module3) {
        QEV_LOG_ERROR(L"Failed to obtain interface IModule3");
        return E_NOINTERFACE;
    }
    const HRESULT hr = module3->get_UserDescriptionDirtyState(dirty);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to obtain invoke get_UserDescriptionDirtyState");
    }
    return hr;
}

BOOL CPVCtrlDescription::IsEnabled() {
    return GetRedundancyState() != kRedundantState && !GetSafetySecuredState();
}
