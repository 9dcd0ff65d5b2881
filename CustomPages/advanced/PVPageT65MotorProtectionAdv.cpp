#include "CustomPages/advanced/PVPageT65MotorProtectionAdv.h"

#include "CustomPages/advanced/AdvancedParameters.h"
#include "resources/resource.h"

namespace {

namespace P = AdvancedParameter;
using enum AdvancedValue;

constexpr UINT kHeadings[] = {IDC_PAGE_HEADING};

// clang-format off
constexpr AdvancedCtrlBinding kBindings[] = {
    {.value = DecimalSpin, .controlId = IDC_ADV_SERVICE_FACTOR, .spinId = IDC_ADV_SERVICE_FACTOR_SPIN,
     .labelId = IDC_ADV_SERVICE_FACTOR_LABEL, .member = P::kServiceFactor,
     .labelTextId = IDS_SERVICE_FACTOR, .textLimit = 5, .decimalPlaces = 1},
    {.value = EnumCombo, .controlId = IDC_ADV_OL_SPEED_DERATE, .labelId = IDC_ADV_OL_SPEED_DERATE_LABEL,
     .member = P::kOverloadSpeedDerate},
    {.value = PlainEnumCombo, .controlId = IDC_ADV_OL_MEMORY, .labelId = IDC_ADV_OL_MEMORY_LABEL,
     .member = P::kOverloadMemory},
};
// clang-format on

constexpr AdvancedDialogTraits kTraits = {IDD_T65_MOTOR_PROTECTION_ADV, L" Motor Protection - Advanced",
                                          kHeadings, kBindings, /*refreshAfterBinding=*/true};

} // namespace

CPVPageT65MotorProtectionAdv::CPVPageT65MotorProtectionAdv(CWnd* parentPage, IPVPropPageEnum* pageServices,
                                                           IModule* module, IPVVelquorParamAdapter* adapter,
                                                           float periodSeconds)
    : CPVAdvancedDialog(kTraits, parentPage, pageServices, module, adapter, periodSeconds) {}
