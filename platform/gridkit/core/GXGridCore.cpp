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
    m_colHeaderStyle = m_rowHeaderStyle;
}

CGXGridCore::~CGXGridCore() {
    DestroyControls();
    for (auto& [key, font] : m_fonts) {
        DeleteObject(font);
    }
}

void CGXGridCore::DestroyControls() {
    m_currentControl = nullptr;
    m_plugins.clear();
    m_pCellTipPlugin = nullptr;
    delete m_pTooltipProxy;
    m_pTooltipProxy = nullptr;
    for (auto& [id, entry] : m_controls) {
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
    m_initialized = TRUE;
    RegisterControl(GX_IDS_CTRL_STATIC, new CGXStatic(this));
    RegisterControl(GX_IDS_CTRL_HEADER, new CGXHeader(this));
    RegisterControl(GX_IDS_CTRL_EDIT, new CGXEditControl(this, kEditWindowId), TRUE);
    OnGridInitialUpdate();
    UpdateScrollbars(FALSE);
}

void CGXGridCore::OnGridInitialUpdate() {}

HWND CGXGridCore::GetGridHwnd() const {
    CWnd* wnd = GridWnd();
    return wnd ? wnd->m_hWnd : nullptr;
}

void CGXGridCore::SetZoom(int percent) {
    m_zoom = std::clamp(percent, 10, 400);
    for (auto& [key, font] : m_fonts) {
        DeleteObject(font);
    }
    m_fonts.clear();
    Redraw(kUpdateInvalidate);
}

// --- Rows and columns --------------------------------------------------------------------------

BOOL CGXGridCore::SetRowCount(ROWCOL rows, UINT flags) {
    const ROWCOL old = GetRowCount();
    if (rows < old) {
        if (m_currentRow != GX_INVALID && m_currentRow > rows) {
            ResetCurrentCell(kUpdateNone);
        }
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
            it = it->first.row > rows ? m_cellStyles.erase(it) : std::next(it);
        }
        m_rowStyles.erase(m_rowStyles.upper_bound(rows), m_rowStyles.end());
        if (m_covered) {
            m_covered->RemoveOverlapping(CGXRange(rows + 1, 0, GX_INVALID - 1, GX_INVALID - 1));
        }
    }
    m_rows.SetCount(rows, m_rows.GetDefaultSize());
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetColCount(ROWCOL cols, UINT flags) {
    const ROWCOL old = GetColCount();
    if (cols < old) {
        if (m_currentCol != GX_INVALID && m_currentCol > cols) {
            ResetCurrentCell(kUpdateNone);
        }
        for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
            it = it->first.col > cols ? m_cellStyles.erase(it) : std::next(it);
        }
        m_colStyles.erase(m_colStyles.upper_bound(cols), m_colStyles.end());
        if (m_covered) {
            m_covered->RemoveOverlapping(CGXRange(0, cols + 1, GX_INVALID - 1, GX_INVALID - 1));
        }
    }
    m_cols.SetCount(cols, m_cols.GetDefaultSize());
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenRows(ROWCOL frozenRows, ROWCOL headerRows, UINT flags) {
    m_headerRows = headerRows;
    m_frozenRows = std::max(frozenRows, headerRows);
    m_topRow = std::max(m_topRow, m_frozenRows + 1);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL frozenCols, ROWCOL headerCols, UINT flags) {
    m_headerCols = headerCols;
    m_frozenCols = std::max(frozenCols, headerCols);
    m_leftCol = std::max(m_leftCol, m_frozenCols + 1);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetRowHeight(ROWCOL top, ROWCOL bottom, int height, const int* heights, UINT flags) {
    if (top > bottom || top > GetRowCount()) {
        return FALSE;
    }
    bottom = std::min(bottom, GetRowCount());
    for (ROWCOL row = top; row <= bottom; ++row) {
        m_rows.SetSize(row, heights ? heights[row - top] : height);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::SetColWidth(ROWCOL left, ROWCOL right, int width, const int* widths, UINT flags) {
    if (left > right || left > GetColCount()) {
        return FALSE;
    }
    right = std::min(right, GetColCount());
    for (ROWCOL col = left; col <= right; ++col) {
        m_cols.SetSize(col, widths ? widths[col - left] : width);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

int CGXGridCore::GetRowHeight(ROWCOL row) const {
    return m_rows.GetSize(row);
}

int CGXGridCore::GetColWidth(ROWCOL col) const {
    return m_cols.GetSize(col);
}

void CGXGridCore::SetDefaultRowHeight(int height) {
    // Rows that still have the old default follow the new one.
    const int old = m_rows.GetDefaultSize();
    m_rows.SetDefaultSize(height);
    for (ROWCOL row = 0; row <= GetRowCount(); ++row) {
        if (m_rows.GetShownSize(row) == old) {
            m_rows.SetSize(row, height);
        }
    }
    AfterLayoutChange(kUpdateInvalidate);
}

void CGXGridCore::SetDefaultColWidth(int width) {
    const int old = m_cols.GetDefaultSize();
    m_cols.SetDefaultSize(width);
    for (ROWCOL col = 0; col <= GetColCount(); ++col) {
        if (m_cols.GetShownSize(col) == old) {
            m_cols.SetSize(col, width);
        }
    }
    AfterLayoutChange(kUpdateInvalidate);
}

BOOL CGXGridCore::HideRows(ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    if (from > to || from > GetRowCount()) {
        return FALSE;
    }
    for (ROWCOL row = from; row <= std::min(to, GetRowCount()); ++row) {
        m_rows.HideLine(row, hide != FALSE);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::HideCols(ROWCOL from, ROWCOL to, BOOL hide, UINT flags) {
    if (from > to || from > GetColCount()) {
        return FALSE;
    }
    for (ROWCOL col = from; col <= std::min(to, GetColCount()); ++col) {
        m_cols.HideLine(col, hide != FALSE);
    }
    AfterLayoutChange(flags);
    return TRUE;
}

long CGXGridCore::CalcSumOfRowHeights(ROWCOL from, ROWCOL to) const {
    return static_cast<long>(m_rows.GetSum(from, to));
}

long CGXGridCore::CalcSumOfColWidths(ROWCOL from, ROWCOL to) const {
    return static_cast<long>(m_cols.GetSum(from, to));
}

BOOL CGXGridCore::ResizeRowHeightsToFit(const CGXRange& range, BOOL resizeCoveredCells, UINT flags) {
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    if (!r.IsValid() || !GetGridHwnd()) {
        return FALSE;
    }
    CGXDCRef dc(::GetDC(GetGridHwnd()));
    OnGridPrepareDC(&dc);
    for (ROWCOL row = r.top; row <= r.bottom; ++row) {
        int height = 0;
        for (ROWCOL col = r.left; col <= r.right; ++col) {
            CGXRange covered;
            if (GetCoveredCellsRowCol(row, col, covered) &&
                (!resizeCoveredCells || covered.GetHeight() > 1)) {
                continue;
            }
            const CGXStyle& style = LookupStyleRowCol(row, col);
            if (CGXControl* control = GetControl(row, col)) {
                height =
                    std::max<int>(height, control->CalcSize(&dc, row, col, style, &m_standardStyle, TRUE).cy);
            }
        }
        if (height > 0) {
            m_rows.SetSize(row, height);
        }
    }
    ::ReleaseDC(GetGridHwnd(), dc.m_hDC);
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::ResizeColWidthsToFit(const CGXRange& range, BOOL resizeCoveredCells, UINT flags) {
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    if (!r.IsValid() || !GetGridHwnd()) {
        return FALSE;
    }
    CGXDCRef dc(::GetDC(GetGridHwnd()));
    OnGridPrepareDC(&dc);
    for (ROWCOL col = r.left; col <= r.right; ++col) {
        int width = 0;
        for (ROWCOL row = r.top; row <= r.bottom; ++row) {
            CGXRange covered;
            if (GetCoveredCellsRowCol(row, col, covered) && (!resizeCoveredCells || covered.GetWidth() > 1)) {
                continue;
            }
            const CGXStyle& style = LookupStyleRowCol(row, col);
            if (CGXControl* control = GetControl(row, col)) {
                width =
                    std::max<int>(width, control->CalcSize(&dc, row, col, style, &m_standardStyle, FALSE).cx);
            }
        }
        if (width > 0) {
            m_cols.SetSize(col, width);
        }
    }
    ::ReleaseDC(GetGridHwnd(), dc.m_hDC);
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::MoveRows(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    if (from > to || to > GetRowCount() || dest > GetRowCount() - (to - from) || dest == from) {
        return FALSE;
    }
    // The block [from, to] lands at dest; the rows between slide to make room.
    const ROWCOL first = std::min(from, dest);
    const ROWCOL last = std::max(to, dest + (to - from));
    std::vector<ROWCOL> order;
    for (ROWCOL row = first; row <= last; ++row) {
        if (row < from || row > to) {
            order.push_back(row);
        }
    }
    std::vector<ROWCOL> block;
    for (ROWCOL row = from; row <= to; ++row) {
        block.push_back(row);
    }
    order.insert(order.begin() + (dest - first), block.begin(), block.end());
    CDWordArray index;
    for (ROWCOL row : order) {
        index.Add(row - first);
    }
    ResetCurrentCell(kUpdateNone);
    StoreMoveDataRows(CGXRange().SetRows(first, last), index);
    m_rows.MoveLines(from, to, dest);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    return TRUE;
}

BOOL CGXGridCore::MoveCols(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags) {
    if (from > to || to > GetColCount() || dest > GetColCount() - (to - from) || dest == from) {
        return FALSE;
    }
    const ROWCOL first = std::min(from, dest);
    const ROWCOL last = std::max(to, dest + (to - from));
    std::vector<ROWCOL> order;
    for (ROWCOL col = first; col <= last; ++col) {
        if (col < from || col > to) {
            order.push_back(col);
        }
    }
    std::vector<ROWCOL> block;
    for (ROWCOL col = from; col <= to; ++col) {
        block.push_back(col);
    }
    order.insert(order.begin() + (dest - first), block.begin(), block.end());
    CDWordArray index;
    for (ROWCOL col : order) {
        index.Add(col - first);
    }
    ROWCOL row = m_currentRow;
    ROWCOL col = m_currentCol;
    ResetCurrentCell(kUpdateNone);
    StoreMoveDataCols(CGXRange().SetCols(first, last), index);
    m_cols.MoveLines(from, to, dest);
    InvalidateStyleCache();
    AfterLayoutChange(flags);
    if (row != GX_INVALID && col != GX_INVALID) {
        for (ROWCOL i = 0; i < order.size(); ++i) {
            if (order[i] == col) {
                col = first + i;
                break;
            }
        }
        SetCurrentCell(row, col, flags);
    }
    return TRUE;
}

void CGXGridCore::StoreMoveDataRows(const CGXRange& sortRange, const CDWordArray& rowIndex) {
    const ROWCOL top = sortRange.top;
    const ROWCOL count = static_cast<ROWCOL>(rowIndex.GetSize());
    if (m_covered) {
        m_covered->RemoveOverlapping(CGXRange(top, 0, top + count - 1, GX_INVALID - 1));
    }
    CellStyles moved;
    std::map<ROWCOL, CGXStyle> movedRows;
    for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
        if (it->first.row >= top && it->first.row < top + count) {
            moved.emplace(it->first, std::move(it->second));
            it = m_cellStyles.erase(it);
        } else {
            ++it;
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        const ROWCOL source = top + rowIndex[static_cast<INT_PTR>(i)];
        if (auto found = m_rowStyles.find(source); found != m_rowStyles.end()) {
            movedRows.emplace(top + i, found->second);
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        m_rowStyles.erase(top + i);
    }
    m_rowStyles.merge(movedRows);
    // Source row of each destination, and back.
    std::vector<ROWCOL> destOf(count);
    for (ROWCOL i = 0; i < count; ++i) {
        destOf[rowIndex[static_cast<INT_PTR>(i)]] = top + i;
    }
    for (auto& [key, style] : moved) {
        m_cellStyles.emplace(CellKey{destOf[key.row - top], key.col}, std::move(style));
    }
    InvalidateStyleCache();
}

void CGXGridCore::StoreMoveDataCols(const CGXRange& sortRange, const CDWordArray& colIndex) {
    const ROWCOL left = sortRange.left;
    const ROWCOL count = static_cast<ROWCOL>(colIndex.GetSize());
    if (m_covered) {
        m_covered->RemoveOverlapping(CGXRange(0, left, GX_INVALID - 1, left + count - 1));
    }
    CellStyles moved;
    for (auto it = m_cellStyles.begin(); it != m_cellStyles.end();) {
        if (it->first.col >= left && it->first.col < left + count) {
            moved.emplace(it->first, std::move(it->second));
            it = m_cellStyles.erase(it);
        } else {
            ++it;
        }
    }
    std::map<ROWCOL, CGXStyle> movedCols;
    for (ROWCOL i = 0; i < count; ++i) {
        const ROWCOL source = left + colIndex[static_cast<INT_PTR>(i)];
        if (auto found = m_colStyles.find(source); found != m_colStyles.end()) {
            movedCols.emplace(left + i, found->second);
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        m_colStyles.erase(left + i);
    }
    m_colStyles.merge(movedCols);
    std::vector<ROWCOL> destOf(count);
    for (ROWCOL i = 0; i < count; ++i) {
        destOf[colIndex[static_cast<INT_PTR>(i)]] = left + i;
    }
    for (auto& [key, style] : moved) {
        m_cellStyles.emplace(CellKey{key.row, destOf[key.col - left]}, std::move(style));
    }
    InvalidateStyleCache();
}

// --- Styles ------------------------------------------------------------------------------------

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

BOOL CGXGridCore::ChangeStandardStyle(const CGXStyle& style, GXStyleMode mode, UINT flags) {
    m_standardStyle.ChangeStyle(style, mode);
    InvalidateStyleCache();
    Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::ChangeRowHeaderStyle(const CGXStyle& style, GXStyleMode mode, UINT flags, int reserved) {
    (void)reserved;
    m_rowHeaderStyle.ChangeStyle(style, mode);
    InvalidateStyleCache();
    Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::ChangeColHeaderStyle(const CGXStyle& style, GXStyleMode mode, UINT flags, int reserved) {
    (void)reserved;
    m_colHeaderStyle.ChangeStyle(style, mode);
    InvalidateStyleCache();
    Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::IsCellReadOnly(ROWCOL row, ROWCOL col) const {
    return m_readOnly || LookupStyleRowCol(row, col).GetReadOnly();
}

BOOL CGXGridCore::LockReadOnly(BOOL lock) {
    const BOOL old = m_param.IsLockReadOnly();
    m_param.SetLockReadOnly(lock);
    return old;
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

// --- Controls ------------------------------------------------------------------------------------

void CGXGridCore::RegisterControl(WORD id, CGXControl* control, BOOL isDefault, BOOL ownControl) {
    if (!control) {
        return;
    }
    auto found = m_controls.find(id);
    if (found != m_controls.end() && found->second.control != control) {
        if (m_currentControl == found->second.control) {
            m_currentControl = nullptr;
        }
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
    const CGXStyle& style = LookupStyleRowCol(row, col);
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

// --- Current cell --------------------------------------------------------------------------------

BOOL CGXGridCore::IsNavigable(ROWCOL row, ROWCOL col) const {
    if (row == GX_INVALID || col == GX_INVALID || row <= m_headerRows || col <= m_headerCols ||
        row > GetRowCount() || col > GetColCount()) {
        return FALSE;
    }
    if (m_rows.IsHidden(row) || m_cols.IsHidden(col)) {
        return FALSE;
    }
    CGXRange covered;
    if (GetCoveredCellsRowCol(row, col, covered) && (covered.top != row || covered.left != col)) {
        return FALSE;
    }
    return TRUE;
}

BOOL CGXGridCore::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    (void)select;
    (void)oldRow;
    (void)oldCol;
    return IsNavigable(row, col);
}

BOOL CGXGridCore::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) {
    if (!CanSelectCurrentCell(TRUE, row, col, m_currentRow, m_currentCol)) {
        return FALSE;
    }
    if (row == m_currentRow && col == m_currentCol) {
        if (flags & kUpdateScroll) {
            ScrollCellInView(row, col, flags);
        }
        return TRUE;
    }
    const ROWCOL oldRow = m_currentRow;
    const ROWCOL oldCol = m_currentCol;
    if (oldRow != GX_INVALID) {
        CGXControl* old = m_currentControl;
        // The old cell may keep the current cell (its edit is not valid).
        if (old ? !old->OnValidate() : !OnValidateCell(oldRow, oldCol)) {
            return FALSE;
        }
        if (old) {
            if (old->IsActive()) {
                m_bStoringCell = TRUE;
                const BOOL stored = !old->GetModify() || old->Store();
                m_bStoringCell = FALSE;
                if (!stored) {
                    return FALSE;
                }
                old->OnEndEditing();
                old->SetActive(FALSE);
            }
            old->OnLeftCell(row, col);
            old->Hide();
        }
        OnLeftCell(oldRow, oldCol, row, col);
        m_currentControl = nullptr;
        m_currentRow = GX_INVALID;
        m_currentCol = GX_INVALID;
        RedrawRowCol(oldRow, oldCol, flags & ~kUpdateScroll);
        RedrawRowCol(CGXRange(0, oldCol, m_headerRows, oldCol), flags & ~kUpdateScroll);
        RedrawRowCol(CGXRange(oldRow, 0, oldRow, m_headerCols), flags & ~kUpdateScroll);
    }
    m_currentRow = row;
    m_currentCol = col;
    m_currentControl = GetControl(row, col);
    if (m_currentControl) {
        m_currentControl->Init(row, col);
    }
    OnInitCurrentCell(row, col);
    if (flags & kUpdateScroll) {
        ScrollCellInView(row, col, flags);
    }
    RedrawRowCol(row, col, flags & ~kUpdateScroll);
    RedrawRowCol(CGXRange(0, col, m_headerRows, col), flags & ~kUpdateScroll);
    RedrawRowCol(CGXRange(row, 0, row, m_headerCols), flags & ~kUpdateScroll);
    return TRUE;
}

void CGXGridCore::OnInitCurrentCell(ROWCOL row, ROWCOL col) {
    (void)row;
    (void)col;
}

void CGXGridCore::ResetCurrentCell(UINT flags) {
    if (m_currentRow == GX_INVALID) {
        return;
    }
    if (m_currentControl) {
        m_currentControl->SetActive(FALSE);
        m_currentControl->Hide();
        m_currentControl->Reset();
    }
    const ROWCOL row = m_currentRow;
    const ROWCOL col = m_currentCol;
    m_currentControl = nullptr;
    m_currentRow = GX_INVALID;
    m_currentCol = GX_INVALID;
    if (row <= GetRowCount() && col <= GetColCount()) {
        RedrawRowCol(row, col, flags);
    }
}

BOOL CGXGridCore::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
    if (m_currentRow == GX_INVALID) {
        return FALSE;
    }
    row = m_currentRow;
    col = m_currentCol;
    return TRUE;
}

BOOL CGXGridCore::IsCurrentCell(ROWCOL row, ROWCOL col) const {
    return m_currentRow != GX_INVALID && row == m_currentRow && col == m_currentCol;
}

BOOL CGXGridCore::IsActiveCurrentCell() const {
    return m_currentControl && m_currentControl->IsActive();
}

BOOL CGXGridCore::FindNextCell(int direction, ROWCOL& row, ROWCOL& col) const {
    ROWCOL r = row;
    ROWCOL c = col;
    const ROWCOL firstRow = m_headerRows + 1;
    const ROWCOL firstCol = m_headerCols + 1;
    if (r == GX_INVALID || c == GX_INVALID || GetRowCount() < firstRow || GetColCount() < firstCol) {
        return FALSE;
    }
    r = std::clamp(r, firstRow, GetRowCount());
    c = std::clamp(c, firstCol, GetColCount());
    // Hidden rows and columns are skipped by search on the sizes, never by walking them.
    for (;;) {
        switch (direction) {
        case kDirUp:
        case kDirPageUp:
        case kDirTop:
            r = m_rows.PrevVisible(r);
            if (r == GX_INVALID || r < firstRow) {
                return FALSE;
            }
            break;
        case kDirDown:
        case kDirPageDown:
        case kDirBottom:
            r = m_rows.NextVisible(r);
            if (r == GX_INVALID) {
                return FALSE;
            }
            break;
        case kDirLeft:
        case kDirMostLeft:
            c = m_cols.PrevVisible(c);
            if (c == GX_INVALID || c < firstCol) {
                return FALSE;
            }
            break;
        default:
            c = m_cols.NextVisible(c);
            if (c == GX_INVALID) {
                return FALSE;
            }
            break;
        }
        if (m_cols.IsHidden(c) || m_rows.IsHidden(r)) {
            return FALSE;
        }
        CGXRange covered;
        if (!GetCoveredCellsRowCol(r, c, covered) || (covered.top == r && covered.left == c)) {
            row = r;
            col = c;
            return TRUE;
        }
        // Inside a covered range: beyond it in the direction of the search, or its top-left
        // cell when the search arrives from outside.
        const bool vertical = direction == kDirUp || direction == kDirDown || direction == kDirPageUp ||
                              direction == kDirPageDown || direction == kDirTop || direction == kDirBottom;
        const bool fromInside = covered.IsCellInRange(row, col);
        if (!fromInside) {
            row = covered.top;
            col = covered.left;
            return TRUE;
        }
        if (vertical) {
            r = (direction == kDirUp || direction == kDirPageUp || direction == kDirTop) ? covered.top - 1
                                                                                         : covered.bottom + 1;
            if (r > GetRowCount() || r < firstRow) {
                return FALSE;
            }
        } else {
            c = (direction == kDirLeft || direction == kDirMostLeft) ? covered.left - 1 : covered.right + 1;
            if (c > GetColCount() || c < firstCol) {
                return FALSE;
            }
        }
    }
}

BOOL CGXGridCore::MoveCurrentCell(int direction, UINT count, BOOL canSelectRange) {
    (void)canSelectRange;
    ROWCOL row = m_currentRow;
    ROWCOL col = m_currentCol;
    if (row == GX_INVALID) {
        row = m_headerRows + 1;
        col = m_headerCols + 1;
        if (!FindNextCell(kDirRight, row, col) && !FindNextCell(kDirDown, row, col)) {
            return FALSE;
        }
        return SetCurrentCell(row, col, kUpdateNow | kUpdateScroll);
    }
    count = std::max<UINT>(count, 1);
    ROWCOL r = row;
    ROWCOL c = col;
    CGXRange covered;
    GetCellRangeRowCol(row, col, covered);
    switch (direction) {
    case kDirUp:
    case kDirDown: {
        // Count visible rows, not row numbers.
        const ROWCOL from = direction == kDirUp ? covered.top : covered.bottom;
        const ROWCOL index = m_rows.GetVisibleBefore(from);
        const ROWCOL target = direction == kDirUp ? (index >= count ? index - count : 0) : index + count;
        r = m_rows.GetNthVisible(target);
        if (r == GX_INVALID || r <= m_headerRows) {
            return FALSE;
        }
        break;
    }
    case kDirLeft:
    case kDirRight: {
        const ROWCOL from = direction == kDirLeft ? covered.left : covered.right;
        const ROWCOL index = m_cols.GetVisibleBefore(from);
        const ROWCOL target = direction == kDirLeft ? (index >= count ? index - count : 0) : index + count;
        c = m_cols.GetNthVisible(target);
        if (c == GX_INVALID || c <= m_headerCols) {
            return FALSE;
        }
        break;
    }
    case kDirPageUp:
    case kDirPageDown: {
        // A page is the rows in view below the frozen ones.
        const ROWCOL top = m_topRow;
        const ROWCOL last = GetLastVisibleRow();
        const ROWCOL pageRows =
            std::max<ROWCOL>(1, m_rows.GetVisibleBefore(last) - m_rows.GetVisibleBefore(top));
        const ROWCOL index = m_rows.GetVisibleBefore(row);
        const ROWCOL first = m_rows.GetVisibleBefore(m_headerRows + 1);
        ROWCOL target = direction == kDirPageUp ? (index >= first + pageRows ? index - pageRows : first)
                                                : index + pageRows;
        r = m_rows.GetNthVisible(target);
        if (r == GX_INVALID) {
            r = m_rows.PrevVisible(GetRowCount());
        }
        if (r == GX_INVALID || r <= m_headerRows) {
            return FALSE;
        }
        if (direction == kDirPageDown) {
            DoScrollRows(static_cast<int>(pageRows));
        } else {
            DoScrollRows(-static_cast<int>(pageRows));
        }
        break;
    }
    case kDirTop:
        r = m_headerRows + 1;
        direction = kDirDown;
        break;
    case kDirBottom:
        r = GetRowCount();
        direction = kDirUp;
        break;
    case kDirMostLeft:
        c = m_headerCols + 1;
        direction = kDirRight;
        break;
    case kDirMostRight:
        c = GetColCount();
        direction = kDirLeft;
        break;
    default:
        return FALSE;
    }
    CGXRange target;
    if (GetCoveredCellsRowCol(r, c, target) && !target.IsCellInRange(row, col)) {
        // Arriving at a covered range from outside lands on its top-left cell.
        r = target.top;
        c = target.left;
    }
    if (!IsNavigable(r, c)) {
        // Onto the nearest cell in the direction that can be current.
        const int search = direction == kDirPageUp     ? kDirUp
                           : direction == kDirPageDown ? kDirDown
                                                       : direction;
        ROWCOL sr = r;
        ROWCOL sc = c;
        if (!FindNextCell(search, sr, sc)) {
            return FALSE;
        }
        r = sr;
        c = sc;
    }
    return SetCurrentCell(r, c, kUpdateNow | kUpdateScroll);
}

BOOL CGXGridCore::TransferCurrentCell(BOOL save, UINT flags, BOOL reserved) {
    (void)reserved;
    CGXControl* control = m_currentControl;
    if (!control) {
        return TRUE;
    }
    if (save) {
        if (!control->IsActive() || !control->GetModify()) {
            return TRUE;
        }
        if (!control->OnValidate()) {
            return FALSE;
        }
        m_bStoringCell = TRUE;
        const BOOL stored = control->Store();
        m_bStoringCell = FALSE;
        if (stored) {
            control->SetModify(FALSE);
        }
        RedrawRowCol(m_currentRow, m_currentCol, flags);
        return stored;
    }
    control->SetActive(FALSE);
    control->Hide();
    control->Init(m_currentRow, m_currentCol);
    RedrawRowCol(m_currentRow, m_currentCol, flags);
    return TRUE;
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

// --- Geometry ---------------------------------------------------------------------------------------

CRect CGXGridCore::GetGridRect() const {
    CRect rect;
    if (HWND hwnd = GetGridHwnd()) {
        ::GetClientRect(hwnd, &rect);
    }
    return rect;
}

int CGXGridCore::FrozenHeight() const {
    return static_cast<int>(m_rows.GetSum(0, std::min(m_frozenRows, GetRowCount())));
}

int CGXGridCore::FrozenWidth() const {
    return static_cast<int>(m_cols.GetSum(0, std::min(m_frozenCols, GetColCount())));
}

long long CGXGridCore::RowY(ROWCOL row) const {
    if (row <= m_frozenRows) {
        return m_rows.GetOffset(row);
    }
    return FrozenHeight() + m_rows.GetOffset(row) - m_rows.GetOffset(m_topRow);
}

long long CGXGridCore::ColX(ROWCOL col) const {
    if (col <= m_frozenCols) {
        return m_cols.GetOffset(col);
    }
    return FrozenWidth() + m_cols.GetOffset(col) - m_cols.GetOffset(m_leftCol);
}

ROWCOL CGXGridCore::CalcClientRowFromPt(int y) const {
    if (y < 0) {
        return GX_INVALID;
    }
    if (y < FrozenHeight()) {
        return m_rows.GetLineAt(y);
    }
    return m_rows.GetLineAt(y - FrozenHeight() + m_rows.GetOffset(m_topRow));
}

ROWCOL CGXGridCore::CalcClientColFromPt(int x) const {
    if (x < 0) {
        return GX_INVALID;
    }
    if (x < FrozenWidth()) {
        return m_cols.GetLineAt(x);
    }
    return m_cols.GetLineAt(x - FrozenWidth() + m_cols.GetOffset(m_leftCol));
}

ROWCOL CGXGridCore::GetClientRow(ROWCOL n) const {
    const ROWCOL frozenVisible = m_rows.GetVisibleBefore(std::min(m_frozenRows, GetRowCount()) + 1);
    if (n < frozenVisible) {
        return m_rows.GetNthVisible(n);
    }
    return m_rows.GetNthVisible(m_rows.GetVisibleBefore(m_topRow) + (n - frozenVisible));
}

ROWCOL CGXGridCore::GetClientCol(ROWCOL n) const {
    const ROWCOL frozenVisible = m_cols.GetVisibleBefore(std::min(m_frozenCols, GetColCount()) + 1);
    if (n < frozenVisible) {
        return m_cols.GetNthVisible(n);
    }
    return m_cols.GetNthVisible(m_cols.GetVisibleBefore(m_leftCol) + (n - frozenVisible));
}

ROWCOL CGXGridCore::GetLastVisibleRow() const {
    const CRect grid = GetGridRect();
    const ROWCOL row = CalcClientRowFromPt(grid.bottom - 1);
    return row == GX_INVALID ? m_rows.PrevVisible(GetRowCount()) : row;
}

ROWCOL CGXGridCore::GetLastVisibleCol() const {
    const CRect grid = GetGridRect();
    const ROWCOL col = CalcClientColFromPt(grid.right - 1);
    return col == GX_INVALID ? m_cols.PrevVisible(GetColCount()) : col;
}

CRect CGXGridCore::CalcRectFromRowColEx(ROWCOL row, ROWCOL col) const {
    CGXRange range;
    GetCellRangeRowCol(row, col, range);
    const long long top = RowY(range.top);
    const long long left = ColX(range.left);
    const long long bottom = RowY(range.bottom) + m_rows.GetSize(range.bottom);
    const long long right = ColX(range.right) + m_cols.GetSize(range.right);
    auto clampCoord = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -30000, 30000));
    };
    return CRect(clampCoord(left), clampCoord(top), clampCoord(right), clampCoord(bottom));
}

CRect CGXGridCore::CalcRectFromRowCol(ROWCOL row, ROWCOL col) const {
    CRect rect = CalcRectFromRowColEx(row, col);
    CRect visible;
    const CRect grid = GetGridRect();
    if (!::IntersectRect(&visible, &rect, &grid)) {
        return CRect();
    }
    return rect;
}

int CGXGridCore::HitTest(CPoint point, ROWCOL* rowOut, ROWCOL* colOut, CRect* rectHit) const {
    ROWCOL row = CalcClientRowFromPt(point.y);
    ROWCOL col = CalcClientColFromPt(point.x);
    // Scrolled-away rows under the frozen ones cannot be hit.
    if (row != GX_INVALID && row > m_frozenRows && row < m_topRow) {
        row = GX_INVALID;
    }
    if (col != GX_INVALID && col > m_frozenCols && col < m_leftCol) {
        col = GX_INVALID;
    }
    if (rowOut) {
        *rowOut = row;
    }
    if (colOut) {
        *colOut = col;
    }
    if (row == GX_INVALID || col == GX_INVALID) {
        return kHitNone;
    }
    const CRect cell = CalcRectFromRowColEx(row, col);
    if (rectHit) {
        *rectHit = cell;
    }
    const BOOL inHeaderRow = row <= m_headerRows;
    const BOOL inHeaderCol = col <= m_headerCols;
    if (inHeaderRow || inHeaderCol) {
        // Near the right edge of a column header, or the bottom edge of a row header.
        constexpr int kSlack = 3;
        const CRect own(static_cast<int>(ColX(col)), static_cast<int>(RowY(row)),
                        static_cast<int>(ColX(col) + m_cols.GetSize(col)),
                        static_cast<int>(RowY(row) + m_rows.GetSize(row)));
        const bool nearRight = point.x >= own.right - kSlack;
        const bool nearLeft = point.x < own.left + kSlack && col > 0;
        const bool nearBottom = point.y >= own.bottom - kSlack;
        const bool nearTop = point.y < own.top + kSlack && row > 0;
        if ((inHeaderRow && !inHeaderCol && (nearRight || nearLeft)) ||
            (inHeaderCol && !inHeaderRow && (nearBottom || nearTop))) {
            return kHitSizeLine;
        }
        if (inHeaderRow && inHeaderCol) {
            return kHitCorner;
        }
        return kHitHeader;
    }
    CGXRange covered;
    if (GetCoveredCellsRowCol(row, col, covered)) {
        if (rowOut) {
            *rowOut = covered.top;
        }
        if (colOut) {
            *colOut = covered.left;
        }
    }
    return kHitCell;
}

// --- Scrolling ------------------------------------------------------------------------------------

void CGXGridCore::ClampScrollPosition() {
    const CRect grid = GetGridRect();
    auto clampAxis = [](const CGXAxis& axis, ROWCOL frozen, int frozenSize, int extent, ROWCOL& first) {
        const ROWCOL firstScrollable = frozen + 1;
        if (firstScrollable > axis.GetCount()) {
            first = firstScrollable;
            return;
        }
        // The last position at which the last line ends at the window's edge.
        const long long end = axis.GetOffset(axis.GetCount() + 1);
        const long long target = end - std::max(extent - frozenSize, 1);
        ROWCOL maxFirst = axis.GetLineAt(std::max(target, axis.GetOffset(firstScrollable)));
        if (maxFirst == GX_INVALID) {
            maxFirst = firstScrollable;
        } else if (axis.GetOffset(maxFirst) < target) {
            const ROWCOL next = axis.NextVisible(maxFirst + 1);
            maxFirst = next == GX_INVALID ? maxFirst : next;
        }
        first = std::clamp(first, firstScrollable, std::max(firstScrollable, maxFirst));
        const ROWCOL visible = axis.NextVisible(first);
        if (visible != GX_INVALID) {
            first = visible;
        }
    };
    clampAxis(m_rows, m_frozenRows, FrozenHeight(), grid.Height(), m_topRow);
    clampAxis(m_cols, m_frozenCols, FrozenWidth(), grid.Width(), m_leftCol);
}

BOOL CGXGridCore::SetTopRow(ROWCOL row, UINT flags) {
    const ROWCOL old = m_topRow;
    m_topRow = row;
    ClampScrollPosition();
    if (m_topRow == old) {
        return FALSE;
    }
    if (m_pTooltipProxy && m_bTtnIsEnabled) {
        m_pTooltipProxy->ResetTip();
    }
    if (m_currentControl && m_currentControl->IsActive()) {
        m_currentControl->Refresh();
    }
    UpdateScrollbars(FALSE);
    Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetLeftCol(ROWCOL col, UINT flags) {
    const ROWCOL old = m_leftCol;
    m_leftCol = col;
    ClampScrollPosition();
    if (m_leftCol == old) {
        return FALSE;
    }
    if (m_pTooltipProxy && m_bTtnIsEnabled) {
        m_pTooltipProxy->ResetTip();
    }
    UpdateScrollbars(FALSE);
    Redraw(flags);
    return TRUE;
}

void CGXGridCore::DoScrollRows(int count) {
    const ROWCOL index = m_rows.GetVisibleBefore(m_topRow);
    const long long target = std::max<long long>(0, static_cast<long long>(index) + count);
    ROWCOL row = m_rows.GetNthVisible(static_cast<ROWCOL>(target));
    if (row == GX_INVALID) {
        row = GetRowCount();
    }
    SetTopRow(row, kUpdateInvalidate);
}

void CGXGridCore::DoScrollCols(int count) {
    const ROWCOL index = m_cols.GetVisibleBefore(m_leftCol);
    const long long target = std::max<long long>(0, static_cast<long long>(index) + count);
    ROWCOL col = m_cols.GetNthVisible(static_cast<ROWCOL>(target));
    if (col == GX_INVALID) {
        col = GetColCount();
    }
    SetLeftCol(col, kUpdateInvalidate);
}

BOOL CGXGridCore::ScrollCellInView(ROWCOL row, ROWCOL col, UINT flags, BOOL floatCell) {
    (void)floatCell;
    if (row > GetRowCount() || col > GetColCount()) {
        return FALSE;
    }
    const CRect grid = GetGridRect();
    BOOL scrolled = FALSE;
    if (row > m_frozenRows) {
        if (row < m_topRow) {
            scrolled = SetTopRow(row, flags) || scrolled;
        } else {
            // Scroll down until the row's bottom edge shows.
            const long long bottom = RowY(row) + m_rows.GetSize(row);
            if (bottom > grid.bottom) {
                const long long need = bottom - grid.bottom;
                const ROWCOL top = m_rows.GetLineAt(m_rows.GetOffset(m_topRow) + need);
                ROWCOL newTop = top == GX_INVALID ? row : top;
                if (m_rows.GetOffset(newTop) < m_rows.GetOffset(m_topRow) + need) {
                    const ROWCOL next = m_rows.NextVisible(newTop + 1);
                    newTop = next == GX_INVALID ? newTop : std::min(next, row);
                }
                scrolled = SetTopRow(newTop, flags) || scrolled;
            }
        }
    }
    if (col > m_frozenCols) {
        if (col < m_leftCol) {
            scrolled = SetLeftCol(col, flags) || scrolled;
        } else {
            const long long right = ColX(col) + m_cols.GetSize(col);
            if (right > grid.right) {
                const long long need = right - grid.right;
                const ROWCOL left = m_cols.GetLineAt(m_cols.GetOffset(m_leftCol) + need);
                ROWCOL newLeft = left == GX_INVALID ? col : left;
                if (m_cols.GetOffset(newLeft) < m_cols.GetOffset(m_leftCol) + need) {
                    const ROWCOL next = m_cols.NextVisible(newLeft + 1);
                    newLeft = next == GX_INVALID ? newLeft : std::min(next, col);
                }
                scrolled = SetLeftCol(newLeft, flags) || scrolled;
            }
        }
    }
    return scrolled;
}

void CGXGridCore::SetScrollBarMode(int bar, UINT mode, BOOL redraw) {
    if (bar == SB_VERT || bar == SB_BOTH) {
        m_vertBarMode = mode;
    }
    if (bar == SB_HORZ || bar == SB_BOTH) {
        m_horzBarMode = mode;
    }
    UpdateScrollbars(redraw);
}

UINT CGXGridCore::GetScrollBarMode(int bar) const {
    return bar == SB_HORZ ? m_horzBarMode : m_vertBarMode;
}

void CGXGridCore::UpdateScrollbars(BOOL redraw, BOOL onlyIfDimensionChanged) {
    (void)onlyIfDimensionChanged;
    HWND hwnd = GetGridHwnd();
    if (!hwnd) {
        return;
    }
    ClampScrollPosition();
    auto update = [&](int bar, UINT mode, const CGXAxis& axis, ROWCOL frozen, ROWCOL first, int extent,
                      int frozenSize) {
        const ROWCOL firstScrollable = frozen + 1;
        const ROWCOL before = axis.GetVisibleBefore(std::min(firstScrollable, axis.GetCount() + 1));
        const ROWCOL total = axis.GetVisibleBefore(axis.GetCount() + 1) - before;
        const long long scrollSize = axis.GetSum(firstScrollable, axis.GetCount());
        const bool fits = scrollSize <= extent - frozenSize;
        // The page is the lines that fit below the frozen ones, counted from the first in view.
        const ROWCOL lastInView =
            axis.GetLineAt(axis.GetOffset(first) + std::max(extent - frozenSize, 1) - 1);
        const ROWCOL endIndex = lastInView == GX_INVALID ? axis.GetVisibleBefore(axis.GetCount() + 1)
                                                         : axis.GetVisibleBefore(lastInView);
        const ROWCOL page = std::max<ROWCOL>(1, endIndex - axis.GetVisibleBefore(first));
        const bool show = (mode & kScrollBarShow) && !(fits && (mode & kScrollBarAutoHide));
        ::ShowScrollBar(hwnd, bar, show);
        if (!show) {
            return;
        }
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        info.nMax = fits ? 0 : static_cast<int>(total) - 1;
        info.nPage = fits ? 1 : page;
        info.nPos = static_cast<int>(axis.GetVisibleBefore(first) - before);
        ::SetScrollInfo(hwnd, bar, &info, redraw);
        ::EnableScrollBar(hwnd, bar, fits ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
    };
    // Showing a bar shrinks the client area; measure again after each.
    for (int pass = 0; pass < 2; ++pass) {
        const CRect grid = GetGridRect();
        update(SB_VERT, m_vertBarMode, m_rows, m_frozenRows, m_topRow, grid.Height(), FrozenHeight());
        const CRect grid2 = GetGridRect();
        update(SB_HORZ, m_horzBarMode, m_cols, m_frozenCols, m_leftCol, grid2.Width(), FrozenWidth());
    }
}

void CGXGridCore::OnGridVScroll(UINT code, UINT pos) {
    (void)pos;
    const ROWCOL before = m_rows.GetVisibleBefore(GetFirstScrollableRow());
    switch (code) {
    case SB_LINEUP:
        DoScrollRows(-1);
        break;
    case SB_LINEDOWN:
        DoScrollRows(1);
        break;
    case SB_PAGEUP:
    case SB_PAGEDOWN: {
        const int page = static_cast<int>(std::max<ROWCOL>(1, m_rows.GetVisibleBefore(GetLastVisibleRow()) -
                                                                  m_rows.GetVisibleBefore(m_topRow)));
        DoScrollRows(code == SB_PAGEUP ? -page : page);
        break;
    }
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(GetGridHwnd(), SB_VERT, &info);
        const ROWCOL row = m_rows.GetNthVisible(before + static_cast<ROWCOL>(std::max(info.nTrackPos, 0)));
        SetTopRow(row == GX_INVALID ? GetRowCount() : row, kUpdateInvalidate);
        break;
    }
    case SB_TOP:
        SetTopRow(GetFirstScrollableRow(), kUpdateInvalidate);
        break;
    case SB_BOTTOM:
        SetTopRow(GetRowCount(), kUpdateInvalidate);
        break;
    default:
        break;
    }
}

void CGXGridCore::OnGridHScroll(UINT code, UINT pos) {
    (void)pos;
    const ROWCOL before = m_cols.GetVisibleBefore(GetFirstScrollableCol());
    switch (code) {
    case SB_LINELEFT:
        DoScrollCols(-1);
        break;
    case SB_LINERIGHT:
        DoScrollCols(1);
        break;
    case SB_PAGELEFT:
        DoScrollCols(-3);
        break;
    case SB_PAGERIGHT:
        DoScrollCols(3);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(GetGridHwnd(), SB_HORZ, &info);
        const ROWCOL col = m_cols.GetNthVisible(before + static_cast<ROWCOL>(std::max(info.nTrackPos, 0)));
        SetLeftCol(col == GX_INVALID ? GetColCount() : col, kUpdateInvalidate);
        break;
    }
    default:
        break;
    }
}

BOOL CGXGridCore::OnGridMouseWheel(UINT flags, short delta, CPoint point) {
    (void)flags;
    (void)point;
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    DoScrollRows(-delta * static_cast<int>(lines) / WHEEL_DELTA);
    return TRUE;
}

// --- Drawing --------------------------------------------------------------------------------------

BOOL CGXGridCore::LockUpdate(BOOL lock) {
    const BOOL old = m_param.IsLockUpdate();
    m_param.SetLockUpdate(lock);
    return old;
}

void CGXGridCore::AfterLayoutChange(UINT flags) {
    InvalidateStyleCache();
    if (m_param.IsLockUpdate() || !GetGridHwnd()) {
        return;
    }
    UpdateScrollbars(FALSE);
    if (m_pTooltipProxy && m_bTtnIsEnabled) {
        m_pTooltipProxy->UpdateToolRect();
    }
    if (m_currentControl && m_currentControl->IsActive()) {
        m_currentControl->Refresh();
    }
    Redraw(flags);
}

void CGXGridCore::Redraw(UINT flags, BOOL optimize) {
    (void)optimize;
    HWND hwnd = GetGridHwnd();
    if (!hwnd || m_param.IsLockUpdate() || flags == kUpdateNone) {
        return;
    }
    ::InvalidateRect(hwnd, nullptr, FALSE);
    if (flags & kUpdateNow) {
        ::UpdateWindow(hwnd);
    }
}

void CGXGridCore::InvalidateRange(const CGXRange& range, UINT flags) {
    HWND hwnd = GetGridHwnd();
    if (!hwnd || m_param.IsLockUpdate() || flags == kUpdateNone || !range.IsValid()) {
        return;
    }
    const CGXRange r = range.Expanded(GetRowCount(), GetColCount());
    if (r.top > r.bottom || r.left > r.right) {
        return;
    }
    // Only the part in view; the range may be far larger than the window.
    const CRect grid = GetGridRect();
    long long top = RowY(r.top);
    long long bottom = RowY(r.bottom) + m_rows.GetSize(r.bottom);
    long long left = ColX(r.left);
    long long right = ColX(r.right) + m_cols.GetSize(r.right);
    if (r.top <= m_frozenRows && r.bottom > m_frozenRows) {
        top = 0;
        bottom = std::max<long long>(bottom, grid.bottom);
    }
    if (r.left <= m_frozenCols && r.right > m_frozenCols) {
        left = 0;
        right = std::max<long long>(right, grid.right);
    }
    CRect rect(static_cast<int>(std::clamp<long long>(left, -1, grid.right + 1)),
               static_cast<int>(std::clamp<long long>(top, -1, grid.bottom + 1)),
               static_cast<int>(std::clamp<long long>(right, -1, grid.right + 1)),
               static_cast<int>(std::clamp<long long>(bottom, -1, grid.bottom + 1)));
    if (m_covered) {
        // A covered range that reaches into the range is drawn as a whole.
        rect = grid;
    }
    ::InvalidateRect(hwnd, &rect, FALSE);
    if (flags & kUpdateNow) {
        ::UpdateWindow(hwnd);
    }
}

void CGXGridCore::RedrawRowCol(ROWCOL row, ROWCOL col, UINT flags, BOOL reserved) {
    (void)reserved;
    CGXRange range;
    GetCellRangeRowCol(row, col, range);
    InvalidateRange(range, flags);
}

void CGXGridCore::RedrawRowCol(const CGXRange& range, UINT flags, BOOL reserved) {
    (void)reserved;
    InvalidateRange(range, flags);
}

HFONT CGXGridCore::LoadFont(const CGXStyle& style) const {
    LOGFONTW logFont;
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    style.GetFont().FillLogFont(logFont, m_zoom, dpi);
    std::wstring key(logFont.lfFaceName);
    key += L'|' + std::to_wstring(logFont.lfHeight) + L'|' + std::to_wstring(logFont.lfWeight) + L'|' +
           std::to_wstring(logFont.lfItalic) + std::to_wstring(logFont.lfUnderline);
    if (const auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second;
    }
    HFONT font = ::CreateFontIndirectW(&logFont);
    m_fonts.emplace(key, font);
    return font;
}

void CGXGridCore::OnGridPrepareDC(CDC* dc) {
    if (dc && dc->m_hDC) {
        ::SelectObject(dc->m_hDC, LoadFont(m_standardStyle));
    }
}

void CGXGridCore::DrawCell(CDC* dc, ROWCOL row, ROWCOL col, const CRect& rect) {
    ++m_drawCellCount;
    const CGXStyle& style = LookupStyleRowCol(row, col);
    CGXControl* control = GetControl(row, col);
    // The text area leaves the right and bottom pixel to the grid line.
    CRect inner = rect;
    if (m_param.GetProperties()->GetDisplayVertLines()) {
        inner.right -= 1;
    }
    if (m_param.GetProperties()->GetDisplayHorzLines()) {
        inner.bottom -= 1;
    }
    if (control) {
        control->Draw(dc, inner, row, col, style, &m_standardStyle);
    }
    HDC hdc = dc->m_hDC;
    HPEN pen = ::CreatePen(PS_SOLID, 1, m_param.GetProperties()->GetGridLineColor() & 0x00FFFFFF);
    HGDIOBJ oldPen = ::SelectObject(hdc, pen);
    if (m_param.GetProperties()->GetDisplayVertLines()) {
        ::MoveToEx(hdc, rect.right - 1, rect.top, nullptr);
        ::LineTo(hdc, rect.right - 1, rect.bottom);
    }
    if (m_param.GetProperties()->GetDisplayHorzLines()) {
        ::MoveToEx(hdc, rect.left, rect.bottom - 1, nullptr);
        ::LineTo(hdc, rect.right, rect.bottom - 1);
    }
    ::SelectObject(hdc, oldPen);
    ::DeleteObject(pen);
    if (IsCurrentCell(row, col) && !IsActiveCurrentCell()) {
        CRect focus = inner;
        ::DrawFocusRect(hdc, &focus);
    } else if (m_selection.IsValid() &&
               m_selection.Expanded(GetRowCount(), GetColCount()).IsCellInRange(row, col) &&
               row > m_headerRows && col > m_headerCols) {
        ::InvertRect(hdc, &inner);
    }
}

void CGXGridCore::OnGridDraw(CDC* dc, const CRect& clip) {
    const CRect grid = GetGridRect();
    HBRUSH back = ::CreateSolidBrush(GXGetSysData()->GetSysColor(COLOR_APPWORKSPACE));
    ::FillRect(dc->m_hDC, &clip, back);
    ::DeleteObject(back);
    if (GetRowCount() == GX_INVALID) {
        return;
    }
    // Four panes: frozen rows and columns, then the scrolled ones; each walks only the lines that
    // fall into the clip rectangle, found by search.
    struct Band {
        ROWCOL first;
        ROWCOL last;
    };
    auto bands = [&](const CGXAxis& axis, ROWCOL frozen, ROWCOL firstScrolled, int clipStart, int clipEnd,
                     int frozenSize) {
        std::vector<Band> result;
        const ROWCOL count = axis.GetCount();
        if (clipStart < frozenSize) {
            const ROWCOL first = axis.GetLineAt(clipStart);
            const ROWCOL last = axis.GetLineAt(std::min(clipEnd, frozenSize) - 1);
            if (first != GX_INVALID) {
                result.push_back(
                    {first, std::min(last == GX_INVALID ? count : last, std::min(frozen, count))});
            }
        }
        if (clipEnd > frozenSize && firstScrolled <= count) {
            const long long base = axis.GetOffset(firstScrolled) - frozenSize;
            const ROWCOL first = axis.GetLineAt(base + std::max(clipStart, frozenSize));
            if (first != GX_INVALID) {
                const ROWCOL last = axis.GetLineAt(base + clipEnd - 1);
                result.push_back({first, last == GX_INVALID ? count : last});
            }
        }
        return result;
    };
    const auto rowBands =
        bands(m_rows, m_frozenRows, m_topRow, clip.top, std::min(clip.bottom, grid.bottom), FrozenHeight());
    const auto colBands =
        bands(m_cols, m_frozenCols, m_leftCol, clip.left, std::min(clip.right, grid.right), FrozenWidth());
    for (const Band& rb : rowBands) {
        for (const Band& cb : colBands) {
            const CRect pane(static_cast<int>(ColX(cb.first)), static_cast<int>(RowY(rb.first)),
                             static_cast<int>(ColX(cb.last) + m_cols.GetSize(cb.last)),
                             static_cast<int>(RowY(rb.last) + m_rows.GetSize(rb.last)));
            const int saved = ::SaveDC(dc->m_hDC);
            ::IntersectClipRect(dc->m_hDC, pane.left, pane.top, pane.right, pane.bottom);
            for (ROWCOL row = m_rows.NextVisible(rb.first); row != GX_INVALID && row <= rb.last;
                 row = m_rows.NextVisible(row + 1)) {
                for (ROWCOL col = m_cols.NextVisible(cb.first); col != GX_INVALID && col <= cb.last;
                     col = m_cols.NextVisible(col + 1)) {
                    CGXRange covered;
                    if (GetCoveredCellsRowCol(row, col, covered)) {
                        // Drawn once, from the first of its cells that this pane shows.
                        const ROWCOL firstRow = std::max(covered.top, rb.first);
                        const ROWCOL firstCol = std::max(covered.left, cb.first);
                        if (row != m_rows.NextVisible(firstRow) || col != m_cols.NextVisible(firstCol)) {
                            continue;
                        }
                        DrawCell(dc, covered.top, covered.left,
                                 CalcRectFromRowColEx(covered.top, covered.left));
                        continue;
                    }
                    const CRect rect(static_cast<int>(ColX(col)), static_cast<int>(RowY(row)),
                                     static_cast<int>(ColX(col) + m_cols.GetSize(col)),
                                     static_cast<int>(RowY(row) + m_rows.GetSize(row)));
                    DrawCell(dc, row, col, rect);
                }
            }
            ::RestoreDC(dc->m_hDC, saved);
        }
    }
    // Column move: a thick line where the column would land.
    if (m_tracking == Tracking::MoveCol && m_moveTarget != GX_INVALID) {
        const int x = static_cast<int>(ColX(m_moveTarget));
        CRect mark(x - 1, 0, x + 2, grid.bottom);
        ::FillRect(dc->m_hDC, &mark, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
}

void CGXGridCore::PaintTo(HDC target, const CRect& clip) {
    if (m_drawingTechnique == kDrawMemDC && clip.Width() > 0 && clip.Height() > 0) {
        HDC memory = ::CreateCompatibleDC(target);
        HBITMAP bitmap = ::CreateCompatibleBitmap(target, clip.Width(), clip.Height());
        HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
        ::SetViewportOrgEx(memory, -clip.left, -clip.top, nullptr);
        CGXDCRef dc(memory);
        OnGridDraw(&dc, clip);
        ::SetViewportOrgEx(memory, 0, 0, nullptr);
        ::BitBlt(target, clip.left, clip.top, clip.Width(), clip.Height(), memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, oldBitmap);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        return;
    }
    CGXDCRef dc(target);
    OnGridDraw(&dc, clip);
}

// --- Keyboard -------------------------------------------------------------------------------------

namespace {
bool KeyHeld(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}
} // namespace

BOOL CGXGridCore::ActivateCurrentCellControl(CGXControl** control) {
    *control = m_currentControl;
    return *control != nullptr;
}

BOOL CGXGridCore::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    CGXControl* control = nullptr;
    ActivateCurrentCellControl(&control);
    if (control && control->OnGridKeyDown(key, repeat, flags)) {
        return TRUE;
    }
    const bool ctrl = KeyHeld(VK_CONTROL);
    const bool shift = KeyHeld(VK_SHIFT);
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
            if (!TransferCurrentCell(TRUE, kUpdateNow)) {
                return TRUE; // refused: the edit stays open
            }
            control->OnEndEditing();
            control->SetActive(FALSE);
            control->Hide();
            control->Init(m_currentRow, m_currentCol);
            RedrawRowCol(m_currentRow, m_currentCol, kUpdateNow);
            return TRUE;
        }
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
        if (control && control->IsActive()) {
            const ROWCOL row = m_currentRow;
            const ROWCOL col = m_currentCol;
            control->OnCanceledEditing();
            OnCanceledEditing(row, col);
            TransferCurrentCell(FALSE, kUpdateNow);
            return TRUE;
        }
        return FALSE;
    case VK_DELETE:
        if (control && !control->IsActive() && m_currentRow != GX_INVALID &&
            !IsCellReadOnly(m_currentRow, m_currentCol)) {
            m_param.AddUndoValue(m_currentRow, m_currentCol, GetValueRowCol(m_currentRow, m_currentCol));
            SetValueRange(CGXRange(m_currentRow, m_currentCol), L"", kStyleOverride, 0, kUpdateNow);
            control->Init(m_currentRow, m_currentCol);
            return TRUE;
        }
        return FALSE;
    default:
        break;
    }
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
    if (!ActivateCurrentCellControl(&control) || ch < 0x20 || KeyHeld(VK_CONTROL)) {
        return FALSE;
    }
    return control->OnGridChar(ch, repeat, flags);
}

BOOL CGXGridCore::OnGridKeyUp(UINT key, UINT repeat, UINT flags) {
    CGXControl* control = nullptr;
    return ActivateCurrentCellControl(&control) && control->KeyPressed(WM_KEYUP, key, repeat, flags);
}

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

// --- Mouse ------------------------------------------------------------------------------------------

BOOL CGXGridCore::DoLButtonDown(UINT flags, CPoint point) {
    if (HWND hwnd = GetGridHwnd(); hwnd && ::GetFocus() != hwnd && !::IsChild(hwnd, ::GetFocus())) {
        ::SetFocus(hwnd);
    }
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    CRect rect;
    m_hitDown = HitTest(point, &row, &col, &rect);
    m_downRow = row;
    m_downCol = col;
    m_downPoint = point;
    m_tracking = Tracking::None;
    if (m_hitDown == kHitNone) {
        return FALSE;
    }
    m_lButtonDown = TRUE;
    if (HWND hwnd = GetGridHwnd()) {
        ::SetCapture(hwnd);
    }
    switch (m_hitDown) {
    case kHitSizeLine: {
        const BOOL colLine = row <= m_headerRows;
        // The line on the left or top edge belongs to the line before.
        if (colLine) {
            ROWCOL line = point.x < ColX(col) + 3 ? m_cols.PrevVisible(col - 1) : col;
            if ((m_param.GetTrackColWidthFlags() & kTrackInHeader) && line != GX_INVALID) {
                m_tracking = Tracking::ColWidth;
                m_trackLine = line;
                m_trackStart = static_cast<int>(ColX(line));
            }
        } else {
            ROWCOL line = point.y < RowY(row) + 3 ? m_rows.PrevVisible(row - 1) : row;
            if ((m_param.GetTrackRowHeightFlags() & kTrackInHeader) && line != GX_INVALID) {
                m_tracking = Tracking::RowHeight;
                m_trackLine = line;
                m_trackStart = static_cast<int>(RowY(line));
            }
        }
        return TRUE;
    }
    case kHitHeader:
        if (row <= m_headerRows && col > m_headerCols && (m_param.GetMoveColsFlags() & kMoveColsByHeader)) {
            m_tracking = Tracking::MoveCol; // becomes a move once the mouse travels
            m_trackLine = col;
            m_moveTarget = GX_INVALID;
        }
        return TRUE;
    case kHitCorner:
        return TRUE;
    default:
        break;
    }
    const BOOL wasCurrent = IsCurrentCell(row, col);
    if (!wasCurrent && !SetCurrentCell(row, col, kUpdateNow)) {
        m_lButtonDown = FALSE;
        ::ReleaseCapture();
        return TRUE;
    }
    if (CGXControl* control = m_currentControl) {
        UINT hitState = kHitStateDownHere | (wasCurrent ? UINT{kHitStateCurrent} : 0u);
        if (control->ChildFromPoint(point)) {
            hitState |= kHitStateChild;
        }
        control->LButtonDown(flags, point, hitState);
    }
    return TRUE;
}

BOOL CGXGridCore::DoMouseMove(UINT flags, CPoint point) {
    HWND hwnd = GetGridHwnd();
    if (!m_lButtonDown) {
        ROWCOL row = GX_INVALID;
        ROWCOL col = GX_INVALID;
        const int hit = HitTest(point, &row, &col);
        if (hit == kHitCell && m_currentControl && IsCurrentCell(row, col)) {
            m_currentControl->MouseMove(flags, point, kHitStateCurrent);
        }
        return FALSE;
    }
    switch (m_tracking) {
    case Tracking::ColWidth:
        SetColWidth(m_trackLine, m_trackLine,
                    std::max(m_param.GetMinTrackColWidth(), static_cast<int>(point.x - m_trackStart)),
                    nullptr, kUpdateNow);
        return TRUE;
    case Tracking::RowHeight:
        SetRowHeight(m_trackLine, m_trackLine,
                     std::max(m_param.GetMinTrackRowHeight(), static_cast<int>(point.y - m_trackStart)),
                     nullptr, kUpdateNow);
        return TRUE;
    case Tracking::MoveCol: {
        if (std::abs(point.x - m_downPoint.x) < ::GetSystemMetrics(SM_CXDRAG) && m_moveTarget == GX_INVALID) {
            return TRUE;
        }
        // The column before whose left edge the moved one lands.
        ROWCOL target = CalcClientColFromPt(std::max<int>(point.x, FrozenWidth()));
        if (target == GX_INVALID) {
            target = GetColCount() + 1;
        } else if (point.x > ColX(target) + m_cols.GetSize(target) / 2) {
            target = target + 1;
        }
        m_moveTarget = std::max(target, m_headerCols + 1);
        if (hwnd) {
            ::InvalidateRect(hwnd, nullptr, FALSE);
        }
        return TRUE;
    }
    default:
        break;
    }
    if (m_currentControl && m_hitDown == kHitCell) {
        m_currentControl->MouseMove(flags, point, kHitStateDownHere);
    }
    return TRUE;
}

BOOL CGXGridCore::DoLButtonUp(UINT flags, CPoint point) {
    if (!m_lButtonDown) {
        return FALSE;
    }
    EndTracking(point, TRUE);
    if (m_hitDown != kHitCell) {
        return TRUE;
    }
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = HitTest(point, &row, &col);
    UINT hitState = 0;
    if (hit == kHitCell && row == m_downRow && col == m_downCol) {
        hitState |= kHitStateDownHere;
    }
    if (IsCurrentCell(row, col)) {
        hitState |= kHitStateCurrent;
    }
    if (m_currentControl && m_currentControl->ChildFromPoint(point)) {
        hitState |= kHitStateChild;
    }
    if (m_currentControl && IsCurrentCell(m_downRow, m_downCol)) {
        m_currentControl->LButtonUp(flags, point, hitState);
    }
    if (hitState & kHitStateDownHere) {
        OnLButtonHitRowCol(row, col, row, col, point, flags, hitState);
        OnLButtonClickedRowCol(row, col, flags, point);
    }
    return TRUE;
}

void CGXGridCore::EndTracking(CPoint point, BOOL apply) {
    const Tracking tracking = m_tracking;
    m_tracking = Tracking::None;
    m_lButtonDown = FALSE;
    if (::GetCapture() == GetGridHwnd()) {
        ::ReleaseCapture();
    }
    if (tracking == Tracking::MoveCol) {
        const ROWCOL target = m_moveTarget;
        m_moveTarget = GX_INVALID;
        if (apply && target != GX_INVALID) {
            // Landing before target; after the removal of the moved column that is one less
            // when it lies to the right.
            const ROWCOL dest = target > m_trackLine ? target - 1 : target;
            if (dest != m_trackLine && dest <= GetColCount()) {
                MoveCols(m_trackLine, m_trackLine, dest, kUpdateNow);
                return;
            }
        } else if (apply && (m_param.GetSelectionFlags() & kSelectCol)) {
            SelectRange(CGXRange().SetCols(m_trackLine), TRUE, kUpdateNow);
        }
        Redraw(kUpdateNow);
    }
    (void)point;
}

BOOL CGXGridCore::DoLButtonDblClk(UINT flags, CPoint point) {
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = HitTest(point, &row, &col);
    if (hit == kHitSizeLine && row <= m_headerRows && (m_param.GetTrackColWidthFlags() & kTrackFitOnDblClk)) {
        const ROWCOL line = point.x < ColX(col) + 3 ? m_cols.PrevVisible(col - 1) : col;
        if (line != GX_INVALID) {
            ResizeColWidthsToFit(CGXRange().SetCols(line), TRUE, kUpdateNow);
        }
        return TRUE;
    }
    if (hit == kHitNone) {
        return FALSE;
    }
    if (hit == kHitCell && m_currentControl && IsCurrentCell(row, col)) {
        if (m_currentControl->LButtonDblClk(flags, point)) {
            return TRUE;
        }
        if ((m_activateFlags & kActivateOnDblClk) && !m_currentControl->IsActive() &&
            OnStartEditing(row, col) && m_currentControl->OnStartEditing()) {
            m_currentControl->SetActive(TRUE);
        }
    }
    return OnLButtonDblClkRowCol(row, col, flags, point);
}

BOOL CGXGridCore::OnLButtonHitRowCol(ROWCOL hitRow, ROWCOL hitCol, ROWCOL dragRow, ROWCOL dragCol,
                                     CPoint point, UINT flags, UINT hitState) {
    (void)hitRow;
    (void)hitCol;
    (void)dragRow;
    (void)dragCol;
    (void)point;
    (void)flags;
    (void)hitState;
    return FALSE;
}

BOOL CGXGridCore::OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) {
    (void)row;
    (void)col;
    (void)flags;
    (void)point;
    return FALSE;
}

BOOL CGXGridCore::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) {
    (void)row;
    (void)col;
    (void)flags;
    (void)point;
    return FALSE;
}

// --- Clipboard ------------------------------------------------------------------------------------

UINT CGXGridCore::GetClipboardFormat() {
    static const UINT format = ::RegisterClipboardFormatW(L"GXGridCells");
    return format;
}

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
    const size_t bytes = (static_cast<size_t>(text.GetLength()) + 1) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    BOOL ok = FALSE;
    if (memory) {
        memcpy(::GlobalLock(memory), static_cast<LPCWSTR>(text), bytes);
        ::GlobalUnlock(memory);
        ok = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!ok) {
            ::GlobalFree(memory);
        }
    }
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
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<LPCWSTR>(::GlobalLock(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return !text.IsEmpty() && PasteText(text);
}

BOOL CGXGridCore::PasteText(const CString& text) {
    // Rows end with CR LF (or LF), cells with a tab; one trailing line end is not a row.
    const ROWCOL startRow = m_currentRow;
    const ROWCOL startCol = m_currentCol;
    ROWCOL row = startRow;
    ROWCOL col = startCol;
    CString cell;
    BOOL any = FALSE;
    auto put = [&]() {
        if (row <= GetRowCount() && col <= GetColCount() && !IsCellReadOnly(row, col)) {
            m_param.AddUndoValue(row, col, GetValueRowCol(row, col));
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
    if (m_selection.IsValid()) {
        InvalidateRange(m_selection, flags);
    }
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

// --- Plug-ins and tips ------------------------------------------------------------------------------

void CGXGridCore::AddPlugin(CGXPluginComponent* plugin) {
    if (plugin) {
        m_plugins.emplace_back(plugin);
    }
}

void CGXGridCore::EnableCellTips(BOOL enable, UINT delay) {
    if (enable && !m_pCellTipPlugin) {
        m_pCellTipPlugin = new CGXCellTipPlugin(this, nullptr, FALSE, FALSE, delay);
        AddPlugin(m_pCellTipPlugin);
    } else if (!enable && m_pCellTipPlugin) {
        m_pCellTipPlugin->HideCellTip();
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
    if (textOut) {
        *textOut = text;
    }
    CRect cell = CalcRectFromRowColEx(row, col);
    const CRect textRect = control->GetCellRect(row, col, &cell, &style);
    HDC dc = ::GetDC(hwnd);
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
    for (const auto& plugin : m_plugins) {
        if (plugin->HandleMessage(message, wParam, lParam, result)) {
            return TRUE;
        }
    }
    if (m_pTooltipProxy && m_bTtnIsEnabled && message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        MSG msg{GetGridHwnd(), message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
        m_pTooltipProxy->RelayEvent(&msg);
        if (message == WM_MOUSEMOVE) {
            m_pTooltipProxy->UpdateTipForPoint(static_cast<UINT>(wParam), CPoint(lParam));
        }
    }
    return FALSE;
}

void CGXGridCore::OnGridSize() {
    ClampScrollPosition();
    UpdateScrollbars(TRUE);
    if (m_pTooltipProxy && m_bTtnIsEnabled) {
        m_pTooltipProxy->UpdateToolRect();
    }
    if (m_currentControl && m_currentControl->IsActive()) {
        m_currentControl->Refresh();
    }
    Redraw(kUpdateInvalidate);
}

void CGXGridCore::OnGridSetFocus() {
    if (m_currentRow == GX_INVALID && !m_bLockActivateGrid) {
        MoveCurrentCell(kDirTop);
    }
    OnActivateGrid(TRUE);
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
    if (!m_bLockActivateGrid) {
        OnActivateGrid(FALSE);
    }
    if (m_currentRow != GX_INVALID) {
        RedrawRowCol(m_currentRow, m_currentCol, kUpdateInvalidate);
    }
}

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
