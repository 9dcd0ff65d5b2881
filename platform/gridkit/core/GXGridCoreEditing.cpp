// Editing in the grid core: storing and dropping the current edit, the program's hooks, undo.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"

BOOL CGXGridCore::TransferCurrentCell(BOOL save, UINT flags, BOOL reserved) {
    (void)reserved;
    CGXControl* control = m_currentControl;
    if (!control) {
        return TRUE;
    }
    if (save) {
        if (!control->IsActive()) {
            return TRUE;
        }
        if (control->GetModify()) {
            if (!control->OnValidate()) {
                return FALSE;
            }
            m_bStoringCell = TRUE;
            const BOOL stored = control->Store();
            m_bStoringCell = FALSE;
            if (!stored) {
                RedrawRowCol(m_currentRow, m_currentCol, flags);
                return FALSE;
            }
        }
        // A stored edit is over: the control hands the text to the program's cell (OnEndEditing),
        // so that a save right after it writes what the user typed, not what the cell held.
        if (!control->OnEndEditing()) {
            return FALSE;
        }
        control->SetModify(FALSE);
    }
    control->SetActive(FALSE);
    control->Hide();
    control->Init(m_currentRow, m_currentCol);
    RedrawRowCol(m_currentRow, m_currentCol, flags);
    return TRUE;
}

BOOL CGXGridCore::CancelCurrentCell(UINT flags) {
    CGXControl* control = m_currentControl;
    if (!control || !control->IsActive()) {
        return FALSE;
    }
    const ROWCOL row = m_currentRow;
    const ROWCOL col = m_currentCol;
    control->OnCanceledEditing();
    OnCanceledEditing(row, col);
    return TransferCurrentCell(FALSE, flags);
}

// --- Editing hooks ---------------------------------------------------------------------------------

BOOL CGXGridCore::OnValidateCell(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
    return TRUE;
}

BOOL CGXGridCore::OnStartEditing(ROWCOL row, ROWCOL col) {
    return !IsCellReadOnly(row, col) && LookupStyleRowCol(row, col).GetEnabled();
}

void CGXGridCore::OnModifyCell(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
}

BOOL CGXGridCore::OnEndEditing(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
    return TRUE;
}

void CGXGridCore::OnCanceledEditing(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
}

BOOL CGXGridCore::OnLeftCell(ROWCOL row, ROWCOL col, ROWCOL newRow, ROWCOL newCol) {
    (void)row;
    (void)col;
    (void)newRow;
    (void)newCol;
    return TRUE;
}

void CGXGridCore::OnClickedButtonRowCol(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
}

BOOL CGXGridCore::OnActivateGrid(BOOL activate) {
    if (!activate && !m_bLockActivateGrid && m_currentControl && m_currentControl->IsActive()) {
        // Losing the focus to another window of the dialog keeps the edit as a value.
        TransferCurrentCell(TRUE, kUpdateNow);
    }
    return TRUE;
}

BOOL CGXGridCore::UndoLastValue() {
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    CString value;
    if (!m_param.PopUndoValue(row, col, value) || row > GetRowCount() || col > GetColCount()) {
        return FALSE;
    }
    SetValueRange(CGXRange(row, col), value, kStyleOverride, 0, kUpdateNow);
    if (IsCurrentCell(row, col) && m_currentControl) {
        m_currentControl->Init(row, col);
    }
    return TRUE;
}
