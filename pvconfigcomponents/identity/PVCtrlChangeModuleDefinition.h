// The button that asks the host to change the module definition.
#pragma once

#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "pvconfigcomponents/identity/OwnedProperties.h"

class CPVCtrlChangeModuleDefinition final : public CButton, public CPVCtrl {
public:
    explicit CPVCtrlChangeModuleDefinition(UINT controlId);

    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    // A changed definition is a change of the profile, and the focus comes back to the button.
    HRESULT STDMETHODCALLTYPE PostModDefChange() override;
    HRESULT UpdateEnableState() override { return S_OK; }

protected:
    BOOL OnReflectCommand(UINT code) override;
    void OnSetFocus(CWnd* oldFocus) override;

private:
    COwnedProperties m_owned;
};
