// What the page's buttons and links do: the Set workflow, the retry and the "Fault Status" link.
#include "CustomPages/base/PVPageVelquorBase.h"

#include "device/dialogs/SetWarningDlg.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "resources/resource.h"

#include <commctrl.h>

namespace {

// The host frame's page tree, and the page that the "Fault Status" link opens.
constexpr int kHostPageTreeId = 101;
constexpr wchar_t kFaultStatusPageName[] = L"Fault Status";
constexpr int kTreeTextCapacity = 256;

// The tree is a child of the page's parent in the host's frame; a frame that nests the page deeper
// keeps it further up.
HWND FindHostPageTree(HWND page) {
    for (HWND ancestor = page ? ::GetParent(page) : nullptr; ancestor; ancestor = ::GetParent(ancestor)) {
        if (const HWND tree = ::GetDlgItem(ancestor, kHostPageTreeId)) {
            return tree;
        }
    }
    return nullptr;
}

} // namespace

HRESULT CPVPageVelquorBase::CtrlModified(CWnd*, UINT controlId, VARIANT_BOOL) {
    CModuleStateScope state;
    try {
        if (controlId == IDC_FAULT_STATUS_LINK) {
            SelectHostTreeItem(kFaultStatusPageName);
            return S_OK;
        }
        if (controlId == IDC_COMM_RETRY_LINK) {
            if (!m_spCorrelateMdlExt || IsModuleSpecialStateSet()) {
                return S_OK;
            }
            (void)m_spCorrelateMdlExt->Correlate();
            // A host that can compare at once says so in its state rather than with an event; the
            // retry then reads the device again without waiting for one.
            HRESULT failure = S_OK;
            CString failureText;
            ReadTarvelMode();
            if (!IsPeriodicEventRunning() && QueryCorrelationReady(&failure, &failureText)) {
                UpdateCommunicationsBanner(S_OK, L"");
                ResumeLiveData();
            }
            return S_OK;
        }
        const HWND setButton = PageItem(IDC_PARAM_SET);
        if (!setButton) {
            return S_OK;
        }
        std::vector<IPVCtrl*> controls;
        (void)GetControlList(controls);
        for (IPVCtrl* control : controls) {
            const auto config = QueryAs<IXNRConfigCtrl>(control);
            if (config && config->GetCtrlId() == controlId && config->IsModified()) {
                ::EnableWindow(setButton, TRUE);
                break;
            }
        }
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

void CPVPageVelquorBase::SelectHostTreeItem(const CString& text) {
    const HWND tree = FindHostPageTree(m_hWnd);
    if (!tree) {
        QEV_LOG_ERROR(L"Error: The host has no page tree.");
        return;
    }
    auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    while (item) {
        wchar_t buffer[kTreeTextCapacity] = {};
        TVITEMW query = {};
        query.mask = TVIF_TEXT;
        query.hItem = item;
        query.pszText = buffer;
        query.cchTextMax = kTreeTextCapacity;
        if (::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query)) && text == buffer) {
            ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
            return;
        }
        item = reinterpret_cast<HTREEITEM>(
            ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)));
    }
}

std::vector<IXNRConfigCtrl*> CPVPageVelquorBase::GetModifiedCtrls() const {
    std::vector<IXNRConfigCtrl*> modified;
    std::vector<IPVCtrl*> controls;
    (void)GetControlList(controls);
    for (IPVCtrl* control : controls) {
        // Controls are owned by the page and not counted, so the bare pointer stays valid.
        const auto config = QueryAs<IXNRConfigCtrl>(control);
        if (config && config->IsModified()) {
            modified.push_back(config.Get());
        }
    }
    return modified;
}

void CPVPageVelquorBase::OfferSetForModifiedCtrls() {
    const HWND setButton = PageItem(IDC_PARAM_SET);
    if (setButton && !GetModifiedCtrls().empty()) {
        ::EnableWindow(setButton, TRUE);
    }
}

HRESULT CPVPageVelquorBase::Save() {
    CModuleStateScope state;
    try {
        if (const HRESULT own = CPVPanel::Save(); FAILED(own)) {
            return OwnDefaultFailure(own);
        }
        // A host's OK or Apply may come while edits wait for Set: they are confirmed and validated as
        // Set does, and a declined or failed Set is the host's failure too, so that it reports no save.
        const HRESULT hr = SetModifiedCtrls();
        if (FAILED(hr)) {
            return hr;
        }
        // The configuration controls write only through Set, which also leaves a locked one's hidden
        // edit alone; the page's other controls save as the framework has them.
        std::vector<IPVCtrl*> controls;
        (void)GetControlList(controls);
        std::erase_if(controls,
                      [](IPVCtrl* control) { return static_cast<bool>(QueryAs<IXNRConfigCtrl>(control)); });
        return SaveControls(controls);
    } catch (...) {
        return E_FAIL;
    }
}

void CPVPageVelquorBase::OnBnClickedParamSet() {
    (void)SetModifiedCtrls();
}

HRESULT CPVPageVelquorBase::SetModifiedCtrls() {
    // Nothing to write needs no confirmation.
    const std::vector<IXNRConfigCtrl*> modified = GetModifiedCtrls();
    if (modified.empty()) {
        return S_OK;
    }
    if (IsCachedModeOnline()) {
        CSetWarningDlg warning(this);
        if (warning.DoModal() != IDOK) {
            return E_ABORT;
        }
    }
    CPromptInfo prompt;
    UINT failedId = 0;
    if (const HRESULT hr = ValidateCtrls(modified, &failedId, &prompt); FAILED(hr)) {
        ShowValidationError(failedId, &prompt);
        return hr;
    }
    const HRESULT hr = SaveCtrls(modified, &prompt);
    if (SUCCEEDED(hr)) {
        if (const HWND setButton = PageItem(IDC_PARAM_SET)) {
            ::EnableWindow(setButton, FALSE);
        }
        return hr;
    }
    QEV_LOG_ERROR(prompt.m_text);
    if (m_spCorrelateMdlExt) {
        const CBstr message(prompt.m_text.GetString());
        (void)m_spCorrelateMdlExt->ReportResult(m_correlationName.Get(), hr, message.Get());
    }
    return hr;
}

HRESULT CPVPageVelquorBase::ValidateCtrls(const std::vector<IXNRConfigCtrl*>& controls, UINT* failedId,
                                          CPromptInfo* prompt) {
    HRESULT hr = S_OK;
    CPromptInfo local;
    for (IXNRConfigCtrl* control : controls) {
        hr = control->Validate(&local);
        if (FAILED(hr)) {
            if (prompt) {
                *prompt = local;
            }
            if (failedId) {
                *failedId = control->GetCtrlId();
            }
            return hr;
        }
    }
    return hr;
}

void CPVPageVelquorBase::ShowValidationError(UINT controlId, CPromptInfo* prompt) {
    if (prompt) {
        (void)ShowError(prompt->m_text, prompt->m_helpFile, prompt->m_helpContext);
    }
    if (const HWND item = PageItem(controlId)) {
        ::SetFocus(item);
    }
}

HRESULT CPVPageVelquorBase::SaveCtrls(const std::vector<IXNRConfigCtrl*>& controls, CPromptInfo* prompt) {
    CPromptInfo local;
    for (IXNRConfigCtrl* control : controls) {
        const HRESULT hr = control->Save(&local);
        if (SUCCEEDED(hr)) {
            OnCtrlSaved(control->GetCtrlId());
            continue;
        }
        CPromptInfo device;
        const HRESULT deviceResult =
            m_spVelquorParamAdapter ? m_spVelquorParamAdapter->GetLastErrorInfo(&device) : S_OK;
        // A value object that the device refused leaves the control's prompt empty: the device's
        // reason is what the user must see then.
        CPromptInfo& shown = local.m_text.IsEmpty() && FAILED(deviceResult) ? device : local;
        // Neither has a reason: the user is still told that the value was not written.
        if (shown.m_text.IsEmpty()) {
            CString format;
            if (format.LoadString(IDS_SAVE_FAILED_NO_REASON)) {
                shown.m_text.Format(format.GetString(),
                                    static_cast<unsigned long>(FAILED(deviceResult) ? deviceResult : hr));
            }
        }
        (void)ShowError(shown.m_text, shown.m_helpFile, shown.m_helpContext);
        // A control that failed before it reached the device leaves the adapter's last call a
        // success; the save failed all the same, for the control's own reason.
        if (FAILED(deviceResult)) {
            if (prompt) {
                *prompt = device;
            }
            return deviceResult;
        }
        if (prompt) {
            *prompt = local;
        }
        return hr;
    }
    return S_OK;
}
