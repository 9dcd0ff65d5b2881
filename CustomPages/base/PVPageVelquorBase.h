// The base of every device page: the page's device objects, the gate that lets live data be read only
// while the controller is online and the host's correlation allows it, the one-second refresh, the
// communications banner, the Set button that validates and writes the edited controls, and the
// double-buffered painting.
#pragma once

#include "include/host/ICorrelateMdlExt.h"
#include "include/IPVGetSetValue.h"
#include "include/IPVVelquorParamAdapter.h"
#include "include/IXNRConfigCtrl.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/drawing/PVSheetGradientBar.h"
#include "pvconfigcomponents/labels/ColorCtrl.h"
#include "pvconfigcomponents/labels/PVCtrlHyperLinkBtn.h"
#include "pvconfigcomponents/panel/PeriodicEventControl.h"

#include <initializer_list>
#include <span>
#include <vector>

class CDataExchange;
class CDC;
class CPromptInfo;
class CPSCorrelateEventSink;
struct IModule;

class CPVPageVelquorBase : public TPeriodicEventControl2<CPVPanelEnum>, public IPVCorrelationEvent {
public:
    // Every device page refreshes once a second.
    static constexpr float kDefaultPeriodSeconds = 1.0F;
    // The text colour of the banner's colour static.
    static constexpr COLORREF kBannerTextColor = RGB(8, 100, 175);

    CPVPageVelquorBase(UINT templateId, const CString& caption, float periodSeconds);
    ~CPVPageVelquorBase() override;

    // IUnknown, shared with the framework's faces.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return CPVPanelEnum::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CPVPanelEnum::Release(); }

    // IPVChild
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    // The host's OK and Apply: the pending edits go only the way Set takes them.
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override;
    HRESULT STDMETHODCALLTYPE Flush() override;

    // IPVPropPageEnum
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;

    // IPVCorrelationEvent, called by the correlation sink.
    HRESULT STDMETHODCALLTYPE GetAndResolveDifferences() override;
    HRESULT STDMETHODCALLTYPE CorrelationCompleted(long result, BSTR text1, BSTR text2) override;
    HRESULT STDMETHODCALLTYPE CorrelationNeeded(long result, BSTR text) override;

    // One read of live data and the page's reaction to its result.
    HRESULT OnPeriodicEvent() override;

protected:
    // A control of the template and the object that subclasses it.
    struct ControlTie {
        UINT id;
        CWnd& window;
    };
    // Subclasses the controls in the order given.
    static void ExchangeControls(CDataExchange* dx, std::span<const ControlTie> ties);
    // Lists the page's configuration controls in the order in which it refreshes, validates and saves.
    void AddControlsToList(std::initializer_list<IPVCtrl*> controls);

    // One read of the page's device data.
    virtual HRESULT RefreshData(CPromptInfo* prompt) = 0;
    virtual void OnCtrlSaved(UINT controlId);
    virtual void OnCtrlRefreshed(UINT controlId);
    virtual HRESULT ValidateCtrls(const std::vector<IXNRConfigCtrl*>& controls, UINT* failedId,
                                  CPromptInfo* prompt);
    virtual void ShowValidationError(UINT controlId, CPromptInfo* prompt);
    virtual void OnRefreshResult(HRESULT result, CPromptInfo* prompt);
    virtual void ShowOfflineNotice();
    virtual void UpdateCommunicationsBanner(HRESULT result, const wchar_t* text);
    virtual void LayoutBannerItems(bool bannerHidden);
    virtual void SetCommunicationsErrorText(const wchar_t* text);
    // Locks every configuration control; pages with read-outs clear them instead.
    virtual void ShowNoDeviceData();
    virtual HRESULT RefreshCtrls(CPromptInfo* prompt);
    virtual HRESULT SaveCtrls(const std::vector<IXNRConfigCtrl*>& controls, CPromptInfo* prompt);
    // Page graphics, drawn into the paint buffer in page client pixels.
    virtual void DrawPage(CDC* dc);
    virtual void PaintPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

    // The Set button's workflow.
    void OnBnClickedParamSet();
    // Set's steps: the warning while online, every edit validated, then written in order. Answers
    // E_ABORT when the warning is declined, else the first failure, which the user has been shown.
    HRESULT SetModifiedCtrls();
    [[nodiscard]] std::vector<IXNRConfigCtrl*> GetModifiedCtrls() const;
    // A lock hides a pending edit, and a Set made meanwhile saves only the edits shown; the refresh
    // that shows the hidden one again offers Set for it.
    void OfferSetForModifiedCtrls();
    void SelectHostTreeItem(const CString& text);

    [[nodiscard]] IPVGetSetAdapter* GetGetSetAdapter() const { return m_spGetSetAdapter.Get(); }
    [[nodiscard]] IPVVelquorParamAdapter* GetParamAdapter() const { return m_spVelquorParamAdapter.Get(); }
    [[nodiscard]] IModule* GetModule() const { return m_spModule.Get(); }
    [[nodiscard]] bool IsModuleSpecialStateSet() const;
    // The controller mode as last read; modes 1 to 6 count as online.
    [[nodiscard]] long GetCachedTarvelMode() const { return m_tarvelMode; }
    [[nodiscard]] bool IsCachedModeOnline() const;
    // Reads the mode into the cache; a failure keeps the cache and is logged.
    void ReadTarvelMode();
    // A page item, or null when the template has none.
    [[nodiscard]] HWND PageItem(UINT id) const;
    // Asks the correlation object whether live data may be read now.
    [[nodiscard]] bool QueryCorrelationReady(HRESULT* failure, CString* failureText);
    [[nodiscard]] bool IsPageVisible() const;
    // The module's correlation object, and the name under which the page reports to it.
    [[nodiscard]] ICorrelateMdlExt* GetCorrelation() const { return m_spCorrelateMdlExt.Get(); }
    [[nodiscard]] BSTR CorrelationName() const { return m_correlationName.Get(); }

    // Child windows that get the page's mouse moves, so that their tooltips work while disabled.
    std::vector<CWnd*> m_tooltipRelay;

private:
    // The page's device services are made by Init; a second Init replaces them.
    void ReleaseDeviceObjects();
    void ReleaseCorrelationSink();
    [[nodiscard]] HRESULT CreateCorrelationSink();
    // Starts the refresh cycle when the page is visible and no timer runs yet.
    void ResumeLiveData();
    void ShowBannerItem(UINT id, bool show);

    CPVSheetGradientBar m_titleBar;
    CString m_caption;
    // Offline until the first read: a page must not act online before the host said so.
    long m_tarvelMode = 0;
    TComPtr<IModule> m_spModule;
    TComPtr<IPVVelquorParamAdapter> m_spVelquorParamAdapter;
    TComPtr<IPVGetSetAdapter> m_spGetSetAdapter;
    TComPtr<ICorrelateMdlExt> m_spCorrelateMdlExt;
    CPSCorrelateEventSink* m_pCorrelateSink = nullptr;
    CBstr m_correlationName;

    CStatic m_warningIcon;
    CStatic m_commErrorText;
    CStatic m_offlineText;
    CColorCtrlEx<CStatic, kDefaultColor, kDefaultColor> m_bannerColorText;
    CPVCtrlHyperLinkBtn m_retryLink;
    CPVCtrlHyperLinkBtn m_faultStatusLink;

    // The retry link takes the page's services once, whatever number of times the page is initialised.
    bool m_retryLinkHasPage = false;
    int m_sampleTextWidth = 0;
    bool m_refreshedOnline = false;
    // Whether the sink names itself to the correlation source; the page never asks it to.
    bool m_registerSinkName = false;
    std::vector<RECT> m_backgroundRects;
};

// Moves a page control by dx or dy pixels and repaints it; a null control is ignored.
void MoveCtrlHorizontally(int dx, CWnd* control, CWnd* page);
void MoveCtrlVertically(int dy, CWnd* control, CWnd* page);
