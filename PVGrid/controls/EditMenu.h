// The edit commands of the cells' context menu, with texts from the host's grid string service.
#pragma once

#include <windows.h>

class CEditControl;
class CString;

namespace pvgrid {

// Commands of the edit items.
enum EditCommand : UINT {
    kCmdEditUndo = 0x7101,
    kCmdEditCut = 0x7102,
    kCmdEditCopy = 0x7103,
    kCmdEditPaste = 0x7104,
    kCmdEditClear = 0x7105,
    kCmdEditSelectAll = 0x7106,
};
// Commands of the radix items of the bit edit.
enum RadixCommand : UINT {
    kCmdRadixBinary = 32000,
    kCmdRadixHex = 32001,
    kCmdRadixDecimal = 32002,
    kCmdRadixOctal = 32003,
};

// Class of the host's grid string service: texts 1 to 6 the edit commands, 7 to 10 the radixes.
inline constexpr CLSID kGridStringService = {
    0x7865E593, 0x6717, 0x4ACC, {0xA7, 0xEC, 0x6C, 0x0C, 0x27, 0x89, 0x6B, 0x34}};

// A menu with the edit items, greyed or enabled as the edit allows; null when the service cannot
// be reached. radixItems adds the four radix commands (texts 7 to 10).
[[nodiscard]] HMENU BuildEditMenu(CEditControl& edit, bool radixItems);
// The point where a menu opened from the keyboard (-1, -1) shows: 7/8 across and down.
[[nodiscard]] POINT MenuPoint(HWND window, POINT point);

} // namespace pvgrid
