/*
 * Describes the T61 page as data and registers it under its page name. The page's own rows are
 * joined with the shared rows for outputs A and B, and the constructor hands the result to the
 * base, which does all the work.
 */
#include "CustomPages/pages/faults/PVPageT61FaultConfig.h"

#include "CustomPages/pages/faults/FaultOutputActions.h"
#include "CustomPages/pages/PageParameters.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

using enum FaultCtrlKind;
namespace P = PageParameter;
constexpr const wchar_t* kHold = CPVPageFaultConfigBase::kOffOnHold;

// Check box rows have label id 0 and leave the value member and texts null. Bits 2 and 8 can be
// edited here but are display-only on the T65, so they use item ids of their own.
constexpr FaultCtrlBinding kOwnRows[] = {
    {EnumCombo, IDC_T61_TRIP_RESET_MODE, IDC_T61_TRIP_RESET_MODE_LABEL, P::kTripResetMode},
    {ActionCombo, IDC_T61_NET_FAULT_ACTION, IDC_T61_NET_FAULT_ACTION_LABEL, P::kNetFaultState,
     P::kNetFaultValue, kHold},
    {ActionCombo, IDC_T61_NET_IDLE_ACTION, IDC_T61_NET_IDLE_ACTION_LABEL, P::kNetIdleState, P::kNetIdleValue,
     kHold},
    {DisplayBit, IDC_TRIP_ENABLE_BIT0, 0, P::kTripEnableBit0},
    {DisplayBit, IDC_TRIP_ENABLE_BIT1, 0, P::kTripEnableBit1},
    {DisplayBit, IDC_TRIP_ENABLE_BIT7, 0, P::kTripEnableBit7},
    {DisplayBit, IDC_TRIP_ENABLE_BIT12, 0, P::kTripEnableBit12},
    {DisplayBit, IDC_TRIP_ENABLE_BIT13, 0, P::kTripEnableBit13},
    {EditBit, IDC_TRIP_ENABLE_BIT2_EDIT, 0, P::kTripEnableBit2},
    {EditBit, IDC_TRIP_ENABLE_BIT8_EDIT, 0, P::kTripEnableBit8},
    {EditBit, IDC_TRIP_ENABLE_BIT6, 0, P::kTripEnableBit6},
    {EditBit, IDC_TRIP_ENABLE_BIT5, 0, P::kTripEnableBit5},
    {EditBit, IDC_TRIP_ENABLE_BIT9, 0, P::kTripEnableBit9},
};

// The 13 own rows come first, then the 6 shared ones, 19 in all. The base keeps a span and row
// addresses into this array, so it must stay at namespace scope.
constexpr auto kBindings = fault_output_actions::Join(kOwnRows, fault_output_actions::kOutputsAAndB);

constexpr FaultPageTraits kTraits = {IDD_T61_FAULT_CONFIG, kBindings, /*boldHeadings=*/false,
                                     /*providesHelp=*/false};

const TPropPageRegistration<CPVPageT61FaultConfig> g_registration(CPVPageT61FaultConfig::kPageName);

} // namespace

CPVPageT61FaultConfig::CPVPageT61FaultConfig() : CPVPageFaultConfigBase(kTraits) {}
