#include "CustomPages/advanced/PVPageT65SpeedLimitsAdv.h"

#include "CustomPages/advanced/AdvancedParameters.h"
#include "resources/resource.h"

namespace {

namespace P = AdvancedParameter;
using enum AdvancedValue;

constexpr UINT kHeadings[] = {IDC_PAGE_HEADING, IDC_PAGE_SUBHEADING};

// clang-format off
constexpr AdvancedCtrlBinding kBindings[] = {
    {.value = DecimalSpin, .controlId = IDC_ADV_KEYPAD_FREQ, .spinId = IDC_ADV_KEYPAD_FREQ_SPIN,
     .labelId = IDC_ADV_KEYPAD_FREQ_LABEL, .member = P::kKeypadFrequency,
     .labelTextId = IDS_KEYPAD_FREQ, .textLimit = 5, .decimalPlaces = 1},
    {.value = DecimalSpin, .controlId = IDC_ADV_ACCEL_TIME2, .spinId = IDC_ADV_ACCEL_TIME2_SPIN,
     .labelId = IDC_ADV_ACCEL_TIME2_LABEL, .member = P::kAccelTime2,
     .labelTextId = IDS_ACCEL_TIME2, .textLimit = 5, .decimalPlaces = 1},
    {.value = DecimalSpin, .controlId = IDC_ADV_DECEL_TIME2, .spinId = IDC_ADV_DECEL_TIME2_SPIN,
     .labelId = IDC_ADV_DECEL_TIME2_LABEL, .member = P::kDecelTime2,
     .labelTextId = IDS_DECEL_TIME2, .textLimit = 5, .decimalPlaces = 1},
    {.value = UnsignedSpin, .controlId = IDC_ADV_SKIP_BAND, .spinId = IDC_ADV_SKIP_BAND_SPIN,
     .labelId = IDC_ADV_SKIP_BAND_LABEL, .member = P::kSkipFrequencyBand,
     .labelTextId = IDS_SKIP_BAND, .textLimit = 3},
    {.value = DecimalSpin, .controlId = IDC_ADV_SKIP_FREQ, .spinId = IDC_ADV_SKIP_FREQ_SPIN,
     .labelId = IDC_ADV_SKIP_FREQ_LABEL, .member = P::kSkipFrequency,
     .labelTextId = IDS_SKIP_FREQ, .textLimit = 4, .decimalPlaces = 1},
};
// clang-format on

constexpr AdvancedDialogTraits kTraits = {IDD_T65_SPEED_LIMITS_ADV, L" Speed Control - Advanced", kHeadings,
                                          kBindings, /*refreshAfterBinding=*/true};

} // namespace

CPVPageT65SpeedLimitsAdv::CPVPageT65SpeedLimitsAdv(CWnd* parentPage, IPVPropPageEnum* pageServices,
                                                   IModule* module, IPVVelquorParamAdapter* adapter,
                                                   float periodSeconds)
    : CPVAdvancedDialog(kTraits, parentPage, pageServices, module, adapter, periodSeconds) {}
