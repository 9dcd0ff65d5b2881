#include "CustomPages/pages/general/PVCorrelationWorkflow.h"

#include "device/correlation/CorrelateWarningDlg.h"
#include "device/dialogs/DownloadWarningDlg.h"
#include "platform/classlib/HResultGuard.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/classlib/WaitCursor.h"
#include "platform/classlib/Wnd.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <set>

namespace {

constexpr long kAllParametersGroup = 0;
constexpr int kLastStep = 9; // 90 %: the window closes instead of showing 100 %

// Same type and same value; an empty value equals nothing.
bool ValuesEqual(const VARIANT& a, const VARIANT& b) {
    if (a.vt != b.vt) {
        return false;
    }
    if (a.vt == VT_EMPTY) {
        return false;
    }
    return ::VarCmp(const_cast<VARIANT*>(&a), const_cast<VARIANT*>(&b), LOCALE_USER_DEFAULT, 0) ==
           static_cast<HRESULT>(VARCMP_EQ);
}

// Gives the focus back, when it ends, to the window that had it when it began, if that still exists.
class CFocusReturn {
public:
    CFocusReturn() : m_focus(::GetFocus()) {}
    ~CFocusReturn() {
        if (m_focus && ::IsWindow(m_focus) && ::GetFocus() != m_focus) {
            ::SetFocus(m_focus);
        }
    }
    CFocusReturn(const CFocusReturn&) = delete;
    CFocusReturn& operator=(const CFocusReturn&) = delete;

private:
    HWND m_focus;
};

} // namespace

// One step of ten per tenth of the members visited, at most one step per member.
class CPVCorrelationWorkflow::CProgress {
public:
    CProgress(CPVCorrelationWorkflow& workflow, const CString& caption, const wchar_t* format, size_t total)
        : m_workflow(workflow), m_caption(caption), m_format(format), m_total(total) {
        Show(0);
    }
    ~CProgress() { m_workflow.CloseStatusDialog(); }
    CProgress(const CProgress&) = delete;
    CProgress& operator=(const CProgress&) = delete;

    void Advance() {
        ++m_count;
        const float fraction = static_cast<float>(m_count) / static_cast<float>(m_total);
        if (m_step < kLastStep && fraction >= static_cast<float>(m_step + 1) / 10.0f) {
            Show(++m_step);
        }
    }

private:
    void Show(int step) {
        CString text;
        text.Format(m_format, step * 10);
        m_workflow.UpdateStatusDialog(m_caption, text, step * 10);
    }

    CPVCorrelationWorkflow& m_workflow;
    CString m_caption;
    const wchar_t* m_format;
    size_t m_total;
    size_t m_count = 0;
    int m_step = 0;
};

CPVCorrelationWorkflow::CPVCorrelationWorkflow(IPVVelquorParamAdapter* adapter, CWnd* page)
    : m_spAdapter(adapter), m_page(page) {}

CPVCorrelationWorkflow::~CPVCorrelationWorkflow() {
    CloseStatusDialog();
}

void CPVCorrelationWorkflow::UpdateStatusDialog(const CString& caption, const CString& text, int percent) {
    if (!m_status) {
        auto status = std::make_unique<CStatusDlg>();
        if (!status->Create(m_page)) {
            QEV_LOG_ERROR(L"Error: Failed to create the status dialog.");
            return;
        }
        m_status = std::move(status);
    }
    m_status->SetWindowText(caption.GetString());
    m_status->SetStatusText(text.GetString());
    m_status->SetProgress(percent);
    if (!m_status->IsWindowVisible()) {
        // Shown without taking the focus: the user's control keeps it while the pass runs.
        m_status->ShowWindow(SW_SHOWNA);
        m_status->CenterWindow();
    }
}

void CPVCorrelationWorkflow::CloseStatusDialog() {
    if (!m_status) {
        return;
    }
    if (m_status->m_hWnd) {
        m_status->DestroyWindow();
    }
    m_status.reset();
}

HRESULT CPVCorrelationWorkflow::IsWriteable(long parameter, bool* writeable) {
    *writeable = false;
    CVariant access;
    const HRESULT hr = m_spAdapter->GetParameterData(parameter, kFieldReadWrite, access.Ptr());
    if (FAILED(hr)) {
        return hr;
    }
    *writeable = access.Type() == VT_BOOL && access.Get().boolVal != VARIANT_FALSE;
    return S_OK;
}

CString CPVCorrelationWorkflow::LastErrorText() {
    CPromptInfo prompt;
    (void)m_spAdapter->GetLastErrorInfo(&prompt);
    return prompt.m_text;
}

CString CPVCorrelationWorkflow::RunningMessage(long parameter) {
    CVariant name;
    CString nameText;
    if (SUCCEEDED(m_spAdapter->GetParameterData(parameter, kFieldName, name.Ptr())) &&
        (name.Type() == VT_BSTR || SUCCEEDED(::VariantChangeType(name.Ptr(), name.Ptr(), 0, VT_BSTR)))) {
        nameText = name.Get().bstrVal ? name.Get().bstrVal : L"";
    }
    CString named;
    named.Format(L"%d (%s)", static_cast<int>(parameter), nameText.GetString());
    CString message;
    message.Format(kRunningFormat, named.GetString());
    return message;
}

HRESULT CPVCorrelationWorkflow::Correlate(CorrelationDifferenceMap& differences, bool* found) {
    if (!found) {
        return E_INVALIDARG;
    }
    *found = false;
    if (!m_spAdapter) {
        return E_FAIL;
    }
    CString name;
    std::set<long> members;
    const HRESULT group = m_spAdapter->GetGroupInfo(kAllParametersGroup, &name, &members);
    CProgress progress(*this, CString(kCaption), kCorrelateFormat, members.size());
    const CWaitCursor wait;
    if (m_page && m_page->m_hWnd) {
        m_page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (FAILED(group)) {
        // Nothing compared is not "no differences".
        QEV_LOG_ERROR(L"Error: Failed to read the parameters to correlate.");
        return group;
    }
    HRESULT result = S_OK;
    for (const long parameter : members) {
        progress.Advance();
        bool writeable = false;
        HRESULT hr = IsWriteable(parameter, &writeable);
        if (FAILED(hr)) {
            return hr;
        }
        if (!writeable) {
            continue;
        }
        // A value that the project cannot give differs from the device's, whatever the failed read
        // left behind; the differences show it as unknown.
        CVariant project;
        if (FAILED(m_spAdapter->GetValue(parameter, kSourceProject, project.Ptr()))) {
            project.Clear();
        }
        CVariant device;
        hr = m_spAdapter->GetValue(parameter, kSourceDevice, device.Ptr());
        if (FAILED(hr)) {
            return hr;
        }
        if (ValuesEqual(project.Get(), device.Get())) {
            continue;
        }
        *found = true;
        differences.Add(parameter, project.Get(), device.Get());
        if (!m_spAdapter->IsWriteWhileRunning(parameter) && m_spAdapter->IsDeviceRunning()) {
            result = kDownloadNotAllowed;
        }
    }
    return result;
}

HRESULT CPVCorrelationWorkflow::Upload() {
    if (!m_spAdapter) {
        return E_FAIL;
    }
    CString name;
    std::set<long> members;
    HRESULT hr = m_spAdapter->GetGroupInfo(kAllParametersGroup, &name, &members);
    const CWaitCursor wait;
    {
        CProgress progress(*this, CString(kCaption), kUploadFormat, members.size());
        for (auto member = members.begin(); SUCCEEDED(hr) && member != members.end(); ++member) {
            progress.Advance();
            bool writeable = false;
            hr = IsWriteable(*member, &writeable);
            if (FAILED(hr) || !writeable) {
                continue;
            }
            CVariant value;
            hr = m_spAdapter->GetValue(*member, kSourceDevice, value.Ptr());
            if (SUCCEEDED(hr)) {
                hr = m_spAdapter->SetValue(*member, kSourceProject, value.Ptr());
            }
        }
    }
    if (FAILED(hr)) {
        // The project is not set up by values that did not all arrive.
        QEV_LOG_ERROR(L"Error: Upload of the device's values failed.");
        return hr;
    }
    const CBstr property(kSetupProperty);
    const CVariant setup = CVariant::FromString(L"TRUE");
    hr = m_spAdapter->SetExtendedProperty(property.Get(), setup.Get(), false);
    if (SUCCEEDED(hr)) {
        hr = m_spAdapter->Commit();
    }
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to commit the uploaded values.");
    }
    return hr;
}

HRESULT CPVCorrelationWorkflow::Download(CPromptInfo* error, const CString& caption, const CString& format) {
    if (!error) {
        return E_INVALIDARG;
    }
    error->Clear();
    if (!m_spAdapter) {
        return E_FAIL;
    }
    CString name;
    std::set<long> members;
    HRESULT hr = m_spAdapter->GetGroupInfo(kAllParametersGroup, &name, &members);
    const CWaitCursor wait;
    if (FAILED(hr)) {
        // Nothing written is not a download.
        error->m_text = LastErrorText();
        return hr;
    }
    {
        CProgress progress(*this, caption, format.GetString(), members.size());
        for (const long parameter : members) {
            progress.Advance();
            bool writeable = false;
            hr = IsWriteable(parameter, &writeable);
            if (SUCCEEDED(hr) && !writeable) {
                continue;
            }
            CVariant project;
            CVariant device;
            if (SUCCEEDED(hr)) {
                // A project value that cannot be read is not downloaded: the download fails there.
                hr = m_spAdapter->GetValue(parameter, kSourceProject, project.Ptr());
            }
            if (SUCCEEDED(hr)) {
                // A device value that cannot be read is written over as if it differed.
                const HRESULT read = m_spAdapter->GetValue(parameter, kSourceDevice, device.Ptr());
                if (FAILED(read) || !ValuesEqual(project.Get(), device.Get())) {
                    hr = m_spAdapter->SetValue(parameter, kSourceDevice, project.Ptr());
                }
            }
            if (FAILED(hr)) {
                error->m_text = LastErrorText();
                if (!m_spAdapter->IsWriteWhileRunning(parameter) && m_spAdapter->IsDeviceRunning()) {
                    error->m_text = RunningMessage(parameter);
                    hr = kDownloadRefusedRunning;
                } else {
                    hr = kDownloadWriteFailed;
                }
                break;
            }
        }
    }
    if (SUCCEEDED(hr)) {
        const CBstr property(kSetupProperty);
        const CVariant setup = CVariant::FromString(L"TRUE");
        hr = m_spAdapter->SetExtendedProperty(property.Get(), setup.Get(), true);
        if (FAILED(hr)) {
            error->m_text = LastErrorText();
        }
    }
    return hr;
}

HRESULT CPVCorrelationWorkflow::ResolveDifferences(CBstr* error) {
    if (!error) {
        return E_INVALIDARG;
    }
    error->Reset();
    // The dialogs on the way take the focus; it goes back to where the user had it, which may be on
    // another page than this one.
    const CFocusReturn focus;
    return GuardHResult([&]() -> HRESULT {
        CorrelationDifferenceMap differences;
        bool found = false;
        HRESULT hr = Correlate(differences, &found);
        if (FAILED(hr)) {
            CString text(kCorrelationFailurePrefix);
            text += LastErrorText();
            *error = CBstr(text.GetString());
            return hr;
        }
        if (!found) {
            return kResolved;
        }
        const bool downloadAllowed = hr != kDownloadNotAllowed;
        for (;;) {
            CCorrelateWarningDlg differencesDialog(m_spAdapter.Get(), &differences, downloadAllowed, m_page);
            const INT_PTR choice = differencesDialog.DoModal();
            if (choice == CCorrelateWarningDlg::kUpload) {
                hr = Upload();
                if (FAILED(hr)) {
                    *error = CBstr(LastErrorText().GetString());
                    return hr;
                }
                return kResolved;
            }
            if (choice == CCorrelateWarningDlg::kDownload) {
                CDownloadWarningDlg confirmation(m_page);
                if (confirmation.DoModal() != IDOK) {
                    continue;
                }
                CPromptInfo prompt;
                hr = Download(&prompt, CString(kCaption), CString(kDownloadFormat));
                if (FAILED(hr)) {
                    *error = CBstr(prompt.m_text.GetString());
                    return hr;
                }
                return kResolved;
            }
            if (choice == IDCANCEL) {
                return kCancelled;
            }
            if (choice == -1) {
                // A dialog that cannot be shown would be asked for again and again.
                QEV_LOG_ERROR(L"Error: Failed to show the differences dialog.");
                return E_FAIL;
            }
        }
    });
}
