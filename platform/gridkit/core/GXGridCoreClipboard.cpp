// Clipboard and selection of the grid core.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/classlib/Clipboard.h"
#include "platform/gridkit/controls/GXControl.h"

// Copies, cuts and pastes cells as text and keeps the one selected range of the grid. An active
// edit in the current cell's control gets Copy, Cut and Paste first; otherwise they work on the
// grid's own cells. Copy turns the selection, or the current cell without one, into tab and
// line-end separated text, and PasteText reads the same layout back from the current cell on. Cut
// and PasteText put old values on the undo list before they write.
UINT CGXGridCore::GetClipboardFormat() {
    // Registered on the first call only; Windows returns the same number for the same name in
    // every process.
    static const UINT format = ::RegisterClipboardFormatW(L"GXGridCells");
    return format;
}

// Tabs stand between cells and CR LF ends each row, the last one too: two rows of two cells give
// "a\tb\r\nc\td\r\n". Hidden rows are left out.
CString CGXGridCore::RangeText(const CGXRange& range) const {
    CString text;
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    for (ROWCOL row = r.top; row <= r.bottom; ++row) {
        if (m_rows.IsHidden(row)) {
            continue;
        }
        for (ROWCOL col = r.left; col <= r.right; ++col) {
            if (col > r.left) {
                text += L'\t';
            }
            text += GetValueRowCol(row, col);
        }
        text += L"\r\n";
    }
    return text;
}

namespace {
BOOL PutClipboardText(HWND owner, const CString& text, BOOL gridMark) {
    if (!::OpenClipboard(owner)) {
        return FALSE;
    }
    ::EmptyClipboard();
    // The terminating null is part of the data: five characters need (5 + 1) * 2 = 12 bytes.
    const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    BOOL ok = FALSE;
    if (memory) {
        memcpy(::GlobalLock(memory), static_cast<LPCWSTR>(text), bytes);
        ::GlobalUnlock(memory);
        // On success the system owns the memory, so it is freed here only when the call fails.
        ok = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!ok) {
            ::GlobalFree(memory);
        }
    }
    // The mark is an extra: if it cannot be set, the text still counts as copied.
    if (ok && gridMark) {
        if (HGLOBAL mark = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD))) {
            *static_cast<DWORD*>(::GlobalLock(mark)) = 1;
            ::GlobalUnlock(mark);
            if (!::SetClipboardData(CGXGridCore::GetClipboardFormat(), mark)) {
                ::GlobalFree(mark);
            }
        }
    }
    ::CloseClipboard();
    return ok;
}
} // namespace

BOOL CGXGridCore::Copy() {
    if (m_currentControl && m_currentControl->IsActive()) {
        return m_currentControl->Copy();
    }
    CGXRange range;
    if (!GetSelectedRange(range)) {
        if (m_currentRow == GX_INVALID) {
            return FALSE;
        }
        range = CGXRange(m_currentRow, m_currentCol);
    }
    CString text = RangeText(range);
    // A single cell goes without the line end, as the user typed it.
    if (range.IsCells() && range.GetHeight() == 1 && range.GetWidth() == 1) {
        text = GetValueRowCol(range.top, range.left);
    }
    return PutClipboardText(GetGridHwnd(), text, TRUE);
}

BOOL CGXGridCore::Cut() {
    if (m_currentControl && m_currentControl->IsActive()) {
        return m_currentControl->Cut();
    }
    // Copy comes first, so a failed copy never costs the cell its value.
    if (!Copy() || m_currentRow == GX_INVALID || IsCellReadOnly(m_currentRow, m_currentCol)) {
        return FALSE;
    }
    m_param.AddUndoValue(m_currentRow, m_currentCol, GetValueRowCol(m_currentRow, m_currentCol));
    SetValueRange(CGXRange(m_currentRow, m_currentCol), L"", kStyleOverride, 0, kUpdateNow);
    if (m_currentControl) {
        m_currentControl->Init(m_currentRow, m_currentCol);
    }
    return TRUE;
}

BOOL CGXGridCore::Paste() {
    if (m_currentControl && m_currentControl->IsActive()) {
        return m_currentControl->Paste();
    }
    if (m_currentRow == GX_INVALID || !::OpenClipboard(GetGridHwnd())) {
        return FALSE;
    }
    CString text;
    (void)GetClipboardUnicodeText(text);
    ::CloseClipboard();
    return !text.IsEmpty() && PasteText(text);
}

// Needs a current cell, which Paste checks. From row 3, column 2, "a\tb\r\nc" fills (3,2) and
// (3,3), then (4,2) if row 4 is shown.
BOOL CGXGridCore::PasteText(const CString& text) {
    // Rows end with CR LF (or LF), cells with a tab; one trailing line end is not a row.
    const ROWCOL startRow = m_currentRow;
    const ROWCOL startCol = m_currentCol;
    ROWCOL row = startRow;
    ROWCOL col = startCol;
    CString cell;
    BOOL any = FALSE;
    auto put = [&]() {
        // A cell outside the grid or read-only is passed over, but its text is still dropped, so
        // the following cells keep their places.
        if (row <= GetRowCount() && col <= GetColCount() && !IsCellReadOnly(row, col)) {
            m_param.AddUndoValue(row, col, GetValueRowCol(row, col));
            // The store stands left of the ||, so it runs for each cell even once one has
            // succeeded.
            any = StoreStyleRowCol(row, col, CGXStyle().SetValue(cell), kStyleOverride) || any;
        }
        cell.Empty();
    };
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const wchar_t ch = text[i];
        if (ch == L'\t') {
            put();
            ++col;
        } else if (ch == L'\r' || ch == L'\n') {
            if (ch == L'\r' && i + 1 < length && text[i + 1] == L'\n') {
                ++i;
            }
            put();
            // Leaving before the row moves on is what keeps a trailing line end from starting
            // another row.
            if (i + 1 >= length) {
                break;
            }
            row = m_rows.NextVisible(row + 1);
            if (row == GX_INVALID) {
                break;
            }
            col = startCol;
        } else {
            cell += ch;
        }
    }
    // Stores a last cell that had no line end. After a trailing tab or line end the text is empty
    // and nothing more is written.
    if (!cell.IsEmpty()) {
        put();
    }
    InvalidateStyleCache();
    if (m_currentControl) {
        m_currentControl->Init(startRow, startCol);
    }
    Redraw(kUpdateNow);
    return any;
}

// --- Selection ------------------------------------------------------------------------------------

BOOL CGXGridCore::SelectRange(const CGXRange& range, BOOL select, UINT flags) {
    // The old range is invalidated before it is overwritten, the new one after, so both are drawn
    // afresh.
    if (m_selection.IsValid()) {
        InvalidateRange(m_selection, flags);
    }
    // With select FALSE the whole selection goes, whatever range was passed.
    m_selection = select ? range : CGXRange();
    if (m_selection.IsValid()) {
        InvalidateRange(m_selection, flags);
    }
    return TRUE;
}

BOOL CGXGridCore::GetSelectedRange(CGXRange& range) const {
    if (!m_selection.IsValid()) {
        return FALSE;
    }
    range = m_selection;
    return TRUE;
}
