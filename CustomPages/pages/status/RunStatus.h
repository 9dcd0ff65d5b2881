// The run-status texts of the two families' Status pages: the device's status words turned into the
// state picture and two lines of text. Each family reads its own bits by its own rules.
#pragma once

#include "CustomPages/pages/status/StatusIndicator.h"

#include <windows.h>

// The text of a resource string; the pages pass the resource DLL's, tests a stand-in.
using StatusTextOf = CString (*)(UINT id);
[[nodiscard]] CString ResourceStatusText(UINT id);

// status: parameter 5, the device status word.
[[nodiscard]] RunStatus DecodeT61RunStatus(WORD status, StatusTextOf textOf = ResourceStatusText);
// status2: parameter 7, whose run and jog commands tell a change of direction.
[[nodiscard]] RunStatus DecodeT65RunStatus(WORD status, WORD status2,
                                           StatusTextOf textOf = ResourceStatusText);
// The run-status group offers the "Fault Status" link while the device is faulted, or runs with a warning.
[[nodiscard]] bool RunStatusOffersFaultStatus(WORD code);
