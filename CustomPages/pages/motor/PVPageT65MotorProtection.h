// The T65 family's Motor Protection page: the motor's nameplate, its protection limits and its
// control mode, with the two values that only sensorless vector control uses shown only then, and
// the Advanced dialogs of motor protection and motor control.
#pragma once

#include "CustomPages/pages/motor/PVPageMotorProtectionBase.h"

class CPVPageT65MotorProtection final : public CPVPageMotorProtectionBase {
public:
    static constexpr wchar_t kClsidText[] = L"{C05D8663-34A3-45D8-9969-812853BED212}";
    static constexpr wchar_t kPageName[] = L"CPVPageT65MotorProtection Page";
    // The control mode's choice that uses the stator voltage drop and the magnetizing current.
    static constexpr int kSensorlessVectorSelection = 1;

    CPVPageT65MotorProtection();

    // IPVPropPageEnum: a new control mode shows or hides its two values.
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;

protected:
    void OnActivated() override;

private:
    // The two spins are shown only for sensorless vector control while the controller is online.
    void ShowDependentSpins(bool show);
    void ApplyControlModeRule();
};
