// Strings of the resource DLL that the parameter grid loads, and the parameter numbers it treats
// apart.
#pragma once

#include <windows.h>

namespace ParameterGridString {

// Column headers: ID, Name, Value, Min, Max, Description.
constexpr UINT kColumnId = 5000;
constexpr UINT kColumnName = 5001;
constexpr UINT kColumnValue = 5002;
constexpr UINT kColumnMin = 5003;
constexpr UINT kColumnMax = 5004;
constexpr UINT kColumnDescription = 5005;
// The group entry that shows every parameter.
constexpr UINT kNoFilter = 5006;

} // namespace ParameterGridString

namespace ParameterGridParam {

// The produced tags are chosen by number, though the device names their choices: an edit, not a list.
constexpr long kProducedTag1 = 13;
constexpr long kProducedTag4 = 16;
// The hidden last row binds to a parameter that every starter has.
constexpr long kDummyRowParameter = 14;

} // namespace ParameterGridParam
