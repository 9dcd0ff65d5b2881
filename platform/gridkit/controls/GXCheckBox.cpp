/*
 * Shows a cell's value as a check box and toggles it between two texts taken from the style. Draw
 * turns the style into state bits with GetCheckDrawState, and DrawCheckBox turns the bits into a
 * picture. The mouse handlers test the pointer against the same BoxRect that Draw uses, so picture
 * and target agree. A click and the space bar both end in OnClickedButton, which alone writes the
 * new value.
 */
#include "platform/gridkit/controls/GXCheckBox.h"

#include "platform/gridkit/core/GXGridCore.h"

#include <algorithm>

GX_IMPLEMENT_CONTROL(CGXCheckBox, CGXControl)

namespace {
// An empty attribute counts as not set and gives the default, so the checked text itself can't be
// empty.
CString CheckedText(const CGXStyle& style) {
    const CString& text = style.GetUserAttribute(kUserAttrCheckedValue).GetValue();
    return text.IsEmpty() ? CString(L"1") : text;
}

CString UncheckedText(const CGXStyle& style) {
    const CString& text = style.GetUserAttribute(kUserAttrUncheckedValue).GetValue();
    return text.IsEmpty() ? CString(L"0") : text;
}

// Id 0 gives null, which later selects the system's box. Loaded without LR_SHARED, the bitmap
// belongs to this control and is deleted in its destructor.
HBITMAP LoadCallerBitmap(UINT id) {
    return id ? static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                  IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR))
              : nullptr;
}
} // namespace

CGXCheckBox::CGXCheckBox(CGXGridCore* grid, BOOL draw3d, UINT checkedBitmap, UINT uncheckedBitmap)
    : CGXControl(grid), m_draw3d(draw3d), m_checkedBitmap(LoadCallerBitmap(checkedBitmap)),
      m_uncheckedBitmap(LoadCallerBitmap(uncheckedBitmap)) {}

CGXCheckBox::~CGXCheckBox() {
    if (m_checkedBitmap) {
        ::DeleteObject(m_checkedBitmap);
    }
    if (m_uncheckedBitmap) {
        ::DeleteObject(m_uncheckedBitmap);
    }
}

UINT CGXCheckBox::GetCheckDrawState(ROWCOL row, ROWCOL col, const CGXStyle& style) {
    UINT state = 0;
    if (!style.GetEnabled() || style.GetReadOnly()) {
        state |= kCheckGrey;
    }
    if (IsInit() && m_pGrid->IsCurrentCell(row, col)) {
        state |= kCheckFocus;
    }
    const CString& value = style.GetValue();
    // Neither bit is set, meaning indeterminate, only when the style has both tri-state settings
    // on and the value matches neither text. Without tri-state a value such as "x", or an empty
    // one, shows as unchecked.
    if (value == CheckedText(style)) {
        state |= kCheckChecked;
    } else if (!(style.GetIncludeTriState() && style.GetTriState()) || value == UncheckedText(style)) {
        state |= kCheckUnchecked;
    }
    return state;
}

CRect CGXCheckBox::BoxRect(const CRect& cell, const CGXStyle& style) const {
    (void)style;
    // Centres the box vertically: 13 pixels in a cell 20 high start 3 below its top. In a cell 10
    // high the difference is negative and max pins the box to the top edge.
    const int top = cell.top + std::max(0, (cell.Height() - m_boxSize) / 2);
    const int left = cell.left + 3;
    return CRect(left, top, left + m_boxSize, top + m_boxSize);
}

void CGXCheckBox::DrawCheckBox(CDC* dc, CRect rect, UINT state) {
    // The indeterminate state shares the unchecked bitmap. A caller's bitmap is drawn alone: the
    // return below skips the grey, pressed and focus looks. If one of the two is missing, that
    // state falls back to the system's box.
    HBITMAP bitmap = (state & kCheckChecked) ? m_checkedBitmap : m_uncheckedBitmap;
    if (bitmap) {
        HDC memory = ::CreateCompatibleDC(dc->m_hDC);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::BitBlt(dc->m_hDC, rect.left, rect.top, rect.Width(), rect.Height(), memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
        return;
    }
    UINT flags = DFCS_BUTTONCHECK;
    if (state & kCheckChecked) {
        flags |= DFCS_CHECKED;
    } else if (!(state & kCheckUnchecked)) {
        // DrawFrameControl shows the mixed state as a checked three-state button.
        flags = DFCS_BUTTON3STATE | DFCS_CHECKED;
    }
    if (state & kCheckGrey) {
        flags |= DFCS_INACTIVE;
    }
    if (m_pressed) {
        flags |= DFCS_PUSHED;
    }
    if (!m_draw3d) {
        flags |= DFCS_FLAT;
    }
    ::DrawFrameControl(dc->m_hDC, &rect, DFC_BUTTON, flags);
    // The focus frame needs the grid window itself to hold the keyboard focus, not just the cell
    // to be current. It lies one pixel outside the box.
    if ((state & kCheckFocus) && ::GetFocus() == m_pGrid->GetGridHwnd()) {
        CRect focus = rect;
        focus.InflateRect(1, 1);
        ::DrawFocusRect(dc->m_hDC, &focus);
    }
}

void CGXCheckBox::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                       const CGXStyle* standardStyle) {
    CGXControl::Draw(dc, rect, row, col, style, standardStyle);
    const CRect box = BoxRect(rect, style);
    DrawCheckBox(dc, box, GetCheckDrawState(row, col, style));
    // The label is the style's choice-list text, right of the box.
    if (!style.GetChoiceList().IsEmpty()) {
        CRect label = rect;
        label.left = box.right + 4;
        DrawCellText(dc, label, style.GetChoiceList(), style);
    }
}

CSize CGXCheckBox::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                            const CGXStyle* standardStyle, BOOL vertical) {
    (void)row;
    (void)col;
    (void)standardStyle;
    (void)vertical;
    const CSize label =
        style.GetChoiceList().IsEmpty() ? CSize(0, 0) : TextExtent(dc, style.GetChoiceList(), style);
    // An unlabelled 13-pixel box asks for 19 by 17 before borders. A label adds its width and
    // raises the height only if it is taller than 17.
    return AddBorders(CSize(m_boxSize + 6 + label.cx, std::max<int>(m_boxSize + 4, label.cy)), style);
}

BOOL CGXCheckBox::LButtonDown(UINT flags, CPoint point, UINT hitState) {
    (void)flags;
    (void)hitState;
    if (!IsInit()) {
        return FALSE;
    }
    const CRect cell = m_pGrid->CalcRectFromRowColEx(m_nRow, m_nCol);
    // A press beside the box leaves m_pressed FALSE and is reported as not handled.
    m_pressed = BoxRect(cell, Style()).PtInRect(point);
    Refresh();
    return m_pressed;
}

BOOL CGXCheckBox::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    (void)flags;
    (void)hitState;
    if (!m_pressed || !IsInit()) {
        return FALSE;
    }
    // Cleared before the toggle, so any repaint from here on shows the box released. Letting go
    // outside the box cancels the click, yet the event still counts as handled because the press
    // was taken here.
    m_pressed = FALSE;
    const CRect cell = m_pGrid->CalcRectFromRowColEx(m_nRow, m_nCol);
    if (BoxRect(cell, Style()).PtInRect(point)) {
        OnClickedButton(nullptr);
    }
    Refresh();
    return TRUE;
}

BOOL CGXCheckBox::KeyPressed(UINT message, UINT key, UINT repeat, UINT flags) {
    (void)repeat;
    (void)flags;
    if ((message == WM_CHAR && key == L' ') || (message == WM_KEYDOWN && key == VK_SPACE)) {
        // One press of the space bar arrives as WM_KEYDOWN and then WM_CHAR. Both are claimed, but
        // only the character toggles; acting on both would flip the value back at once.
        if (message == WM_CHAR) {
            OnClickedButton(nullptr);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CGXCheckBox::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    return KeyPressed(WM_KEYDOWN, key, repeat, flags);
}

BOOL CGXCheckBox::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    return KeyPressed(WM_CHAR, ch, repeat, flags);
}

void CGXCheckBox::OnClickedButton(CGXChild* child) {
    // OnStartEditing comes last, so editing is not begun for a read-only cell. If it refuses, the
    // value stays as it was.
    if (!IsInit() || IsReadOnly() || !OnStartEditing()) {
        return;
    }
    const CGXStyle& style = Style();
    // Anything but the checked text moves to checked. With the defaults "1" becomes "0", while
    // "0", an empty value and an indeterminate one become "1"; toggling never leads back to
    // indeterminate.
    const CString next = style.GetValue() == CheckedText(style) ? UncheckedText(style) : CheckedText(style);
    m_modified = TRUE;
    OnModifyCell();
    SetControlText(m_nRow, m_nCol, next, kUpdateNow, nullptr);
    NeedStyle();
    CGXControl::OnClickedButton(child);
}
