// Cells bound to a value object: edited as text in an edit control, or chosen from a list.
#pragma once

#include "PVGrid/cells/Cell.h"

// Abstract through its pure virtual destructor, which still needs the definition in the .cpp file
// because derived destructors call it.
class CDataCell : public CCell {
public:
    using CCell::CCell;
    ~CDataCell() override = 0;

    [[nodiscard]] BOOL IsValid() override;
    HRESULT SetCellValue(LPCWSTR text) override;
    HRESULT AddCell() override;
};

// Keeps the dirty handling in one place for the cells edited as text. Saving runs through the
// virtual SaveCellValue, and the value is moved by the virtual ReadValue and WriteValue, so a
// subclass can change the value's format by overriding that pair alone.
class CEditDataCell : public CDataCell {
public:
    CEditDataCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                  IPVUpdateCell* update, int valueKind, WORD maxLength, long editAttribute,
                  DWORD horizontalAlignment, DWORD verticalAlignment, int ellipsisType);
    ~CEditDataCell() override = 0;

    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;
    HRESULT STDMETHODCALLTYPE Flush() override;
    HRESULT AddCell() override;
    HRESULT SaveCellValue(CPromptInfo* prompt) override;

protected:
    // Saves and shows a prompt code through the cell's own prompt.
    HRESULT SaveShowingPrompt();
    // Writes a dirty text; withoutValue, when given, is logged for a cell without a value object.
    HRESULT SaveText(CPromptInfo* prompt, const wchar_t* withoutValue);
    // Returns the first save's result unless that is a prompt code; then it returns the second
    // write's result, with a failure turned into E_FAIL.
    HRESULT FlushAfterRefusal(bool cellText);

    // Both fields reach the grid only through the style that AddCell writes, so a later change
    // here has no effect until AddCell runs again.
    WORD m_maxLength;
    long m_editAttribute;
};

class CPVEditTextCell : public CEditDataCell {
public:
    CPVEditTextCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value, IPVUpdateCell* update,
                    WORD maxLength);
    ~CPVEditTextCell() override;
};

class CPVEditIntegerCell : public CEditDataCell {
public:
    CPVEditIntegerCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value, IPVUpdateCell* update,
                       WORD maxLength, long editAttribute);
    ~CPVEditIntegerCell() override;
};

class CPVEditFloatCell : public CEditDataCell {
public:
    // The highest count IsValid accepts. The constructor does not check it, so a cell built with 6
    // places exists but is not valid.
    static constexpr UINT kMaxDecimalPlaces = 5;

    CPVEditFloatCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value, IPVUpdateCell* update,
                     WORD maxLength, long editAttribute, UINT decimalPlaces);
    ~CPVEditFloatCell() override;

    [[nodiscard]] BOOL IsValid() override;
    HRESULT AddCell() override;
    HRESULT SaveCellValue(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE Flush() override;

protected:
    // The value travels as decimal text of the cell's places.
    HRESULT ReadValue(CString& text, CPromptInfo* prompt) override;
    HRESULT WriteValue(const CString& text, CPromptInfo* prompt) override;

private:
    // Must stay the same for reading and writing, since it sets the format of the text in both
    // directions.
    UINT m_decimalPlaces;
};

// An edit cell that stays disabled: AddCell writes the disabled state, and later requests to
// enable it change nothing.
class CDisabledEditDataCell : public CEditDataCell {
public:
    using CEditDataCell::CEditDataCell;
    ~CDisabledEditDataCell() override;

    HRESULT STDMETHODCALLTYPE HandleValidationError(long, LPCWSTR, IErrorInfo**) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT AddCell() override;
    // Answers success, so that a caller switching many cells sees no error from this one.
    HRESULT STDMETHODCALLTYPE SetEnabled(BOOL) override { return S_OK; }
};

// Handles an integer value while the texts to choose from come from a second object.
class CComboBoxCell : public CDataCell {
public:
    CComboBoxCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                  IPVUpdateCell* update, IPVGetSetValue* choices, DWORD horizontalAlignment);
    ~CComboBoxCell() override;

    // Fills the control's list from the choice-list object.
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;

private:
    // May be null at construction; PreInitialActivate then logs an error and fails.
    IPVGetSetValue* m_choices;
};

// Fixes the control id to kCtrlComboBox, the id under which CPVComboBoxWnd registers itself with
// the grid.
class CPVComboBoxCell : public CComboBoxCell {
public:
    CPVComboBoxCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value, IPVUpdateCell* update,
                    IPVGetSetValue* choices, DWORD horizontalAlignment);
    ~CPVComboBoxCell() override;
};
