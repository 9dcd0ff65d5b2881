// A drop-down list in a cell. The list's entries are the style's choice list; the value is the
// chosen entry's text (or its index plus m_nIndexValue when that is not -1).
#pragma once

#include "platform/gridkit/controls/GXWndControl.h"

class CGXComboBoxWnd : public TGXWndControl<CComboBox> {
    GX_DECLARE_CONTROL(CGXComboBoxWnd)
public:
    explicit CGXComboBoxWnd(CGXGridCore* grid);
    ~CGXComboBoxWnd() override;

    // The list window, a hidden child of the grid window until a cell is edited.
    virtual BOOL Create(DWORD style, UINT id);

    void Init(ROWCOL row, ROWCOL col) override;
    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    void OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect) override;
    BOOL GetControlText(CString& text, ROWCOL row, ROWCOL col, LPCWSTR value, const CGXStyle& style) override;

    BOOL OnStartEditing() override;
    BOOL GetValue(CString& text) override;
    void SetValue(LPCWSTR text) override;
    // Chooses the entry of the value as the user would; a value that no entry has changes nothing.
    void SetCurrentText(const CString& text) override;
    void Hide() override;
    void OnModifyCell() override;

    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnGridDoubleByteChar(const CString& chars, UINT repeat, UINT flags) override;
    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClickedButton(CGXChild* child) override;

    // -1: the value is the entry's text; else the entry's index plus this offset.
    int m_nIndexValue = -1;
    // Entries shown at once when the list drops down.
    int m_nDropDownLines = 6;
    // The list drops down as soon as the control becomes active.
    BOOL m_bDropDownOnActivate = FALSE;
    // The list is dropped down now.
    BOOL m_bDroppedDown = FALSE;
    // Width of the drop-down button at the cell's edge.
    int m_nButtonWidth = 15;

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

protected:
    void LoadChoices(const CGXStyle& style);
    void PlaceWindow() override;
    void OnWindowShown() override;
    // The entry of the list for the value; -1 when none.
    [[nodiscard]] int FindValue(const CGXStyle& style, const CString& value) const;

    UINT m_windowId = 0;
    DWORD m_windowStyle = 0;
    CString m_loadedChoices;
    BOOL m_loading = FALSE;
};
