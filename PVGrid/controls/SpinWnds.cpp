/*
 * Adds up and down arrows to a numeric edit cell and steps its value by click or arrow key. Init
 * reads limits, step and flags from the cell's style; OnClickedButton and OnKeyDown turn the input
 * into a signed delta for StepValue, which reads the window text, lets Stepped apply snapping and
 * limits, writes the result back and marks the edit modified. The callers then commit the cell if
 * that mark is set. ReadText and WriteText are the points where the two derived controls differ:
 * one works on plain integers, the other on decimals held as scaled integers.
 */
#include "PVGrid/controls/SpinWnds.h"

#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"
#include "pvconfigcomponents/edits/EditNumberMasks.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridUtil.h"

#include <algorithm>
#include <climits>
#include <cwchar>

using namespace pvgrid;

GX_IMPLEMENT_CONTROL(CEditIntegerSpinWnd, CEditDataControl)
GX_IMPLEMENT_CONTROL(CPVEditIntegerSpinWnd, CEditIntegerSpinWnd)
GX_IMPLEMENT_CONTROL(CPVEditIntegerDecimalSpinWnd, CEditIntegerSpinWnd)

namespace {

constexpr int kButtonStrip = 15;

// Bars of the arrow, widest first: one-pixel rows, each two pixels narrower.
void DrawArrow(CDC* dc, const CRect& rect, bool up, bool pressed) {
    const int height = rect.Height();
    // Below 5 pixels there is no room for an arrow, and the button stays blank.
    if (height < 5) {
        return;
    }
    // From 7 pixels on the arrow has bars of 5, 3 and 1 pixels, below that of 3 and 1.
    const bool large = height >= 7;
    const int widest = large ? 5 : 3;
    const int bars = large ? 3 : 2;
    // Centres the arrow. In a button 11 high and 14 wide at (0, 0), top is 3 and left is 4: the up
    // arrow's bars lie in rows 6, 5 and 4, the down arrow's in rows 4, 5 and 6, the widest
    // covering columns 4 to 8.
    int top = rect.top + std::max(0, (height - (large ? 5 : 3)) / 2);
    int left = rect.left + std::max(0, (rect.Width() - (large ? 7 : 5)) / 2) + 1;
    // A pressed arrow moves one pixel down and right, along with the sunken edge of the button.
    if (pressed) {
        ++top;
        ++left;
    }
    HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    for (int i = 0; i < bars; ++i) {
        const int y = up ? top + (large ? 3 : 2) - i : top + 1 + i;
        if (y >= rect.bottom) {
            continue;
        }
        RECT bar{left + i, y, left + widest - i, y + 1};
        ::FillRect(dc->m_hDC, &bar, black);
    }
}

void DrawSpinButton(CDC* dc, const CRect& rect, BOOL active, bool pressed, bool up, BOOL whenInactive) {
    // In an inactive cell the buttons appear only if the control asks for it.
    if (!active && !whenInactive) {
        return;
    }
    RECT face = rect;
    HBRUSH brush = ::CreateSolidBrush(GXGetSysData()->GetSysColor(COLOR_BTNFACE));
    ::FillRect(dc->m_hDC, &face, brush);
    ::DeleteObject(brush);
    ::DrawEdge(dc->m_hDC, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    DrawArrow(dc, rect, up, pressed);
}

} // namespace

void CPVUpArrowButton::Draw(CDC* dc, BOOL active) {
    auto* spin = dynamic_cast<CEditIntegerSpinWnd*>(m_pComposite);
    // The pressed look needs an active cell, the focus, a held button and a writable cell. With a
    // composite of another type the button is never shown pressed, but is drawn even when
    // inactive.
    const bool pressed = active && HasFocus() && m_pressed && spin && !spin->IsReadOnly();
    DrawSpinButton(dc, m_rect, active, pressed, true, spin ? spin->ButtonsWhenInactive() : TRUE);
}

void CPVDownArrowButton::Draw(CDC* dc, BOOL active) {
    auto* spin = dynamic_cast<CEditIntegerSpinWnd*>(m_pComposite);
    const bool pressed = active && HasFocus() && m_pressed && spin && !spin->IsReadOnly();
    DrawSpinButton(dc, m_rect, active, pressed, false, spin ? spin->ButtonsWhenInactive() : TRUE);
}

// --- The spin logic -------------------------------------------------------------------------------

CEditIntegerSpinWnd::CEditIntegerSpinWnd(CGXGridCore* grid, UINT controlId)
    : CEditDataControl(grid, controlId), m_up(new CPVUpArrowButton(this)),
      m_down(new CPVDownArrowButton(this)) {
    AddChild(m_up);
    AddChild(m_down);
}

CEditIntegerSpinWnd::~CEditIntegerSpinWnd() = default;

void CEditIntegerSpinWnd::Init(ROWCOL row, ROWCOL col) {
    CEditDataControl::Init(row, col);
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    const auto text = [&style](WORD id) {
        return style.GetUserAttribute(id).GetValue();
    };
    // _wtoi turns an empty text into 0, so a missing flag is off.
    m_wrap = _wtoi(text(kAttrSpinWrap));
    m_snap = _wtoi(text(kAttrSpinSnap));
    m_rangeCheck = _wtoi(text(kAttrSpinRangeCheck));
    // Emptiness is tested first because _wtol would turn a missing limit into 0; a missing limit
    // means the end of the long range instead.
    m_minimum = text(kAttrSpinMinimum).IsEmpty() ? LONG_MIN : _wtol(text(kAttrSpinMinimum));
    m_maximum = text(kAttrSpinMaximum).IsEmpty() ? LONG_MAX : _wtol(text(kAttrSpinMaximum));
    m_direction = 1;
    // Limits given in reverse order turn the arrows round: minimum 10 and maximum 0 become the
    // range 0 to 10 with direction -1, so the up arrow counts down.
    if (m_maximum < m_minimum) {
        std::swap(m_minimum, m_maximum);
        m_direction = -1;
    }
    // A missing step is 1, but an explicit 0 stays 0.
    m_step = text(kAttrSpinStep).IsEmpty() ? 1 : _wtol(text(kAttrSpinStep));
    // Repaints the areas where the arrows were last placed, as their look depends on the cell the
    // control now stands for.
    if (HWND grid = m_pGrid->GetGridHwnd()) {
        const CRect up = m_up->GetRect();
        const CRect down = m_down->GetRect();
        ::InvalidateRect(grid, &up, TRUE);
        ::InvalidateRect(grid, &down, TRUE);
    }
    NeedStyle();
}

BOOL CEditIntegerSpinWnd::OnStartEditing() {
    const BOOL agreed = CEditDataControl::OnStartEditing();
    if (agreed) {
        LoadValue();
    }
    return agreed;
}

// Takes the value from the cell's style. Empty or unreadable text yields Fallback() instead of an
// error, so editing can start in a blank cell.
void CEditIntegerSpinWnd::LoadValue() {
    const CString text = Style().GetValue();
    long value = 0;
    if (text.IsEmpty() || !ReadText(text, &value)) {
        m_value = Fallback();
        return;
    }
    m_value = value;
}

CRect CEditIntegerSpinWnd::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    CRect cell = CEditDataControl::GetCellRect(row, col, rect, style);
    // Keeps the text clear of the arrows; AddBorders reserves the matching room when the cell is
    // measured.
    cell.right -= 13 + Margin();
    return cell;
}

CSize CEditIntegerSpinWnd::AddBorders(CSize size, const CGXStyle& style) {
    size.cx += Margin() + 14;
    return CGXStatic::AddBorders(size, style);
}

void CEditIntegerSpinWnd::OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) {
    (void)row;
    (void)col;
    // The arrows take 14 pixels and leave the last column free. The intersection clips the strip
    // in a cell narrower than that.
    CRect strip(rect.right - kButtonStrip, rect.top, rect.right - 1, rect.bottom);
    strip.IntersectRect(&strip, &rect);
    const int half = strip.Height() / 2;
    // The halves share one row, so no gap opens between them: at a height of 20 the upper button
    // covers rows 0 to 10 and the lower one rows 10 to 19.
    m_up->SetRect(CRect(strip.left, strip.top, strip.right, strip.top + half + 1));
    m_down->SetRect(CRect(strip.left, strip.top + half, strip.right, strip.bottom));
}

void CEditIntegerSpinWnd::OnClickedButton(CGXChild* child) {
    if (child != m_up && child != m_down) {
        return;
    }
    // Widened before the multiplication, because negating the smallest long does not fit into 32
    // bits.
    const long long step = static_cast<long long>(m_step) * m_direction;
    StepValue(child == m_up ? step : -step);
    // A read-only cell is not marked modified by StepValue, so a click there does not by itself
    // cause a commit.
    if (m_pIPVCell && GetModify()) {
        m_pIPVCell->CommitControlText();
    }
    CEditDataControl::OnClickedButton(child);
}

void CEditIntegerSpinWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // While the cell is not being edited, keys belong to the grid, and the arrows move between
    // cells instead of stepping.
    if (!IsActive()) {
        m_pGrid->ProcessKeys(this, WM_KEYDOWN, key, repeat, flags);
        return;
    }
    m_pGrid->ScrollCellInView(m_nRow, m_nCol, kUpdateNow, FALSE);
    if (KeyHeld(VK_CONTROL) || (key != VK_UP && key != VK_DOWN)) {
        CEditDataControl::OnKeyDown(key, repeat, flags);
        return;
    }
    const long long step = static_cast<long long>(m_step) * m_direction;
    StepValue(key == VK_UP ? step : -step);
    if (m_pIPVCell && GetModify()) {
        m_pIPVCell->CommitControlText();
    }
}

// Arithmetic in 64 bits: a step near either end of the 32-bit range lands on the limit (or wraps)
// instead of overflowing, and a step of 0 snaps to nothing instead of dividing by it.
long CEditIntegerSpinWnd::Stepped(long value, long long delta) const {
    long long next = 0;
    const long long v = value;
    // Snapping moves to multiples of the step. With step 5 and value 7, q is 5: up gives 10, down
    // gives 5, and a further down gives 0. A step of 1 needs no snapping, since every integer is a
    // multiple of it.
    if (m_snap && (delta > 1 || delta < -1) && m_step != 0) {
        const long long step = m_step < 0 ? -static_cast<long long>(m_step) : m_step;
        const long long q = (v / step) * step;
        next = delta < 1 && q != v ? q : q + delta;
    } else {
        next = v + delta;
    }
    // Wrapping needs a move in the direction of the limit. With the range 0 to 10, stepping 10 up
    // by 1 gives 0 with wrap and 10 without; a value of 15 stepped down by 1 lands on 10 in either
    // case.
    if (next > m_maximum) {
        return m_wrap && delta > 0 ? m_minimum : m_maximum;
    }
    if (next < m_minimum) {
        return m_wrap && delta < 0 ? m_maximum : m_minimum;
    }
    return static_cast<long>(next);
}

// Starts editing first if the cell is inactive, and returns FALSE if that is refused. TRUE says
// the step was handled, not that the value changed: a read-only cell returns it too.
BOOL CEditIntegerSpinWnd::StepValue(long long delta) {
    const BOOL wasActive = IsActive();
    if (!wasActive && !OnStartEditing()) {
        return FALSE;
    }
    SetActive(TRUE);
    NeedStyle();
    if (!IsReadOnly() && m_hWnd) {
        CString text;
        GetWindowText(text);
        // Taken before the text is normalized and replaced; the selection set below starts at this
        // position. Going from 9 to 10 selects the 0, while a text of equal length just gets the
        // caret at its end.
        const int lengthBefore = text.GetLength();
        // Stays in force when there is no mask or the text cannot be normalized or read.
        long next = Fallback();
        BOOL changed = FALSE;
        long v = 0;
        if (m_pIEditMask && SUCCEEDED(m_pIEditMask->NormalizeValueText(text, &changed, nullptr)) &&
            ReadText(text, &v)) {
            // With the range check on, a value already outside the limits goes to Fallback()
            // instead of being stepped; with it off, Stepped brings the result to a limit.
            next = m_rangeCheck && (v < m_minimum || v > m_maximum) ? Fallback() : Stepped(v, delta);
        }
        m_value = next;
        CString shown;
        if (WriteText(m_value, shown)) {
            SetWindowText(shown);
        }
        // Set after the text is written; OnClickedButton and OnKeyDown look at this flag to decide
        // whether to commit.
        SetModify(TRUE);
        ::SendMessageW(m_hWnd, EM_SETSEL, lengthBefore, -1);
        ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
    }
    if (!wasActive) {
        Refresh();
    } else {
        UpdateEditStyle();
    }
    return TRUE;
}

// --- Integer spin ------------------------------------------------------------------------------------

CPVEditIntegerSpinWnd::CPVEditIntegerSpinWnd(CGXGridCore* grid)
    : CEditIntegerSpinWnd(grid, kCtrlEditIntegerSpin) {
    m_pIEditMask = CEditIntegerMask::GetInstance();
}

void CPVEditIntegerSpinWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlEditIntegerSpin, this, FALSE, FALSE);
}

BOOL CPVEditIntegerSpinWnd::ReadText(const CString& text, long* value) {
    return SUCCEEDED(CCnvTextToInteger::GetInstance()->ConvertTextToLong(text, value, nullptr));
}

BOOL CPVEditIntegerSpinWnd::WriteText(long value, CString& text) {
    return SUCCEEDED(CCnvTextToInteger::GetInstance()->ConvertValueToText(value, text));
}

// Stores the text as given, once it has proved readable; unreadable text changes neither m_value
// nor the cell.
BOOL CPVEditIntegerSpinWnd::SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags,
                                           const CGXStyle* oldStyle) {
    (void)row;
    (void)col;
    long value = 0;
    if (!ReadText(text, &value)) {
        return FALSE;
    }
    m_value = value;
    return CGXEditControl::SetControlText(m_nRow, m_nCol, text, flags, oldStyle);
}

// --- Decimal spin -----------------------------------------------------------------------------------

CPVEditIntegerDecimalSpinWnd::CPVEditIntegerDecimalSpinWnd(CGXGridCore* grid)
    : CEditIntegerSpinWnd(grid, kCtrlEditIntegerDecimalSpin) {
    m_pIEditMask = CEditFloatMask::GetInstance();
}

void CPVEditIntegerDecimalSpinWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlEditIntegerDecimalSpin, this, FALSE, FALSE);
}

// Limits and step stay unscaled integers and are compared with the scaled value. With one decimal
// place 2.5 is held as 25, so a step of 1 leads to 2.6 and a maximum of 100 means 10.0.
void CPVEditIntegerDecimalSpinWnd::Init(ROWCOL row, ROWCOL col) {
    CEditIntegerSpinWnd::Init(row, col);
    const CString places = Style().GetUserAttribute(kAttrDecimalPlaces).GetValue();
    // No setting means one decimal place, whereas an explicit 0 is kept.
    m_decimalPlaces = places.IsEmpty() ? 1 : _wtoi(places);
}

BOOL CPVEditIntegerDecimalSpinWnd::ReadText(const CString& text, long* value) {
    CString canonical;
    return SUCCEEDED(CCnvTextToFloat::GetInstance()->ConvertTextToScaledLong(text, m_decimalPlaces, value,
                                                                             canonical, nullptr));
}

BOOL CPVEditIntegerDecimalSpinWnd::WriteText(long value, CString& text) {
    return SUCCEEDED(CCnvTextToFloat::GetInstance()->ScaledValueToText(value, m_decimalPlaces, text));
}

// Unlike the integer spin, this stores the converter's canonical text. m_value takes the scaled
// number, the same unit that ReadText delivers for stepping.
BOOL CPVEditIntegerDecimalSpinWnd::SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags,
                                                  const CGXStyle* oldStyle) {
    (void)row;
    (void)col;
    long value = 0;
    CString canonical;
    if (FAILED(CCnvTextToFloat::GetInstance()->ConvertTextToScaledLong(text, m_decimalPlaces, &value,
                                                                       canonical, nullptr))) {
        return FALSE;
    }
    m_value = value;
    return CGXEditControl::SetControlText(m_nRow, m_nCol, canonical, flags, oldStyle);
}
