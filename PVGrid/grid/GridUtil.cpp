/*
 * Row sizing that respects covered ranges, and a paste source that checks grid, control and cell
 * before it touches the clipboard.
 */
#include "PVGrid/grid/GridUtil.h"

#include "platform/classlib/Clipboard.h"
#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXGridCore.h"

#include <array>

ROWCOL SetCellRowHeight(CGXGridCore* grid, ROWCOL row, ROWCOL col, int height) {
    CGXRange covered;
    if (grid->GetCoveredCellsRowCol(row, col, covered)) {
        grid->SetRowHeight(covered.top, covered.bottom, height, nullptr, kUpdateNow);
        // For a cell covered over rows 3 to 5, all three rows get the full height and 5 is
        // returned, so a caller can go on at row 6.
        return covered.bottom;
    }
    grid->SetRowHeight(row, row, height, nullptr, kUpdateNow);
    return row;
}

HRESULT GetPasteText(CGXGridCore* grid, CWnd* window, const CGXStyle& style, CGXControl* control,
                     CString& text) {
    text.Empty();
    if (!grid || !control) {
        return E_FAIL;
    }
    if (::IsClipboardFormatAvailable(CGXGridCore::GetClipboardFormat()) && grid->HasSelection()) {
        return E_FAIL;
    }
    if (!control->IsInit() || !control->IsActive()) {
        return E_FAIL;
    }
    if (style.GetIncludeReadOnly() && style.GetReadOnly()) {
        return E_FAIL;
    }
    // A clipboard that a window already holds open is read as it stands and left open; only an
    // opening made here is closed here.
    const bool openHere = ::GetOpenClipboardWindow() == nullptr;
    if (openHere && !::OpenClipboard(window ? window->m_hWnd : nullptr)) {
        return E_FAIL;
    }
    (void)GetClipboardUnicodeText(text); // no text on the clipboard pastes nothing
    if (openHere) {
        ::CloseClipboard();
    }
    return S_OK;
}
