/*
 * Draws and measures cells that show plain text, and draws headers with a frame that can look
 * pressed. Drawing and measuring both fetch the text through GetControlText and use the same side
 * margin, so a size from CalcSize fits what Draw paints. The header reuses the static control's
 * text rectangle and measuring but paints its own background and edge.
 */
#include "platform/gridkit/controls/GXStatic.h"

#include "platform/classlib/owners/SelectObject.h"

#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"

#include <algorithm>

namespace {
// Space between the cell's edge and its text.
constexpr int kTextMargin = 2;
} // namespace

GX_IMPLEMENT_CONTROL(CGXStatic, CGXControl)

CGXStatic::CGXStatic(CGXGridCore* grid) : CGXControl(grid) {}

CRect CGXStatic::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    CRect cell = CGXControl::GetCellRect(row, col, rect, style);
    // The negative amount takes the margin off the left and right sides; a cell from 0 to 100
    // leaves its text 2 to 98.
    cell.InflateRect(-kTextMargin, 0);
    return cell;
}

void CGXStatic::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                     const CGXStyle* standardStyle) {
    CGXControl::Draw(dc, rect, row, col, style, standardStyle);
    CString text;
    GetControlText(text, row, col, nullptr, style);
    // A static cell takes no input either way: disabled only keeps it from becoming current, and its
    // text, which is there to be read, keeps its colour.
    DrawCellText(dc, GetCellRect(row, col, &rect, &style), text, style, false);
}

CSize CGXStatic::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                          const CGXStyle* standardStyle, BOOL vertical) {
    (void)standardStyle;
    CString text;
    GetControlText(text, row, col, nullptr, style);
    HDC hdc = dc->m_hDC;
    // The font has to be selected before the metrics and the text are measured, since both depend
    // on it.
    CSelectObject font(hdc, m_pGrid->LoadFont(style), CSelectObject::IfNotSelected{});
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(hdc, &metrics);
    CRect measured(0, 0, 0, 0);
    if (vertical && style.GetWrapText()) {
        // Wrapped text gets a fixed width, and DrawText extends the height: a column of 100
        // measures at 96. The lower bound of 1 keeps the width positive for a hidden or very
        // narrow column.
        measured.right = std::max(m_pGrid->GetColWidth(col) - 2 * kTextMargin, 1);
    }
    if (!text.IsEmpty()) {
        ::DrawTextW(hdc, text, -1, &measured,
                    DT_CALCRECT | DT_NOPREFIX | (style.GetWrapText() && vertical ? DT_WORDBREAK : 0));
    }
    font.Restore();
    // Empty text measures 0, so the height never falls below one line of the font.
    const int height = std::max<int>(measured.Height(), metrics.tmHeight + metrics.tmExternalLeading);
    return AddBorders(CSize(measured.Width(), height), style);
}

CSize CGXStatic::AddBorders(CSize size, const CGXStyle& style) {
    (void)style;
    // Text of 50 by 16 becomes 55 by 19: two margins of 2 plus 1 across, and 3 down.
    return CSize(size.cx + 2 * kTextMargin + 1, size.cy + 3);
}

GX_IMPLEMENT_CONTROL(CGXHeader, CGXStatic)

CGXHeader::CGXHeader(CGXGridCore* grid) : CGXStatic(grid) {}

void CGXHeader::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                     const CGXStyle* standardStyle) {
    (void)standardStyle;
    DrawBackground(dc, rect, style);
    CGXProperties* properties = m_pGrid->GetParam()->GetProperties();
    // A column header compares the column alone and a row header the row alone, because the
    // current cell itself lies elsewhere. Each kind has its own property to switch the marking
    // off.
    const BOOL marked = (row <= m_pGrid->GetHeaderRows() && properties->GetMarkColHeader() &&
                         m_pGrid->IsCurrentCell(row, col, kCurrentCellAnyRow)) ||
                        (col <= m_pGrid->GetHeaderCols() && properties->GetMarkRowHeader() &&
                         m_pGrid->IsCurrentCell(row, col, kCurrentCellAnyCol));
    CRect frame = rect;
    // Marking wins over the style: a marked header is drawn sunken even if its style asks for no
    // frame.
    if (style.GetDraw3dFrame() == kFrameRaised || marked) {
        ::DrawEdge(dc->m_hDC, &frame, marked ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    } else if (style.GetDraw3dFrame() == kFrameInset) {
        ::DrawEdge(dc->m_hDC, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    CString text;
    GetControlText(text, row, col, nullptr, style);
    DrawCellText(dc, GetCellRect(row, col, &rect, &style), text, style);
}
