/*
 * Paints a push button in a cell and turns mouse and space-bar input into clicks. One button
 * object serves all cells of the control: it stays laid out for the current cell and is lent to
 * any other cell for the length of one Draw. Presses and clicks pass a read-only check here before
 * the base class handles them.
 */
#include "platform/gridkit/controls/GXPushbutton.h"

#include "platform/gridkit/core/GXGridCore.h"

#include <algorithm>

GX_IMPLEMENT_CONTROL(CGXPushbutton, CGXControl)

CGXPushbutton::CGXPushbutton(CGXGridCore* grid, BOOL withButton) : CGXControl(grid) {
    if (withButton) {
        m_pButton = new CGXButton(this);
        AddChild(m_pButton);
    }
}

void CGXPushbutton::OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) {
    (void)row;
    (void)col;
    if (m_pButton) {
        CRect face = rect;
        face.InflateRect(-1, -1);
        m_pButton->SetRect(face);
        m_pButton->SetText(Style().GetChoiceList());
    }
}

void CGXPushbutton::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                         const CGXStyle* standardStyle) {
    DrawBackground(dc, rect, style);
    if (!m_pButton) {
        CGXControl::Draw(dc, rect, row, col, style, standardStyle);
        return;
    }
    // Every cell of the control shows a button; only the current one's reacts.
    if (!IsInit(row, col)) {
        // The button's place and label belong to the current cell, so they are saved and put back;
        // otherwise the button would keep the rectangle and label of the cell painted last.
        const CRect saved = m_pButton->GetRect();
        const CString text = m_pButton->GetText();
        CRect face = rect;
        face.InflateRect(-1, -1);
        m_pButton->SetRect(face);
        m_pButton->SetText(style.GetChoiceList());
        m_pButton->Draw(dc, FALSE);
        m_pButton->SetRect(saved);
        m_pButton->SetText(text);
        return;
    }
    // Laying the button out again at each paint lets it follow a moved or resized cell and a
    // changed label.
    OnInitChildren(row, col, rect);
    m_pButton->Draw(dc, TRUE);
}

CSize CGXPushbutton::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                              const CGXStyle* standardStyle, BOOL vertical) {
    (void)row;
    (void)col;
    (void)standardStyle;
    (void)vertical;
    const CSize text = TextExtent(dc, style.GetChoiceList(), style);
    // A label of 40 by 13 asks for 52 by 19 before AddBorders adds its share.
    return AddBorders(CSize(text.cx + 12, text.cy + 6), style);
}

BOOL CGXPushbutton::LButtonDown(UINT flags, CPoint point, UINT hitState) {
    if (IsReadOnly()) {
        return FALSE;
    }
    return CGXControl::LButtonDown(flags, point, hitState);
}

BOOL CGXPushbutton::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    return CGXControl::LButtonUp(flags, point, hitState);
}

BOOL CGXPushbutton::LButtonDblClk(UINT flags, CPoint point) {
    // A double click is two clicks for a button, never the start of an edit.
    return LButtonDown(flags, point, kHitStateDownHere);
}

BOOL CGXPushbutton::KeyPressed(UINT message, UINT key, UINT repeat, UINT flags) {
    (void)repeat;
    (void)flags;
    // The click comes from WM_CHAR; the key-down of the space bar is merely reported as handled,
    // so one press does not click twice.
    if (message == WM_CHAR && key == L' ' && !IsReadOnly()) {
        OnClickedButton(m_pButton);
        return TRUE;
    }
    return message == WM_KEYDOWN && key == VK_SPACE;
}

BOOL CGXPushbutton::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    return KeyPressed(WM_KEYDOWN, key, repeat, flags);
}

void CGXPushbutton::OnClickedButton(CGXChild* child) {
    if (!IsReadOnly()) {
        CGXControl::OnClickedButton(child);
    }
}
