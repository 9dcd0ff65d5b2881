// The editable Value cells of the parameter grid: a choice list, a scaled number and a radix
// integer. Each takes part in the dirty chain of its row and shows "??" while its device value is
// unknown; the three share one body and differ in how they read, format and test their text.
#pragma once

#include "include/DirtyChain.h"
#include "include/IPVGetSetTestValue.h"
#include "platform/gridkit/style/GXStyle.h"
#include "PVGrid/cells/DataCells.h"

// The text that every value cell of the grid shows for a value it could not read.
inline constexpr wchar_t kUnknownValueText[] = L"??";

template <class TBase> class TPVDirtyValueCell : public TBase, public IDirty, public IUnknownValue {
public:
    using TBase::TBase;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IDirty: a value cell is a leaf of the chain.
    HRESULT STDMETHODCALLTYPE SetDirtyParent(IDirty* parent) override;
    HRESULT STDMETHODCALLTYPE AddDirtyChild(IDirty*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UpdateDirtyState() override { return S_OK; }
    BOOL STDMETHODCALLTYPE IsDirty() override { return this->m_dirty; }
    HRESULT STDMETHODCALLTYPE SetDirty(BOOL dirty) override;
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) override;

    // IUnknownValue
    HRESULT STDMETHODCALLTYPE SetUnknown(BOOL unknown, BOOL redraw) override;
    BOOL STDMETHODCALLTYPE IsUnknown() override { return m_unknown; }
    HRESULT STDMETHODCALLTYPE GetUnknownText(CString* text) override;

    // CCell
    HRESULT STDMETHODCALLTYPE ClearDirty() override;
    HRESULT STDMETHODCALLTYPE SetEnabled(BOOL enabled) override;
    HRESULT UpdateCellValue(CPromptInfo* prompt) override;
    using TBase::UpdateCellValue;
    HRESULT SetCellText(LPCWSTR text) override;
    HRESULT SaveCellValue(CPromptInfo* prompt) override;
    // However the cell turns dirty (a commit, or its control's first keystroke), its row hears of it.
    HRESULT SetDirty() override;

protected:
    // What the cell shows for the value it read.
    virtual HRESULT ReadShownText(CString& text, CPromptInfo* prompt) {
        return this->ReadValue(text, prompt);
    }
    // What the cell keeps of a text the user ended an edit with.
    virtual CString AcceptedText(const CString& text) { return text; }
    // The host's test of the pending text.
    virtual HRESULT TestPendingText(IPVGetSetTestValue* test, const CString& text, CPromptInfo* prompt) = 0;
    // Edit cells store "??" and centre it; the combo leaves the unknown face to its control.
    [[nodiscard]] virtual bool ShowsUnknownText() const { return true; }
    // The text to test: what the open editor holds while the user edits this cell.
    [[nodiscard]] virtual CString PendingText();
    virtual void AfterTextAccepted(CPromptInfo*) {}
    HRESULT StoreAlignment(DWORD alignment);

    IDirty* m_dirtyParent = nullptr;
    BOOL m_unknown = FALSE;
    // Left, as the kit counts: where a known value's text sits.
    DWORD m_knownAlignment = kAlignLeft;
};

class CPVDirtyComboBoxCell final : public TPVDirtyValueCell<CPVComboBoxCell> {
public:
    CPVDirtyComboBoxCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value, IPVUpdateCell* update,
                         IPVGetSetValue* choices, LPCWSTR memberName);

protected:
    HRESULT TestPendingText(IPVGetSetTestValue* test, const CString& text, CPromptInfo* prompt) override;
    [[nodiscard]] bool ShowsUnknownText() const override { return false; }
    [[nodiscard]] CString PendingText() override { return m_text; }
    // A refused choice is shown at once: a list gives the user nothing else to correct.
    void AfterTextAccepted(CPromptInfo* prompt) override;

private:
    CString m_memberName;
};

class CPVDirtyEditFloatCell final : public TPVDirtyValueCell<CPVEditFloatCell> {
public:
    CPVDirtyEditFloatCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value, IPVUpdateCell* update,
                          UINT decimalPlaces);
    HRESULT AddCell() override;

protected:
    HRESULT TestPendingText(IPVGetSetTestValue* test, const CString& text, CPromptInfo* prompt) override;

private:
    UINT m_places;
};

class CPVDirtyEditIntegerCell final : public TPVDirtyValueCell<CPVEditIntegerCell> {
public:
    // The converter's 16-bit type: device integers are words.
    static constexpr int kDataType = 2;

    CPVDirtyEditIntegerCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value, IPVUpdateCell* update,
                            int radix);
    HRESULT AddCell() override;
    HRESULT SaveCellValue(CPromptInfo* prompt) override;

    // The canonical text of the cell's radix; a text that does not parse stays as it is.
    virtual void FormatText(const CString& input, CString& output);
    virtual HRESULT FormatValue(long value, CString& output);
    [[nodiscard]] int GetRadix();

protected:
    HRESULT ReadShownText(CString& text, CPromptInfo* prompt) override;
    CString AcceptedText(const CString& text) override;
    HRESULT TestPendingText(IPVGetSetTestValue* test, const CString& text, CPromptInfo* prompt) override;

private:
    [[nodiscard]] CString WithRadixPrefix(const CString& text);

    int m_radix;
};
