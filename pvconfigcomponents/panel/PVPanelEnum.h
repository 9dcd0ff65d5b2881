// A page that owns a list of controls: it passes the host's life-cycle calls and module events to
// them, each with its own rule for failures, and gives them the page services.
#pragma once

#include "pvconfigcomponents/panel/PVPanel.h"

#include <vector>

class CPVPanelEnum : public CPVPanel, public IPVPropPageEnum {
public:
    explicit CPVPanelEnum(UINT templateId) : CPVPanel(templateId) {}
    ~CPVPanelEnum() override;

    virtual CPVPanelEnum& operator=(const CPVPanelEnum&);

    HRESULT AddControlToList(IPVCtrl* control);
    HRESULT GetControlList(std::vector<IPVCtrl*>& list) const;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return CPVPanel::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return CPVPanel::Release(); }

    // IPVChild
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE ClearDirty() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE PostModDefChange() override;
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long tarvelMode) override;
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override;
    HRESULT STDMETHODCALLTYPE Flush() override;
    HRESULT STDMETHODCALLTYPE DataChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override;
    HRESULT STDMETHODCALLTYPE Reverted() override;
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override;

    // IPVPropPageEnum
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override;
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd* control) override;
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd* control) override;
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd** page) override;
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) override;
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL* state, DWORD selector) override;
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* redundancy) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) override;
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR a, INT_PTR b) override;

protected:
    // Save's loop over the given controls: a prompt code stops it, other failures are logged and the
    // last one answered.
    HRESULT SaveControls(const std::vector<IPVCtrl*>& controls);
    // The page's own default failed: a call before Init is answered as such, any other failure as E_FAIL.
    [[nodiscard]] static HRESULT OwnDefaultFailure(HRESULT hr) { return hr == E_UNEXPECTED ? hr : E_FAIL; }

private:
    std::vector<IPVCtrl*> m_controls;
};
