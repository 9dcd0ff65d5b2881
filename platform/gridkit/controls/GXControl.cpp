/*
 * Gives a cell control its default behaviour: it binds to a cell, draws it, stores its value and
 * hands the mouse to child parts. Init records the row and column, and the editing methods check
 * IsInit before they pass that pair to the grid. Style() composes the bound cell's style on first
 * use and keeps it until NeedStyle, Init or Reset clears m_styleLoaded. A store runs from Store
 * through GetValue to SetControlText, which writes through the grid, adds undo and drops the
 * cached style.
 */
#include "platform/gridkit/controls/GXControl.h"

#include "platform/classlib/owners/SelectObject.h"

#include "platform/gridkit/controls/GXChild.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"

BOOL CGXControlClass::IsDerivedFrom(const CGXControlClass* base) const {
    // The walk starts at this record, so a class counts as derived from itself. Records are
    // compared by address, which works because _GetControlClassRecord hands out one static object
    // per class.
    for (const CGXControlClass* record = this; record;
         record = record->m_pfnGetBaseClass ? record->m_pfnGetBaseClass() : nullptr) {
        if (record == base) {
            return TRUE;
        }
    }
    return FALSE;
}

CGXControl::CGXControl(CGXGridCore* grid) : m_pGrid(grid) {}

CGXControl::~CGXControl() = default;

const CGXControlClass* CGXControl::_GetControlClassRecord() {
    // The null base accessor is what ends the walk in IsDerivedFrom.
    static const CGXControlClass record{L"CGXControl", nullptr};
    return &record;
}

const CGXControlClass* CGXControl::GetControlClass() const {
    return _GetControlClassRecord();
}

BOOL CGXControl::IsKindOfControl(const CGXControlClass* controlClass) const {
    // The virtual GetControlClass supplies the record of the object's real class, even when the
    // call comes through a base pointer.
    return GetControlClass()->IsDerivedFrom(controlClass);
}

CWnd* CGXControl::GridWnd() const {
    return m_pGrid ? m_pGrid->GridWnd() : nullptr;
}

void CGXControl::Init(ROWCOL row, ROWCOL col) {
    m_nRow = row;
    m_nCol = col;
    // Cleared before OnInitChildren runs, so an override that asks for Style() gets the new cell's
    // style, not the previous one's.
    m_styleLoaded = FALSE;
    m_modified = FALSE;
    CRect cell = m_pGrid->CalcRectFromRowColEx(row, col);
    OnInitChildren(row, col, cell);
}

void CGXControl::Reset() {
    // Comes first, while row and column still name the old cell, because overrides of this virtual
    // call may still need them.
    SetActive(FALSE);
    m_nRow = GX_INVALID;
    m_nCol = GX_INVALID;
    m_styleLoaded = FALSE;
    m_modified = FALSE;
}

const CGXStyle& CGXControl::Style() {
    // The returned reference is to the cached member, so its contents change when a later call
    // reloads it. An unbound control skips the composing but still sets the flag; Init clears it
    // again for the next cell.
    if (!m_styleLoaded) {
        m_style.Free();
        if (IsInit()) {
            m_pGrid->ComposeStyleRowCol(m_nRow, m_nCol, &m_style, TRUE);
        }
        m_styleLoaded = TRUE;
    }
    return m_style;
}

void CGXControl::DrawBackground(CDC* dc, const CRect& rect, const CGXStyle& style) {
    // The mask keeps the three colour bytes and clears the top one, which GDI would read as a
    // colour type: 0x01FF8040 becomes 0x00FF8040.
    HBRUSH brush = ::CreateSolidBrush(style.GetInterior() & 0x00FFFFFF);
    ::FillRect(dc->m_hDC, &rect, brush);
    ::DeleteObject(brush);
}

CSize CGXControl::TextExtent(CDC* dc, const CString& text, const CGXStyle& style) const {
    SIZE extent{};
    // The extent depends on the selected font, so the style's font must be in the device context
    // first. The text is measured as a single line, whatever line breaks it holds.
    const CSelectObject font(dc->m_hDC, m_pGrid->LoadFont(style), CSelectObject::IfNotSelected{});
    ::GetTextExtentPoint32W(dc->m_hDC, text, text.GetLength(), &extent);
    return extent;
}

void CGXControl::DrawCellText(CDC* dc, const CRect& rect, LPCWSTR text, const CGXStyle& style,
                              bool greyWhenDisabled) {
    HDC hdc = dc->m_hDC;
    const CSelectObject font(hdc, m_pGrid->LoadFont(style), CSelectObject::IfNotSelected{});
    COLORREF color = style.GetTextColor() & 0x00FFFFFF;
    if (greyWhenDisabled && !style.GetEnabled()) {
        color = GXGetSysData()->GetSysColor(COLOR_GRAYTEXT);
    }
    const COLORREF oldColor = ::SetTextColor(hdc, color);
    const int oldMode = ::SetBkMode(hdc, TRANSPARENT);
    // The alignment values of the style go into the DrawText flags unchanged. DT_NOPREFIX makes an
    // ampersand show as itself instead of underlining the next letter.
    UINT format = DT_NOPREFIX | style.GetHorizontalAlignment();
    // DrawText obeys the vertical flags only together with DT_SINGLELINE, so a wrapped text leaves
    // them out here and gets its offset further down.
    format |= style.GetWrapText() ? DT_WORDBREAK : (DT_SINGLELINE | style.GetVerticalAlignment());
    if (style.GetUserAttribute(kUserAttrNoClip).GetLongValue() != 0) {
        format |= DT_NOCLIP;
    }
    switch (style.GetUserAttribute(kUserAttrEllipsisType).GetLongValue()) {
    case kEllipsisEnd:
        format |= DT_END_ELLIPSIS;
        break;
    case kEllipsisWord:
        format |= DT_WORD_ELLIPSIS;
        break;
    case kEllipsisPath:
        format |= DT_PATH_ELLIPSIS;
        break;
    default:
        break;
    }
    CRect textRect = rect;
    if (style.GetWrapText() && (style.GetVerticalAlignment() & (DT_VCENTER | DT_BOTTOM))) {
        // DrawText centres only single lines; a wrapped text is placed by its measured height.
        CRect measured = rect;
        ::DrawTextW(hdc, text, -1, &measured, format | DT_CALCRECT);
        // In a cell 60 high, a text measured at 20 leaves 40: bottom alignment moves the top down
        // by 40, centring by 20. A text taller than the cell leaves nothing to spare and starts at
        // the top.
        const int spare = rect.Height() - measured.Height();
        if (spare > 0) {
            textRect.top += (style.GetVerticalAlignment() & DT_BOTTOM) ? spare : spare / 2;
        }
    }
    ::DrawTextW(hdc, text, -1, &textRect, format);
    ::SetBkMode(hdc, oldMode);
    ::SetTextColor(hdc, oldColor);
}

void CGXControl::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                      const CGXStyle* standardStyle) {
    (void)row;
    (void)col;
    (void)standardStyle;
    DrawBackground(dc, rect, style);
    for (const auto& child : m_children) {
        // A child with an empty rectangle has no place in this cell and is skipped. The others
        // learn whether this is the bound cell, since the same control also draws cells it is not
        // bound to.
        if (!child->GetRect().IsRectEmpty()) {
            child->Draw(dc, IsInit(row, col));
        }
    }
}

CRect CGXControl::GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect, const CGXStyle* style) {
    (void)style;
    return rect ? CRect(*rect) : m_pGrid->CalcRectFromRowColEx(row, col);
}

CSize CGXControl::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                           const CGXStyle* standardStyle, BOOL vertical) {
    (void)dc;
    (void)row;
    (void)col;
    (void)standardStyle;
    (void)vertical;
    // The base has no text of its own, so the margins alone remain: 4 wide and 2 high.
    return AddBorders(CSize(0, 0), style);
}

CSize CGXControl::AddBorders(CSize size, const CGXStyle& style) {
    (void)style;
    return CSize(size.cx + 4, size.cy + 2);
}

void CGXControl::OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) {
    (void)row;
    (void)col;
    (void)rect;
}

BOOL CGXControl::GetControlText(CString& text, ROWCOL row, ROWCOL col, LPCWSTR value, const CGXStyle& style) {
    (void)row;
    (void)col;
    // Only a null value falls back to the style's; an empty string is a value and stays empty.
    text = value ? CString(value) : style.GetValue();
    return TRUE;
}

BOOL CGXControl::SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags,
                                const CGXStyle* oldStyle) {
    (void)oldStyle;
    if (m_pGrid->IsCellReadOnly(row, col)) {
        return FALSE;
    }
    // Read before the write, because afterwards the grid would return the new text and undo would
    // have nothing to go back to.
    const CString old = m_pGrid->GetValueRowCol(row, col);
    if (!m_pGrid->SetValueRange(CGXRange(row, col), text, kStyleOverride, 0, flags)) {
        return FALSE;
    }
    // Storing the same text again still writes to the grid but adds no undo step.
    if (old != text) {
        m_pGrid->GetParam()->AddUndoValue(row, col, old);
    }
    // The cached style still carries the old value, so the next Style() has to compose it again.
    NeedStyle();
    return TRUE;
}

BOOL CGXControl::OnStartEditing() {
    return IsInit() && m_pGrid->OnStartEditing(m_nRow, m_nCol);
}

BOOL CGXControl::OnEndEditing() {
    // Without a cell there is nothing to hold back, so ending and validating succeed, whereas
    // OnStartEditing fails.
    return IsInit() ? m_pGrid->OnEndEditing(m_nRow, m_nCol) : TRUE;
}

void CGXControl::OnCanceledEditing() {
    m_modified = FALSE;
}

BOOL CGXControl::OnValidate() {
    return IsInit() ? m_pGrid->OnValidateCell(m_nRow, m_nCol) : TRUE;
}

void CGXControl::OnModifyCell() {
    // Set before the grid is told, so that a handler which asks GetModify during the call sees the
    // change.
    m_modified = TRUE;
    if (IsInit()) {
        m_pGrid->OnModifyCell(m_nRow, m_nCol);
    }
}

BOOL CGXControl::OnLeftCell(ROWCOL newRow, ROWCOL newCol) {
    (void)newRow;
    (void)newCol;
    return TRUE;
}

void CGXControl::SetActive(BOOL active) {
    m_active = active;
}

BOOL CGXControl::IsReadOnly() {
    return IsInit() && m_pGrid->IsCellReadOnly(m_nRow, m_nCol);
}

BOOL CGXControl::Store() {
    CString value;
    if (!IsInit() || !GetValue(value)) {
        return FALSE;
    }
    return SetControlText(m_nRow, m_nCol, value, kUpdateNow, nullptr);
}

BOOL CGXControl::GetValue(CString& text) {
    if (!IsInit()) {
        return FALSE;
    }
    text = Style().GetValue();
    return TRUE;
}

void CGXControl::SetValue(LPCWSTR text) {
    if (IsInit()) {
        // Writes directly, without the read-only test and the undo entry of SetControlText; Store
        // is the way for a user's edit.
        m_pGrid->SetValueRange(CGXRange(m_nRow, m_nCol), text, kStyleOverride, 0, kUpdateNow);
        NeedStyle();
    }
}

BOOL CGXControl::GetCurrentText(CString& text) {
    return GetValue(text);
}

void CGXControl::SetCurrentText(const CString& text) {
    SetValue(text);
}

void CGXControl::Hide() {}

void CGXControl::Refresh() {
    if (IsInit()) {
        m_pGrid->RedrawRowCol(m_nRow, m_nCol, kUpdateNow);
    }
}

BOOL CGXControl::OnGridKeyDown(UINT key, UINT repeat, UINT flags) {
    return KeyPressed(WM_KEYDOWN, key, repeat, flags);
}

BOOL CGXControl::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    return KeyPressed(WM_CHAR, ch, repeat, flags);
}

BOOL CGXControl::OnGridDoubleByteChar(const CString& chars, UINT repeat, UINT flags) {
    // The empty case is answered first because chars[0] needs at least one character.
    return chars.IsEmpty() ? FALSE : OnGridChar(chars[0], repeat, flags);
}

BOOL CGXControl::KeyPressed(UINT message, UINT key, UINT repeat, UINT flags) {
    (void)message;
    (void)key;
    (void)repeat;
    (void)flags;
    return FALSE;
}

CGXChild* CGXControl::ChildFromPoint(CPoint point) const {
    // Where children overlap, the one added first wins.
    for (const auto& child : m_children) {
        if (child->Intersects(point)) {
            return child.get();
        }
    }
    return nullptr;
}

BOOL CGXControl::LButtonDown(UINT flags, CPoint point, UINT hitState) {
    (void)hitState;
    if (CGXChild* child = ChildFromPoint(point)) {
        // Remembered so that later moves and the release reach the pressed child even after the
        // pointer has left it.
        m_pPressedChild = child;
        return child->LButtonDown(flags, point);
    }
    return FALSE;
}

BOOL CGXControl::LButtonUp(UINT flags, CPoint point, UINT hitState) {
    (void)hitState;
    CGXChild* child = m_pPressedChild;
    // Cleared before the child is called, so that whatever its click sets off finds no press still
    // pending.
    m_pPressedChild = nullptr;
    return child ? child->LButtonUp(flags, point) : FALSE;
}

BOOL CGXControl::LButtonDblClk(UINT flags, CPoint point) {
    (void)flags;
    (void)point;
    return FALSE;
}

BOOL CGXControl::MouseMove(UINT flags, CPoint point, UINT hitState) {
    (void)hitState;
    return m_pPressedChild ? m_pPressedChild->MouseMove(flags, point) : FALSE;
}

void CGXControl::OnClickedButton(CGXChild* child) {
    (void)child;
    if (IsInit()) {
        m_pGrid->OnClickedButtonRowCol(m_nRow, m_nCol);
    }
}

BOOL CGXControl::OnCommand(WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
    return FALSE;
}

BOOL CGXControl::Copy() {
    return FALSE;
}

BOOL CGXControl::Cut() {
    return FALSE;
}

BOOL CGXControl::Paste() {
    return FALSE;
}

void CGXControl::AddChild(CGXChild* child) {
    if (child) {
        // The list owns the child from here on: the caller must neither delete it nor add it
        // twice.
        m_children.emplace_back(child);
    }
}

CGXChild* CGXControl::GetChild(size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}
