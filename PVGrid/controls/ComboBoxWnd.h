// The drop-down list of choice cells: a choice is committed to the cell as soon as the list closes
// on it (a list closed with Escape keeps the cell as it was), Tab ends the choice like Enter, a
// read-only cell shows its list but keeps its value, and a cell whose value is pending is drawn as
// "??".
#pragma once

#include "platform/classlib/MessageMap.h"
#include "platform/gridkit/controls/GXComboBoxWnd.h"

class CPVComboBoxWnd : public CGXComboBoxWnd {
    GX_DECLARE_CONTROL(CPVComboBoxWnd)
public:
    explicit CPVComboBoxWnd(CGXGridCore* grid);

    [[nodiscard]] WORD GetControlId() const;
    void RegisterInGrid();

    // The messages the control takes before its window's own procedure does.
    static const CMessageMapRecord* GetThisMessageMap();
    [[nodiscard]] virtual const CMessageMapRecord* GetMessageMap() const;

    void Init(ROWCOL row, ROWCOL col) override;
    BOOL OnStartEditing() override;
    void OnModifyCell() override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    BOOL LButtonDown(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL LButtonDblClk(UINT flags, CPoint point) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnGridDoubleByteChar(const CString& chars, UINT repeat, UINT flags) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    UINT OnGetDlgCode() override;

    [[nodiscard]] const CGXStyle* GetStyleForRowCol(ROWCOL row, ROWCOL col);
    // Selects the entry of the cell's value, which may have changed since the control came to the
    // cell, and starts the edit.
    void SetSelectionValue();
    // The width that shows the widest entry of the list in the cell's font, scroll bar included.
    [[nodiscard]] int GetDroppedListWidth();
    void DrawIndeterminateText(CDC* dc, const CRect& rect, const CGXStyle& style);

protected:
    [[nodiscard]] BOOL IsDropDownList() const;
    [[nodiscard]] int CurrentSelection() const;
    void SelectEntry(int entry);

    int m_selectionWhenDropped = -1;
    BOOL m_editableWhileReadOnly = FALSE;
    int m_currentSelection = -1;
    int m_closingSelection = -1;
    int m_pendingSelection = -1;
};
