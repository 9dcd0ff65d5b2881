#include "CustomPages/advanced/PVPageT61MotorProtectionAdv.h"

#include "CustomPages/advanced/AdvancedParameters.h"
#include "resources/resource.h"

namespace {

namespace P = AdvancedParameter;
using enum AdvancedValue;

constexpr UINT kHeadings[] = {IDC_PAGE_HEADING};

// clang-format off
constexpr AdvancedCtrlBinding kBindings[] = {
    {.value = KeypadCombo, .controlId = IDC_ADV_KEYPAD_MODE, .labelId = IDC_ADV_KEYPAD_MODE_LABEL,
     .member = P::kKeypadDisable, .secondMember = P::kKeypadMode},
    {.value = EnumCombo, .controlId = IDC_ADV_LOCAL_ON_NET_LOSS, .labelId = IDC_ADV_LOCAL_ON_NET_LOSS_LABEL,
     .member = P::kLocalOnNetLoss},
    {.value = EnumCombo, .controlId = IDC_ADV_LOCAL_IF_NO_CONNECTION,
     .labelId = IDC_ADV_LOCAL_IF_NO_CONNECTION_LABEL, .member = P::kLocalIfNoConnection},
};
// clang-format on

constexpr AdvancedDialogTraits kTraits = {IDD_T61_MOTOR_PROTECTION_ADV,
                                          L" Motor Protection && Control - Advanced", kHeadings, kBindings,
                                          /*refreshAfterBinding=*/false};

} // namespace

CPVPageT61MotorProtectionAdv::CPVPageT61MotorProtectionAdv(CWnd* parentPage, IPVPropPageEnum* pageServices,
                                                           IModule* module, IPVVelquorParamAdapter* adapter,
                                                           float periodSeconds)
    : CPVAdvancedDialog(kTraits, parentPage, pageServices, module, adapter, periodSeconds) {}
