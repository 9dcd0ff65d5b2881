// A configuration control that only volts-per-hertz motor control offers: disabled while parameter 225
// selects sensorless vector control, with a tooltip that says so.
#pragma once

#include "device/config/ConfigCtrlSupport.h"
#include "device/config/ConfigResourceIds.h"
#include "device/config/DisabledReasonTip.h"
#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "device/values/DeviceNumbers.h"
#include "include/IPVVelquorParamAdapter.h"
#include "platform/classlib/owners/ComPtr.h"

#include <type_traits>
#include <utility>

// 0 is volts per hertz; any other value sensorless vector control.
constexpr long kParamMotorControlMode = 225;
constexpr long kMotorControlVoltsPerHertz = 0;

template <class T> class TPVCtrlEnabledWhileVoltsPerHertz : public T {
public:
    static constexpr wchar_t kReason[] = L"Disabled in Sensorless Vector Mode";

    // Over the combo it is always the T65 Starting page's profile combo.
    TPVCtrlEnabledWhileVoltsPerHertz() requires std::is_same_v<T, CPVCtrlConfigComboBoxXNR>
        : T(IDC_STARTING_PROFILE, IDC_STARTING_PROFILE_LABEL) {}
    template <class... TArgs>
    requires(sizeof...(TArgs) > 0) explicit TPVCtrlEnabledWhileVoltsPerHertz(TArgs&&... args)
        : T(std::forward<TArgs>(args)...) {}
    ~TPVCtrlEnabledWhileVoltsPerHertz() override {
        m_spAdapter.Reset();
        m_tip.Destroy();
    }

    // Until it is called the control is disabled.
    virtual void SetParamAdapter(IPVVelquorParamAdapter* adapter) {
        m_spAdapter = TComPtr<IPVVelquorParamAdapter>(adapter);
    }
    virtual BOOL QueryEnabled() { return IsEnabled(); }

    BOOL IsEnabled() override {
        // Modes 4 and 8 allow no edit, whatever the motor control.
        if (!m_spAdapter || IsDisablingTarvelMode(this->GetTarvelMode())) {
            return FALSE;
        }
        long control = 0;
        if (FAILED(ReadDeviceNumber(m_spAdapter.Get(), kParamMotorControlMode, &control))) {
            return FALSE;
        }
        m_vectorMode = control != kMotorControlVoltsPerHertz;
        m_tip.Show(this, m_vectorMode, kReason);
        return m_vectorMode ? FALSE : TRUE;
    }

    BOOL PreTranslateMessage(MSG* message) override {
        m_tip.Relay(message);
        return T::PreTranslateMessage(message);
    }

    [[nodiscard]] bool IsInVectorMode() const { return m_vectorMode; }
    [[nodiscard]] CString GetTooltipText() { return m_tip.Text(this); }

protected:
    void PreSubclassWindow() override {
        if constexpr (std::is_base_of_v<CEdit, T>) {
            this->ModifyStyle(0, ES_NOHIDESEL);
        }
        m_tip.Create(this, kReason);
        m_tip.Show(this, m_vectorMode, kReason);
        T::PreSubclassWindow();
    }

    CDisabledReasonTip m_tip;
    bool m_vectorMode = false;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
};
