/*
 * Gives the editable value cells one shared edit cycle and adds to each its own way to read,
 * format and test text. SetCellText takes over a finished edit, marks the cell dirty and tells the
 * row through the dirty parent; Validate puts the pending text to the value object's test
 * interface; SaveCellValue writes only a dirty cell. UpdateCellValue runs the other way, from
 * device to grid, and leaves a dirty cell's text alone. The flags m_dirty and m_unknown steer both
 * directions, and edit tracking is off during a refresh so that stored text does not count as an
 * edit.
 */
#include "device/grid/PVDirtyValueCells.h"

#include "include/IPVGetSetTestValue.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/gridkit/controls/GXControl.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "PVGrid/grid/CellColors.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridWnd.h"

namespace {

// A value object that cannot test a text before it is written.
constexpr HRESULT kNoTestInterface = static_cast<HRESULT>(0x80040300);
constexpr WORD kCellMaxLength = 10;
// '+' may be typed, '-' not: device integers are shown unsigned.
constexpr long kPlusOnly = 1;
// Column 0 holds the row headers, then come Id and Name, so the value sits in 3. This has to agree
// with the order in which the grid creates its column headers.
constexpr ROWCOL kValueColumn = 3;

} // namespace

// --- The shared body ----------------------------------------------------------------------------------

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    // No reference is counted for the pointer handed out: AddRef and Release of this class only
    // return constants, so holding the interface does not keep the cell alive.
    if (IsEqualIID(iid, __uuidof(IDirty))) {
        *out = static_cast<IDirty*>(this);
        return S_OK;
    }
    if (IsEqualIID(iid, __uuidof(IUnknownValue))) {
        *out = static_cast<IUnknownValue*>(this);
        return S_OK;
    }
    return TBase::QueryInterface(iid, out);
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SetDirtyParent(IDirty* parent) {
    m_dirtyParent = parent;
    return S_OK;
}

// The argument is not used. The parent is told to refresh and can learn the state from IsDirty,
// which returns m_dirty, so the base has to change m_dirty before this is called. Without a parent
// the call does nothing and succeeds.
template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SetDirty(BOOL) {
    return m_dirtyParent ? m_dirtyParent->UpdateDirtyState() : S_OK;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SetDirty() {
    const HRESULT hr = TBase::SetDirty();
    SetDirty(TRUE);
    return hr;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::GetUnknownText(CString* text) {
    if (!text) {
        return E_POINTER;
    }
    *text = kUnknownValueText;
    return S_OK;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::StoreAlignment(DWORD alignment) {
    CGXStyle style;
    style.SetHorizontalAlignment(alignment);
    CPVInhibitReadOnlyProtection unlock(this->m_grid);
    return this->WriteStyle(style, nullptr);
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SetUnknown(BOOL unknown, BOOL redraw) {
    const BOOL wanted = unknown ? TRUE : FALSE;
    if (wanted != m_unknown) {
        m_unknown = wanted;
        // A pending edit is what the user meant to write: it stays in view and is what a save
        // writes, whether or not the device value can be read meanwhile.
        if (!this->m_dirty && ShowsUnknownText() && this->IsValid()) {
            if (m_unknown) {
                (void)StoreAlignment(kAlignCenter);
                (void)this->StoreCellText(kUnknownValueText);
            } else {
                (void)StoreAlignment(m_knownAlignment);
            }
        }
        (void)this->OnModified(nullptr);
    }
    if (redraw && this->m_grid) {
        this->m_grid->RedrawRowCol(this->m_row, this->m_col, kUpdateNow, TRUE);
    }
    return S_OK;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::ClearDirty() {
    TBase::ClearDirty();
    SetDirty(FALSE);
    return S_OK;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SetEnabled(BOOL enabled) {
    if (!this->IsValid()) {
        return E_FAIL;
    }
    CGXStyle present;
    this->m_grid->ComposeStyleRowCol(this->m_row, this->m_col, &present, TRUE);
    if ((present.GetEnabled() != FALSE) == (enabled != FALSE)) {
        return S_OK;
    }
    CGXStyle style;
    style.SetEnabled(enabled ? TRUE : FALSE);
    // Enabling also puts the alignment back: centred for an unknown value, otherwise the known
    // alignment. A dirty cell shows the user's text and so is aligned as known. Disabling leaves
    // the alignment alone.
    if (enabled) {
        style.SetInterior(pvgrid::EnabledInterior());
        if (ShowsUnknownText()) {
            style.SetHorizontalAlignment(m_unknown && !this->m_dirty ? kAlignCenter : m_knownAlignment);
        }
    } else {
        style.SetInterior(pvgrid::DisabledInterior());
    }
    CPVInhibitReadOnlyProtection unlock(this->m_grid);
    return this->m_grid->SetStyleRange(CGXRange(this->m_row, this->m_col), style, kStyleOverride, 0,
                                       kUpdateInvalidate)
               ? S_OK
               : E_FAIL;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::UpdateCellValue(CPromptInfo* prompt) {
    if (!this->IsValid()) {
        return E_FAIL;
    }
    // Tracking stays off for the whole refresh, or a stored device value could mark the cell
    // dirty. Each path below has to reach the SetTrackEdits(TRUE) at the end, so an early return
    // in between would leave later edits unmarked.
    this->SetTrackEdits(FALSE);
    HRESULT hr = S_OK;
    if (!this->m_value) {
        if (this->m_dirty) {
            ClearDirty();
        }
    } else if (this->m_dirty) {
        // The user's text stays until it is saved or dropped.
        SetUnknown(FALSE, FALSE);
    } else {
        CString text;
        // A failed read switches the cell to unknown and its error is still returned. On success
        // the flag is cleared before the text is stored, so that alignment and text belong to the
        // same state.
        hr = ReadShownText(text, prompt);
        if (FAILED(hr)) {
            SetUnknown(TRUE, FALSE);
        } else {
            SetUnknown(FALSE, FALSE);
            hr = this->StoreCellText(text);
        }
    }
    this->SetTrackEdits(TRUE);
    return hr;
}

// Takes the text an edit ended with; null counts as empty. The order matters: the unknown face
// handed back and an unchanged text are sorted out first, so neither is formatted, marked dirty or
// reported to the parent.
template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SetCellText(LPCWSTR text) {
    const CString typed = text ? text : L"";
    // The unknown face is no value: a control that hands it back changes nothing.
    if (m_unknown && !this->m_dirty && typed == kUnknownValueText) {
        return S_OK;
    }
    if (typed == this->m_text) {
        return S_OK;
    }
    const CString accepted = AcceptedText(typed);
    // A text that AcceptedText has changed goes through the grid so that the user sees the new
    // form; otherwise keeping it in m_text is enough.
    if (ShowsUnknownText() && accepted != typed) {
        (void)this->StoreCellText(accepted);
    } else {
        this->m_text = accepted;
    }
    HRESULT result = S_OK;
    if (this->m_trackEdits) {
        result = SetDirty();
    }
    const HRESULT notified = this->NotifyParentModified();
    if (FAILED(notified)) {
        return notified;
    }
    CPromptInfo prompt;
    AfterTextAccepted(&prompt);
    return result;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::SaveCellValue(CPromptInfo* prompt) {
    // A clean cell that shows "??" has nothing to write.
    if (!this->m_dirty) {
        return this->IsValid() ? S_OK : E_FAIL;
    }
    return TBase::SaveCellValue(prompt);
}

template <class TBase> CString TPVDirtyValueCell<TBase>::PendingText() {
    // The editor's content counts only while this cell is current and its control is active, since
    // m_text may still hold the text from before the edit. If the control gives no value, m_text
    // is used.
    if (this->m_grid && this->m_grid->IsCurrentCell(this->m_row, this->m_col) &&
        this->m_grid->IsActiveCurrentCell()) {
        CGXControl* control = this->m_grid->GetControl(this->m_row, this->m_col);
        CString text;
        if (control && control->GetValue(text)) {
            return text;
        }
    }
    return this->m_text;
}

template <class TBase> HRESULT TPVDirtyValueCell<TBase>::Validate(CPromptInfo* prompt) {
    if (!this->m_dirty) {
        return S_OK;
    }
    IPVGetSetValue* value = nullptr;
    if (FAILED(this->GetGetSetValue(&value)) || !value) {
        return kNoTestInterface;
    }
    IPVGetSetTestValue* test = nullptr;
    if (FAILED(value->QueryInterface(__uuidof(IPVGetSetTestValue), reinterpret_cast<void**>(&test))) ||
        !test) {
        return kNoTestInterface;
    }
    const HRESULT hr = TestPendingText(test, PendingText(), prompt);
    test->Release();
    return hr;
}

// The template's bodies are defined in this source file, so each base has to be instantiated here
// for other sources to link against them. A cell class on a new base needs a line of its own.
template class TPVDirtyValueCell<CPVComboBoxCell>;
template class TPVDirtyValueCell<CComboBoxCell>;
template class TPVDirtyValueCell<CPVEditFloatCell>;
template class TPVDirtyValueCell<CPVEditIntegerCell>;

// --- Choice ---------------------------------------------------------------------------------------------

CPVDirtyComboBoxCell::CPVDirtyComboBoxCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value,
                                           IPVUpdateCell* update, IPVGetSetValue* choices, LPCWSTR memberName)
    : TPVDirtyValueCell(grid, row, kValueColumn, value, update, choices, kAlignLeft),
      m_memberName(memberName ? memberName : L"") {}

HRESULT CPVDirtyComboBoxCell::TestPendingText(IPVGetSetTestValue* test, const CString& text,
                                              CPromptInfo* prompt) {
    CBstr typed(text.GetString());
    return test->TestValue(typed.Get(), m_valueKind, prompt);
}

// SetCellText calls this after the dirty mark is set, and Validate tests nothing without that
// mark. A refused choice is neither removed nor marked clean here; the user only gets the prompt.
void CPVDirtyComboBoxCell::AfterTextAccepted(CPromptInfo* prompt) {
    if (!m_dirty) {
        return;
    }
    if (FAILED(Validate(prompt))) {
        (void)ShowPrompt(prompt);
    }
}

// --- Scaled number ------------------------------------------------------------------------------------

CPVDirtyEditFloatCell::CPVDirtyEditFloatCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value,
                                             IPVUpdateCell* update, UINT decimalPlaces)
    : TPVDirtyValueCell(grid, row, kValueColumn, value, update, kCellMaxLength, kPlusOnly, decimalPlaces),
      m_places(decimalPlaces) {}

HRESULT CPVDirtyEditFloatCell::AddCell() {
    const HRESULT hr = TPVDirtyValueCell::AddCell();
    return FAILED(hr) ? hr : StoreAlignment(m_knownAlignment);
}

HRESULT CPVDirtyEditFloatCell::TestPendingText(IPVGetSetTestValue* test, const CString& text,
                                               CPromptInfo* prompt) {
    CBstr typed(text.GetString());
    return test->TestValue(typed.Get(), static_cast<int>(m_places), m_valueKind, prompt);
}

// --- Radix integer ------------------------------------------------------------------------------------

CPVDirtyEditIntegerCell::CPVDirtyEditIntegerCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value,
                                                 IPVUpdateCell* update, int radix)
    : TPVDirtyValueCell(grid, row, kValueColumn, value, update, kCellMaxLength, kPlusOnly), m_radix(radix) {}

// Radix and data type are kept as user attributes of the cell's style. GetRadix looks there at
// each call and falls back to m_radix on 0, so a later change of the attribute changes how the
// cell formats and parses.
HRESULT CPVDirtyEditIntegerCell::AddCell() {
    const HRESULT hr = TPVDirtyValueCell::AddCell();
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    style.SetHorizontalAlignment(m_knownAlignment)
        .SetUserAttribute(pvgrid::kAttrBitRadix, static_cast<long>(m_radix))
        .SetUserAttribute(pvgrid::kAttrBitDataType, static_cast<long>(kDataType));
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, nullptr);
}

int CPVDirtyEditIntegerCell::GetRadix() {
    if (!m_grid) {
        return m_radix;
    }
    CGXStyle style;
    m_grid->ComposeStyleRowCol(m_row, m_col, &style, TRUE);
    const long radix = style.GetUserAttribute(pvgrid::kAttrBitRadix).GetLongValue();
    return radix != 0 ? static_cast<int>(radix) : m_radix;
}

CString CPVDirtyEditIntegerCell::WithRadixPrefix(const CString& text) {
    const int radix = GetRadix();
    // Only bases 2, 8 and 16 get a prefix: in radix 16 "1F" becomes "16#1F", while "16#1F" stays
    // as it is. Decimal text is passed on unchanged.
    if (radix != 2 && radix != 8 && radix != 16) {
        return text;
    }
    CString prefix;
    prefix.Format(L"%d#", radix);
    return text.Find(prefix) >= 0 ? text : prefix + text;
}

namespace {

// Keeps the low bits of the type and sign-extends them. As 16 bits, 40000 is 0x9C40 and becomes
// -25536, while 0x7FFF stays 32767; as 8 bits, 0xFF becomes -1. Values of other types pass
// unchanged.
long WidenFromDataType(long value, int dataType) {
    if (dataType == CCnvTextToBinHex::kDataType8) {
        return static_cast<long>(static_cast<signed char>(value & 0xFF));
    }
    if (dataType == CCnvTextToBinHex::kDataType16) {
        return static_cast<long>(static_cast<short>(value & 0xFFFF));
    }
    return value;
}

} // namespace

void CPVDirtyEditIntegerCell::FormatText(const CString& input, CString& output) {
    // Set first, so that a text that fails either conversion comes back just as it was typed.
    output = input;
    const CString prefixed = WithRadixPrefix(input);
    long value = 0;
    CString digits;
    int radix = 0;
    const CCnvTextToBinHex* converter = CCnvTextToBinHex::GetInstance();
    if (FAILED(converter->ConvertTextToValue(prefixed, kDataType, &value, digits, &radix, nullptr))) {
        return;
    }
    CString text;
    if (SUCCEEDED(converter->ConvertValueToText(WidenFromDataType(value, kDataType), kDataType, GetRadix(),
                                                text))) {
        output = text;
    }
}

HRESULT CPVDirtyEditIntegerCell::FormatValue(long value, CString& output) {
    return CCnvTextToBinHex::GetInstance()->ConvertValueToText(WidenFromDataType(value, kDataType), kDataType,
                                                               GetRadix(), output);
}

HRESULT CPVDirtyEditIntegerCell::ReadShownText(CString& text, CPromptInfo* prompt) {
    long value = 0;
    const HRESULT hr = m_value->GetValueLong(&value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    return FormatValue(value, text);
}

CString CPVDirtyEditIntegerCell::AcceptedText(const CString& text) {
    CString formatted;
    FormatText(text, formatted);
    return formatted;
}

// The text is normalised to base 10 before the host tests it, whatever radix the cell shows, so
// hex 1F goes out as 31. If that fails, the formatted text is sent as it stands and the host's
// test decides.
HRESULT CPVDirtyEditIntegerCell::TestPendingText(IPVGetSetTestValue* test, const CString& text,
                                                 CPromptInfo* prompt) {
    CString formatted;
    FormatText(text, formatted);
    CString decimal;
    long value = 0;
    if (FAILED(CCnvTextToBinHex::GetInstance()->NormalizeText(formatted, m_valueKind, 10, decimal, &value,
                                                              nullptr))) {
        decimal = formatted;
    }
    CBstr typed(decimal.GetString());
    return test->TestValue(typed.Get(), 0, kValueKindInteger, prompt);
}

HRESULT CPVDirtyEditIntegerCell::SaveCellValue(CPromptInfo* prompt) {
    // Read before the save, which may clear the mark. Only a cell that had an edit to write is
    // read back.
    const BOOL wasDirty = m_dirty;
    const HRESULT hr = TPVDirtyValueCell::SaveCellValue(prompt);
    if (FAILED(hr) || !wasDirty) {
        return hr;
    }
    long mode = 0;
    long redundancy = 0;
    // Offline the project holds what was written: show it as it reads back.
    if (SUCCEEDED(GetTarvelState(&mode, &redundancy)) && !IsOnlineTarvelMode(mode)) {
        (void)UpdateCellValue(static_cast<CPromptInfo*>(nullptr));
    }
    return hr;
}
