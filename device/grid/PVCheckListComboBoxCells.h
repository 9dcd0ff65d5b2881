// The Value cells of a 16-bit field of named bits: the closed face shows the value as grouped
// binary text and the open list one check box per bit (CPVCheckListComboBoxWnd). The cell and its
// control meet only in the cell's style, whose user attributes carry the value and its text.
#pragma once

#include "device/grid/PVDirtyValueCells.h"

// The editable cell of a "WORD" parameter: flipped bits are committed at once and make the row
// modified; a read-only one shows its bits with inactive boxes.
class CPVCheckListComboBoxCell final : public TPVDirtyValueCell<CComboBoxCell>, public IReadOnly {
public:
    // texts answers the bit names, bit 0 first, each followed by "\n".
    CPVCheckListComboBoxCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value, IPVUpdateCell* update,
                             IPVGetSetValue* texts);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IReadOnly: takes effect at the next AddCell, SetEnabled or update.
    HRESULT STDMETHODCALLTYPE SetReadOnly(BOOL readOnly) override;
    bool STDMETHODCALLTYPE IsReadOnly() override { return m_readOnly != FALSE; }

    HRESULT AddCell() override;
    HRESULT UpdateCellValue(CPromptInfo* prompt) override;
    using TPVDirtyValueCell::UpdateCellValue;
    HRESULT STDMETHODCALLTYPE SetEnabled(BOOL enabled) override;
    // The control's commit: the decimal text of the value it wrote into the style.
    HRESULT SetCellText(LPCWSTR text) override;
    // Every pattern of bits is a value of the field: nothing to ask the host before the write.
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo*) override { return S_OK; }

    virtual HRESULT FormatValue(long value, CString* text);

protected:
    // Reads the value into the style's value attributes; the cell's text is its decimal form.
    HRESULT ReadShownText(CString& text, CPromptInfo* prompt) override;
    // Never asked: Validate answers for the field.
    HRESULT TestPendingText(IPVGetSetTestValue*, const CString&, CPromptInfo*) override { return S_OK; }
    [[nodiscard]] bool ShowsUnknownText() const override { return false; }
    [[nodiscard]] CString PendingText() override { return m_text; }

private:
    BOOL m_readOnly = FALSE;
    int m_radix = 2;
    int m_dataType;
    bool m_lsbFirst = true;
};

// A bit field shown, never edited: a stored value that the caller gives, with its bit texts.
class CPVCheckListComboBoxCellStatic final : public CCell, public IReadOnly {
public:
    CPVCheckListComboBoxCellStatic(CGridWnd* grid, ROWCOL row, ROWCOL col, long value,
                                   const CString& choiceList);
    ~CPVCheckListComboBoxCellStatic() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // Always read-only, whatever it is told.
    HRESULT STDMETHODCALLTYPE SetReadOnly(BOOL) override { return S_OK; }
    bool STDMETHODCALLTYPE IsReadOnly() override { return true; }

    HRESULT AddCell() override;
    HRESULT UpdateCellValue(CPromptInfo* prompt) override;
    using CCell::UpdateCellValue;

    virtual HRESULT FormatValue(long value, CString* text);

private:
    int m_radix = 2;
    int m_dataType;
    bool m_lsbFirst = true;
    CString m_choiceList;
    long m_bits;
};
