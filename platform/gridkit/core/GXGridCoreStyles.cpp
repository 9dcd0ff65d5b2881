// Styles of the grid core: cells, rows, columns and base styles, read-only state, covered ranges.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/core/GXCoveredCells.h"

#include <algorithm>

void CGXGridCore::InvalidateStyleCache() const {
    m_composedCache.clear();
}

BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXStyleMode mode, int reserved,
                                UINT flags) {
    (void)reserved;
    if (!range.IsValid()) {
        return FALSE;
    }
    switch (range.GetKind()) {
    case CGXRange::kTable:
        m_standardStyle.ChangeStyle(style, mode);
        break;
    case CGXRange::kRows:
        for (ROWCOL row = range.top; row <= std::min(range.bottom, GetRowCount()); ++row) {
            m_rowStyles[row].ChangeStyle(style, mode);
        }
        break;
    case CGXRange::kCols:
        for (ROWCOL col = range.left; col <= std::min(range.right, GetColCount()); ++col) {
            m_colStyles[col].ChangeStyle(style, mode);
        }
        break;
    case CGXRange::kCells: {
        BOOL all = TRUE;
        for (ROWCOL row = range.top; row <= range.bottom; ++row) {
            for (ROWCOL col = range.left; col <= range.right; ++col) {
                all = StoreStyleRowCol(row, col, &style, mode) && all;
            }
        }
        InvalidateRange(range, flags);
        return all;
    }
    }
    InvalidateStyleCache();
    InvalidateRange(range.Expanded(GetRowCount(), GetColCount()), flags);
    return TRUE;
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, LPCWSTR value, GXStyleMode mode, int reserved,
                                UINT flags) {
    CGXStyle style;
    style.SetValue(value);
    return SetStyleRange(range, style, mode, reserved, flags);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, long value, GXStyleMode mode, int reserved,
                                UINT flags) {
    CGXStyle style;
    style.SetValue(value);
    return SetStyleRange(range, style, mode, reserved, flags);
}

BOOL CGXGridCore::StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style, GXStyleMode mode,
                                   int reserved) {
    (void)reserved;
    if (!style || row > GetRowCount() || col > GetColCount()) {
        return FALSE;
    }
    if (m_param.IsLockReadOnly() && IsCellReadOnly(row, col)) {
        // A write that only changes the read-only state itself goes through, so that a cell can
        // be made writable again.
        CGXStyle changes = *style;
        changes.ChangeStyle(CGXStyle().SetReadOnly(FALSE), kStyleExclude);
        if (!changes.IsEmpty() || mode == kStyleCopy) {
            return FALSE;
        }
    }
    m_cellStyles[CellKey{row, col}].ChangeStyle(*style, mode);
    m_composedCache.erase(CellKey{row, col});
    return TRUE;
}

BOOL CGXGridCore::GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXStyleMode mode,
                                 int reserved) const {
    (void)reserved;
    const auto found = m_cellStyles.find(CellKey{row, col});
    if (found == m_cellStyles.end()) {
        return FALSE;
    }
    style.ChangeStyle(found->second, mode);
    return TRUE;
}

void CGXGridCore::ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle* style, BOOL withBase) const {
    if (!style) {
        return;
    }
    if (const auto found = m_cellStyles.find(CellKey{row, col}); found != m_cellStyles.end()) {
        style->ChangeStyle(found->second, kStyleApplyNew);
    }
    if (m_bCompose) {
        return;
    }
    if (const auto found = m_rowStyles.find(row); found != m_rowStyles.end()) {
        style->ChangeStyle(found->second, kStyleApplyNew);
    }
    if (const auto found = m_colStyles.find(col); found != m_colStyles.end()) {
        style->ChangeStyle(found->second, kStyleApplyNew);
    }
    if (!withBase) {
        return;
    }
    if (row <= m_headerRows) {
        style->ChangeStyle(m_colHeaderStyle, kStyleApplyNew);
    } else if (col <= m_headerCols) {
        style->ChangeStyle(m_rowHeaderStyle, kStyleApplyNew);
    }
    style->ChangeStyle(m_standardStyle, kStyleApplyNew);
}

const CGXStyle& CGXGridCore::LookupStyleRowCol(ROWCOL row, ROWCOL col) const {
    const CellKey key{row, col};
    if (const auto found = m_composedCache.find(key); found != m_composedCache.end()) {
        return found->second;
    }
    // The cache holds what painting needs; it is dropped when it grows beyond a few screens.
    if (m_composedCache.size() > 4096) {
        m_composedCache.clear();
    }
    CGXStyle& style = m_composedCache[key];
    const BOOL compose = m_bCompose;
    const_cast<CGXGridCore*>(this)->m_bCompose = FALSE;
    ComposeStyleRowCol(row, col, &style, TRUE);
    const_cast<CGXGridCore*>(this)->m_bCompose = compose;
    return style;
}

CString CGXGridCore::GetValueRowCol(ROWCOL row, ROWCOL col) const {
    return LookupStyleRowCol(row, col).GetValue();
}

BOOL CGXGridCore::ChangeBaseStyle(CGXStyle& base, const CGXStyle& style, GXStyleMode mode, UINT flags) {
    base.ChangeStyle(style, mode);
    InvalidateStyleCache();
    Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::ChangeRowHeaderStyle(const CGXStyle& style, GXStyleMode mode, UINT flags, int reserved) {
    (void)reserved;
    return ChangeBaseStyle(m_rowHeaderStyle, style, mode, flags);
}

BOOL CGXGridCore::ChangeColHeaderStyle(const CGXStyle& style, GXStyleMode mode, UINT flags, int reserved) {
    (void)reserved;
    return ChangeBaseStyle(m_colHeaderStyle, style, mode, flags);
}

BOOL CGXGridCore::IsCellReadOnly(ROWCOL row, ROWCOL col) const {
    return m_readOnly || LookupStyleRowCol(row, col).GetReadOnly();
}

// --- Covered cells ------------------------------------------------------------------------------

void CGXGridCore::ImplementCoveredCells() {
    if (!m_covered) {
        m_covered = std::make_unique<CGXCoveredCells>();
    }
}

BOOL CGXGridCore::SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, UINT flags,
                                        int reserved) {
    (void)reserved;
    if (top > bottom || left > right || bottom > GetRowCount() || right > GetColCount()) {
        return FALSE;
    }
    ImplementCoveredCells();
    const CGXRange range(top, left, bottom, right);
    if (m_currentRow != GX_INVALID && range.IsCellInRange(m_currentRow, m_currentCol) &&
        (m_currentRow != top || m_currentCol != left)) {
        ResetCurrentCell(kUpdateNone);
    }
    for (const CGXRange& removed : m_covered->Set(range)) {
        InvalidateRange(removed, flags);
    }
    InvalidateRange(range, flags);
    return TRUE;
}

CGXRange* CGXGridCore::GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const {
    const CGXRange* found = m_covered ? m_covered->Find(row, col) : nullptr;
    if (!found) {
        return nullptr;
    }
    range = *found;
    return &range;
}

BOOL CGXGridCore::GetCellRangeRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const {
    if (GetCoveredCellsRowCol(row, col, range)) {
        return TRUE;
    }
    range = CGXRange(row, col);
    return FALSE;
}
