// The grid as a child window: created by Create, or put over a dialog's placeholder item with
// SubclassDlgItem.
#pragma once

#include "platform/gridkit/core/GXGridCore.h"

// Window class of the grid, registered by GXInit.
constexpr LPCWSTR GX_GRID_WNDCLASS = L"GXWND";

class CGXGridWnd : public CWnd, public CGXGridCore {
public:
    CGXGridWnd();
    ~CGXGridWnd() override;

    // A new child window of the parent.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    [[nodiscard]] CWnd* GridWnd() const override;

protected:
    // Plug-ins first, then the typed handlers below.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;

    // The kit's handling; a derived window that handles one of these calls it.
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldFocus) override;
    void OnKillFocus(CWnd* newFocus) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
    void OnCancelMode() override;
    void OnCaptureChanged(CWnd* newCapture) override;
    void OnTimer(UINT_PTR id) override;
    void OnSysColorChange() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    UINT OnGetDlgCode() override;
};
