// The in-place edits of text, integer and float cells. CEditControl refines the kit's edit in
// alignment, margins, sizing, keys, clipboard shortcuts and a context menu; CEditDataControl
// binds the edit to the cell being edited, judges every character, paste and finished text with
// an edit mask, and drives the cell's dirty state and commit.
#pragma once

#include "include/IPVGetSetValue.h"
#include "include/PVGridInterfaces.h"
#include "platform/gridkit/controls/GXEditControl.h"

class CGridWnd;
class CPromptInfo;

class CEditControl : public CGXEditControl {
    GX_DECLARE_CONTROL(CEditControl)
public:
    CEditControl(CGXGridCore* grid, UINT controlId);
    ~CEditControl() override;

    void Init(ROWCOL row, ROWCOL col) override;
    CRect GetCellRect(ROWCOL row, ROWCOL col, LPRECT rect = nullptr,
                      const CGXStyle* style = nullptr) override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    BOOL LButtonUp(UINT flags, CPoint point, UINT hitState) override;
    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    void ReplaceSel(LPCWSTR text) override;
    [[nodiscard]] BOOL CanEditText();

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

    // The margin between the cell's edge and its text.
    [[nodiscard]] static int Margin();

protected:
    // Runs one of the edit commands of the context menu.
    void RunEditCommand(UINT command);
    // Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A as characters.
    [[nodiscard]] static bool IsClipboardShortcut(UINT ch);
    // The width that count digits take in the style's font, with the kit's borders.
    [[nodiscard]] int DigitsWidth(CDC* dc, int count, const CGXStyle& style);

    BOOL m_sizeToMaxLength = TRUE;
};

class CEditDataControl : public CEditControl {
    GX_DECLARE_CONTROL(CEditDataControl)
public:
    CEditDataControl(CGXGridCore* grid, UINT controlId);
    ~CEditDataControl() override;

    void Init(ROWCOL row, ROWCOL col) override;
    void Reset() override;
    BOOL OnStartEditing() override;
    void OnModifyCell() override;
    void OnCanceledEditing() override;
    BOOL OnEndEditing() override;
    BOOL OnLeftCell(ROWCOL newRow, ROWCOL newCol) override;
    BOOL OnValidate() override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL Paste() override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    virtual HRESULT IsTextValid(CString& text, CPromptInfo* prompt);

    // Shows a refused text's prompt at the cell, labelled with the member name; one at a time.
    void ShowValidationPrompt(HRESULT result, CPromptInfo* prompt);

    [[nodiscard]] IPVCell* BoundCell() const { return m_pIPVCell; }
    [[nodiscard]] const CString& MemberName() const { return m_memberName; }
    [[nodiscard]] long EditAttribute() const { return m_editAttribute; }

protected:
    void Unbind();
    // The bound cell's text as the cell holds it.
    [[nodiscard]] CString BoundCellText() const;
    // A window that is disabled or ES_READONLY takes no paste.
    [[nodiscard]] BOOL TakesPaste();
    // The clipboard text that a paste inserts, and the text the edit would hold with it in place
    // of the selection; a failure when the clipboard gives nothing.
    [[nodiscard]] HRESULT TextAfterPaste(CString& paste, CString& wouldBe);

    IPVCell* m_pIPVCell = nullptr;
    CGridWnd* m_pGridWnd = nullptr;
    IEditMask* m_pIEditMask = nullptr;
    long m_editAttribute = 0;
    CString m_memberName;
    BOOL m_promptShown = FALSE;
    // The edit changed since the control was moved to its cell; the kit clears its own
    // modified flag once it has stored the text, before the edit ends.
    BOOL m_editedHere = FALSE;
    // What the cell was when this edit began, given back to it when the edit is cancelled.
    BOOL m_cellDirtyAtStart = FALSE;
    CString m_cellTextAtStart;
};
