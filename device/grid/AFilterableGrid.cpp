#include "device/grid/AFilterableGrid.h"

#include "platform/gridkit/core/GXGridWnd.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridUtil.h"

void AFilterableGrid::SetFilter(const wchar_t* text, int groupIndex) {
    const CString wanted = text ? text : L"";
    if (wanted == m_filterText) {
        return;
    }
    m_groupIndex = groupIndex;
    m_filterText = wanted;
    RefreshFilter();
}

CString* AFilterableGrid::GetFilter(CString* out) {
    if (out) {
        *out = m_filterText;
    }
    return out;
}

bool AFilterableGrid::IsNoFilter() {
    CString none;
    GetNoFilterText(&none);
    return m_filterText == none;
}

void AFilterableGrid::RefreshFilter() {
    if (IsNoFilter()) {
        ShowAllRows();
    } else {
        ApplyFilter();
    }
}

void AFilterableGrid::ShowAllRows() {
    if (!IsValid()) {
        return;
    }
    const ROWCOL rows = m_filterGrid->GetRowCount();
    m_lastShownRow = rows > 0 ? rows - 1 : 0;
    if (rows > 1) {
        (void)m_filterGrid->SetRowHeight(1, rows - 1, m_filterGrid->GetDefaultRowHeight(), nullptr,
                                         kUpdateInvalidate);
    }
}

void AFilterableGrid::ApplyFilter() {
    if (!IsValid()) {
        return;
    }
    CUpdateLock lock(m_filterGrid);
    m_lastShownRow = 0;
    const ROWCOL rows = m_filterGrid->GetRowCount();
    const int shown = m_filterGrid->GetDefaultRowHeight();
    BeginFilterRun(m_groupIndex);
    for (ROWCOL row = m_filterGrid->GetHeaderRows() + 1; row < rows; ++row) {
        const BOOL matches = RowMatchesFilter(row, m_filterText, m_groupIndex);
        const ROWCOL last = SetCellRowHeight(m_filterGrid, row, 0, matches ? shown : 0);
        if (matches) {
            m_lastShownRow = last;
        }
        row = last > row ? last : row;
    }
    EndFilterRun();
}

BOOL AFilterableGrid::IsRowShown(ROWCOL row) {
    return RowMatchesFilter(row, m_filterText, m_groupIndex);
}

ROWCOL AFilterableGrid::GetLastShownRow() {
    if (!IsValid()) {
        return 0;
    }
    if (IsNoFilter()) {
        const ROWCOL rows = m_filterGrid->GetRowCount();
        return rows > 0 ? rows - 1 : 0;
    }
    return m_lastShownRow;
}

BOOL AFilterableGrid::IsValid() {
    if (!m_filterGrid) {
        m_filterGrid = dynamic_cast<CGXGridWnd*>(this);
    }
    if (!m_filterGrid) {
        QEV_LOG_ERROR(L"Error: Developer Error!!  Derived classes must inherit from CGXGridWnd!");
        return FALSE;
    }
    return TRUE;
}
