// A parameter-bound check box: one boolean or bit value, written when the page saves. The dialog item
// is a BS_3STATE button, so that the box can show the indeterminate state while it is locked.
#pragma once

#include "device/config/PVConfigCtrl.h"
#include "platform/classlib/Controls.h"

class CPVCtrlConfigCheckBoxXNR : public TPVConfigCtrl<CButton> {
public:
    explicit CPVCtrlConfigCheckBoxXNR(UINT controlId);

    // S_OK for the first binding of a usable value; a second binding keeps the new value but answers E_FAIL.
    [[nodiscard]] HRESULT BindValue(IPVGetSetValue* value);
    [[nodiscard]] virtual BOOL IsBindingValid();
    virtual HRESULT SaveValue(CPromptInfo* prompt);

    // IXNRConfigCtrl
    void STDMETHODCALLTYPE SetLocked(BOOL lock) override;
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE Save(CPromptInfo* prompt) override;

    // IPVCtrl
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    // The box follows the device state only through its lock and the controller's mode 4.
    HRESULT UpdateEnableState() override;
    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long state) override;

protected:
    HRESULT RefreshValue() override;
    HRESULT OnFrameworkRefresh() override;
    void DropSavedEdit() override;
    [[nodiscard]] HWND LabelWindow() const override { return m_hWnd; }

    BOOL OnReflectCommand(UINT code) override;
    void OnSetFocus(CWnd* oldFocus) override;
    virtual void OnClicked();
    // The state to write: the one kept through a lock while the box shows its locked look.
    [[nodiscard]] int PendingCheck() const;

    // The last clicked state, which is also the edit kept through a lock; indeterminate means none.
    int m_checkState = BST_INDETERMINATE;
};
