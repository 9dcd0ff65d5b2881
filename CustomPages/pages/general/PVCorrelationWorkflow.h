// Resolving the differences between the project and the connected device: a comparison of the two,
// the differences dialog with the user's choice, and an upload (device to project) or a download
// (project to device) that makes them equal. Each pass shows its progress in a modeless window and
// the wait cursor while it runs. The General page owns one and forwards its operations to it.
#pragma once

#include "device/correlation/CorrelationDifference.h"
#include "device/dialogs/StatusDlg.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/String.h"

#include <memory>

class CPromptInfo;
class CWnd;

class CPVCorrelationWorkflow {
public:
    // Outcomes of ResolveDifferences for the host.
    static constexpr HRESULT kResolved = static_cast<HRESULT>(0x00040900);
    static constexpr HRESULT kCancelled = static_cast<HRESULT>(0x80040902);
    static constexpr HRESULT kDownloadWriteFailed = static_cast<HRESULT>(0x80040307);
    static constexpr HRESULT kDownloadRefusedRunning = static_cast<HRESULT>(0x80040308);
    // Correlate's success when a difference may not be downloaded now: a parameter that the running
    // device refuses to take. A success code, so that no failure of a read can pass for it.
    static constexpr HRESULT kDownloadNotAllowed = static_cast<HRESULT>(0x00040901);

    static constexpr wchar_t kCaption[] = L"Velquor Correlation";
    static constexpr wchar_t kCorrelateFormat[] = L"Correlating project data with Velquor...%d%% complete.";
    static constexpr wchar_t kUploadFormat[] =
        L"Uploading Velquor parameter data to project...%d%% complete.";
    static constexpr wchar_t kDownloadFormat[] =
        L"Downloading project parameter data to Velquor...%d%% complete.";
    static constexpr wchar_t kCorrelationFailurePrefix[] = L"Correlation Failure: ";
    static constexpr wchar_t kRunningFormat[] =
        L"Download to Velquor failed.  Setting parameter %s failed because the Velquor is running.";
    static constexpr wchar_t kSetupProperty[] = L"VelquorSetup";

    // The adapter is held; the page window, which owns the dialogs, is borrowed and must outlive the
    // workflow.
    CPVCorrelationWorkflow(IPVVelquorParamAdapter* adapter, CWnd* page);
    ~CPVCorrelationWorkflow();
    CPVCorrelationWorkflow(const CPVCorrelationWorkflow&) = delete;
    CPVCorrelationWorkflow& operator=(const CPVCorrelationWorkflow&) = delete;

    // Compares, asks the user, and uploads or downloads. Answers the outcome for the host and, for a
    // failure that has one, its text in error.
    [[nodiscard]] HRESULT ResolveDifferences(CBstr* error);

    // Every parameter of group 0 that may be written and whose values differ goes into differences.
    // S_OK, kDownloadNotAllowed, or the failure of a read.
    [[nodiscard]] HRESULT Correlate(CorrelationDifferenceMap& differences, bool* found);
    // Every writable parameter from the device into the project, then the project committed.
    [[nodiscard]] HRESULT Upload();
    // The differing values from the project to the device. On failure error holds the message.
    [[nodiscard]] HRESULT Download(CPromptInfo* error, const CString& caption, const CString& format);

    void UpdateStatusDialog(const CString& caption, const CString& text, int percent);
    void CloseStatusDialog();
    [[nodiscard]] bool HasStatusDialog() const { return m_status != nullptr; }

private:
    class CProgress;

    // Whether the parameter may be written at all; a failed question is a failure, not a "no".
    [[nodiscard]] HRESULT IsWriteable(long parameter, bool* writeable);
    [[nodiscard]] CString LastErrorText();
    [[nodiscard]] CString RunningMessage(long parameter);

    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    CWnd* m_page;
    std::unique_ptr<CStatusDlg> m_status;
};
