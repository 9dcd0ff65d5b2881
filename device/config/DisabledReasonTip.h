// The tooltip that tells the user why a control is disabled: one tool over the control's client area,
// shown only while the reason holds.
#pragma once

#include "platform/classlib/Controls.h"

class CDisabledReasonTip {
public:
    static constexpr UINT_PTR kToolId = 1;

    // Without the window the control works on, without a tooltip.
    void Create(CWnd* control, LPCWSTR reason);
    [[nodiscard]] bool IsReady() const { return m_ready; }
    // The reason's text and an active tooltip while it holds; no text and inactive otherwise.
    void Show(CWnd* control, bool reasonHolds, LPCWSTR reason);
    void Relay(MSG* message);
    // The tool's text as the tooltip holds it.
    [[nodiscard]] CString Text(CWnd* control) const;
    void Destroy();

private:
    CToolTipCtrl m_tip;
    bool m_ready = false;
};
