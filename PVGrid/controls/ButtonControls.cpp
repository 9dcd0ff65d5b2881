/*
 * Carries clicks on a push button or check box in the grid to the cell object behind it. A click
 * arrives in OnClickedButton, which asks whether editing may start, lets the kit handle the click,
 * and then has the cell commit the control's text. The cell is found through the item data pointer
 * of the control's style. The push button paints its face through CPVButton, while the check box
 * works out its draw state from the style.
 */
#include "PVGrid/controls/ButtonControls.h"

#include "include/PVGridInterfaces.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "PVGrid/grid/CellControlIds.h"

#include <cwchar>

using namespace pvgrid;

GX_IMPLEMENT_CONTROL(CPVPushBtnWnd, CGXPushbutton)
GX_IMPLEMENT_CONTROL(CPVCheckBoxWnd, CGXCheckBox)

namespace {

void CommitCell(CGXControl& control) {
    // The item data is an untyped pointer, so it must have been stored as an IPVCell pointer. Null
    // means there is no cell to commit to, and the click ends there.
    if (auto* cell = static_cast<IPVCell*>(control.Style().GetItemDataPtr())) {
        cell->CommitControlText();
    }
}

} // namespace

void CPVButton::Draw(CDC* dc, BOOL active) {
    const bool pressed = m_pressed != FALSE;
    const CGXStyle& style = m_pComposite->Style();
    const CString face = style.GetUserAttribute(kUserAttrButtonFaceColor).GetValue();
    // The face colour is kept as decimal text: "255" becomes 0x0000FF, which is pure red in
    // COLORREF order. Without a text the system's button colour is used.
    const COLORREF color =
        face.IsEmpty() ? GXGetSysData()->GetSysColor(COLOR_BTNFACE) : static_cast<COLORREF>(_wtol(face));
    RECT rect = m_rect;
    // The mask drops the top byte and leaves blue, green and red.
    HBRUSH brush = ::CreateSolidBrush(color & 0x00FFFFFF);
    ::FillRect(dc->m_hDC, &rect, brush);
    ::DeleteObject(brush);
    ::DrawEdge(dc->m_hDC, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT text{m_rect.left + 2, m_rect.top, m_rect.right - 1, m_rect.bottom - 3};
    if (pressed) {
        ::OffsetRect(&text, 1, 1);
    }
    // The label turns grey only if the style carries an enabled setting of its own and that
    // setting is off.
    const bool disabled = style.GetIncludeEnabled() && !style.GetEnabled();
    const COLORREF old = ::SetTextColor(dc->m_hDC, disabled ? GXGetSysData()->GetSysColor(COLOR_GRAYTEXT)
                                                            : GXGetSysData()->GetSysColor(COLOR_BTNTEXT));
    const int mode = ::SetBkMode(dc->m_hDC, TRANSPARENT);
    ::DrawTextW(dc->m_hDC, GetText(), GetText().GetLength(), &text, DT_WORDBREAK | DT_CENTER | DT_VCENTER);
    if (active && HasFocus()) {
        ::DrawFocusRect(dc->m_hDC, &text);
    }
    ::SetBkMode(dc->m_hDC, mode);
    ::SetTextColor(dc->m_hDC, old);
}

BOOL CPVButton::LButtonUp(UINT flags, CPoint point) {
    (void)flags;
    // Remembered before the flag is cleared, because Refresh must paint the button as released
    // before the click is handled.
    const bool wasPressed = m_pressed != FALSE;
    m_pressed = FALSE;
    m_mouseDown = FALSE;
    Refresh();
    // Letting go outside the button cancels the click.
    if (wasPressed && m_rect.PtInRect(point)) {
        m_pComposite->OnClickedButton(this);
    }
    return TRUE;
}

CPVPushBtnWnd::CPVPushBtnWnd(CGXGridCore* grid) : CGXPushbutton(grid, FALSE) {
    m_pButton = new CPVButton(this);
    AddChild(m_pButton);
}

void CPVPushBtnWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlPushButton, this, FALSE, FALSE);
}

BOOL CPVPushBtnWnd::LButtonDown(UINT flags, CPoint point, UINT hitState) {
    if (IsReadOnly()) {
        return FALSE;
    }
    CGXControl::LButtonDown(flags, point, hitState);
    // UpdateWindow paints at once, so the pressed look does not wait for the message queue to run
    // empty.
    if (HWND grid = m_pGrid->GetGridHwnd()) {
        ::UpdateWindow(grid);
    }
    return TRUE;
}

BOOL CPVPushBtnWnd::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    if (IsReadOnly()) {
        return FALSE;
    }
    CGXControl::LButtonUp(flags, point, hitState);
    if (HWND grid = m_pGrid->GetGridHwnd()) {
        ::UpdateWindow(grid);
    }
    return TRUE;
}

BOOL CPVPushBtnWnd::LButtonDblClk(UINT, CPoint) {
    return TRUE;
}

// The kit's push button presses on the space bar; a read-only one takes the key and does nothing.
BOOL CPVPushBtnWnd::KeyPressed(UINT message, UINT key, UINT repeat, UINT flags) {
    if (key == VK_SPACE && (message == WM_KEYDOWN || message == WM_KEYUP) && IsReadOnly()) {
        return TRUE;
    }
    return CGXPushbutton::KeyPressed(message, key, repeat, flags);
}

void CPVPushBtnWnd::OnClickedButton(CGXChild* child) {
    if (!OnStartEditing() || IsReadOnly()) {
        return;
    }
    CGXControl::OnClickedButton(child);
    // CommitCell takes the cell pointer from Style(), hence the request for the style just before
    // it.
    NeedStyle();
    CommitCell(*this);
}

CPVCheckBoxWnd::CPVCheckBoxWnd(CGXGridCore* grid) : CGXCheckBox(grid, TRUE, 0, 0) {}

void CPVCheckBoxWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlCheckBox, this, FALSE, FALSE);
}

UINT CPVCheckBoxWnd::GetCheckDrawState(ROWCOL row, ROWCOL col, const CGXStyle& style) {
    UINT state = 0;
    if (!style.GetEnabled() || style.GetReadOnly()) {
        state |= kCheckGrey;
    }
    if (IsInit() && m_pGrid->IsCurrentCell(row, col)) {
        state |= kCheckFocus;
        if (m_pressed) {
            // While pressed, the box of the current cell is drawn grey as well as focused.
            state = kCheckFocus | kCheckGrey;
        }
    }
    CString checked = style.GetUserAttribute(kUserAttrCheckedValue).GetValue();
    CString unchecked = style.GetUserAttribute(kUserAttrUncheckedValue).GetValue();
    // Cells that define no texts of their own compare with "1" and "0".
    if (checked.IsEmpty()) {
        checked = L"1";
    }
    if (unchecked.IsEmpty()) {
        unchecked = L"0";
    }
    // With the default texts, "1" is checked and "0" is unchecked. A value such as "2" matches
    // neither: a tri-state cell then gets neither mark, while a plain one counts as unchecked.
    const CString& value = style.GetValue();
    if (value == checked) {
        state |= kCheckChecked;
    } else if (style.GetIncludeTriState() && style.GetTriState()) {
        if (value == unchecked) {
            state |= kCheckUnchecked;
        }
    } else {
        state |= kCheckUnchecked;
    }
    return state;
}

BOOL CPVCheckBoxWnd::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_DELETE) {
        return TRUE; // the value is not cleared
    }
    return CGXCheckBox::OnGridKeyDown(key, repeat, flags);
}

void CPVCheckBoxWnd::OnClickedButton(CGXChild* child) {
    if (!OnStartEditing() || IsReadOnly()) {
        return;
    }
    // The kit's handler runs before the commit, so the cell reads the control after the click has
    // been dealt with.
    CGXCheckBox::OnClickedButton(child);
    NeedStyle();
    CommitCell(*this);
}
