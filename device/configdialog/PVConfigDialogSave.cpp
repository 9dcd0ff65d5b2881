// OK and Cancel: OK checks every edited control before anything is written, asks before a write to
// a running system, then writes the edits in order and closes.
#include "device/configdialog/PVConfigDialogXNR.h"

#include "device/dialogs/SetWarningDlg.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/ValueScope.h"
#include "platform/classlib/WaitCursor.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

HRESULT CPVConfigDialogXNR::ValidateModified(CPromptInfo* prompt, UINT* failedId) {
    for (IXNRConfigCtrl* control : ConfigCtrls(true)) {
        CPromptInfo own;
        const HRESULT hr = control->Validate(&own);
        if (FAILED(hr)) {
            if (prompt) {
                *prompt = own;
            }
            if (failedId) {
                *failedId = control->GetCtrlId();
            }
            return hr;
        }
    }
    return S_OK;
}

HRESULT CPVConfigDialogXNR::SaveModified(CPromptInfo* prompt) {
    for (IXNRConfigCtrl* control : ConfigCtrls(true)) {
        CPromptInfo own;
        const HRESULT hr = control->Save(&own);
        if (SUCCEEDED(hr)) {
            continue;
        }
        CPromptInfo device = own;
        const HRESULT result = DeviceFailure(hr, &device);
        // The control's words when it has any; else the host's reason for the refused write.
        const CPromptInfo& shown = own.m_text.IsEmpty() ? device : own;
        if (FAILED(ShowError(shown.m_text, shown.m_helpFile, shown.m_helpContext))) {
            QEV_LOG_ERROR(L"Failed to display error dialog");
        }
        if (prompt) {
            *prompt = shown;
        }
        return result;
    }
    return S_OK;
}

void CPVConfigDialogXNR::OnOK() {
    CModuleStateScope state;
    // Reads stay away while the flag is set.
    const TValueScope<bool> saving(m_saving, true);
    if (ConfigCtrls(true).empty()) {
        // Nothing to write: nothing to confirm either.
        CloseDialog(m_lastSaveResult);
        return;
    }
    ReadTarvelMode();
    if (IsOnline()) {
        CSetWarningDlg warning(this);
        if (warning.DoModal() != IDOK) {
            CloseDialog(m_lastSaveResult);
            return;
        }
    }
    CPromptInfo prompt;
    UINT failedId = 0;
    if (FAILED(ValidateModified(&prompt, &failedId))) {
        // Nothing is written; the user corrects the value or cancels.
        if (FAILED(ShowError(prompt.m_text, prompt.m_helpFile, prompt.m_helpContext))) {
            QEV_LOG_ERROR(L"Failed to display error dialog");
        }
        if (const HWND control = Item(failedId)) {
            ::SetFocus(control);
        }
        return;
    }
    {
        const CWaitCursor wait;
        m_lastSaveResult = SaveModified(&prompt);
    }
    if (FAILED(m_lastSaveResult)) {
        LockAll();
        ShowOfflineBanner();
    } else if (const HWND ok = Item(IDOK)) {
        ::EnableWindow(ok, FALSE);
    }
    CloseDialog(m_lastSaveResult);
}

void CPVConfigDialogXNR::OnCancel() {
    CloseDialog(m_lastSaveResult);
}
