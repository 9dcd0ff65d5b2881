// Fitting the grid to its content, and keeping the cell objects on their rows when the kit moves
// rows.
#include "PVGrid/grid/GridWnd.h"

#include "include/PVGridInterfaces.h"
#include "platform/gridkit/controls/GXControl.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"

#include <algorithm>
#include <vector>

using namespace pvgrid;

namespace {

// The width the cell's control needs for its text, or for the text given, on a prepared client DC of
// the grid.
int NeededWidth(CGridWnd& grid, ROWCOL row, ROWCOL col, const wchar_t* text = nullptr) {
    CGXStyle style;
    grid.ComposeStyleRowCol(row, col, &style, TRUE);
    if (text) {
        style.SetValue(text);
    }
    CGXControl* control = grid.GetRegisteredControl(style.GetControl());
    if (!control) {
        control = grid.GetControl(row, col);
    }
    if (!control || !grid.m_hWnd) {
        return 0;
    }
    HDC hdc = ::GetDC(grid.m_hWnd);
    CGXDCRef dc(hdc);
    grid.OnGridPrepareDC(&dc);
    HGDIOBJ old = ::SelectObject(hdc, grid.LoadFont(grid.StandardStyle()));
    const CSize size = control->CalcSize(&dc, row, col, style, &grid.StandardStyle(), FALSE);
    ::SelectObject(hdc, old);
    ::ReleaseDC(grid.m_hWnd, hdc);
    return size.cx;
}

bool IsPermutation(const CDWordArray& index) {
    std::vector<bool> seen(static_cast<size_t>(index.GetSize()), false);
    for (INT_PTR i = 0; i < index.GetSize(); ++i) {
        const DWORD at = index[i];
        if (at >= seen.size() || seen[at]) {
            return false;
        }
        seen[at] = true;
    }
    return true;
}

} // namespace

int CGridWnd::CalcWidthForText(ROWCOL row, ROWCOL col, const wchar_t* text) {
    return NeededWidth(*this, row, col, text);
}

HRESULT CGridWnd::ResizeColumns() {
    ResizeColWidthsToFit(CGXRange().SetCols(0, GetColCount()), TRUE, kUpdateNow);
    for (ROWCOL col = 0; col <= GetColCount(); ++col) {
        SetColWidth(col, col, GetColWidth(col) + 1, nullptr, kUpdateNow);
    }
    const WORD corner = LookupStyleRowCol(0, 0).GetControl();
    if (corner != kCtrlKitHeader && corner != kCtrlBitmapHeader && corner != kCtrlColHeaderCheckBox) {
        return S_OK;
    }
    ResizeRowHeightsToFit(CGXRange().SetRows(0, GetHeaderRows()), TRUE, kUpdateNow);
    for (ROWCOL r = 0; r <= GetHeaderRows(); ++r) {
        const int growth = GetDefaultRowHeight() / (r == 0 ? 4 : 8);
        SetRowHeight(r, r, GetRowHeight(r) + growth, nullptr, kUpdateNow);
        for (ROWCOL c = 0; c <= GetColCount(); ++c) {
            CGXRange covered;
            if (!GetCoveredCellsRowCol(r, c, covered) || covered.top != r || covered.left != c ||
                covered.right == covered.left) {
                continue;
            }
            const int needed = NeededWidth(*this, r, covered.left);
            int widest = 0;
            for (ROWCOL other = 0; other <= GetRowCount(); ++other) {
                if (other == r) {
                    continue;
                }
                for (ROWCOL spanned = covered.left; spanned <= covered.right; ++spanned) {
                    if (!IsInsideCoveredCell(other, spanned)) {
                        widest = std::max(widest, NeededWidth(*this, other, spanned));
                    }
                }
            }
            const int span = static_cast<int>(covered.right - covered.left + 1);
            const int width = span * widest > needed ? widest : needed / span + 1;
            SetColWidth(covered.left, covered.right, width, nullptr, kUpdateNow);
        }
    }
    return S_OK;
}

void CGridWnd::SizeToRows(UINT rows) {
    if (!m_hWnd) {
        return;
    }
    SetScrollBarMode(SB_BOTH, kScrollBarAutoHide, TRUE);
    CRect window;
    GetWindowRect(&window);
    CPoint topLeft(window.left, window.top);
    if (HWND parent = ::GetParent(m_hWnd)) {
        ::ScreenToClient(parent, &topLeft);
    }
    ROWCOL lastRow = GetRowCount();
    bool cut = false;
    if (rows < GetRowCount() - GetHeaderRows()) {
        lastRow = GetHeaderRows() + rows;
        cut = true;
    }
    ROWCOL lastCol = GetColCount();
    long height = CalcSumOfRowHeights(0, lastRow) + 1;
    long width = CalcSumOfColWidths(0, lastCol) + 1;
    bool rowsFit = height <= window.Height();
    bool colsFit = width <= window.Width();
    if (!rowsFit || cut) {
        width += ::GetSystemMetrics(SM_CXVSCROLL);
        colsFit = width < window.Width();
        if (!colsFit) {
            height += ::GetSystemMetrics(SM_CYHSCROLL);
        }
    } else if (!colsFit) {
        height += ::GetSystemMetrics(SM_CYHSCROLL);
        rowsFit = height < window.Height();
        if (!rowsFit) {
            width += ::GetSystemMetrics(SM_CXVSCROLL);
        }
    }
    if (!rowsFit) {
        while (height > window.Height() && lastRow > GetHeaderRows() + 1) {
            height -= GetRowHeight(lastRow--);
        }
    }
    if (!colsFit) {
        while (width > window.Width() && lastCol > GetHeaderCols() + 1) {
            width -= GetColWidth(lastCol--);
        }
    }
    height = std::min<long>(height, window.Height());
    width = std::min<long>(width, window.Width());
    MoveWindow(topLeft.x, topLeft.y, width, height, TRUE);
    if (!rowsFit || cut) {
        SetScrollBarMode(SB_VERT, kScrollBarShow | kScrollBarAutoHide, TRUE);
    }
    if (!colsFit) {
        SetScrollBarMode(SB_HORZ, kScrollBarShow | kScrollBarAutoHide, TRUE);
    }
}

// An index array that is not a reordering of the range's rows would send cells and styles to
// rows that do not exist; such a move is logged and refused as a whole.
void CGridWnd::StoreMoveDataRows(const CGXRange& sortRange, const CDWordArray& rowIndex) {
    const ROWCOL height = sortRange.GetHeight();
    if (height != static_cast<ROWCOL>(rowIndex.GetSize())) {
        QEV_LOG_ERROR(L"Size of sortRange does not match that of awRowIndex.");
    }
    if (!sortRange.IsValid() || !IsPermutation(rowIndex) ||
        sortRange.top + rowIndex.GetSize() - 1 > GetRowCount()) {
        QEV_LOG_ERROR(L"Invalid Destination row.");
        return;
    }
    const ROWCOL count = static_cast<ROWCOL>(rowIndex.GetSize());
    CUpdateLock lock(this);
    for (ROWCOL row = sortRange.top; row < sortRange.top + count; ++row) {
        for (ROWCOL col = 0; col <= GetColCount(); ++col) {
            CGXRange covered;
            if (GetCoveredCellsRowCol(row, col, covered) &&
                !SetCoveredCellsRowCol(covered.top, covered.left, covered.top, covered.left, kUpdateNow, 0)) {
                QEV_LOG_ERROR(L"Error: Failed to reset all cell coverings");
            }
        }
    }
    for (ROWCOL i = 0; i < count; ++i) {
        const ROWCOL source = sortRange.top + rowIndex[static_cast<INT_PTR>(i)];
        const ROWCOL destination = sortRange.top + i;
        for (ROWCOL col = 0; col <= GetColCount(); ++col) {
            CGXStyle style;
            if (!GetStyleRowCol(source, col, style, kStyleCopy, 0) || !style.GetIncludeItemDataPtr()) {
                continue;
            }
            auto* cell = static_cast<IPVCell*>(style.GetItemDataPtr());
            if (!cell) {
                QEV_LOG_ERROR(L"Error: Failed to get IPVCell data.");
                continue;
            }
            if (FAILED(cell->SetCellRowCol(destination, col))) {
                QEV_LOG_ERROR(L"Error: Failed to update cell's row/col info");
            }
        }
    }
    // The kit's move carries each row's height and hidden state with its styles; setting the
    // heights here as well would move them twice.
    CGridWndEx::StoreMoveDataRows(sortRange, rowIndex);
}
