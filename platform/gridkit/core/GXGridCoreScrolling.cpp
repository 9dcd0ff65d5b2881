// Scrolling of the grid core: first row and column in view, scroll bars, wheel.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/plugins/GXPlugin.h"

#include <algorithm>

// Keeps the first row and column in view within bounds and moves them for scroll bars, the wheel
// and cells that must be shown. Scroll commands become a line number that goes to SetFirstLine,
// which clamps it and refreshes the display only if the position changed. Steps and bar positions
// count visible lines, so hidden ones take no part, while fitting lines into the window is done in
// pixels. Rows and columns share the code through the Lines tables.
void CGXGridCore::ClampScrollPosition() {
    const CRect grid = GetGridRect();
    auto clampLines = [&](const Lines& lines) {
        const CGXAxis& axis = this->*lines.axis;
        ROWCOL& first = this->*lines.first;
        const ROWCOL firstScrollable = this->*lines.frozen + 1;
        // All lines are frozen, so nothing can scroll and the position rests just behind them.
        if (firstScrollable > axis.GetCount()) {
            first = firstScrollable;
            return;
        }
        // The last position at which the last line ends at the window's edge.
        const long long end = axis.GetOffset(axis.GetCount() + 1);
        // The pixel offset at which the scrolled part should begin at the latest. With 1000 pixels
        // of lines, a window of 300 and 50 frozen, that is 750. At least 1 pixel is assumed in
        // case the frozen lines fill the window.
        const long long target = end - std::max<long long>(grid.*lines.clientEnd - FrozenSize(lines), 1);
        ROWCOL maxFirst = axis.GetLineAt(std::max(target, axis.GetOffset(firstScrollable)));
        if (maxFirst == GX_INVALID) {
            maxFirst = firstScrollable;
        } else if (axis.GetOffset(maxFirst) < target) {
            // The line found starts before the target, so the last line would be cut off. With
            // lines of 40, target 750 falls into the line at 720 and the one at 760 is taken.
            const ROWCOL next = axis.NextVisible(maxFirst + 1);
            maxFirst = next == GX_INVALID ? maxFirst : next;
        }
        first = std::clamp(first, firstScrollable, std::max(firstScrollable, maxFirst));
        const ROWCOL visible = axis.NextVisible(first);
        if (visible != GX_INVALID) {
            // A hidden line cannot be the first in view; the next shown one takes its place if
            // there is one.
            first = visible;
        }
    };
    clampLines(kRows);
    clampLines(kCols);
}

BOOL CGXGridCore::SetFirstLine(const Lines& lines, ROWCOL line, UINT flags) {
    ROWCOL& first = this->*lines.first;
    const ROWCOL old = first;
    // May be out of bounds, as callers rely on the clamp that follows. Only the clamped value is
    // compared, so scrolling on at the end changes nothing and returns FALSE.
    first = line;
    ClampScrollPosition();
    if (first == old) {
        return FALSE;
    }
    if (m_pTooltipProxy && m_bTtnIsEnabled) {
        m_pTooltipProxy->ResetTip();
    }
    // An edit window over the current cell moves with it.
    if (m_currentControl && m_currentControl->IsActive()) {
        m_currentControl->Refresh();
    }
    UpdateScrollbars(FALSE);
    Redraw(flags);
    return TRUE;
}

BOOL CGXGridCore::SetTopRow(ROWCOL row, UINT flags) {
    return SetFirstLine(kRows, row, flags);
}

void CGXGridCore::DoScrollLines(const Lines& lines, int count) {
    const CGXAxis& axis = this->*lines.axis;
    const ROWCOL index = axis.GetVisibleBefore(this->*lines.first);
    // A step past the start stops at 0: index 2 and count -5 would give -3, which is no line
    // position.
    const long long target = std::max<long long>(0, static_cast<long long>(index) + count);
    ROWCOL line = axis.GetNthVisible(static_cast<ROWCOL>(target));
    if (line == GX_INVALID) {
        // Past the end the last line is asked for, and the clamp in SetFirstLine makes it the last
        // full view.
        line = axis.GetCount();
    }
    SetFirstLine(lines, line, kUpdateInvalidate);
}

void CGXGridCore::DoScrollRows(int count) {
    DoScrollLines(kRows, count);
}

BOOL CGXGridCore::ScrollLineInView(const Lines& lines, ROWCOL line, LONG clientEnd, UINT flags) {
    const CGXAxis& axis = this->*lines.axis;
    const ROWCOL first = this->*lines.first;
    // Frozen lines do not scroll, so no position would bring them closer.
    if (line <= this->*lines.frozen) {
        return FALSE;
    }
    if (line < first) {
        return SetFirstLine(lines, line, flags);
    }
    // Scroll on until the line's far edge shows.
    const long long end = LineStart(lines, line) + axis.GetSize(line);
    if (end <= clientEnd) {
        return FALSE;
    }
    const long long need = end - clientEnd;
    // Finds the line that lies as many pixels further on as are missing at the window's edge.
    const ROWCOL found = axis.GetLineAt(axis.GetOffset(first) + need);
    ROWCOL newFirst = found == GX_INVALID ? line : found;
    if (axis.GetOffset(newFirst) < axis.GetOffset(first) + need) {
        // That line starts too early to free enough room, so the next one is used. With 30 pixels
        // missing and lines of 20, the view moves by 40. It never goes past the wanted line, so a
        // line larger than the window shows from its start.
        const ROWCOL next = axis.NextVisible(newFirst + 1);
        newFirst = next == GX_INVALID ? newFirst : std::min(next, line);
    }
    return SetFirstLine(lines, newFirst, flags);
}

BOOL CGXGridCore::ScrollCellInView(ROWCOL row, ROWCOL col, UINT flags, BOOL floatCell) {
    (void)floatCell;
    if (row > GetRowCount() || col > GetColCount()) {
        return FALSE;
    }
    const CRect grid = GetGridRect();
    // Both calls are made before the results are joined; with || around the calls, a scrolled row
    // would skip the column.
    const BOOL scrolledRows = ScrollLineInView(kRows, row, grid.bottom, flags);
    const BOOL scrolledCols = ScrollLineInView(kCols, col, grid.right, flags);
    return scrolledRows || scrolledCols;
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

void CGXGridCore::UpdateScrollbars(BOOL redraw, BOOL onlyIfDimensionChanged) {
    (void)onlyIfDimensionChanged;
    HWND hwnd = GetGridHwnd();
    if (!hwnd) {
        return;
    }
    // Thumb position and page are worked out from the first line, so it has to be valid first.
    ClampScrollPosition();
    auto update = [&](const Lines& lines, UINT mode) {
        const CGXAxis& axis = this->*lines.axis;
        const ROWCOL first = this->*lines.first;
        const int extent = GetGridRect().*lines.clientEnd;
        const int frozenSize = FrozenSize(lines);
        const ROWCOL firstScrollable = this->*lines.frozen + 1;
        // Shown frozen lines are taken off, so position 0 on the bar is the first line that can
        // scroll.
        const ROWCOL before = axis.GetVisibleBefore(std::min(firstScrollable, axis.GetCount() + 1));
        const ROWCOL total = axis.GetVisibleBefore(axis.GetCount() + 1) - before;
        const long long scrollSize = axis.GetSum(firstScrollable, axis.GetCount());
        const bool fits = scrollSize <= extent - frozenSize;
        // The page is the lines that fit below the frozen ones, counted from the first in view.
        const ROWCOL lastInView =
            axis.GetLineAt(axis.GetOffset(first) + std::max(extent - frozenSize, 1) - 1);
        const ROWCOL endIndex = lastInView == GX_INVALID ? axis.GetVisibleBefore(axis.GetCount() + 1)
                                                         : axis.GetVisibleBefore(lastInView);
        // The line at the window's edge is not counted, as it may be cut off: with index 10 first
        // and 18 at the edge, the page is 8.
        const ROWCOL page = std::max<ROWCOL>(1, endIndex - axis.GetVisibleBefore(first));
        const bool show = (mode & kScrollBarShow) && !(fits && (mode & kScrollBarAutoHide));
        ::ShowScrollBar(hwnd, lines.bar, show);
        if (!show) {
            return;
        }
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMin = 0;
        // Positions start at 0. Windows lets the thumb go to nMax - nPage + 1, so 100 lines with a
        // page of 8 end at 92. If all fits, the empty range with SIF_DISABLENOSCROLL leaves the
        // bar visible but disabled.
        info.nMax = fits ? 0 : static_cast<int>(total) - 1;
        info.nPage = fits ? 1 : page;
        info.nPos = static_cast<int>(axis.GetVisibleBefore(first) - before);
        ::SetScrollInfo(hwnd, lines.bar, &info, redraw);
        ::EnableScrollBar(hwnd, lines.bar, fits ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
    };
    // Showing a bar shrinks the client area; each bar measures it anew.
    for (int pass = 0; pass < 2; ++pass) {
        // The vertical bar goes first and cannot know the height a horizontal bar is about to
        // take; the second pass measures with both in place.
        update(kRows, m_vertBarMode);
        update(kCols, m_horzBarMode);
    }
}

void CGXGridCore::OnScrollBar(const Lines& lines, UINT code, int page) {
    const CGXAxis& axis = this->*lines.axis;
    const ROWCOL firstScrollable = this->*lines.frozen + 1;
    // The horizontal bar's codes have the values of these.
    switch (code) {
    case SB_LINEUP:
        DoScrollLines(lines, -1);
        break;
    case SB_LINEDOWN:
        DoScrollLines(lines, 1);
        break;
    case SB_PAGEUP:
        DoScrollLines(lines, -page);
        break;
    case SB_PAGEDOWN:
        DoScrollLines(lines, page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        // The scroll message carries only 16 bits of the position, so the full value is fetched
        // from the bar.
        info.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(GetGridHwnd(), lines.bar, &info);
        // Undoes the subtraction made for nPos: with 3 shown frozen lines, track position 40 is
        // visible index 43.
        const ROWCOL line = axis.GetNthVisible(axis.GetVisibleBefore(firstScrollable) +
                                               static_cast<ROWCOL>(std::max(info.nTrackPos, 0)));
        SetFirstLine(lines, line == GX_INVALID ? axis.GetCount() : line, kUpdateInvalidate);
        break;
    }
    case SB_TOP:
        SetFirstLine(lines, firstScrollable, kUpdateInvalidate);
        break;
    case SB_BOTTOM:
        // The clamp turns the last line into the position where it ends at the window's edge.
        SetFirstLine(lines, axis.GetCount(), kUpdateInvalidate);
        break;
    default:
        break;
    }
}

void CGXGridCore::OnGridVScroll(UINT code, UINT pos) {
    (void)pos;
    // A page is the rows in view.
    const int page = static_cast<int>(std::max<ROWCOL>(1, m_rows.GetVisibleBefore(GetLastVisibleRow()) -
                                                              m_rows.GetVisibleBefore(m_topRow)));
    // With index 10 on top and 18 last, a page is 8 rows, so the last row in view comes to the
    // top.
    OnScrollBar(kRows, code, page);
}

void CGXGridCore::OnGridHScroll(UINT code, UINT pos) {
    (void)pos;
    constexpr int kColumnsPerPage = 3;
    OnScrollBar(kCols, code, kColumnsPerPage);
}

BOOL CGXGridCore::OnGridMouseWheel(UINT flags, short delta, CPoint point) {
    (void)flags;
    (void)point;
    // Stays in force if the system setting cannot be read.
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // A positive delta means the wheel turned away from the user, which scrolls towards the start,
    // hence the minus. Multiplying first keeps parts of a notch: with 3 lines, delta 120 gives -3
    // and delta 40 gives -1.
    DoScrollRows(-delta * static_cast<int>(lines) / WHEEL_DELTA);
    return TRUE;
}
