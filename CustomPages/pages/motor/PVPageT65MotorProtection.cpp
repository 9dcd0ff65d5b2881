/*
 * Describes the T65 page as tables for the shared base and adds one rule on top: two spins follow
 * the control mode. The rule runs on activation and again when the mode's combo reports a change.
 * Both paths read the combo's current selection afresh and keep no copy of it, then show or hide
 * the spins through the base's ControlWindow.
 */
#include "CustomPages/pages/motor/PVPageT65MotorProtection.h"

#include "CustomPages/advanced/PVPageT65MotorControlAdv.h"
#include "CustomPages/advanced/PVPageT65MotorProtectionAdv.h"
#include "CustomPages/pages/motor/MotorParameters.h"
#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

namespace P = MotorParameter;
using enum MotorCtrlKind;

// clang-format off
constexpr MotorCtrlBinding kBindings[] = {
    {.kind = RunningUnsignedSpin, .controlId = IDC_T65_RATED_VOLTS, .spinId = IDC_T65_RATED_VOLTS_SPIN,
     .labelId = IDC_T65_RATED_VOLTS_LABEL, .member = P::kRatedVolts,
     .labelTextId = IDS_RATED_VOLTS, .textLimit = 3},
    {.kind = RunningUnsignedSpin, .controlId = IDC_T65_RATED_FREQ, .spinId = IDC_T65_RATED_FREQ_SPIN,
     .labelId = IDC_T65_RATED_FREQ_LABEL, .member = P::kRatedFrequency,
     .labelTextId = IDS_RATED_FREQ, .textLimit = 3},
    {.kind = DecimalSpin, .controlId = IDC_T65_OVERLOAD_CURRENT, .spinId = IDC_T65_OVERLOAD_CURRENT_SPIN,
     .labelId = IDC_T65_OVERLOAD_CURRENT_LABEL, .member = P::kOverloadCurrent,
     .labelTextId = IDS_MOTOR_CURRENT, .textLimit = 5, .decimalPlaces = 1},
    {.kind = DecimalSpin, .controlId = IDC_T65_CURRENT_LIMIT, .spinId = IDC_T65_CURRENT_LIMIT_SPIN,
     .labelId = IDC_T65_CURRENT_LIMIT_LABEL, .member = P::kCurrentLimit,
     .labelTextId = IDS_CURRENT_LIMIT, .textLimit = 5, .decimalPlaces = 1},
    {.kind = DecimalSpin, .controlId = IDC_T65_RATED_POWER, .spinId = IDC_T65_RATED_POWER_SPIN,
     .labelId = IDC_T65_RATED_POWER_LABEL, .member = P::kRatedPower,
     .labelTextId = IDS_RATED_POWER, .textLimit = 5, .decimalPlaces = 1},
    {.kind = RunningEnumCombo, .controlId = IDC_T65_CONTROL_MODE, .labelId = IDC_T65_CONTROL_MODE_LABEL,
     .member = P::kControlMode},
    {.kind = DecimalSpin, .controlId = IDC_T65_STATOR_IR_DROP, .spinId = IDC_T65_STATOR_IR_DROP_SPIN,
     .labelId = IDC_T65_STATOR_IR_DROP_LABEL, .member = P::kStatorIrDrop,
     .labelTextId = IDS_STATOR_IR_DROP, .textLimit = 5, .decimalPlaces = 1,
     .unitLabelId = IDC_T65_STATOR_IR_DROP_UNIT},
    // Hundredths of an ampere: the value and its range messages use both places, as the spin does.
    {.kind = DecimalSpin, .controlId = IDC_T65_MAGNETIZING_CURRENT, .spinId = IDC_T65_MAGNETIZING_CURRENT_SPIN,
     .labelId = IDC_T65_MAGNETIZING_CURRENT_LABEL, .member = P::kMagnetizingCurrent,
     .labelTextId = IDS_MAGNETIZING_CURRENT, .textLimit = 5, .decimalPlaces = 2,
     .unitLabelId = IDC_T65_MAGNETIZING_CURRENT_UNIT},
};
// clang-format on

constexpr UINT kHeadings[] = {IDC_PAGE_HEADING, IDC_PAGE_SUBHEADING, IDC_PAGE_HEADING3};

constexpr MotorAdvancedButton kAdvancedButtons[] = {
    {IDC_MOTOR_PROTECTION_ADVANCED,
     [](CPVPageMotorProtectionBase& page) {
         page.OpenAdvanced<CPVPageT65MotorProtectionAdv>();
     }},
    {IDC_MOTOR_CONTROL_ADVANCED,
     [](CPVPageMotorProtectionBase& page) {
         page.OpenAdvanced<CPVPageT65MotorControlAdv>();
     }},
};

// The three controls whose rows have a running kind. A new running row needs its id here too, or
// its tooltip gets no mouse moves from the page.
constexpr UINT kTooltipRelay[] = {IDC_T65_RATED_VOLTS, IDC_T65_RATED_FREQ, IDC_T65_CONTROL_MODE};

// These ids must also be controlIds in kBindings, since ControlWindow searches that table and an
// unknown id is passed over silently.
constexpr UINT kDependentSpins[] = {IDC_T65_STATOR_IR_DROP, IDC_T65_MAGNETIZING_CURRENT};

// The constexpr tables have static storage, so the spans in here stay valid for every page made
// from them.
constexpr MotorPageTraits kTraits = {IDD_T65_MOTOR_PROTECTION, kBindings,        kHeadings,
                                     /*boldHeadings=*/true,
                                     /*providesHelp=*/true,    kAdvancedButtons, kTooltipRelay};

const TPropPageRegistration<CPVPageT65MotorProtection> g_registration(CPVPageT65MotorProtection::kPageName);

} // namespace

CPVPageT65MotorProtection::CPVPageT65MotorProtection() : CPVPageMotorProtectionBase(kTraits) {}

HRESULT CPVPageT65MotorProtection::CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) {
    CModuleStateScope state;
    // The base handles the change first; its result is returned whatever the rule below does.
    const HRESULT hr = CPVPageMotorProtectionBase::CtrlModified(control, controlId, makesDirty);
    if (controlId == IDC_T65_CONTROL_MODE) {
        ApplyControlModeRule();
    }
    return hr;
}

// Sets the two spins to match the selection that the combo already has, before any change is
// reported.
void CPVPageT65MotorProtection::OnActivated() {
    ApplyControlModeRule();
}

void CPVPageT65MotorProtection::ApplyControlModeRule() {
    const HWND mode = PageItem(IDC_T65_CONTROL_MODE);
    // CB_GETCURSEL gives the position in the list, not the device's value. With nothing selected
    // it gives CB_ERR, which is also used when the combo has no window; as CB_ERR is -1 and the
    // wanted position is 1, both cases hide the spins.
    const auto selection = mode ? static_cast<int>(::SendMessageW(mode, CB_GETCURSEL, 0, 0)) : CB_ERR;
    ShowDependentSpins(selection == kSensorlessVectorSelection);
}

void CPVPageT65MotorProtection::ShowDependentSpins(bool show) {
    // The conditional applies to the whole condition: position 1 while online shows the spins,
    // while position 1 offline or position 0 online hides them.
    const int command = show && IsCachedModeOnline() ? SW_SHOW : SW_HIDE;
    // The spin's label, button and unit follow the edit.
    for (const UINT id : kDependentSpins) {
        // ControlWindow can return null, and a control that is not yet tied to its dialog item has
        // no handle to show or hide.
        if (CWnd* spin = ControlWindow(id); spin && spin->GetSafeHwnd()) {
            spin->ShowWindow(command);
        }
    }
}
