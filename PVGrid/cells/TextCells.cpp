/*
 * Places fixed text in the grid, as disabled static cells or as raised row and column headers. The
 * constructors keep the text in m_text, and AddCell later writes it to the grid together with the
 * look of the cell. Headers start from the grid's own row or column header style and lay their
 * settings over it. A header that covers several cells can also enlarge the grid's frozen area.
 */
#include "PVGrid/cells/TextCells.h"

#include "platform/logger/QevLog.h"
#include "PVGrid/grid/CellColors.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridWnd.h"

using namespace pvgrid;

CStaticTextCell::CStaticTextCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVUpdateCell* update, LPCWSTR text,
                                 DWORD horizontalAlignment)
    : CCell(kCtrlKitStatic, grid, row, col, nullptr, update, kValueKindText, horizontalAlignment,
            kAlignVCenter, kEllipsisNone) {
    // A null text becomes an empty one, so AddCell can pass m_text on without a check.
    m_text = text ? text : L"";
}

CStaticTextCell::~CStaticTextCell() = default;

HRESULT CStaticTextCell::AddCell() {
    HRESULT hr = CCell::AddCell();
    if (SUCCEEDED(hr)) {
        CGXStyle style;
        // The cell has no value object to read from, so its text is stored directly with the
        // style.
        style.SetWrapText(FALSE)
            .SetReadOnly(TRUE)
            .SetEnabled(FALSE)
            .SetInterior(DisabledInterior())
            .SetValue(m_text);
        CPVInhibitReadOnlyProtection unlock(m_grid);
        hr = WriteStyle(style, nullptr);
    }
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Adding static cell to grid.");
        return E_FAIL;
    }
    return hr;
}

CPVStaticTextCell::~CPVStaticTextCell() = default;

CHeaderCell::CHeaderCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                         IPVUpdateCell* update, int valueKind, LPCWSTR text, DWORD horizontalAlignment,
                         DWORD verticalAlignment)
    : CCell(controlId, grid, row, col, value, update, valueKind, horizontalAlignment, verticalAlignment,
            kEllipsisNone) {
    m_text = text ? text : L"";
}

CHeaderCell::~CHeaderCell() = default;

HRESULT CHeaderCell::AddCell() {
    return AddCellWithoutWrap();
}

HRESULT CHeaderCell::AddHeaderStyle(const CGXStyle& headerStyle, bool column) {
    // The qualified name is needed: a virtual call would reach the row or column override, which
    // calls this method again without end.
    HRESULT hr = CHeaderCell::AddCell();
    if (FAILED(hr)) {
        return hr;
    }
    // A copy, because this cell's text and control must not enter the grid's shared header style.
    CGXStyle style = headerStyle;
    CGXFont font;
    font.SetBold(FALSE);
    style.SetValue(m_text).SetControl(m_controlId).SetFont(font, kStyleOverride);
    // Column headers are centred whatever alignment their constructor received.
    if (column) {
        style.SetVerticalAlignment(kAlignVCenter).SetHorizontalAlignment(kAlignCenter);
    }
    style.SetWrapText(column ? TRUE : FALSE).SetDraw3dFrame(kFrameRaised).SetEnabled(FALSE);
    {
        // The braces end the unlock before the frozen rows or columns are changed.
        CPVInhibitReadOnlyProtection unlock(m_grid);
        if (!m_grid->StoreStyleRowCol(m_row, m_col, &style, kStyleOverride, 0)) {
            return E_FAIL;
        }
    }
    // A covered header widens the frozen header to its covered end.
    if (m_covered) {
        // With GetHeaderCols() at 1 and a covered end of 3, SetFrozenCols(1, 3) is called; a
        // covered end of 1 changes nothing. Rows follow the same rule for column headers.
        if (!column && m_coveredEndCol > m_grid->GetHeaderCols()) {
            m_grid->SetFrozenCols(1, m_coveredEndCol, kUpdateNow);
        } else if (column && m_coveredEndRow > m_grid->GetHeaderRows()) {
            m_grid->SetFrozenRows(1, m_coveredEndRow, kUpdateNow);
        }
    }
    return S_OK;
}

CRowHeaderCell::~CRowHeaderCell() = default;

HRESULT CRowHeaderCell::AddCell() {
    return AddHeaderStyle(m_grid->RowHeaderStyle(), false);
}

CColHeaderCell::~CColHeaderCell() = default;

HRESULT CColHeaderCell::AddCell() {
    return AddHeaderStyle(m_grid->ColHeaderStyle(), true);
}

CPVRowHeaderCell::CPVRowHeaderCell(CGridWnd* grid, ROWCOL row, ROWCOL col, LPCWSTR text,
                                   DWORD horizontalAlignment, BYTE flag)
    : CRowHeaderCell(flag ? kCtrlFlaggedRowHeader : kCtrlKitHeader, grid, row, col, nullptr, nullptr,
                     kValueKindText, text, horizontalAlignment, kAlignVCenter) {}

CPVRowHeaderCell::~CPVRowHeaderCell() = default;

CPVColHeaderCell::CPVColHeaderCell(CGridWnd* grid, ROWCOL row, ROWCOL col, LPCWSTR text,
                                   DWORD horizontalAlignment)
    : CColHeaderCell(kCtrlKitHeader, grid, row, col, nullptr, nullptr, kValueKindText, text,
                     horizontalAlignment, kAlignVCenter) {}

CPVColHeaderCell::~CPVColHeaderCell() = default;
