// The current-trip level spin: enabled only while its switch, the check box that is also its label,
// is checked; locked and unlocked together with it.
#pragma once

#include "device/config/ConfigCtrlSupport.h"
#include "device/config/ConfigResourceIds.h"
#include "device/config/PVCtrlSwCurentTripCheckBoxXNR.h"

template <class T> class TPVCtrlSwCurrentTripEnable : public T {
public:
    TPVCtrlSwCurrentTripEnable()
        : T(IDC_CURRENT_TRIP_LEVEL, IDC_CURRENT_TRIP_LEVEL_SPIN, IDC_CURRENT_TRIP_ENABLE) {}

    virtual BOOL QueryEnabled() { return IsEnabled(); }

    // Checked switch only; modes 4 and 8 allow no edit.
    BOOL IsEnabled() override {
        return !IsDisablingTarvelMode(this->GetTarvelMode()) && m_pLinkedCheckBox &&
                       m_pLinkedCheckBox->GetSafeHwnd() && m_pLinkedCheckBox->GetCheck() == BST_CHECKED
                   ? TRUE
                   : FALSE;
    }

    void STDMETHODCALLTYPE SetLocked(BOOL lock) override {
        T::SetLocked(lock);
        if (m_pLinkedCheckBox) {
            m_pLinkedCheckBox->SetLocked(lock);
        }
    }

    void OnTextChanged() override {
        T::OnTextChanged();
        if (m_pLinkedCheckBox) {
            m_pLinkedCheckBox->OnPartnerTextChanged();
        }
    }

    // Set by the page.
    CPVCtrlSwCurentTripCheckBoxXNR* m_pLinkedCheckBox = nullptr;
};
