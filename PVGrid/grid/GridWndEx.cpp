#include "PVGrid/grid/GridWndEx.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/style/GXStylesMap.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/accessibility/GridProviders.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridUtil.h"
#include "PVGrid/tips/PVCellTipPlugin.h"
#include "PVGrid/tips/ToolTipCtrlProxy.h"

#include <commctrl.h>

#include <utility>

// The window keeps the root it hands out, so that WM_DESTROY can tell it and every element under
// it that the grid is gone; a window has one root, and a window that is gone has none.
UIA_IProvider* CGridWndEx::CreateRootProvider() {
    if (!m_hWnd) {
        return nullptr;
    }
    if (!m_pRootProvider) {
        m_pRootProvider = CreateGridRootProvider(this);
    }
    m_pRootProvider->AddRef();
    return m_pRootProvider;
}

void CGridWndEx::OnGridInitialUpdate() {
    CGXGridWnd::OnGridInitialUpdate();
    if (m_hWnd) {
        ModifyStyle(0, WS_CHILD | WS_VISIBLE);
    }
    GetParam()->EnableUndo(FALSE);
}

BOOL CGridWndEx::OnActivateGrid(BOOL activate) {
    const BOOL result = CGXGridWnd::OnActivateGrid(activate);
    if (activate) {
        m_tabWanted = TRUE;
    }
    return result;
}

void CGridWndEx::OnInitCurrentCell(ROWCOL row, ROWCOL col) {
    CGXGridWnd::OnInitCurrentCell(row, col);
    m_savedRow = row;
    m_savedCol = col;
}

BOOL CGridWndEx::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (!CanSelectCurrentCell(TRUE, row, col, 0, 0) || IsInsideCoveredCell(row, col)) {
        return FALSE;
    }
    if (!CGXGridWnd::SetCurrentCell(row, col, flags)) {
        return FALSE;
    }
    m_savedRow = row;
    m_savedCol = col;
    return TRUE;
}

BOOL CGridWndEx::IsInsideCoveredCell(ROWCOL row, ROWCOL col) {
    CGXRange covered;
    return GetCoveredCellsRowCol(row, col, covered) && (covered.top != row || covered.left != col);
}

BOOL CGridWndEx::RestoreCurrentCell() {
    if (m_savedRow != 0 && m_savedCol != 0 && SetCurrentCell(m_savedRow, m_savedCol, pvgrid::kMoveFlags)) {
        return TRUE;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (FAILED(GetFirstNavigableCell(row, col))) {
        return FALSE;
    }
    return SetCurrentCell(row, col, pvgrid::kMoveFlags);
}

void CGridWndEx::ClearSavedCurrentCell() {
    m_savedRow = 0;
    m_savedCol = 0;
}

HRESULT CGridWndEx::GetFirstNavigableCell(ROWCOL& row, ROWCOL& col) {
    ROWCOL r = GetHeaderRows() + 1;
    ROWCOL c = GetHeaderCols() + 1;
    if (r > GetRowCount() || c > GetColCount() || !FindNextCell(kDirRight, r, c)) {
        return E_FAIL;
    }
    row = r;
    col = c;
    return S_OK;
}

BOOL CGridWndEx::MoveCurrentCell(int direction, UINT count, BOOL canSelectRange) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!GetCurrentCell(row, col)) {
        return CGXGridWnd::MoveCurrentCell(direction, count, canSelectRange);
    }
    ROWCOL candRow = row;
    ROWCOL candCol = col;
    int search = direction;
    // Differences wrap round to huge values, which the range test below turns away.
    switch (direction) {
    case kDirUp:
        candRow = row - count;
        break;
    case kDirLeft:
        candCol = col - count;
        break;
    case kDirDown:
        candRow = row + count;
        break;
    case kDirRight:
        candCol = col + count;
        break;
    case kDirTop:
        candRow = GetHeaderRows() + 1;
        search = kDirDown;
        break;
    case kDirBottom:
        candRow = GetRowCount() - 1;
        search = kDirUp;
        break;
    case kDirMostLeft:
        candCol = GetHeaderCols() + 1;
        search = kDirRight;
        break;
    case kDirMostRight:
        candCol = GetColCount() - 1;
        search = kDirLeft;
        break;
    default:
        return CGXGridWnd::MoveCurrentCell(direction, count, canSelectRange);
    }
    if (candRow == GX_INVALID || candCol == GX_INVALID || candRow > GetRowCount() ||
        candCol > GetColCount()) {
        return CGXGridWnd::MoveCurrentCell(direction, count, canSelectRange);
    }
    if (!FindNextCell(search, candRow, candCol)) {
        return FALSE;
    }
    if (GetRowHeight(candRow) == 0 || GetColWidth(candCol) == 0) {
        return CGXGridWnd::MoveCurrentCell(direction, count, canSelectRange);
    }
    CGXRange covered;
    if (!GetCoveredCellsRowCol(candRow, candCol, covered) || covered.IsCellInRange(row, col)) {
        return CGXGridWnd::MoveCurrentCell(direction, count, canSelectRange);
    }
    if (!covered.IsValid()) {
        QEV_LOG_ERROR(L"Error: Failed to find first covered cell");
        return FALSE;
    }
    const BOOL moved = SetCurrentCell(covered.top, covered.left, pvgrid::kMoveFlags);
    if (!moved) {
        QEV_LOG_ERROR(L"Error: Failed to move cell");
    }
    return moved;
}

// The kit's hit test already answers the top-left cell of a covered range, so a click anywhere in
// the range is taken as a click on that cell, for the current-cell test and for drags alike.
// A header never becomes current, so its control is bound to it for the click alone: a header
// with a child of its own (the column header's check box) takes the click before the kit does.
BOOL CGridWndEx::DoLButtonDown(UINT flags, CPoint point) {
    m_pPressedHeader = nullptr;
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    if (HitTest(point, &row, &col) == kHitHeader) {
        if (CGXControl* header = GetControl(row, col); header && header != GetCurrentCellControl()) {
            header->Init(row, col);
            if (header->LButtonDown(flags, point, kHitStateDownHere)) {
                m_pPressedHeader = header;
            } else {
                header->Reset();
            }
        }
    }
    return CGXGridWnd::DoLButtonDown(flags, point);
}

BOOL CGridWndEx::DoLButtonUp(UINT flags, CPoint point) {
    if (CGXControl* header = std::exchange(m_pPressedHeader, nullptr)) {
        ROWCOL row = GX_INVALID;
        ROWCOL col = GX_INVALID;
        const bool here = HitTest(point, &row, &col) == kHitHeader && header->IsInit(row, col);
        header->LButtonUp(flags, point, here ? UINT{kHitStateDownHere} : 0u);
        header->Reset();
    }
    return CGXGridWnd::DoLButtonUp(flags, point);
}

BOOL CGridWndEx::StoreEditForMove() {
    return TransferCurrentCell(TRUE, kUpdateInvalidate, TRUE);
}

BOOL CGridWndEx::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    if (KeyHeld(VK_CONTROL) || KeyHeld(VK_MENU)) {
        return CGXGridWnd::OnGridKeyDown(key, repeat, flags);
    }
    const bool shift = KeyHeld(VK_SHIFT);
    if (key != VK_TAB) {
        if (shift || (key != VK_HOME && key != VK_END)) {
            return CGXGridWnd::OnGridKeyDown(key, repeat, flags);
        }
        if (!StoreEditForMove()) {
            return FALSE;
        }
        ROWCOL row = 0;
        ROWCOL col = 0;
        if (!GetCurrentCell(row, col)) {
            return TRUE;
        }
        ROWCOL c = key == VK_HOME ? GetHeaderCols() + 1 : GetColCount();
        if (!FindNextCell(key == VK_HOME ? kDirRight : kDirLeft, row, c)) {
            return TRUE;
        }
        SetCurrentCell(row, c, pvgrid::kMoveFlags);
        return TRUE;
    }
    // Once Tab has left the grid, the dialog moves the focus; the grid does not take it back.
    if (!m_tabWanted) {
        return FALSE;
    }
    if (!StoreEditForMove()) {
        return FALSE;
    }
    if (::GetFocus() != m_hWnd) {
        ::SetFocus(m_hWnd);
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    const UINT count = repeat == 0 ? 1 : repeat;
    if (GetCurrentCell(row, col)) {
        if (shift ? TabBackward(row, col, count) : TabForward(row, col, count)) {
            return TRUE;
        }
    }
    return LeaveByTab(repeat, flags);
}

BOOL CGridWndEx::TabForward(ROWCOL row, ROWCOL col, UINT repeat) {
    const ROWCOL firstCol = GetHeaderCols() + 1;
    ROWCOL r = row;
    ROWCOL c = col + repeat;
    if (c > GetColCount()) {
        ++r;
        c = firstCol;
    }
    for (; r <= GetRowCount(); ++r, c = firstCol) {
        while (c <= GetColCount()) {
            if (IsInsideCoveredCell(r, c)) {
                ++c;
                continue;
            }
            ROWCOL fr = r;
            ROWCOL fc = c;
            if (!FindNextCell(kDirRight, fr, fc) || fr != r) {
                break;
            }
            if (!IsInsideCoveredCell(fr, fc) && SetCurrentCell(fr, fc, pvgrid::kMoveFlags)) {
                return TRUE;
            }
            c = fc + 1;
        }
    }
    return FALSE;
}

BOOL CGridWndEx::TabBackward(ROWCOL row, ROWCOL col, UINT repeat) {
    const ROWCOL firstRow = GetHeaderRows() + 1;
    const ROWCOL firstCol = GetHeaderCols() + 1;
    ROWCOL r = row;
    ROWCOL c = col >= firstCol + repeat ? col - repeat : 0;
    if (c < firstCol) {
        if (r <= firstRow) {
            return FALSE;
        }
        --r;
        c = GetColCount();
    }
    for (; r >= firstRow; --r, c = GetColCount()) {
        while (c >= firstCol) {
            if (IsInsideCoveredCell(r, c)) {
                --c;
                continue;
            }
            ROWCOL fr = r;
            ROWCOL fc = c;
            if (!FindNextCell(kDirLeft, fr, fc) || fr != r) {
                break;
            }
            if (!IsInsideCoveredCell(fr, fc) && SetCurrentCell(fr, fc, pvgrid::kMoveFlags)) {
                return TRUE;
            }
            if (fc == 0) {
                break;
            }
            c = fc - 1;
        }
        if (r == 0) {
            break;
        }
    }
    return FALSE;
}

BOOL CGridWndEx::LeaveByTab(UINT repeat, UINT flags) {
    m_tabWanted = FALSE;
    PostMessage(WM_KEYDOWN, VK_TAB, MAKELPARAM(repeat == 0 ? 1 : repeat, flags));
    return TRUE;
}

UINT CGridWndEx::OnGetDlgCode() {
    UINT code = CGXGridWnd::OnGetDlgCode() | DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_tabWanted) {
        code |= DLGC_WANTTAB;
    } else {
        code &= ~static_cast<UINT>(DLGC_WANTTAB | DLGC_WANTALLKEYS);
    }
    return code;
}

BOOL CGridWndEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == TTN_SHOW) {
        if (auto* proxy = dynamic_cast<CToolTipCtrlProxy*>(m_pTooltipProxy)) {
            proxy->PositionTipWindow();
        }
        *result = 1;
        return TRUE;
    }
    return CGXGridWnd::OnNotify(wParam, lParam, result);
}

BOOL CGridWndEx::EnableMultilineGridToolTips(BOOL enable) {
    if (!enable) {
        m_bTtnIsEnabled = FALSE;
        delete m_pTooltipProxy;
        m_pTooltipProxy = nullptr;
        return TRUE;
    }
    if (m_bTtnIsEnabled) {
        QEV_LOG_ERROR(L"Error: EnableGridToolTips called more than once.");
        return FALSE;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    m_bTtnIsEnabled = TRUE;
    auto* proxy = new CToolTipCtrlProxy(this, this);
    delete m_pTooltipProxy;
    m_pTooltipProxy = proxy;
    if (!proxy->InitToolTip()) {
        QEV_LOG_ERROR(L"Error: Failed to initialize tooltips.");
        return FALSE;
    }
    // A cell's tooltip text wraps and sizes its tip to the text.
    GetParam()->GetStylesMap()->AddUserAttribute(kUserAttrToolTipText,
                                                 CGXStyle().SetWrapText(TRUE).SetAutoSize(TRUE));
    return TRUE;
}

void CGridWndEx::PVEnableCellTips(CGXCellTipWndFactory* factory, BOOL flagA, BOOL flagB, UINT delay) {
    if (m_pCellTipPlugin) {
        QEV_LOG_ERROR(L"Cell tip plugin already set.");
        delete factory;
        return;
    }
    auto* plugin = new CPVCellTipPlugin(this, factory, flagA, flagB, delay);
    m_pCellTipPlugin = plugin;
    AddPlugin(plugin);
}
