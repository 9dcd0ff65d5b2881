/*
 * Follows the mouse over a rectangle inside a cell and paints button faces there with GDI. A press
 * sets the flags, moves keep m_pressed in step with the pointer, and a release over a CGXButton
 * reports the click to the composite. The parts have no window, so m_rect is in client coordinates
 * of the grid window and repainting goes through that window.
 */
#include "platform/gridkit/controls/GXChild.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"

#include <algorithm>

CGXChild::CGXChild(CGXControl* composite) : m_pComposite(composite) {}

BOOL CGXChild::LButtonDown(UINT flags, CPoint point) {
    (void)flags;
    // m_mouseDown lasts until the release wherever the pointer goes; m_pressed holds only while
    // the pointer is also on the child.
    m_mouseDown = TRUE;
    m_pressed = Intersects(point);
    Refresh();
    return TRUE;
}

BOOL CGXChild::LButtonUp(UINT flags, CPoint point) {
    (void)flags;
    (void)point;
    m_mouseDown = FALSE;
    m_pressed = FALSE;
    Refresh();
    return TRUE;
}

BOOL CGXChild::MouseMove(UINT flags, CPoint point) {
    (void)flags;
    const BOOL pressed = m_mouseDown && Intersects(point);
    // Only a change of state repaints, so moving about within the child causes no flicker.
    if (pressed != m_pressed) {
        m_pressed = pressed;
        Refresh();
    }
    // During a press the move is claimed even outside the rectangle, so the button can pop up and
    // go down again as the pointer leaves and returns.
    return m_mouseDown;
}

// A child can't hold the focus itself; it counts as focused when the grid window has it and the
// composite's cell is the current one.
BOOL CGXChild::HasFocus() const {
    CGXGridCore* grid = m_pComposite ? m_pComposite->Grid() : nullptr;
    return grid && ::GetFocus() == grid->GetGridHwnd() &&
           grid->IsCurrentCell(m_pComposite->GetRow(), m_pComposite->GetCol());
}

// Invalidates only this child's rectangle, without erasing the background. With no composite, grid
// or window yet it does nothing.
void CGXChild::Refresh() {
    if (m_pComposite && m_pComposite->Grid() && m_pComposite->Grid()->GetGridHwnd()) {
        ::InvalidateRect(m_pComposite->Grid()->GetGridHwnd(), &m_rect, FALSE);
    }
}

void CGXButton::Draw(CDC* dc, BOOL active) {
    (void)active;
    CRect rect = m_rect;
    HBRUSH face = ::CreateSolidBrush(GXGetSysData()->GetSysColor(COLOR_BTNFACE));
    ::FillRect(dc->m_hDC, &rect, face);
    ::DeleteObject(face);
    ::DrawEdge(dc->m_hDC, &rect, m_pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (!m_text.IsEmpty()) {
        CRect text = rect;
        if (m_pressed) {
            // The label shifts by a pixel with the sunken face, as system buttons do.
            text.OffsetRect(1, 1);
        }
        const int mode = ::SetBkMode(dc->m_hDC, TRANSPARENT);
        ::DrawTextW(dc->m_hDC, m_text, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SetBkMode(dc->m_hDC, mode);
    }
}

BOOL CGXButton::LButtonUp(UINT flags, CPoint point) {
    // Worked out before the base call, which clears m_pressed. The composite is told last, when
    // the button is already released.
    const BOOL clicked = m_pressed && Intersects(point);
    CGXChild::LButtonUp(flags, point);
    if (clicked && m_pComposite) {
        m_pComposite->OnClickedButton(this);
    }
    return TRUE;
}

CGXArrowButton::CGXArrowButton(CGXControl* composite, Direction direction)
    : CGXButton(composite), m_direction(direction) {}

void CGXArrowButton::Draw(CDC* dc, BOOL active) {
    CGXButton::Draw(dc, active);
    // A triangle of bars, one pixel high each, centred on the face.
    const CRect rect = m_rect;
    // A third of the shorter side: a face of 18 by 15 gives 5 bars. Tiny faces still get one.
    const int size = std::max(1, std::min(rect.Width(), rect.Height()) / 3);
    const int cx = rect.left + rect.Width() / 2 + (m_pressed ? 1 : 0);
    const int cy = rect.top + rect.Height() / 2 + (m_pressed ? 1 : 0);
    HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    for (int i = 0; i < size; ++i) {
        CRect bar;
        switch (m_direction) {
        case kUp:
            // Bar i is 2i + 1 pixels wide, so with size 5 the widths run 1, 3, 5, 7, 9 from the
            // tip downwards.
            bar.SetRect(cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1);
            break;
        case kDown:
            // The same widths in reverse, 9 down to 1, put the tip at the bottom.
            bar.SetRect(cx - (size - 1 - i), cy - size / 2 + i, cx + (size - i), cy - size / 2 + i + 1);
            break;
        case kLeft:
            // Left and right use upright bars instead, growing from the tip at the left or
            // shrinking towards the tip at the right.
            bar.SetRect(cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1);
            break;
        case kRight:
            bar.SetRect(cx - size / 2 + i, cy - (size - 1 - i), cx - size / 2 + i + 1, cy + (size - i));
            break;
        }
        ::FillRect(dc->m_hDC, &bar, black);
    }
}

CGXBitmapButtonChild::CGXBitmapButtonChild(CGXControl* composite) : CGXButton(composite) {}

CGXBitmapButtonChild::~CGXBitmapButtonChild() {
    if (m_bitmap) {
        ::DeleteObject(m_bitmap);
    }
}

void CGXBitmapButtonChild::SetBitmap(HBITMAP bitmap) {
    // Setting the bitmap already held must not delete it, or m_bitmap would name a dead handle.
    // Null just drops the picture.
    if (m_bitmap && m_bitmap != bitmap) {
        ::DeleteObject(m_bitmap);
    }
    m_bitmap = bitmap;
}

void CGXBitmapButtonChild::Draw(CDC* dc, BOOL active) {
    (void)active;
    if (!m_bitmap || m_rect.IsRectEmpty()) {
        return;
    }
    // The smaller of bitmap and rectangle serves as both source and target size, so the picture is
    // cropped, never scaled: 16 pixels in a width of 10 show the left 10. Magenta pixels stay
    // transparent.
    BITMAP info{};
    ::GetObjectW(m_bitmap, sizeof(info), &info);
    HDC memory = ::CreateCompatibleDC(dc->m_hDC);
    HGDIOBJ old = ::SelectObject(memory, m_bitmap);
    ::TransparentBlt(dc->m_hDC, m_rect.left, m_rect.top, std::min<int>(info.bmWidth, m_rect.Width()),
                     std::min<int>(info.bmHeight, m_rect.Height()), memory, 0, 0,
                     std::min<int>(info.bmWidth, m_rect.Width()),
                     std::min<int>(info.bmHeight, m_rect.Height()), RGB(255, 0, 255));
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}
