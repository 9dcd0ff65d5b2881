#include "pvconfigcomponents/controls/PVCtrl.h"

#include "platform/classlib/Wnd.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/ErrorInfo.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

CPVCtrl::~CPVCtrl() = default;

CWnd* CPVCtrl::GetCWnd() const {
    CWnd* page = GetParentCWnd();
    if (!page) {
        QEV_LOG_ERROR(L"Failed to obtain parent CWnd");
        return nullptr;
    }
    CWnd* control = page->GetDlgItem(static_cast<int>(m_controlId));
    if (!control) {
        QEV_LOG_ERROR(L"Failed to obtain PVCtrl's CWnd");
    }
    return control;
}

HRESULT CPVCtrl::NotifyCtrlModified() {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page) {
        return E_UNEXPECTED;
    }
    const HRESULT hr =
        page->CtrlModified(GetCWnd(), m_controlId, m_makesDirty ? VARIANT_TRUE : VARIANT_FALSE);
    if (m_makesDirty) {
        m_dirty = TRUE;
    }
    return hr;
}

void CPVCtrl::OnCtrlSetFocus() {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page) {
        QEV_LOG_ERROR(L"Failed to obtain IPVPropPageEnum");
        return;
    }
    if (FAILED(page->OnFocusChange(GetCWnd()))) {
        QEV_LOG_ERROR(L"OnFocusChange failed");
    }
}

HRESULT CPVCtrl::ShowErrorAtControl(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext,
                                    bool logMissingWindow) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page) {
        QEV_LOG_ERROR(L"Failed to obtain IPVPropPageEnum");
        return E_FAIL;
    }
    CWnd* control = GetCWnd();
    if (!control) {
        if (logMissingWindow) {
            QEV_LOG_ERROR(L"Failed to obtain CWnd");
        }
        return E_FAIL;
    }
    page->RequestInputFocus(control);
    const HRESULT hr = page->ShowError(text, helpFile, helpContext);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to display error dialog");
        return hr;
    }
    ::SetFocus(control->GetSafeHwnd());
    return S_OK;
}

HRESULT CPVCtrl::DefaultValidationErrorHandler(long, LPCWSTR, IErrorInfo** errorInfo) {
    const CIErrorInfoHelper error(errorInfo ? *errorInfo : nullptr);
    return ShowErrorAtControl(error.GetDescription(), error.GetHelpFile(), error.GetHelpContext(), true);
}

HRESULT CPVCtrl::PromptMsgHandler(CPromptInfo* prompt) {
    if (!prompt) {
        return E_INVALIDARG;
    }
    return ShowErrorAtControl(prompt->m_text, prompt->m_helpFile, prompt->m_helpContext, false);
}

HRESULT CPVCtrl::UpdateEnableState() {
    const BOOL enabled = IsEnabled();
    CWnd* control = GetCWnd();
    if (control && control->GetSafeHwnd()) {
        ::EnableWindow(control->GetSafeHwnd(), enabled);
    }
    return S_OK;
}

BOOL CPVCtrl::IsEnabled() {
    return IsEnabledByRule();
}
