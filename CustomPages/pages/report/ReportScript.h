// The script of the status and configuration report: the statements that the host's report reads,
// each line in the form the host expects. Texts are written as string literals in which a quote, a
// backslash or a line break cannot end the literal, nor a "</" the script element around it.
#pragma once

#include "CustomPages/pages/trips/TripRecords.h"
#include "platform/classlib/String.h"

#include <windows.h>

namespace ReportScript {

// The value as the inside of a string literal of the script.
[[nodiscard]] CString Literal(const CString& text);

[[nodiscard]] CString ShowStatus(bool online);
[[nodiscard]] CString LogicEnabled(bool enabled);
[[nodiscard]] CString FirmwareRevision(const CString& text);
[[nodiscard]] CString FanSpeed(long value);
[[nodiscard]] CString TripCount(long count);
[[nodiscard]] CString TripSnapshot(long index, const TripRecord& record);
[[nodiscard]] CString ActiveTrip(long record);
[[nodiscard]] CString ProgramSize(long size);
[[nodiscard]] CString ProgramAuthor(const CString& author);
[[nodiscard]] CString ProgramDescription(const CString& description);
// The three revision statements share one line, which the first parameter's line follows directly.
[[nodiscard]] CString ProgramRevision(const CString& revision, LONGLONG time, const CString& note);
[[nodiscard]] CString ParameterValue(long parameter, long raw);

// "<module>_Report_<yyyymmdd>_<hhmmss>.htm", with the characters of the name that a file name cannot
// hold replaced; a module without a name is called Velquor.
[[nodiscard]] CString DefaultFileName(const CString& moduleName, const SYSTEMTIME& time);

// The progress step, 1 to 9 for 10 % to 90 %, that the count-th of total parameters reaches after
// the step shown last; lastStep when it reaches no new one. Only one step is taken per parameter.
[[nodiscard]] int NextProgressStep(int lastStep, long count, long total);

} // namespace ReportScript
