// Between a parameter's raw value and the VARIANTs of the device-access object: engineering values
// (scaled numbers as VT_R4, "BOOL" as VT_BOOL, everything else as VT_I4), raw values (VT_I4), and the
// checks a written value must pass.
#pragma once

#include "host/simulator/Outcome.h"
#include "host/simulator/ParameterDefinition.h"
#include "platform/classlib/owners/Variant.h"

#include <string>

[[nodiscard]] CVariant EngineeringVariant(const ParameterDefinition& parameter, long raw);

// The raw value of an engineering value written by a client: numbers of any VARIANT type, VT_BOOL,
// or text (a number, a choice's text, "TRUE" or "FALSE").
[[nodiscard]] COutcome RawFromEngineering(const ParameterDefinition& parameter, const VARIANT& value,
                                          long& raw);
// The raw value of a raw write; fractions are rounded.
[[nodiscard]] COutcome RawFromRaw(const ParameterDefinition& parameter, const VARIANT& value, long& raw);
// Range and, for a parameter with choices, the choice.
[[nodiscard]] COutcome CheckLimits(const ParameterDefinition& parameter, long raw);

// "Parameter 106 (Motor FLA)"
[[nodiscard]] std::wstring ParameterLabel(const ParameterDefinition& parameter);
// "12.5 A", "1 (Automatic)"
[[nodiscard]] std::wstring FormatValue(const ParameterDefinition& parameter, long raw);
