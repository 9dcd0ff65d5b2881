// The General page of both families: the module's identity, its Ethernet address, its description
// and its module definition. It is also the page that answers the host's request to resolve the
// differences between project and device; the workflow that does so lives in
// CPVCorrelationWorkflow (PVCorrelationWorkflow.h), which the page makes in Init over the page's
// parameter adapter and its window, and to which the four operations below forward. The page
// reports the outcome to the host's correlation object.
#pragma once

#include "CustomPages/pages/general/PVCtrlModDefGridVelquor.h"
#include "include/host/ICorrelateMdlExt.h"
#include "include/IPVVelquorParamAdapter.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/drawing/PVSheetGradientBar.h"
#include "pvconfigcomponents/enetaddress/PVCtrlENetAddress.h"
#include "pvconfigcomponents/identity/ModuleIdentityCtrls.h"
#include "pvconfigcomponents/panel/PeriodicEventControl.h"

#include <memory>

class CPromptInfo;
class CPSCorrelateEventSink;
class CPVCorrelationWorkflow;
// The differences found by a correlate pass, by parameter number (PVCorrelationWorkflow.h).
class CorrelationDifferenceMap;
struct IModule;

class CPVPageGeneralVelquor final : public TPeriodicEventControl2<CPVPanelEnum>, public IPVCorrelationEvent {
public:
    static constexpr wchar_t kClsidText[] = L"{D7266884-DE0A-40B7-8E1D-B41BCA6ADAA5}";
    static constexpr wchar_t kPageName[] = L"PVPageGeneralVelquor Page";
    static constexpr wchar_t kCaption[] = L" General";
    // The page watches the host's correlation service twice a second.
    static constexpr UINT kPollPeriodMs = 500;

    CPVPageGeneralVelquor();
    ~CPVPageGeneralVelquor() override;

    // IUnknown, shared with the framework's faces.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return CPVPanelEnum::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CPVPanelEnum::Release(); }

    // IPVChild
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;

    // IPVPanel
    HRESULT STDMETHODCALLTYPE Destroy() override;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long flags) override;

    // IPVCorrelationEvent, called by the correlation sink.
    HRESULT STDMETHODCALLTYPE GetAndResolveDifferences() override;
    HRESULT STDMETHODCALLTYPE CorrelationCompleted(long result, BSTR text1, BSTR text2) override;
    HRESULT STDMETHODCALLTYPE CorrelationNeeded(long result, BSTR text) override;

    // One look at the correlation service; a failure ends the poll.
    HRESULT OnPeriodicEvent() override;

    // The correlation workflow, forwarded to CPVCorrelationWorkflow. ResolveDifferences answers the
    // outcome for the host and, for a failure that has one, its text in error.
    HRESULT ResolveDifferences(CBstr* error);
    HRESULT Correlate(CorrelationDifferenceMap& differences, bool* found);
    HRESULT Upload();
    HRESULT Download(CPromptInfo* error, const CString& caption, const CString& format);

    [[nodiscard]] IPVVelquorParamAdapter* GetParamAdapter() const { return m_spVelquorParamAdapter.Get(); }
    [[nodiscard]] ICorrelateMdlExt* GetCorrelateMdlExt() const { return m_spCorrelateMvn.Get(); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Alt with a letter goes to the frame, which finds the page's mnemonics and its own alike.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    [[nodiscard]] bool IsModuleSpecialStateSet() const;
    [[nodiscard]] bool IsCorrelationPollNeeded() const;
    void ReadTarvelMode();
    void ReleaseCorrelationSink();
    [[nodiscard]] CPVCorrelationWorkflow* Workflow();

    CPVSheetGradientBar m_titleBar;
    CString m_caption;
    TComPtr<IPVVelquorParamAdapter> m_spVelquorParamAdapter;
    TComPtr<IModule> m_spModule;
    CPSCorrelateEventSink* m_pCorrelateSink = nullptr;
    TComPtr<ICorrelateMdlExt> m_spCorrelateMvn;

    CPVCtrlModuleType m_Type;
    CPVCtrlVendorName m_Vendor;
    CPVCtrlParentName m_Parent;
    CPVCtrlName m_Name;
    CPVCtrlENetAddress m_ENetAddress;
    CPVCtrlDescription m_Desc;
    CPVCtrlSeries m_Series;
    CPVCtrlRevision m_Revision;
    CPVCtrlElectronicKeying m_ElectronicKeying;
    CPVCtrlChangeModuleDefinition m_ChangeDefinition;
    CPVCtrlModDefGridVelquor m_ModDefGrid;
    CStatic m_warningIcon;
    CStatic m_noteText;

    bool m_activatedOnce = false;
    // Offline until read: a failed or missing read never counts as online.
    long m_tarvelMode = 0;
    std::unique_ptr<CPVCorrelationWorkflow> m_workflow;
};
