// Small services on the kit's grid that cells, controls and derived grids share.
#pragma once

#include "platform/gridkit/style/GXRange.h"

#include <windows.h>

#include <initializer_list>

class CGXGridCore;
class CGXControl;
class CGXStyle;
class CString;
class CWnd;

// Whether the key is down for the message being handled (GetKeyState's high bit).
[[nodiscard]] inline bool KeyHeld(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

// Sets the height of the cell's row, or of every row of its covered range; answers the last row set.
ROWCOL SetCellRowHeight(CGXGridCore* grid, ROWCOL row, ROWCOL col, int height);

// The clipboard text that a paste into the active edit control takes. E_FAIL while the grid has
// a selection of its own clipboard format in hand, for a control that is not active, or for a
// read-only cell. The clipboard is opened only when no window of the process holds it.
[[nodiscard]] HRESULT GetPasteText(CGXGridCore* grid, CWnd* window, const CGXStyle& style,
                                   CGXControl* control, CString& text);
