// In-place text editing. One edit window per control, shown over the current cell while the
// user edits it; every other cell of the control is drawn as static text.
#pragma once

#include "platform/gridkit/controls/GXWndControl.h"

class CGXEditControl : public TGXWndControl<CEdit> {
    GX_DECLARE_CONTROL(CGXEditControl)
public:
    CGXEditControl(CGXGridCore* grid, UINT windowId);
    ~CGXEditControl() override;

    void Init(ROWCOL row, ROWCOL col) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;

    BOOL OnStartEditing() override;
    BOOL OnEndEditing() override;
    void OnCanceledEditing() override;
    BOOL OnValidate() override;
    void OnModifyCell() override;
    BOOL OnLeftCell(ROWCOL newRow, ROWCOL newCol) override;
    BOOL IsReadOnly() override;
    void SetModify(BOOL modified) override;
    BOOL GetModify() override;
    BOOL Store() override;
    BOOL GetValue(CString& text) override;
    void SetValue(LPCWSTR text) override;
    void SetCurrentText(const CString& text) override;
    void Refresh() override;

    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL Copy() override;
    BOOL Cut() override;
    BOOL Paste() override;

    // Replaces the selection of the edit window; while the control is not active, the text
    // becomes the cell's value.
    virtual void ReplaceSel(LPCWSTR text);
    // The window style of the edit window for the cell; rect receives the window's place in
    // the cell, height the text height it was computed for.
    virtual DWORD ComputeEditStyle(CRect& rect, int& height);
    // Decides a typed character: TRUE lets the window insert it; FALSE drops it or leaves
    // m_strPending to replace the selection.
    virtual BOOL FilterEditChar(UINT ch, UINT repeat, UINT flags);
    // Whether the cell takes the text (its maximum length).
    virtual BOOL ValidateString(const CString& text);
    // A character was refused.
    virtual void OnInvalidKeyPressed(LPCWSTR text);
    // Lays the window over the cell again (after a change of text, size or style).
    virtual void UpdateEditStyle();
    // The character index under the point of the grid window; -1 when none.
    virtual int CalcTextPosUnderPt(CPoint point);
    void SetTextAlign(UINT align) { m_textAlign = align; }

    // Handlers of the edit window's messages.
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;

protected:
    // Creates the edit window on first use.
    BOOL CreateEditWindow();
    void PlaceWindow() override;
    // The text shows selected, so that typing replaces it.
    void OnWindowShown() override;

    UINT m_windowId;
    UINT m_textAlign = 0;
    BOOL m_wantReturn = FALSE; // Ctrl+Enter puts a line break into a wrapping cell
    BOOL m_verticalScrollBar = FALSE;
    int m_lineHeight = 0;
    // Text that replaces the selection after FilterEditChar, and the flag while it does.
    CString m_strPending;
    BOOL m_applyingPending = FALSE;
    BOOL m_loadingText = FALSE; // EN_CHANGE while the control sets its own text
    HFONT m_font = nullptr;
};
