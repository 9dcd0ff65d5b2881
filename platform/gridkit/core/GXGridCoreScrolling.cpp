// Scrolling of the grid core: first row and column in view, scroll bars, wheel.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/plugins/GXPlugin.h"

#include <algorithm>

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
