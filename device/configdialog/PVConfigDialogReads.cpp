// What the dialog reads and when: on showing, by the periodic event, and in the worker's rounds,
// which run here on the dialog's thread.
#include "device/configdialog/PVConfigDialogXNR.h"

#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

} // namespace

HRESULT CPVConfigDialogXNR::Refresh() {
    HRESULT result = S_OK;
    for (IPVCtrl* control : m_controls) {
        const HRESULT hr = control->Refresh();
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"A control failed to handle the refresh event.");
            result = hr;
        }
    }
    return result;
}

HRESULT CPVConfigDialogXNR::RefreshAll(CPromptInfo* prompt) {
    for (IXNRConfigCtrl* control : ConfigCtrls(false)) {
        if (!IsRunFlagSet()) {
            break;
        }
        const HRESULT hr = control->Refresh();
        if (FAILED(hr)) {
            return DeviceFailure(hr, prompt);
        }
    }
    return S_OK;
}

HRESULT CPVConfigDialogXNR::DeviceFailure(HRESULT controlResult, CPromptInfo* prompt) {
    CPromptInfo device;
    const HRESULT deviceResult =
        m_spVelquorParamAdapter ? m_spVelquorParamAdapter->GetLastErrorInfo(&device) : S_OK;
    // A control that failed before it reached the device leaves the adapter's last call a success;
    // the control's own failure stands then.
    if (FAILED(deviceResult)) {
        if (prompt) {
            *prompt = device;
        }
        return deviceResult;
    }
    return controlResult;
}

void CPVConfigDialogXNR::LockAll() {
    for (IXNRConfigCtrl* control : ConfigCtrls(false)) {
        control->SetLocked(TRUE);
        if (const HWND window = Item(control->GetCtrlId())) {
            ::RedrawWindow(window, nullptr, nullptr, kRedrawNow);
        }
    }
}

void CPVConfigDialogXNR::DoSave() {
    for (IPVCtrl* control : m_controls) {
        const HRESULT hr = control->Save();
        if (IsPromptCode(hr)) {
            // The control has shown its prompt already.
            return;
        }
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"A control failed to handle save event.");
        }
    }
}

HRESULT CPVConfigDialogXNR::OnPeriodicEvent() {
    CPromptInfo prompt;
    const HRESULT hr = m_saving ? S_OK : ReadDeviceData(&prompt);
    m_lastRefreshResult = hr;
    OnReadResult(hr, prompt);
    return hr;
}

void CPVConfigDialogXNR::OnReadResult(HRESULT result, const CPromptInfo& prompt) {
    // A failed read shows "??" and says why, until the dialog is opened again.
    if (SUCCEEDED(result) || !IsRunFlagSet()) {
        return;
    }
    StopPeriodicEvents();
    LockAll();
    UpdateBanner(result, prompt.m_text);
}

void CPVConfigDialogXNR::StartThread() {
    if (!m_hWnd || IsThreadActive()) {
        return;
    }
    try {
        if (!m_worker.Start(m_hWnd, GetPeriodMilliseconds())) {
            QEV_LOG_ERROR(L"Error: The dialog's worker did not start.");
        }
    } catch (const std::bad_alloc&) {
        QEV_LOG_ERROR(L"Error: The dialog's worker did not start.");
    }
}

void CPVConfigDialogXNR::StopThread() {
    (void)m_worker.Stop();
}

void CPVConfigDialogXNR::OnWorkerReadRequest() {
    if (IsRunFlagSet() && !m_saving) {
        CPromptInfo prompt;
        const HRESULT hr = ReadDeviceData(&prompt);
        m_lastRefreshResult = hr;
        OnReadResult(hr, prompt);
    }
    m_worker.ReadDone();
}

BOOL CPVConfigDialogXNR::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == CConfigDialogWorker::ReadRequestMessage()) {
        CModuleStateScope state;
        OnWorkerReadRequest();
        *result = 0;
        return TRUE;
    }
    return TPeriodicEventControl3<CPVDialog>::OnWndMsg(message, wParam, lParam, result);
}

void CPVConfigDialogXNR::OnShowWindow(BOOL show, UINT status) {
    TPeriodicEventControl3<CPVDialog>::OnShowWindow(show, status);
    if (!show) {
        return;
    }
    ReadTarvelMode();
    UpdateBanner(S_OK, CString());
    if (!IsOnline()) {
        // Offline the controls show the project's values, once.
        (void)Refresh();
        return;
    }
    LockAll();
    const HRESULT hr = Refresh();
    if (FAILED(hr)) {
        // The controls that could not be read show "??": the banner says why.
        CPromptInfo prompt;
        (void)DeviceFailure(hr, &prompt);
        UpdateBanner(hr, prompt.m_text);
    }
    (void)StartPeriodicEvents();
}

void CPVConfigDialogXNR::OnDestroy() {
    // The worker posts to this window: it ends before the window does.
    StopThread();
    TPeriodicEventControl3<CPVDialog>::OnDestroy();
}
