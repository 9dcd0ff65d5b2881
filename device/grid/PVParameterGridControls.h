// The cell controls that the parameter grid registers in place of the framework's: they know the
// unknown state of a value cell and, for integers, the radix of the cell being edited.
#pragma once

#include "PVGrid/controls/ComboBoxWnd.h"
#include "PVGrid/controls/EditWnds.h"

class CEditIntegerMask2;

// Draws an unknown value as " ??" over the cell's interior.
class CPVIndeterminateComboBoxWnd : public CPVComboBoxWnd {
    GX_DECLARE_CONTROL(CPVIndeterminateComboBoxWnd)
public:
    explicit CPVIndeterminateComboBoxWnd(CGXGridCore* grid);

    void Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
              const CGXStyle* standardStyle) override;
    void DrawUnknownValue(CDC* dc, const CRect& rect, const CGXStyle& style, const CString& text);
};

class CPVEditFloatWnd2 : public CPVEditFloatWnd {
    GX_DECLARE_CONTROL(CPVEditFloatWnd2)
public:
    explicit CPVEditFloatWnd2(CGXGridCore* grid);
    BOOL OnEndEditing() override;
};

// The integer edit of radix cells: the mask learns the cell's radix and word size before each
// question, and a text without its radix prefix is judged with it.
class CPVEditIntegerWnd2 : public CEditDataControl {
    GX_DECLARE_CONTROL(CPVEditIntegerWnd2)
public:
    explicit CPVEditIntegerWnd2(CGXGridCore* grid);

    void Init(ROWCOL row, ROWCOL col) override;
    BOOL OnEndEditing() override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    BOOL Paste() override;
    HRESULT IsTextValid(CString& text, CPromptInfo* prompt) override;

private:
    // Radix (0 counts as 10) and data type of the cell, given to the shared mask.
    CEditIntegerMask2* PrepareMask();
};

// Whether the cell bound to a control shows a value that could not be read.
[[nodiscard]] bool IsCellUnknown(IUnknown* cell);
