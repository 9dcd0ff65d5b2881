/*
 * Supplies the T61 page as data: three rows, two headings and one Advanced button, which the
 * shared base turns into controls. The page adds no behaviour of its own. None of its rows has a
 * running rule, so the list of tooltip relays is empty.
 */
#include "CustomPages/pages/motor/PVPageT61MotorProtection.h"

#include "CustomPages/advanced/PVPageT61MotorProtectionAdv.h"
#include "CustomPages/pages/motor/MotorParameters.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

namespace P = MotorParameter;
using enum MotorCtrlKind;

// clang-format off
constexpr MotorCtrlBinding kBindings[] = {
    {.kind = DeviceScaledSpin, .controlId = IDC_T61_MOTOR_FLA, .spinId = IDC_T61_MOTOR_FLA_SPIN,
     .labelId = IDC_T61_MOTOR_FLA_LABEL, .member = P::kMotorFla,
     .labelTextId = IDS_MOTOR_CURRENT, .textLimit = 5},
    {.kind = UnsignedSpin, .controlId = IDC_T61_OL_RESET_LEVEL, .spinId = IDC_T61_OL_RESET_LEVEL_SPIN,
     .labelId = IDC_T61_OL_RESET_LEVEL_LABEL, .member = P::kOverloadResetLevel,
     .labelTextId = IDS_OL_RESET_LEVEL, .textLimit = 3},
    {.kind = EnumCombo, .controlId = IDC_T61_TRIP_CLASS, .labelId = IDC_T61_TRIP_CLASS_LABEL,
     .member = P::kTripClass, .extraItemStringId = IDS_COMBO_OTHER_VALUE},
};
// clang-format on

constexpr UINT kHeadings[] = {IDC_PAGE_HEADING, IDC_PAGE_SUBHEADING};

// The lambda captures nothing, so it converts to the plain function pointer of the table.
constexpr MotorAdvancedButton kAdvancedButtons[] = {
    {IDC_MOTOR_PROTECTION_ADVANCED,
     [](CPVPageMotorProtectionBase& page) {
         page.OpenAdvanced<CPVPageT61MotorProtectionAdv>();
     }},
};

constexpr MotorPageTraits kTraits = {IDD_T61_MOTOR_PROTECTION, kBindings,        kHeadings,
                                     /*boldHeadings=*/false,
                                     /*providesHelp=*/false,   kAdvancedButtons,
                                     /*tooltipRelayIds=*/{}};

// Nothing refers to this object by name; its constructor does the work during static
// initialization, so it must stay.
const TPropPageRegistration<CPVPageT61MotorProtection> g_registration(CPVPageT61MotorProtection::kPageName);

} // namespace

CPVPageT61MotorProtection::CPVPageT61MotorProtection() : CPVPageMotorProtectionBase(kTraits) {}
