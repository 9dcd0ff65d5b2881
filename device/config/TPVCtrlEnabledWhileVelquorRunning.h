// A configuration control that may be changed while the motor runs only if its parameter may be
// written then; a tooltip says why it is disabled.
#pragma once

#include "device/config/ConfigCtrlSupport.h"
#include "device/config/DisabledReasonTip.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/String.h"

#include <cwchar>
#include <type_traits>
#include <utility>

class CEdit;

template <class T> class TPVCtrlEnabledWhileVelquorRunning : public T {
public:
    static constexpr wchar_t kReason[] = L"Disabled While Motor Running";

    template <class... TArgs>
    explicit TPVCtrlEnabledWhileVelquorRunning(TArgs&&... args) : T(std::forward<TArgs>(args)...) {}
    ~TPVCtrlEnabledWhileVelquorRunning() override {
        m_spAdapter.Reset();
        m_tip.Destroy();
    }

    // The page's adapter and the control's member name ("24/3" asks about parameter 24). Until it is
    // called the control is enabled.
    virtual void SetParamAdapter(IPVVelquorParamAdapter* adapter, const CString& memberName,
                                 bool enableWhenOffline) {
        m_spAdapter = TComPtr<IPVVelquorParamAdapter>(adapter);
        m_parameter = std::wcstol(memberName.GetString(), nullptr, 10);
        m_enableWhenOffline = enableWhenOffline;
    }

    BOOL IsEnabled() override {
        if (!m_spAdapter) {
            return TRUE;
        }
        long mode = kModeUnreadable;
        if (FAILED(m_spAdapter->GetTarvelMode(&mode))) {
            mode = kModeUnreadable;
        }
        // Modes 4 and 8, or a device that cannot be reached: the reason is not the motor, so the tip stays.
        if (IsDisablingTarvelMode(mode)) {
            return FALSE;
        }
        if (!IsOnlineTarvelMode(mode)) {
            SetRunning(false);
            return m_enableWhenOffline ? TRUE : FALSE;
        }
        if (!m_spAdapter->IsDeviceAvailable()) {
            return FALSE;
        }
        if (m_spAdapter->IsWriteWhileRunning(m_parameter)) {
            return TRUE;
        }
        const bool running = m_spAdapter->IsDeviceRunning();
        SetRunning(running);
        return running ? FALSE : TRUE;
    }

    BOOL PreTranslateMessage(MSG* message) override {
        m_tip.Relay(message);
        return T::PreTranslateMessage(message);
    }

    [[nodiscard]] bool IsDisabledByRunningMotor() const { return m_running; }
    [[nodiscard]] CString GetTooltipText() { return m_tip.Text(this); }

protected:
    // What the rule takes when the adapter cannot tell the mode.
    static constexpr long kModeUnreadable = 8;

    void PreSubclassWindow() override {
        // An edit keeps its selection shown while the pointer, not the focus, is on its tooltip.
        if constexpr (std::is_base_of_v<CEdit, T>) {
            this->ModifyStyle(0, ES_NOHIDESEL);
        }
        m_tip.Create(this, kReason);
        UpdateRunningTooltip();
        T::PreSubclassWindow();
    }

    void UpdateRunningTooltip() { m_tip.Show(this, m_running, kReason); }
    void SetRunning(bool running) {
        m_running = running;
        UpdateRunningTooltip();
    }

    long m_parameter = 0;
    CDisabledReasonTip m_tip;
    bool m_running = false;
    bool m_enableWhenOffline = true;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
};
