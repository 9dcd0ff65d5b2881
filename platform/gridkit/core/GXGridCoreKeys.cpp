// The keyboard in the grid core.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"

#include <algorithm>

namespace {
// The high bit of the key state is set while the key is down.
bool KeyHeld(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}
} // namespace

// Only hands out the current cell's control, null without one; it does not start an edit.
BOOL CGXGridCore::ActivateCurrentCellControl(CGXControl** control) {
    *control = m_currentControl;
    return *control != nullptr;
}

// The control sees each key first and can consume it, so an open edit may keep the arrows for
// itself. What it leaves moves the current cell, starts, ends or drops an edit, clears the cell,
// or reaches the clipboard and undo keys at the end. FALSE tells the caller that the key was not
// used.
BOOL CGXGridCore::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    CGXControl* control = nullptr;
    ActivateCurrentCellControl(&control);
    if (control && control->OnGridKeyDown(key, repeat, flags)) {
        return TRUE;
    }
    const bool ctrl = KeyHeld(VK_CONTROL);
    const bool shift = KeyHeld(VK_SHIFT);
    // Messages for a held key can be merged, so the arrows move by the repeat count; paging, jumps
    // and Tab move once.
    const UINT count = std::max<UINT>(repeat, 1);
    switch (key) {
    case VK_UP:
        return MoveCurrentCell(kDirUp, count);
    case VK_DOWN:
        return MoveCurrentCell(kDirDown, count);
    case VK_LEFT:
        return MoveCurrentCell(kDirLeft, count);
    case VK_RIGHT:
        return MoveCurrentCell(kDirRight, count);
    case VK_PRIOR:
        return MoveCurrentCell(kDirPageUp, 1);
    case VK_NEXT:
        return MoveCurrentCell(kDirPageDown, 1);
    case VK_HOME:
        return MoveCurrentCell(ctrl ? kDirTop : kDirMostLeft, 1);
    case VK_END:
        return MoveCurrentCell(ctrl ? kDirBottom : kDirMostRight, 1);
    case VK_TAB:
        return MoveCurrentCell(shift ? kDirLeft : kDirRight, 1);
    case VK_RETURN:
        if (control && control->IsActive()) {
            // Refused, the edit stays open.
            (void)TransferCurrentCell(TRUE, kUpdateNow);
            return TRUE;
        }
        // Both the grid's hook and the control must agree before the edit opens, the grid being
        // asked first.
        if (control && OnStartEditing(m_currentRow, m_currentCol) && control->OnStartEditing()) {
            control->SetActive(TRUE);
            return TRUE;
        }
        return FALSE;
    case VK_F2:
        if (control && !control->IsActive() && OnStartEditing(m_currentRow, m_currentCol) &&
            control->OnStartEditing()) {
            control->SetActive(TRUE);
            return TRUE;
        }
        return FALSE;
    case VK_ESCAPE:
        // Without an active edit this is FALSE, which leaves Escape to the caller.
        return CancelCurrentCell(kUpdateNow);
    case VK_DELETE:
        if (control && !control->IsActive() && m_currentRow != GX_INVALID &&
            !IsCellReadOnly(m_currentRow, m_currentCol)) {
            // The old value has to be read for undo before the cell is cleared; Init then loads
            // the empty value into the control.
            m_param.AddUndoValue(m_currentRow, m_currentCol, GetValueRowCol(m_currentRow, m_currentCol));
            SetValueRange(CGXRange(m_currentRow, m_currentCol), L"", kStyleOverride, 0, kUpdateNow);
            control->Init(m_currentRow, m_currentCol);
            return TRUE;
        }
        return FALSE;
    default:
        break;
    }
    // Letter keys arrive as their upper-case code, whatever the Shift state.
    if (ctrl && m_param.IsEnableClipboard()) {
        switch (key) {
        case 'C':
        case VK_INSERT:
            return Copy();
        case 'V':
            return Paste();
        case 'X':
            return Cut();
        case 'Z':
            return UndoLastValue();
        default:
            break;
        }
    }
    return FALSE;
}

BOOL CGXGridCore::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    CGXControl* control = nullptr;
    // Characters below 0x20, such as Tab (9), Enter (13) and Escape (27), were dealt with as keys
    // and must not reach the cell as text.
    if (!ActivateCurrentCellControl(&control) || ch < 0x20 || KeyHeld(VK_CONTROL)) {
        return FALSE;
    }
    return control->OnGridChar(ch, repeat, flags);
}

BOOL CGXGridCore::OnGridKeyUp(UINT key, UINT repeat, UINT flags) {
    CGXControl* control = nullptr;
    // The && keeps the call from being made on a null control.
    return ActivateCurrentCellControl(&control) && control->KeyPressed(WM_KEYUP, key, repeat, flags);
}

// Sorts keyboard messages to their handlers; for WM_CHAR the key argument holds the character, not
// a key code.
BOOL CGXGridCore::ProcessKeys(CWnd* from, UINT message, UINT key, UINT repeat, UINT flags) {
    (void)from;
    switch (message) {
    case WM_KEYDOWN:
        return OnGridKeyDown(key, repeat, flags);
    case WM_KEYUP:
        return OnGridKeyUp(key, repeat, flags);
    case WM_CHAR:
        return OnGridChar(key, repeat, flags);
    default:
        return FALSE;
    }
}
