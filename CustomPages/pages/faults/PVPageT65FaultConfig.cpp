/*
 * Describes the T65 page as data and registers it under its page name. Its table joins the page's
 * own rows, the shared rows for outputs A and B and the rows for output C, which the T61 table
 * lacks. The constructor passes the table and traits to the base, which makes, binds and destroys
 * the controls.
 */
#include "CustomPages/pages/faults/PVPageT65FaultConfig.h"

#include "CustomPages/pages/faults/FaultOutputActions.h"
#include "CustomPages/pages/PageParameters.h"
#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

namespace {

using enum FaultCtrlKind;
namespace P = PageParameter;
constexpr const wchar_t* kHold = CPVPageFaultConfigBase::kOffOnHold;
constexpr const wchar_t* kIgnore = CPVPageFaultConfigBase::kOffOnIgnore;

// The 13 display rows and 3 edit rows together cover each of the 16 bits of the trip enable word
// once. The two current trip rows name the same parameter, since the box and the level share one
// value. The level's label is the check box itself, which is why the base keeps that label
// enabled.
constexpr FaultCtrlBinding kOwnRows[] = {
    {EnumCombo, IDC_T65_TRIP_RESET_MODE, IDC_T65_TRIP_RESET_MODE_LABEL, P::kTripResetMode},
    {DisplayBit, IDC_TRIP_ENABLE_BIT0, 0, P::kTripEnableBit0},
    {DisplayBit, IDC_TRIP_ENABLE_BIT1, 0, P::kTripEnableBit1},
    {DisplayBit, IDC_TRIP_ENABLE_BIT2, 0, P::kTripEnableBit2},
    {DisplayBit, IDC_TRIP_ENABLE_BIT3, 0, P::kTripEnableBit3},
    {DisplayBit, IDC_TRIP_ENABLE_BIT4, 0, P::kTripEnableBit4},
    {DisplayBit, IDC_TRIP_ENABLE_BIT7, 0, P::kTripEnableBit7},
    {DisplayBit, IDC_TRIP_ENABLE_BIT8, 0, P::kTripEnableBit8},
    {DisplayBit, IDC_TRIP_ENABLE_BIT10, 0, P::kTripEnableBit10},
    {DisplayBit, IDC_TRIP_ENABLE_BIT11, 0, P::kTripEnableBit11},
    {DisplayBit, IDC_TRIP_ENABLE_BIT12, 0, P::kTripEnableBit12},
    {DisplayBit, IDC_TRIP_ENABLE_BIT13, 0, P::kTripEnableBit13},
    {DisplayBit, IDC_TRIP_ENABLE_BIT14, 0, P::kTripEnableBit14},
    {DisplayBit, IDC_TRIP_ENABLE_BIT15, 0, P::kTripEnableBit15},
    {EditBit, IDC_TRIP_ENABLE_BIT6, 0, P::kTripEnableBit6},
    {EditBit, IDC_TRIP_ENABLE_BIT5, 0, P::kTripEnableBit5},
    {EditBit, IDC_TRIP_ENABLE_BIT9, 0, P::kTripEnableBit9},
    {CurrentTripBox, IDC_SW_CURRENT_TRIP_ENABLE, 0, P::kSwCurrentTripLevel},
    {CurrentTripLevel, IDC_SW_CURRENT_TRIP_LEVEL, IDC_SW_CURRENT_TRIP_ENABLE, P::kSwCurrentTripLevel},
    {ActionCombo, IDC_T65_NET_FAULT_ACTION, IDC_T65_NET_FAULT_ACTION_LABEL, P::kNetFaultState,
     P::kNetFaultValue, kHold},
    {ActionCombo, IDC_T65_NET_IDLE_ACTION, IDC_T65_NET_IDLE_ACTION_LABEL, P::kNetIdleState, P::kNetIdleValue,
     kHold},
};

// The protection action ends in Ignore and the two network actions in Hold, as for outputs A and
// B.
constexpr FaultCtrlBinding kOutputC[] = {
    {ActionCombo, IDC_OUTC_PROTECTION_ACTION, IDC_OUTC_PROTECTION_ACTION_LABEL, P::kOutCProtectionState,
     P::kOutCProtectionValue, kIgnore},
    {ActionCombo, IDC_OUTC_NET_FAULT_ACTION, IDC_OUTC_NET_FAULT_ACTION_LABEL, P::kOutCNetFaultState,
     P::kOutCNetFaultValue, kHold},
    {ActionCombo, IDC_OUTC_NET_IDLE_ACTION, IDC_OUTC_NET_IDLE_ACTION_LABEL, P::kOutCNetIdleState,
     P::kOutCNetIdleValue, kHold},
};

// Gives 21 + 6 + 3 = 30 rows, with output C last. A reordering of the parts also changes the order
// in which the page saves.
constexpr auto kBindings =
    fault_output_actions::Join(kOwnRows, fault_output_actions::kOutputsAAndB, kOutputC);

// Unlike the T61 page, this one sets its headings in bold and offers help.
constexpr FaultPageTraits kTraits = {IDD_T65_FAULT_CONFIG, kBindings, /*boldHeadings=*/true,
                                     /*providesHelp=*/true};

const TPropPageRegistration<CPVPageT65FaultConfig> g_registration(CPVPageT65FaultConfig::kPageName);

} // namespace

CPVPageT65FaultConfig::CPVPageT65FaultConfig() : CPVPageFaultConfigBase(kTraits) {}
