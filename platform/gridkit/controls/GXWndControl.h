// What the in-place controls with a window of their own share: the window is a hidden child of
// the grid window, laid over the current cell and given the focus while the control is active.
#pragma once

#include "platform/gridkit/controls/GXStatic.h"

// TWnd: the class library's class of the window (CEdit, CComboBox).
template <class TWnd> class TGXWndControl : public TWnd, public CGXStatic {
public:
    explicit TGXWndControl(CGXGridCore* grid) : CGXStatic(grid) {}

    void Reset() override;
    // The cell under the shown window gets its background only; the others show as text.
    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    void SetActive(BOOL active) override;
    // The text of the window.
    BOOL GetCurrentText(CString& text) override;
    void Hide() override;

    // Losing the focus to a window outside the grid ends the activation of the grid.
    void OnKillFocus(CWnd* newWnd) override;
    UINT OnGetDlgCode() override;

protected:
    // The window is shown over the cell.
    [[nodiscard]] BOOL IsWindowOver(ROWCOL row, ROWCOL col) const {
        return IsActive() && IsInit(row, col) && this->m_hWnd;
    }
    // Lays the window over the bound cell.
    virtual void PlaceWindow() = 0;
    // The window has just been shown over the cell and has the focus.
    virtual void OnWindowShown() {}
};

extern template class TGXWndControl<CEdit>;
extern template class TGXWndControl<CComboBox>;
