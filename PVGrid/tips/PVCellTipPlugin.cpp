#include "PVGrid/tips/PVCellTipPlugin.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "PVGrid/grid/CellControlIds.h"

CPVCellTipPlugin::CPVCellTipPlugin(CGXGridCore* grid, CGXCellTipWndFactory* factory, BOOL flagA, BOOL flagB,
                                   UINT delay)
    : CGXCellTipPlugin(grid, factory, flagA, flagB, delay) {}

void CPVCellTipPlugin::ShowCellTip() {
    if (m_nRow == GX_INVALID || m_nCol == GX_INVALID || m_nRow > m_pGrid->GetRowCount() ||
        m_nCol > m_pGrid->GetColCount()) {
        return;
    }
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(m_nRow, m_nCol, &style, TRUE);
    CGXControl* control = m_pGrid->GetRegisteredControl(style.GetControl());
    if (!control) {
        control = m_pGrid->GetControl(m_nRow, m_nCol);
    }
    if (!control) {
        return;
    }
    m_active = style.GetEnabled();
    if (NeedShowCellTip(control)) {
        m_nTipID = GetCellTipID(control);
    }
    if (m_nTipID != kCellTipNone) {
        if (CGXCellTipWnd* window = GetFactory()->GetTipWnd(m_nTipID);
            window && InitializeCellTip(control, window)) {
            window->Show();
        }
    }
    StartTimer();
}

void CPVCellTipPlugin::HideCellTip() {
    StopTimer();
    if (m_nTipID != kCellTipNone) {
        if (CGXCellTipWnd* window = GetFactory()->GetTipWnd(m_nTipID)) {
            window->Hide();
        }
        m_nTipID = kCellTipNone;
    }
}

BOOL CPVCellTipPlugin::OnLButtonDown(UINT flags, CPoint point) {
    if (!m_active) {
        return FALSE;
    }
    const ROWCOL row = m_nRow;
    const ROWCOL col = m_nCol;
    const BOOL handled = CGXCellTipPlugin::OnLButtonDown(flags, point);
    if (row != GX_INVALID && col != GX_INVALID) {
        m_pGrid->SetCurrentCell(row, col, pvgrid::kMoveFlags);
    }
    return handled;
}

BOOL CPVCellTipPlugin::OnMButtonDown(UINT flags, CPoint point) {
    return m_active ? CGXCellTipPlugin::OnMButtonDown(flags, point) : FALSE;
}

BOOL CPVCellTipPlugin::OnRButtonDown(UINT flags, CPoint point) {
    return m_active ? CGXCellTipPlugin::OnRButtonDown(flags, point) : FALSE;
}

BOOL CPVCellTipPlugin::OnChar(UINT ch, UINT repeat, UINT flags) {
    return m_active ? CGXCellTipPlugin::OnChar(ch, repeat, flags) : FALSE;
}
