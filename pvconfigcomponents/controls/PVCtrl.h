// A control with a dialog identifier: its window, its change reports, error display at the
// control, and the enable rule.
#pragma once

#include "pvconfigcomponents/controls/PVCtrlBase.h"

#include <windows.h>

class CPromptInfo;

class CPVCtrl : public CPVCtrlBase {
public:
    explicit CPVCtrl(UINT controlId) : m_controlId(controlId) {}
    ~CPVCtrl() override = 0;

    [[nodiscard]] UINT GetCtrlId() const { return m_controlId; }
    // The page window's child with the control identifier.
    [[nodiscard]] CWnd* GetCWnd() const;
    HRESULT NotifyCtrlModified();
    void OnCtrlSetFocus();
    HRESULT DefaultValidationErrorHandler(long value, LPCWSTR propertyName, IErrorInfo** errorInfo);
    HRESULT PromptMsgHandler(CPromptInfo* prompt);

    HRESULT UpdateEnableState() override;
    // Never on a secured safety module, in a redundant state, or in controller modes 4 and 8.
    [[nodiscard]] virtual BOOL IsEnabled();

private:
    HRESULT ShowErrorAtControl(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext, bool logMissingWindow);

    UINT m_controlId;
};
