// The fault actions of outputs A and B, which both families have, and the joining of a page's rows
// with them into one binding table.
#pragma once

#include "CustomPages/pages/faults/PVPageFaultConfigBase.h"
#include "CustomPages/pages/PageParameters.h"
#include "resources/resource.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace fault_output_actions {

inline constexpr FaultCtrlBinding kOutputsAAndB[] = {
    {FaultCtrlKind::ActionCombo, IDC_OUTA_PROTECTION_ACTION, IDC_OUTA_PROTECTION_ACTION_LABEL,
     PageParameter::kOutAProtectionState, PageParameter::kOutAProtectionValue,
     CPVPageFaultConfigBase::kOffOnIgnore},
    {FaultCtrlKind::ActionCombo, IDC_OUTA_NET_FAULT_ACTION, IDC_OUTA_NET_FAULT_ACTION_LABEL,
     PageParameter::kOutANetFaultState, PageParameter::kOutANetFaultValue,
     CPVPageFaultConfigBase::kOffOnHold},
    {FaultCtrlKind::ActionCombo, IDC_OUTA_NET_IDLE_ACTION, IDC_OUTA_NET_IDLE_ACTION_LABEL,
     PageParameter::kOutANetIdleState, PageParameter::kOutANetIdleValue, CPVPageFaultConfigBase::kOffOnHold},
    {FaultCtrlKind::ActionCombo, IDC_OUTB_PROTECTION_ACTION, IDC_OUTB_PROTECTION_ACTION_LABEL,
     PageParameter::kOutBProtectionState, PageParameter::kOutBProtectionValue,
     CPVPageFaultConfigBase::kOffOnIgnore},
    {FaultCtrlKind::ActionCombo, IDC_OUTB_NET_FAULT_ACTION, IDC_OUTB_NET_FAULT_ACTION_LABEL,
     PageParameter::kOutBNetFaultState, PageParameter::kOutBNetFaultValue,
     CPVPageFaultConfigBase::kOffOnHold},
    {FaultCtrlKind::ActionCombo, IDC_OUTB_NET_IDLE_ACTION, IDC_OUTB_NET_IDLE_ACTION_LABEL,
     PageParameter::kOutBNetIdleState, PageParameter::kOutBNetIdleValue, CPVPageFaultConfigBase::kOffOnHold},
};

// The parts one after the other, in the order given: the order in which the page binds and saves.
template <std::size_t... N>
constexpr std::array<FaultCtrlBinding, (N + ...)> Join(const FaultCtrlBinding (&... parts)[N]) {
    std::array<FaultCtrlBinding, (N + ...)> joined{};
    auto at = joined.begin();
    ((at = std::copy(std::begin(parts), std::end(parts), at)), ...);
    return joined;
}

} // namespace fault_output_actions
