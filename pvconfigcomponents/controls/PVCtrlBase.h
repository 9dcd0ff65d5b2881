// The COM face of every control towards its page, with the defaults of every control operation.
// Controls are owned by their page and are not reference counted.
#pragma once

#include "include/PVFrameworkInterfaces.h"

class CPVCtrlBase : public IPVCtrl,
                    public IPVEventHandler2,
                    public IPVCloseDlgHandler,
                    public IPVDocumentation,
                    public IPVTarvelProperties {
public:
    CPVCtrlBase() = default;
    CPVCtrlBase(const CPVCtrlBase&) = delete;
    CPVCtrlBase& operator=(const CPVCtrlBase&) = delete;
    virtual ~CPVCtrlBase() = 0;

    // IUnknown: AddRef answers 2 and Release 1, however often they are called.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IPVCtrl
    HRESULT STDMETHODCALLTYPE SetIPVPropPageEnum(IPVPropPageEnum* page) override;
    HRESULT STDMETHODCALLTYPE SetIModule(IModule* module) override;
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE ClearDirty() override;
    HRESULT STDMETHODCALLTYPE OnChangedCtrlData(CWnd* control, UINT controlId) override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE PostModDefChange() override;

    // Enables or disables the control window by the enable rule.
    virtual HRESULT UpdateEnableState() = 0;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long tarvelMode) override;
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override;
    HRESULT STDMETHODCALLTYPE Flush() override;
    HRESULT STDMETHODCALLTYPE DataChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override;
    HRESULT STDMETHODCALLTYPE Reverted() override;
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDeleted() override;

    // IPVCloseDlgHandler
    HRESULT STDMETHODCALLTYPE CloseDialogs() override;

    // IPVDocumentation
    HRESULT STDMETHODCALLTYPE GetDocumentationDirtyState(VARIANT_BOOL* dirty) override;

    // IPVTarvelProperties
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;

    [[nodiscard]] IPVPropPageEnum* GetIPVPropPageEnum() const;
    [[nodiscard]] IModule* GetIModule() const;
    // Null when the page has none.
    [[nodiscard]] IPVDialogManager* GetIPVDlgManager() const;
    // 8, which disables, when the mode cannot be read.
    [[nodiscard]] long GetTarvelMode() const;
    // 1, which disables, when the state cannot be read.
    [[nodiscard]] long GetRedundancyState() const;
    [[nodiscard]] CWnd* GetParentCWnd() const;
    void SetMakesDirty(BOOL makesDirty) { m_makesDirty = makesDirty; }
    [[nodiscard]] bool GetSafetySecuredState() const;
    // The enable rule of every control: never on a secured safety module, in a redundant state, or
    // in controller modes 4 and 8.
    [[nodiscard]] BOOL IsEnabledByRule() const;
    [[nodiscard]] bool IsModuleSpecialStateSet() const;

protected:
    IModule* m_module = nullptr;
    IPVPropPageEnum* m_page = nullptr;
    BOOL m_makesDirty = TRUE;
    BOOL m_dirty = FALSE;
    // Exactly 1 skips the safety part of the enable rule.
    BOOL m_ignoreSafety = FALSE;
};
