// One window timer that refreshes live data. It is killed at every tick and set again only after
// a refresh that succeeded, so a failing refresh ends the cycle and ticks never pile up.
#pragma once

#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/ValueScope.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/panel/PVDialog.h"
#include "pvconfigcomponents/panel/PVPanelEnum.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"

#include <windows.h>

// The timer bookkeeping shared by the page and the dialog template.
class COneShotTimer {
public:
    COneShotTimer(UINT_PTR timerId, UINT periodMs) : m_timerId(timerId), m_periodMs(periodMs) {}

    // Only on a window: without one SetTimer makes a thread timer that nothing kills.
    void Arm(HWND window) {
        if (m_handle == 0 && window && ::IsWindow(window)) {
            m_handle = ::SetTimer(window, m_timerId, m_periodMs, nullptr);
        }
    }
    // KillTimer only while the window exists, when asked to check.
    void Disarm(HWND window, bool checkWindow) {
        if (m_handle == 0) {
            return;
        }
        if (!checkWindow || ::IsWindow(window)) {
            ::KillTimer(window, m_handle);
        }
        m_handle = 0;
    }
    [[nodiscard]] bool IsArmed() const { return m_handle != 0; }
    [[nodiscard]] bool IsOurTick(UINT_PTR id) const { return m_handle != 0 && id == m_handle; }
    [[nodiscard]] UINT GetPeriod() const { return m_periodMs; }

private:
    UINT_PTR m_timerId;
    UINT m_periodMs;
    UINT_PTR m_handle = 0;
};

template <class TBase> class TPeriodicEventControl2;

template <> class TPeriodicEventControl2<CPVPanelEnum> : public CPVPanelEnum {
public:
    TPeriodicEventControl2(UINT templateId, UINT periodMs)
        : CPVPanelEnum(templateId), m_timer(templateId, periodMs) {}
    ~TPeriodicEventControl2() override {
        if (m_timer.IsArmed()) {
            QEV_LOG_ERROR(L"Error: Timer should have been cleaned up by now");
        }
    }

    // One refresh of the page's live data; a failure stops the timer.
    virtual HRESULT OnPeriodicEvent() = 0;

    HRESULT StartPeriodicEvent(bool fireNow) {
        HRESULT hr = S_OK;
        if (fireNow) {
            hr = OnPeriodicEvent();
            if (FAILED(hr)) {
                return hr;
            }
        }
        m_timer.Arm(m_hWnd);
        return hr;
    }
    void StopPeriodicEvent() { m_timer.Disarm(m_hWnd, true); }
    [[nodiscard]] bool IsPeriodicEventRunning() const { return m_timer.IsArmed(); }

    HRESULT STDMETHODCALLTYPE OnActivate() override {
        CModuleStateScope state;
        // Before Init there is nothing to refresh from.
        if (!IsInitialized()) {
            return E_UNEXPECTED;
        }
        const HRESULT hr = CPVPanelEnum::OnActivate();
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: BaseClass OnActivate failed");
        }
        if (SUCCEEDED(OnPeriodicEvent())) {
            m_timer.Arm(m_hWnd);
        }
        return hr;
    }

    // OnActivate for a page that activates itself, as when the controller goes online: the controls
    // are activated and the periodic event starts, but the keyboard focus stays where the user has it.
    HRESULT ActivateKeepingFocus() {
        const TValueScope<bool> keepFocus(m_keepFocusOnActivate, true);
        return TPeriodicEventControl2::OnActivate();
    }

    // A page on this template never refuses to be left.
    HRESULT STDMETHODCALLTYPE OnDeactivate() override {
        CModuleStateScope state;
        m_timer.Disarm(m_hWnd, true);
        // A prompt code is a control's refusal that has told the user why: no error of the page's.
        if (const HRESULT hr = CPVPanelEnum::OnDeactivate(); FAILED(hr) && !IsPromptCode(hr)) {
            QEV_LOG_ERROR(L"Error: BaseClass OnDeactivate failed");
        }
        return S_OK;
    }

protected:
    void OnTimer(UINT_PTR id) override {
        if (!m_timer.IsOurTick(id)) {
            return;
        }
        m_timer.Disarm(m_hWnd, true);
        // The refresh may have armed a timer itself (through StartPeriodicEvent).
        if (SUCCEEDED(OnPeriodicEvent())) {
            m_timer.Arm(m_hWnd);
        }
    }
    void OnDestroy() override {
        m_timer.Disarm(m_hWnd, true);
        CPVPanelEnum::OnDestroy();
    }

private:
    COneShotTimer m_timer;
};

template <class TBase> class TPeriodicEventControl3;

template <> class TPeriodicEventControl3<CPVDialog> : public CPVDialog {
public:
    TPeriodicEventControl3(UINT templateId, float periodSeconds)
        : CPVDialog(templateId, nullptr),
          m_timer(templateId, static_cast<UINT>(SecondsToMilliseconds(periodSeconds))) {}
    ~TPeriodicEventControl3() override {
        if (m_timer.IsArmed()) {
            QEV_LOG_ERROR(L"Error: Timer should have been cleaned up by now");
        }
    }

    virtual HRESULT OnPeriodicEvent() = 0;
    virtual HRESULT StartPeriodicEvents() {
        if (SUCCEEDED(OnPeriodicEvent())) {
            m_timer.Arm(m_hWnd);
        }
        return S_OK;
    }
    virtual HRESULT StopPeriodicEvents() {
        m_timer.Disarm(m_hWnd, false);
        return S_OK;
    }
    [[nodiscard]] UINT GetPeriodMilliseconds() const { return m_timer.GetPeriod(); }

protected:
    void OnTimer(UINT_PTR id) override {
        if (!m_timer.IsOurTick(id)) {
            return;
        }
        m_timer.Disarm(m_hWnd, false);
        if (SUCCEEDED(OnPeriodicEvent())) {
            m_timer.Arm(m_hWnd);
        }
    }
    void OnDestroy() override {
        m_timer.Disarm(m_hWnd, false);
        CPVDialog::OnDestroy();
    }

private:
    COneShotTimer m_timer;
};
