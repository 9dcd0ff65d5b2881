#include "platform/gridkit/core/GXGridWnd.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/GXInit.h"
#include "platform/gridkit/style/GXSysData.h"

CGXGridWnd::CGXGridWnd() = default;

CGXGridWnd::~CGXGridWnd() {
    // The controls' windows are children of ours: they go before it does.
    if (m_hWnd) {
        DestroyWindow();
    }
}

BOOL CGXGridWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!GXIsInitialized()) {
        GXInit(0);
    }
    return CreateEx(0, GX_GRID_WNDCLASS, L"", style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id);
}

CWnd* CGXGridWnd::GridWnd() const {
    return m_hWnd ? const_cast<CGXGridWnd*>(this) : nullptr;
}

void CGXGridWnd::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    // A dialog placeholder gets the grid's needs: its controls' windows are not painted over.
    ModifyStyle(0, WS_CLIPCHILDREN);
}

LRESULT CGXGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnGridWndMsg(message, wParam, lParam, result)) {
        return result;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CGXGridWnd::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    CGXGridCore::PaintTo(dc, CRect(paint.rcPaint));
    ::EndPaint(m_hWnd, &paint);
}

BOOL CGXGridWnd::OnEraseBkgnd(CDC* dc) {
    (void)dc;
    return TRUE; // everything is painted in OnPaint, off-screen
}

void CGXGridWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    OnGridSize();
}

void CGXGridWnd::OnSetFocus(CWnd* oldFocus) {
    CWnd::OnSetFocus(oldFocus);
    OnGridSetFocus();
}

void CGXGridWnd::OnKillFocus(CWnd* newFocus) {
    CWnd::OnKillFocus(newFocus);
    OnGridKillFocus(newFocus ? newFocus->m_hWnd : nullptr);
}

void CGXGridWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!OnGridKeyDown(key, repeat, flags)) {
        CWnd::OnKeyDown(key, repeat, flags);
    }
}

void CGXGridWnd::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (!OnGridKeyUp(key, repeat, flags)) {
        CWnd::OnKeyUp(key, repeat, flags);
    }
}

void CGXGridWnd::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!OnGridChar(ch, repeat, flags)) {
        CWnd::OnChar(ch, repeat, flags);
    }
}

void CGXGridWnd::OnLButtonDown(UINT flags, CPoint point) {
    if (!DoLButtonDown(flags, point)) {
        CWnd::OnLButtonDown(flags, point);
    }
}

void CGXGridWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (!DoLButtonUp(flags, point)) {
        CWnd::OnLButtonUp(flags, point);
    }
}

void CGXGridWnd::OnLButtonDblClk(UINT flags, CPoint point) {
    if (!DoLButtonDblClk(flags, point)) {
        CWnd::OnLButtonDblClk(flags, point);
    }
}

void CGXGridWnd::OnMouseMove(UINT flags, CPoint point) {
    if (!DoMouseMove(flags, point)) {
        CWnd::OnMouseMove(flags, point);
    }
}

BOOL CGXGridWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
    return OnGridMouseWheel(flags, delta, point);
}

BOOL CGXGridWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (hitTest == HTCLIENT) {
        POINT point;
        ::GetCursorPos(&point);
        ::ScreenToClient(m_hWnd, &point);
        ROWCOL row = GX_INVALID;
        ROWCOL col = GX_INVALID;
        if (HitTest(point, &row, &col) == kHitSizeLine) {
            ::SetCursor(::LoadCursorW(nullptr, row <= GetHeaderRows() ? IDC_SIZEWE : IDC_SIZENS));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CGXGridWnd::OnVScroll(UINT code, UINT position, CWnd* scrollBar) {
    if (scrollBar) {
        CWnd::OnVScroll(code, position, scrollBar);
        return;
    }
    OnGridVScroll(code, position);
}

void CGXGridWnd::OnHScroll(UINT code, UINT position, CWnd* scrollBar) {
    if (scrollBar) {
        CWnd::OnHScroll(code, position, scrollBar);
        return;
    }
    OnGridHScroll(code, position);
}

void CGXGridWnd::OnCancelMode() {
    CWnd::OnCancelMode();
    if (IsLButtonDown()) {
        DoLButtonUp(0, CPoint(-1, -1));
    }
}

void CGXGridWnd::OnCaptureChanged(CWnd* newCapture) {
    CWnd::OnCaptureChanged(newCapture);
}

void CGXGridWnd::OnTimer(UINT_PTR id) {
    CWnd::OnTimer(id);
}

void CGXGridWnd::OnSysColorChange() {
    CWnd::OnSysColorChange();
    GXGetSysData()->UpdateSysColors();
    Redraw(kUpdateInvalidate);
}

BOOL CGXGridWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Notifications of the current cell's control window go to the control.
    CGXControl* control = GetCurrentCellControl();
    if (control && lParam && control->OnCommand(wParam, lParam)) {
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CGXGridWnd::OnDestroy() {
    OnGridDestroy();
    CWnd::OnDestroy();
}

UINT CGXGridWnd::OnGetDlgCode() {
    return CWnd::OnGetDlgCode() | DLGC_WANTARROWS | DLGC_WANTCHARS;
}
