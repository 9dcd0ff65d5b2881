// The edit controls that every grid registers: free text, integer, float with fixed decimal
// places, a disabled-looking edit bound to no value, and the radix-aware edit of bit fields.
#pragma once

#include "PVGrid/controls/EditControl.h"

class CPVEditTextWnd : public CEditDataControl {
    GX_DECLARE_CONTROL(CPVEditTextWnd)
public:
    explicit CPVEditTextWnd(CGXGridCore* grid);
    void RegisterInGrid();
};

class CPVEditIntegerWnd : public CEditDataControl {
    GX_DECLARE_CONTROL(CPVEditIntegerWnd)
public:
    explicit CPVEditIntegerWnd(CGXGridCore* grid);
    void RegisterInGrid();
};

class CPVEditFloatWnd : public CEditDataControl {
    GX_DECLARE_CONTROL(CPVEditFloatWnd)
public:
    explicit CPVEditFloatWnd(CGXGridCore* grid);
    void RegisterInGrid();

    void Init(ROWCOL row, ROWCOL col) override;
    // Writes the text rounded to the cell's decimal places, always into the control's own cell.
    BOOL SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags = kUpdateNow,
                        const CGXStyle* oldStyle = nullptr) override;
    [[nodiscard]] int DecimalPlaces() const { return m_decimalPlaces; }

private:
    int m_decimalPlaces = 0;
};

class CPVDisabledEditWnd : public CEditControl {
    GX_DECLARE_CONTROL(CPVDisabledEditWnd)
public:
    explicit CPVDisabledEditWnd(CGXGridCore* grid);
    void RegisterInGrid();
};

// Edits a bit field as radix-prefixed text (16#00FF); its context menu switches the radix.
class CPVEditBitDropDownWnd : public CEditDataControl {
    GX_DECLARE_CONTROL(CPVEditBitDropDownWnd)
public:
    explicit CPVEditBitDropDownWnd(CGXGridCore* grid);
    void RegisterInGrid();

    void Init(ROWCOL row, ROWCOL col) override;
    BOOL OnGridChar(UINT ch, UINT repeat, UINT flags) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    HRESULT IsTextValid(CString& text, CPromptInfo* prompt) override;
    BOOL Paste() override;
    CSize CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle* standardStyle,
                   BOOL vertical) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;

    [[nodiscard]] long GetRadix(ROWCOL row, ROWCOL col);
    void SetRadix(long radix);
    HRESULT ChangeRadix(int radix);

private:
    int m_dataType = 0;
};
