// Short names for the radix, access and group columns of the parameter tables, so that a row keeps
// to one line.
#pragma once

#include "host/simulator/ParameterDefinition.h"

namespace parameter_columns {

inline constexpr Access RO = Access::ReadOnly;
inline constexpr Access ST = Access::WhileStopped;
inline constexpr Access AN = Access::Anytime;
inline constexpr Radix D = Radix::Dec;
inline constexpr Radix H = Radix::Hex;
inline constexpr Radix B = Radix::Bin;

inline constexpr GroupSet kMon = InGroup(ParameterGroup::Monitoring);
inline constexpr GroupSet kBas = InGroup(ParameterGroup::BasicSetup);
inline constexpr GroupSet kOl = InGroup(ParameterGroup::Overload);
inline constexpr GroupSet kPro = InGroup(ParameterGroup::Protection);
inline constexpr GroupSet kFlt = InGroup(ParameterGroup::Faults);
inline constexpr GroupSet kIo = InGroup(ParameterGroup::UserIO);
inline constexpr GroupSet kSta = InGroup(ParameterGroup::Starting);
inline constexpr GroupSet kStp = InGroup(ParameterGroup::Stopping);
inline constexpr GroupSet kSpd = InGroup(ParameterGroup::Speed);
inline constexpr GroupSet kMc = InGroup(ParameterGroup::MotorControl);
inline constexpr GroupSet kCom = InGroup(ParameterGroup::Communications);

} // namespace parameter_columns
