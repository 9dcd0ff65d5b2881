// A label that shows a host value of the module: when the text does not fit, the label ends it with an
// ellipsis and a tooltip shows the whole of it.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "pvconfigcomponents/identity/OwnedProperties.h"

#include <commctrl.h>

class CPVCtrlStatic : public CStatic, public CPVCtrl {
public:
    CPVCtrlStatic(UINT controlId, std::initializer_list<LPCWSTR> ownedProperties);
    ~CPVCtrlStatic() override;

    virtual void SetStaticWindowText(const CString& text);

    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    // Labels are never disabled.
    HRESULT UpdateEnableState() override { return S_OK; }

    [[nodiscard]] CToolTipCtrl& ToolTip() { return m_toolTip; }
    [[nodiscard]] bool IsToolTipActive() const { return m_toolTipActive; }

protected:
    void PreSubclassWindow() override;
    // Shows a host value without marking the control dirty.
    void ShowHostText(const CString& text);

    COwnedProperties m_owned;

private:
    CToolTipCtrl m_toolTip;
    TOOLINFOW m_toolInfo{};
    CString m_toolText;
    CRect m_parentRect;
    CRect m_labelRect;
    bool m_toolAdded = false;
    bool m_toolTipActive = false;
};
