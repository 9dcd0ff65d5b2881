// Set-up and end of the grid core, its registered controls and plug-ins, and its window messages.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/controls/GXEditControl.h"
#include "platform/gridkit/controls/GXStatic.h"
#include "platform/gridkit/core/GXCoveredCells.h"
#include "platform/gridkit/plugins/GXCellTip.h"
#include "platform/gridkit/style/GXSysData.h"

#include <algorithm>

namespace {
constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultColWidth = 64;
constexpr UINT kEditWindowId = 0xFF01;
} // namespace

CGXGridCore::CGXGridCore() {
    // Both axes start without data rows or columns; row 0 and column 0 are the headers and are not
    // part of the count.
    m_rows.SetCount(0, kDefaultRowHeight);
    m_cols.SetCount(0, kDefaultColWidth);
    const COLORREF window = GXGetSysData()->GetSysColor(COLOR_WINDOW);
    const COLORREF face = GXGetSysData()->GetSysColor(COLOR_BTNFACE);
    m_standardStyle.SetControl(GX_IDS_CTRL_EDIT)
        .SetFont(CGXFont().SetFaceName(L"Tahoma").SetSize(8).SetBold(FALSE))
        .SetInterior(window)
        .SetTextColor(GXGetSysData()->GetSysColor(COLOR_WINDOWTEXT))
        .SetHorizontalAlignment(kAlignLeft)
        .SetVerticalAlignment(kAlignVCenter)
        .SetWrapText(FALSE)
        .SetReadOnly(FALSE)
        .SetEnabled(TRUE);
    m_rowHeaderStyle.SetControl(GX_IDS_CTRL_HEADER)
        .SetInterior(face)
        .SetHorizontalAlignment(kAlignCenter)
        .SetDraw3dFrame(kFrameRaised);
    // A separate copy, so a later change to one header style leaves the other as it is.
    m_colHeaderStyle = m_rowHeaderStyle;
}

CGXGridCore::~CGXGridCore() {
    // Must run in the destructor body, while the grid's other members still exist: controls and
    // plug-ins were given a pointer to this grid.
    DestroyControls();
    // The map holds bare GDI handles, which its own destructor would not free.
    for (auto& [key, font] : m_fonts) {
        DeleteObject(font);
    }
}

// The current control is forgotten first and the plug-ins go before the controls, so none of them
// outlives a control it may still refer to.
void CGXGridCore::DestroyControls() {
    m_currentControl = nullptr;
    m_plugins.clear();
    // Already deleted with the list that owned it; only the pointer is left to clear.
    m_pCellTipPlugin = nullptr;
    delete m_pTooltipProxy;
    m_pTooltipProxy = nullptr;
    for (auto& [id, entry] : m_controls) {
        // A control registered with ownControl FALSE stays with its caller. An owned one belongs
        // under a single id, because deletion goes by entry.
        if (entry.owned) {
            delete entry.control;
        }
    }
    m_controls.clear();
    m_defaultControl = nullptr;
}

void CGXGridCore::Initialize() {
    if (m_initialized) {
        return;
    }
    // Set before the hook runs, so an override of OnGridInitialUpdate that calls Initialize again
    // returns at once.
    m_initialized = TRUE;
    RegisterControl(GX_IDS_CTRL_STATIC, new CGXStatic(this));
    RegisterControl(GX_IDS_CTRL_HEADER, new CGXHeader(this));
    RegisterControl(GX_IDS_CTRL_EDIT, new CGXEditControl(this, kEditWindowId), TRUE);
    // Runs after the registrations, so an override can replace a kit control by registering its
    // own under the same id.
    OnGridInitialUpdate();
    // Comes after the hook, which may have changed the row and column counts.
    UpdateScrollbars(FALSE);
}

void CGXGridCore::OnGridInitialUpdate() {}

HWND CGXGridCore::GetGridHwnd() const {
    CWnd* wnd = GridWnd();
    return wnd ? wnd->m_hWnd : nullptr;
}

// --- Controls -----------------------------------------------------------------------------------

void CGXGridCore::RegisterControl(WORD id, CGXControl* control, BOOL isDefault, BOOL ownControl) {
    if (!control) {
        return;
    }
    auto found = m_controls.find(id);
    // Registering the same pointer again must not delete it; only its ownership flag is renewed.
    if (found != m_controls.end() && found->second.control != control) {
        if (m_currentControl == found->second.control) {
            m_currentControl = nullptr;
        }
        // Replacing the default control without isDefault leaves no default, and ControlOfStyle
        // then falls back to the static control.
        if (m_defaultControl == found->second.control) {
            m_defaultControl = nullptr;
        }
        if (found->second.owned) {
            delete found->second.control;
        }
    }
    m_controls[id] = RegisteredControl{control, ownControl};
    if (isDefault) {
        m_defaultControl = control;
    }
}

CGXControl* CGXGridCore::GetRegisteredControl(WORD id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second.control;
}

CGXControl* CGXGridCore::GetControl(ROWCOL row, ROWCOL col) const {
    return ControlOfStyle(LookupStyleRowCol(row, col));
}

// With 52500 named and registered, the edit control is returned; a named but unregistered id gives
// the static control, not the default. Only a style that names no control reaches the default.
// Null is possible before Initialize has registered anything.
CGXControl* CGXGridCore::ControlOfStyle(const CGXStyle& style) const {
    if (style.GetIncludeControl()) {
        if (CGXControl* control = GetRegisteredControl(style.GetControl())) {
            return control;
        }
        return GetRegisteredControl(GX_IDS_CTRL_STATIC);
    }
    return m_defaultControl ? m_defaultControl : GetRegisteredControl(GX_IDS_CTRL_STATIC);
}

CGXControl* CGXGridCore::GetCurrentCellControl() const {
    return m_currentControl;
}

// --- Plug-ins and tips ------------------------------------------------------------------------------

void CGXGridCore::AddPlugin(CGXPluginComponent* plugin) {
    if (plugin) {
        // Takes ownership, so the plug-in must come from new. The order of adding is the order in
        // which OnGridWndMsg asks them.
        m_plugins.emplace_back(plugin);
    }
}

void CGXGridCore::EnableCellTips(BOOL enable, UINT delay) {
    // The delay counts only when the plug-in is created; enabling again with another delay changes
    // nothing until the tips are disabled first.
    if (enable && !m_pCellTipPlugin) {
        m_pCellTipPlugin = new CGXCellTipPlugin(this, nullptr, FALSE, FALSE, delay);
        AddPlugin(m_pCellTipPlugin);
    } else if (!enable && m_pCellTipPlugin) {
        m_pCellTipPlugin->HideCellTip();
        // Erasing the entry deletes the plug-in, so the tip is hidden before and the pointer,
        // which the comparison needs, is cleared after.
        std::erase_if(m_plugins, [&](const auto& plugin) { return plugin.get() == m_pCellTipPlugin; });
        m_pCellTipPlugin = nullptr;
    }
}

BOOL CGXGridCore::IsCellTextCut(ROWCOL row, ROWCOL col, CString* textOut) {
    CGXControl* control = GetControl(row, col);
    HWND hwnd = GetGridHwnd();
    if (!control || !hwnd) {
        return FALSE;
    }
    const CGXStyle& style = LookupStyleRowCol(row, col);
    CString text;
    if (!control->GetControlText(text, row, col, style.GetValue(), style) || text.IsEmpty()) {
        return FALSE;
    }
    // Filled even when the text turns out to fit; the earlier FALSE returns leave it untouched.
    if (textOut) {
        *textOut = text;
    }
    CRect cell = CalcRectFromRowColEx(row, col);
    const CRect textRect = control->GetCellRect(row, col, &cell, &style);
    HDC dc = ::GetDC(hwnd);
    // The font belongs to the grid's cache: it is selected out again before the DC is released,
    // and not deleted here.
    HGDIOBJ old = ::SelectObject(dc, LoadFont(style));
    CRect measured(0, 0, style.GetWrapText() ? textRect.Width() : 0, 0);
    ::DrawTextW(dc, text, text.GetLength(), &measured,
                DT_CALCRECT | DT_NOPREFIX | (style.GetWrapText() ? DT_WORDBREAK : DT_SINGLELINE));
    ::SelectObject(dc, old);
    ::ReleaseDC(hwnd, dc);
    return measured.Width() > textRect.Width() || measured.Height() > textRect.Height();
}

// --- Window messages ------------------------------------------------------------------------------------

BOOL CGXGridCore::OnGridWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    // HandleMessage must not add or remove plug-ins, since the loop walks the list itself. The
    // first one to answer TRUE ends the handling, and the tooltip does not see that message.
    for (const auto& plugin : m_plugins) {
        if (plugin->HandleMessage(message, wParam, lParam, result)) {
            return TRUE;
        }
    }
    if (m_pTooltipProxy && m_bTtnIsEnabled && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        MSG msg{GetGridHwnd(), message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
        m_pTooltipProxy->RelayEvent(&msg);
        if (message == WM_MOUSEMOVE) {
            // For a mouse move lParam packs client x in the low word and y in the high word:
            // 0x00140032 is x 50, y 20.
            m_pTooltipProxy->UpdateTipForPoint(static_cast<UINT>(wParam), CPoint(lParam));
        }
    }
    return FALSE;
}

void CGXGridCore::OnGridSize() {
    UpdateView(TRUE, kUpdateInvalidate);
}

void CGXGridCore::OnGridSetFocus() {
    // While the lock is set, regaining the focus does not choose a cell.
    if (m_currentRow == GX_INVALID && !m_bLockActivateGrid) {
        MoveCurrentCell(kDirTop);
    }
    OnActivateGrid(TRUE);
    // Tested again because the move above may have found no cell to make current.
    if (m_currentRow != GX_INVALID) {
        RedrawRowCol(m_currentRow, m_currentCol, kUpdateInvalidate);
    }
}

void CGXGridCore::OnGridKillFocus(HWND newFocus) {
    HWND hwnd = GetGridHwnd();
    // The focus moving into the cell's own edit window stays inside the grid.
    if (newFocus && hwnd && (newFocus == hwnd || ::IsChild(hwnd, newFocus))) {
        return;
    }
    // The lock holds back only the deactivation; the current cell is still redrawn.
    if (!m_bLockActivateGrid) {
        OnActivateGrid(FALSE);
    }
    if (m_currentRow != GX_INVALID) {
        RedrawRowCol(m_currentRow, m_currentCol, kUpdateInvalidate);
    }
}

// Ends the window's use of the grid, not the grid itself: registered controls stay until the
// destructor. The current control is deactivated while its pointer is still held.
void CGXGridCore::OnGridDestroy() {
    if (m_currentControl) {
        m_currentControl->SetActive(FALSE);
    }
    m_currentControl = nullptr;
    m_currentRow = GX_INVALID;
    m_currentCol = GX_INVALID;
    // Plug-ins hold timers and tip windows of this window.
    m_plugins.clear();
    m_pCellTipPlugin = nullptr;
}
