// Painting of the grid core: redraw requests, fonts, cells and the panes in view.
#include "platform/gridkit/core/GXGridCore.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXCoveredCells.h"
#include "platform/gridkit/plugins/GXPlugin.h"
#include "platform/gridkit/style/GXSysData.h"

#include <algorithm>

// Turns changes into repaint requests and paints the parts of the grid that need it. Layout
// changes drop cached styles, then bring scroll bars, tooltip and open editor up to date before
// the window is invalidated. Painting runs from PaintTo through OnGridDraw, which finds the lines
// inside the clip rectangle, to DrawCell for one cell. While the update lock is set, the request
// methods leave the window alone. Fonts are created once and shared by measuring and drawing.
BOOL CGXGridCore::LockUpdate(BOOL lock) {
    const BOOL old = m_param.IsLockUpdate();
    m_param.SetLockUpdate(lock);
    // The earlier state goes back to the caller, so nested locks can each restore what they found.
    return old;
}

void CGXGridCore::AfterLayoutChange(UINT flags) {
    // Done even under the lock or without a window: those hold back the display, but a stale style
    // would be wrong later too.
    InvalidateStyleCache();
    // Nothing is remembered for later; whoever lifts the lock has to ask for the redraw.
    if (m_param.IsLockUpdate() || !GetGridHwnd()) {
        return;
    }
    UpdateView(FALSE, flags);
}

void CGXGridCore::UpdateView(BOOL redrawBars, UINT flags) {
    // Comes first because it clamps the scroll position, which decides where the tooltip areas and
    // the editor belong.
    UpdateScrollbars(redrawBars);
    if (m_pTooltipProxy && m_bTtnIsEnabled) {
        m_pTooltipProxy->UpdateToolRect();
    }
    // An open editor moves with its cell.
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
    // Paints before returning; without this flag the area waits for the next paint message.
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
    // 64-bit, since the summed heights of very many rows can exceed an int.
    long long top = RowY(r.top);
    long long bottom = RowY(r.bottom) + m_rows.GetSize(r.bottom);
    long long left = ColX(r.left);
    long long right = ColX(r.right) + m_cols.GetSize(r.right);
    // Frozen rows stay put while the others scroll, so the two ends do not bound the range. With
    // row 1 frozen and row 20 on top, row 5 of a range 1 to 5 lies out of view above; the full
    // height is taken instead.
    if (r.top <= m_frozenRows && r.bottom > m_frozenRows) {
        top = 0;
        bottom = std::max<long long>(bottom, grid.bottom);
    }
    if (r.left <= m_frozenCols && r.right > m_frozenCols) {
        left = 0;
        right = std::max<long long>(right, grid.right);
    }
    // Clamped before the narrowing to int: in a window 600 high, a bottom of 3000000000 becomes
    // 601. The extra pixel on each side keeps edges outside the view outside.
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

// Looks at the last font first, then at all fonts made so far, and creates one only if both fail.
// The handles stay in m_fonts, so callers must not delete them. The first check compares only the
// font of the style, so m_lastFont must be reset when m_zoom changes.
HFONT CGXGridCore::LoadFont(const CGXStyle& style) const {
    // Every cell's text is measured and drawn through here: the screen's resolution is asked once,
    // and a run of cells in one font skips the lookup.
    if (m_lastFont && style.GetFont() == m_lastFontSpec) {
        return m_lastFont;
    }
    if (m_screenDpi == 0) {
        HDC screen = ::GetDC(nullptr);
        m_screenDpi = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::ReleaseDC(nullptr, screen);
    }
    LOGFONTW logFont;
    style.GetFont().FillLogFont(logFont, m_zoom, m_screenDpi);
    // The key is built after zoom and resolution went into the height, so each zoomed size has its
    // own entry. Arial, height -16, weight 700, underlined, gives "Arial|-16|700|01".
    std::wstring key(logFont.lfFaceName);
    key += L'|' + std::to_wstring(logFont.lfHeight) + L'|' + std::to_wstring(logFont.lfWeight) + L'|' +
           std::to_wstring(logFont.lfItalic) + std::to_wstring(logFont.lfUnderline);
    HFONT font = nullptr;
    if (const auto found = m_fonts.find(key); found != m_fonts.end()) {
        font = found->second;
    } else {
        font = ::CreateFontIndirectW(&logFont);
        m_fonts.emplace(key, font);
    }
    m_lastFontSpec = style.GetFont();
    m_lastFont = font;
    return font;
}

// A new device context starts with the system font. ResizeLinesToFit calls this before it
// measures, so the standard font is in place for controls that select none.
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
    // The mask keeps red, green and blue; GDI would read a set high byte as a palette reference.
    HPEN pen = ::CreatePen(PS_SOLID, 1, m_param.GetProperties()->GetGridLineColor() & 0x00FFFFFF);
    // The old pen is put back before the deletion, because GDI does not delete a pen that is still
    // selected.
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
    // The focus frame wins over the selection: a current cell inside the selection is framed and
    // not inverted. While it is being edited it gets no frame. Header cells are never inverted.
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
    // Redraw requests do not erase, so the background is filled here; otherwise old pixels would
    // stay beside and below the last lines.
    HBRUSH back =
        ::CreateSolidBrush(GXGetSysData()->GetSysColor(m_param.GetProperties()->GetBackgroundSysColor()));
    ::FillRect(dc->m_hDC, &clip, back);
    ::DeleteObject(back);
    if (GetRowCount() == GX_INVALID) {
        return;
    }
    // Four panes: frozen rows and columns, then the scrolled ones; each walks only the lines that
    // fall into the clip rectangle, found by search.
    struct Band {
        // Both ends belong to the band.
        ROWCOL first;
        ROWCOL last;
    };
    auto bands = [&](const CGXAxis& axis, ROWCOL frozen, ROWCOL firstScrolled, int clipStart, int clipEnd,
                     int frozenSize) {
        std::vector<Band> result;
        const ROWCOL count = axis.GetCount();
        if (clipStart < frozenSize) {
            // Frozen lines never scroll, so a client position is also an offset on the axis.
            const ROWCOL first = axis.GetLineAt(clipStart);
            const ROWCOL last = axis.GetLineAt(std::min(clipEnd, frozenSize) - 1);
            if (first != GX_INVALID) {
                // The clip may reach past the last line; then the band ends at the line count.
                result.push_back(
                    {first, std::min(last == GX_INVALID ? count : last, std::min(frozen, count))});
            }
        }
        if (clipEnd > frozenSize && firstScrolled <= count) {
            // What to add to a client position to get an axis offset. With 50 pixels frozen and
            // the first scrolled line at offset 450 this is 400, so client position 60 is offset
            // 460.
            const long long base = axis.GetOffset(firstScrolled) - frozenSize;
            // Starting no earlier than the frozen size leaves out lines that are scrolled away
            // beneath the frozen pane.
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
            // Each pane has its own clip, since a covered range is drawn at full size and could
            // otherwise paint over the neighbouring pane. The state must be restored before the
            // next pane, as clips only ever shrink by intersection.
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
                        // For covered rows 2 to 4 in a band that starts at row 3, the range is
                        // drawn when the loop reaches row 3. NextVisible lets a hidden first line
                        // pass that role to the next shown one.
                        if (row != m_rows.NextVisible(firstRow) || col != m_cols.NextVisible(firstCol)) {
                            continue;
                        }
                        // Style and control come from the top left cell, even if it is scrolled
                        // out of view.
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
        // Three pixels wide, centred on the edge, as the right side of a rectangle is not filled.
        CRect mark(x - 1, 0, x + 2, grid.bottom);
        ::FillRect(dc->m_hDC, &mark, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
}

void CGXGridCore::PaintTo(HDC target, const CRect& clip) {
    // Painting into a bitmap first avoids flicker. An empty clip needs no bitmap and takes the
    // direct way.
    if (m_drawingTechnique == kDrawMemDC && clip.Width() > 0 && clip.Height() > 0) {
        HDC memory = ::CreateCompatibleDC(target);
        // Made for the target, because a new memory context holds a monochrome bitmap and would
        // give a monochrome one.
        HBITMAP bitmap = ::CreateCompatibleBitmap(target, clip.Width(), clip.Height());
        HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
        ::SetViewportOrgEx(memory, -clip.left, -clip.top, nullptr);
        CGXDCRef dc(memory);
        // Draws in client coordinates; the shifted origin puts clip.left, clip.top at pixel 0, 0
        // of the bitmap. The origin is reset afterwards, since BitBlt reads its source in logical
        // coordinates too.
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
