// Strings of the resource DLL that the trip-log grid shows.
#pragma once

#include <windows.h>

namespace TripLogString {

// The same numbers as IDS_TRIP_LOG_* of resources/resource.h.
constexpr UINT kColumnOrder = 5140;
constexpr UINT kColumnActive = 5141;
constexpr UINT kColumnType = 5142;
constexpr UINT kColumnDescription = 5143;
constexpr UINT kMostRecent = 5144;
constexpr UINT kLeastRecent = 5145;
constexpr UINT kActiveYes = 5146;
constexpr UINT kActiveNo = 5147;

} // namespace TripLogString
