// The base of the modal Advanced dialogs: parameter-bound configuration controls that it serves as
// their page, a title band, a communications banner, and OK, which validates and then writes the
// edited controls to the device and the project after the user confirms a write to a running system.
// The host does not know these dialogs: the module's events reach the dialog through its own sink,
// and everything else that a page would ask the host goes to the page that opened the dialog.
#pragma once

#include "device/configdialog/ConfigDialogWorker.h"
#include "include/host/IModule.h"
#include "include/host/IPVParent.h"
#include "include/IPVGetSetValue.h"
#include "include/IPVVelquorParamAdapter.h"
#include "include/IXNRConfigCtrl.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/drawing/PVSheetGradientBar.h"
#include "pvconfigcomponents/panel/PeriodicEventControl.h"

#include <vector>

class CDC;
class CPromptInfo;
class CPSEventSink;

class CPVConfigDialogXNR : public TPeriodicEventControl3<CPVDialog>,
                           public IPVPropPageEnum,
                           public IPVEventHandler2 {
public:
    // The colour at the ends of the title band; its middle takes the active caption's.
    static constexpr COLORREF kTitleBarEdgeColor = 0xFF0000;

    // parentPage is the window the dialog belongs to, ownerPage the page services it forwards to; the
    // host object is the module, whose events the dialog hears.
    CPVConfigDialogXNR(UINT templateId, const CString& title, CWnd* parentPage, IPVPropPageEnum* ownerPage,
                       IUnknown* hostObject, IPVVelquorParamAdapter* adapter, float periodSeconds);
    ~CPVConfigDialogXNR() override;

    // IUnknown: the dialog lives on its opener's stack and is not counted.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IPVPropPageEnum: the dialog is its controls' page.
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override;
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd* control) override;
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd* control) override;
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd** page) override;
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) override;
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL* state, DWORD selector) override;
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) override;
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR a, INT_PTR b) override;

    // IPVEventHandler2: only a change of the controller mode matters to an open dialog.
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override;
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Flush() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DataChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Reverted() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ModuleDeleted() override { return S_OK; }

    // Gives the control the dialog as its page and the host's module, and appends it: the order of
    // refresh, locking, validation and saving.
    HRESULT AddControlToList(IPVCtrl* control);

    // Every control's framework refresh (range and value); the last failure is answered.
    virtual HRESULT Refresh();
    // The framework dialog's initialisation; the host's parent is kept for the error display.
    virtual HRESULT Init(IPVDialogManager* manager, IPVParent* parent);
    // Stops the worker and ends the modal loop with the result.
    virtual void CloseDialog(HRESULT result);
    virtual void ShowOfflineBanner();
    // The dialog's own drawing, after the picture, in client pixels.
    virtual void DrawPage(CDC* dc);
    // The dialog's device read, made by the periodic event and by the worker's rounds.
    virtual HRESULT ReadDeviceData(CPromptInfo* prompt) = 0;
    // Not started by any dialog of the product; its reads run on this thread all the same.
    virtual void StartThread();
    virtual void StopThread();
    // Every control's framework save; a prompt-code failure ends the walk quietly.
    virtual void DoSave();
    virtual void LockAll();
    virtual void UpdateBanner(HRESULT result, const CString& text);
    // Saves the modified controls in order; the first failure is shown and answered, always as a failure.
    virtual HRESULT SaveModified(CPromptInfo* prompt);
    // Refreshes the value of every control while the run flag is set; the first failure is answered.
    virtual HRESULT RefreshAll(CPromptInfo* prompt);

    // The periodic read: ReadDeviceData, and a failure locks the dialog while the worker runs.
    HRESULT OnPeriodicEvent() override;

    [[nodiscard]] HRESULT GetLastRefreshResult() const { return m_lastRefreshResult; }
    [[nodiscard]] HRESULT GetLastSaveResult() const { return m_lastSaveResult; }
    [[nodiscard]] bool IsRunFlagSet() const { return m_worker.IsRunning(); }
    [[nodiscard]] bool IsThreadActive() const { return m_worker.IsThreadActive(); }
    [[nodiscard]] DWORD GetWorkerThreadId() const { return m_worker.ThreadId(); }

protected:
    // The get/set adapter of the value objects, with a reference for the caller; logged when there is
    // none.
    [[nodiscard]] IPVGetSetAdapter* GetIPVGetSetAdapter() const;
    [[nodiscard]] IPVVelquorParamAdapter* GetParamAdapter() const { return m_spVelquorParamAdapter.Get(); }
    [[nodiscard]] const std::vector<IPVCtrl*>& GetControls() const { return m_controls; }
    [[nodiscard]] bool IsOnline() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnPaint() override;
    void OnDestroy() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    [[nodiscard]] std::vector<IXNRConfigCtrl*> ConfigCtrls(bool modifiedOnly) const;
    // Checks every modified control before anything is written; the failing control's id comes back.
    [[nodiscard]] HRESULT ValidateModified(CPromptInfo* prompt, UINT* failedId);
    // The failure a control reported, or the device's when the control's call reached the device.
    [[nodiscard]] HRESULT DeviceFailure(HRESULT controlResult, CPromptInfo* prompt);
    void OnReadResult(HRESULT result, const CPromptInfo& prompt);
    void OnWorkerReadRequest();
    void ReadTarvelMode();
    // Moves the hint row to the anchor's top and repaints where it was and where it is.
    void LayoutBanner(UINT anchorId);
    void ShowItem(UINT id, bool show);
    [[nodiscard]] HWND Item(UINT id) const;
    void ReleaseSink();

    CString m_title;
    CPVSheetGradientBar m_titleBar;
    CStatic m_warningIcon;
    CStatic m_commErrorText;
    CStatic m_offlineText;
    std::vector<IPVCtrl*> m_controls;

    HRESULT m_lastRefreshResult = S_OK;
    HRESULT m_lastSaveResult = S_OK;
    // Offline until read: the dialog must not act online before the page's host says so.
    long m_tarvelMode = 0;

    TComPtr<IUnknown> m_spHostObject;
    TComPtr<IModule> m_spModule;
    CPSEventSink* m_pEventSink = nullptr;
    TComPtr<IPVVelquorParamAdapter> m_spVelquorParamAdapter;
    TComPtr<IPVGetSetAdapter> m_spGetSetAdapter;
    // Not counted: the page outlives the dialog that it opened.
    IPVPropPageEnum* m_pOwnerPage;
    TComPtr<IPVParent> m_spParent;
    TComPtr<IPVDialogManager> m_spDialogManager;

    CBitmap m_background;
    std::vector<RECT> m_backgroundRects;
    // While OK writes, reads wait: a nested loop (the warning, an error) must not refresh the controls.
    bool m_saving = false;
    CConfigDialogWorker m_worker;
};
