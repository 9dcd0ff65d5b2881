#include "CustomPages/advanced/PVPageT65MotorControlAdv.h"

#include "CustomPages/advanced/AdvancedParameters.h"
#include "resources/resource.h"

namespace {

namespace P = AdvancedParameter;
using enum AdvancedValue;

constexpr UINT kHeadings[] = {IDC_PAGE_HEADING};

// clang-format off
constexpr AdvancedCtrlBinding kBindings[] = {
    {.value = EnumCombo, .controlId = IDC_ADV_REVERSE_DISABLE, .labelId = IDC_ADV_REVERSE_DISABLE_LABEL,
     .member = P::kReverseDisable,
     .firstChoiceId = IDS_REVERSE_ENABLED, .secondChoiceId = IDS_REVERSE_DISABLED},
    {.value = EnumCombo, .controlId = IDC_ADV_PWM_FREQUENCY, .labelId = IDC_ADV_PWM_FREQUENCY_LABEL,
     .member = P::kPwmFrequency},
    {.value = EnumCombo, .controlId = IDC_ADV_DAMPING_MODE, .labelId = IDC_ADV_DAMPING_MODE_LABEL,
     .member = P::kDampingMode},
    {.value = KeypadCombo, .controlId = IDC_ADV_KEYPAD_MODE, .labelId = IDC_ADV_KEYPAD_MODE_LABEL,
     .member = P::kKeypadDisable, .secondMember = P::kKeypadMode},
    {.value = IntegerSpin, .controlId = IDC_ADV_CATCH_SPIN_GAIN, .spinId = IDC_ADV_CATCH_SPIN_GAIN_SPIN,
     .labelId = IDC_ADV_CATCH_SPIN_GAIN_LABEL, .member = P::kCatchSpinGain,
     .labelTextId = IDS_CATCH_SPIN_GAIN, .textLimit = 4},
    {.value = DecimalSpin, .controlId = IDC_ADV_SLIP_COMPENSATION, .spinId = IDC_ADV_SLIP_COMPENSATION_SPIN,
     .labelId = IDC_ADV_SLIP_COMPENSATION_LABEL, .member = P::kSlipCompensation,
     .labelTextId = IDS_SLIP_COMPENSATION, .textLimit = 4, .decimalPlaces = 1},
    {.value = DecimalSpin, .controlId = IDC_ADV_CURRENT_LIMIT2, .spinId = IDC_ADV_CURRENT_LIMIT2_SPIN,
     .labelId = IDC_ADV_CURRENT_LIMIT2_LABEL, .member = P::kCurrentLimit2,
     .labelTextId = IDS_CURRENT_LIMIT2, .textLimit = 4, .decimalPlaces = 1},
    {.value = EnumCombo, .controlId = IDC_ADV_LOCAL_ON_NET_LOSS, .labelId = IDC_ADV_LOCAL_ON_NET_LOSS_LABEL,
     .member = P::kLocalOnNetLoss},
    {.value = EnumCombo, .controlId = IDC_ADV_LOCAL_IF_NO_CONNECTION,
     .labelId = IDC_ADV_LOCAL_IF_NO_CONNECTION_LABEL, .member = P::kLocalIfNoConnection},
};
// clang-format on

constexpr AdvancedDialogTraits kTraits = {IDD_T65_MOTOR_CONTROL_ADV, L" Motor Control - Advanced", kHeadings,
                                          kBindings, /*refreshAfterBinding=*/false};

} // namespace

CPVPageT65MotorControlAdv::CPVPageT65MotorControlAdv(CWnd* parentPage, IPVPropPageEnum* pageServices,
                                                     IModule* module, IPVVelquorParamAdapter* adapter,
                                                     float periodSeconds)
    : CPVAdvancedDialog(kTraits, parentPage, pageServices, module, adapter, periodSeconds) {}
