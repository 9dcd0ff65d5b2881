// Resource ids of the differences dialog and of its grid's column headers.
#pragma once

#include <windows.h>

namespace CorrelationId {

constexpr UINT kDialog = 403;
constexpr UINT kUpload = 4000;
constexpr UINT kDownload = 4001;
constexpr UINT kMessage = 4003;
constexpr UINT kGrid = 4032;
// The line and the note above the buttons, which move up with them when the grid is short.
constexpr UINT kButtonsLine = 4042;
constexpr UINT kNote = 4044;

} // namespace CorrelationId

namespace CorrelationString {

// Column headers: ID and Name are the parameter grid's.
constexpr UINT kColumnId = 5000;
constexpr UINT kColumnName = 5001;
constexpr UINT kColumnProjectValue = 5007;
constexpr UINT kColumnDeviceValue = 5008;

} // namespace CorrelationString
