// A label that shows a tooltip over itself while its show flag is set.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/String.h"

#include <windows.h>

template <class T> class TCtrlStaticToolTip : public T {
public:
    static constexpr UINT_PTR kToolId = 1;

    CToolTipCtrl m_wndToolTip;
    // Empty at attachment: the window text is used.
    CString m_strTipText;
    BOOL m_bToolAdded = FALSE;
    BOOL m_bShow = FALSE;

    // Called by the owner after it changed the tip text or the show flag.
    void UpdateTip() {
        if (!m_bToolAdded) {
            return;
        }
        m_wndToolTip.UpdateTipText(m_bShow ? m_strTipText.GetString() : L"", this, kToolId);
        m_wndToolTip.Activate(m_bShow ? TRUE : FALSE);
    }

    BOOL PreTranslateMessage(MSG* msg) override {
        if (m_bToolAdded && msg) {
            m_wndToolTip.RelayEvent(msg);
        }
        return T::PreTranslateMessage(msg);
    }

protected:
    void PreSubclassWindow() override {
        this->ModifyStyle(0, SS_NOTIFY);
        if (m_wndToolTip.Create(this, 0)) {
            if (m_strTipText.IsEmpty()) {
                this->GetWindowText(m_strTipText);
            }
            RECT client = {};
            this->GetClientRect(&client);
            if (m_wndToolTip.AddTool(this, m_strTipText.GetString(), &client, kToolId)) {
                m_bToolAdded = TRUE;
                UpdateTip();
            }
        }
        T::PreSubclassWindow();
    }
};
