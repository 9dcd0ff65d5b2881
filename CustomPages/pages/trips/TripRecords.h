// The device's trip history as the live-status pages read it: the number of stored trips, the active
// one, and per trip its code, short name and description. The pages have room for five trips.
#pragma once

#include "platform/classlib/String.h"

#include <oaidl.h>

#include <array>

struct IVelquorInfo;

namespace TripHistory {
inline constexpr long kClass = 151;
inline constexpr long kSummaryInstance = 0;
inline constexpr long kActiveAttribute = 4;
inline constexpr long kCountAttribute = 6;
inline constexpr long kRecordAttribute = 0;
inline constexpr long kDescriptionAttribute = 3;
} // namespace TripHistory

struct TripRecord {
    CString text;
    CString description;
    unsigned short code = 0;
};

inline constexpr long kTripRecordCapacity = 5;
using TripRecordTable = std::array<TripRecord, kTripRecordCapacity>;

// The T65 report renames in the trip's name only; the Fault Status page and the T61 report rename
// the unswitched power trip in its description.
enum class TripNaming { UnswitchedDescription, UnswitchedName };

// The device's count of trips, as many as the table holds: 0 to five.
[[nodiscard]] long KeptTripCount(long deviceCount);
// The record's bytes: the code in bytes 0 and 1 (least significant first), the name in bytes 4 to 19
// up to the first zero byte. A short record gives what it holds; one that is no byte array, nothing.
void DecodeTripRecord(TripRecord& record, const VARIANT& bytes);
// Reads a UINT or WORD attribute of the device into value.
[[nodiscard]] HRESULT ReadDeviceNumber(IVelquorInfo* info, long classId, long instance, long attribute,
                                       const wchar_t* typeName, long* value);
// Reads records 1 to count into the table's first count places (count already kept to the table).
[[nodiscard]] HRESULT ReadTripRecords(IVelquorInfo* info, long count, TripNaming naming,
                                      TripRecordTable& records);
