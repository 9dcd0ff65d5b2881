// A cell control: one object per grid and control id draws every cell whose style names the
// id, and edits the current cell when it is that kind. The grid moves it from cell to cell
// with Init; the cell's program data reaches it through the style's item data.
#pragma once

#include "platform/gridkit/controls/GXControlClass.h"
#include "platform/gridkit/core/GXFlags.h"
#include "platform/gridkit/GXClassLib.h"
#include "platform/gridkit/style/GXRange.h"
#include "platform/gridkit/style/GXStyle.h"

#include <memory>
#include <vector>

class CGXGridCore;
class CGXChild;

class CGXControl {
public:
    explicit CGXControl(CGXGridCore* grid);
    virtual ~CGXControl();
    CGXControl(const CGXControl&) = delete;
    CGXControl& operator=(const CGXControl&) = delete;

    static const CGXControlClass* _GetControlClassRecord();
    [[nodiscard]] virtual const CGXControlClass* GetControlClass() const;
    [[nodiscard]] BOOL IsKindOfControl(const CGXControlClass* controlClass) const;

    [[nodiscard]] CGXGridCore* Grid() const { return m_pGrid; }

    // --- Binding to a cell ---------------------------------------------------------------------
    // Binds the control to the cell (the current cell) and loads its style.
    virtual void Init(ROWCOL row, ROWCOL col);
    [[nodiscard]] virtual BOOL IsInit() const { return m_nRow != GX_INVALID; }
    [[nodiscard]] BOOL IsInit(ROWCOL row, ROWCOL col) const { return m_nRow == row && m_nCol == col; }
    [[nodiscard]] ROWCOL GetRow() const { return m_nRow; }
    [[nodiscard]] ROWCOL GetCol() const { return m_nCol; }
    // Unbinds the control and drops an edit in progress.
    virtual void Reset();
    // The composed style of the bound cell, loaded again after NeedStyle.
    [[nodiscard]] const CGXStyle& Style();
    void NeedStyle() { m_styleLoaded = FALSE; }

    // --- Drawing and sizes --------------------------------------------------------------------------
    virtual void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                      const CGXStyle* standardStyle);
    // The part of the cell that shows its text; rect is the whole cell (or null: the grid's).
    virtual CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr, const CGXStyle* style = nullptr);
    // The size the text needs; only the height when vertical.
    virtual CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                           const CGXStyle* standardStyle, BOOL vertical);
    // The size with the margins the control draws around the text.
    virtual CSize AddBorders(CSize size, const CGXStyle& style);
    // Places the control's children in the cell rectangle.
    virtual void OnInitChildren(ROWCOL row, ROWCOL col, const CRect& rect);
    // The text the cell shows for its value.
    virtual BOOL GetControlText(CString& text, ROWCOL row, ROWCOL col, LPCWSTR value, const CGXStyle& style);
    // Stores a shown text as the cell's value.
    virtual BOOL SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags = kUpdateNow,
                                const CGXStyle* oldStyle = nullptr);

    // --- Editing -------------------------------------------------------------------------------------
    // Asks the grid (OnStartEditing) whether the edit may begin.
    virtual BOOL OnStartEditing();
    // The edit ends with a stored value; FALSE keeps it going.
    virtual BOOL OnEndEditing();
    virtual void OnCanceledEditing();
    // The edit is about to be stored; FALSE keeps the edit in the cell (asks OnValidateCell).
    virtual BOOL OnValidate();
    virtual void OnModifyCell();
    // The current cell moves away from this control's cell.
    virtual BOOL OnLeftCell(ROWCOL newRow, ROWCOL newCol);
    [[nodiscard]] virtual BOOL IsActive() const { return m_active; }
    virtual void SetActive(BOOL active);
    [[nodiscard]] virtual BOOL IsReadOnly();
    virtual void SetModify(BOOL modified) { m_modified = modified; }
    [[nodiscard]] virtual BOOL GetModify() { return m_modified; }
    // Writes the control's value into the cell; FALSE when the cell refuses it.
    virtual BOOL Store();
    // The value as the cell stores it.
    virtual BOOL GetValue(CString& text);
    virtual void SetValue(LPCWSTR text);
    // The text as the user sees it now.
    virtual BOOL GetCurrentText(CString& text);
    virtual void SetCurrentText(const CString& text);
    // Hides the control's window (if any) when it leaves a cell.
    virtual void Hide();
    // Redraws the bound cell.
    virtual void Refresh();

    // --- Input -------------------------------------------------------------------------------------
    virtual BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags);
    // A character typed while the cell is current.
    virtual BOOL OnGridChar(UINT ch, UINT repeat, UINT flags);
    virtual BOOL OnGridDoubleByteChar(const CString& chars, UINT repeat, UINT flags);
    // WM_KEYDOWN, WM_KEYUP or WM_CHAR for a control without a window.
    virtual BOOL KeyPressed(UINT message, UINT key, UINT repeat = 1, UINT flags = 0);
    virtual BOOL LButtonDown(UINT flags, CPoint point, UINT hitState);
    virtual BOOL LButtonUp(UINT flags, CPoint point, UINT hitState);
    virtual BOOL LButtonDblClk(UINT flags, CPoint point);
    virtual BOOL MouseMove(UINT flags, CPoint point, UINT hitState);
    virtual void OnClickedButton(CGXChild* child);
    // WM_COMMAND from the control's window.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    virtual BOOL Copy();
    virtual BOOL Cut();
    virtual BOOL Paste();

    // --- Children and tips --------------------------------------------------------------------------
    // The control owns the child.
    void AddChild(CGXChild* child);
    [[nodiscard]] CGXChild* GetChild(size_t index) const;
    [[nodiscard]] size_t GetChildCount() const { return m_children.size(); }
    [[nodiscard]] CGXChild* ChildFromPoint(CPoint point) const;
    // A cell of this control whose text does not fit shows it in a tip.
    void ImplementCellTips(BOOL implement = TRUE) { m_cellTips = implement; }
    [[nodiscard]] BOOL IsCellTipsImplemented() const { return m_cellTips; }

protected:
    static const CGXControlClass* _GetControlBaseClass() { return nullptr; }
    // The grid window, for drawing and for the control's own windows.
    [[nodiscard]] CWnd* GridWnd() const;
    // Text drawing of a cell: colours, font, alignment, wrapping and ellipsis of the style.
    // The text of a disabled cell is grey, unless greyWhenDisabled is false.
    void DrawCellText(CDC* dc, const CRect& rect, LPCWSTR text, const CGXStyle& style,
                      bool greyWhenDisabled = true);
    void DrawBackground(CDC* dc, const CRect& rect, const CGXStyle& style);
    // The size of one line of text in the style's font at the grid's zoom.
    [[nodiscard]] CSize TextExtent(CDC* dc, const CString& text, const CGXStyle& style) const;

    CGXGridCore* m_pGrid;
    ROWCOL m_nRow = GX_INVALID;
    ROWCOL m_nCol = GX_INVALID;
    BOOL m_active = FALSE;
    BOOL m_modified = FALSE;
    CGXChild* m_pPressedChild = nullptr;

private:
    std::vector<std::unique_ptr<CGXChild>> m_children;
    CGXStyle m_style;
    BOOL m_styleLoaded = FALSE;
    BOOL m_cellTips = FALSE;
};
