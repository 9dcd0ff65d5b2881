#include "device/grid/PVCheckListComboBoxCells.h"

#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"
#include "PVGrid/grid/CellColors.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridWnd.h"

namespace {

constexpr ROWCOL kValueColumn = 3;
// A read-only value offline: nothing to show, and nothing unknown either.
constexpr wchar_t kNoValueText[] = L" ";

// Both cells: the value narrowed to the cell's word size, in the radix that the cell's style holds.
HRESULT FormatBitField(CGridWnd* grid, ROWCOL row, ROWCOL col, long value, int dataType, CString* text) {
    if (!text) {
        return E_POINTER;
    }
    long radix = 0;
    if (grid) {
        CGXStyle style;
        grid->ComposeStyleRowCol(row, col, &style, TRUE);
        radix = _wtol(style.GetUserAttribute(pvgrid::kAttrBitRadix).GetValue().GetString());
    }
    if (dataType == CCnvTextToBinHex::kDataType8) {
        value = static_cast<signed char>(value & 0xFF);
    } else if (dataType == CCnvTextToBinHex::kDataType16) {
        value = static_cast<short>(value & 0xFFFF);
    }
    return CCnvTextToBinHex::GetInstance()->ConvertValueToText(value, dataType, static_cast<int>(radix),
                                                               *text);
}

// The attributes that tell the control how to show the value; a width that cannot be had fails.
HRESULT SetLayoutAttributes(CGXStyle& style, int dataType, int radix, bool lsbFirst) {
    int width = 0;
    const HRESULT hr = CCnvTextToBinHex::GetInstance()->GetBinaryDisplayWidth(dataType, &width);
    if (FAILED(hr)) {
        return hr;
    }
    style.SetUserAttribute(pvgrid::kAttrBitDisplayWidth, width)
        .SetUserAttribute(pvgrid::kAttrBitDataType, dataType)
        .SetUserAttribute(pvgrid::kAttrBitRadix, radix)
        .SetUserAttribute(pvgrid::kAttrBitLsbFirst, lsbFirst ? 1L : 0L);
    return S_OK;
}

} // namespace

// --- Editable ------------------------------------------------------------------------------------------

CPVCheckListComboBoxCell::CPVCheckListComboBoxCell(CGridWnd* grid, ROWCOL row, IPVGetSetValue* value,
                                                   IPVUpdateCell* update, IPVGetSetValue* texts)
    : TPVDirtyValueCell(pvgrid::kCtrlCheckListDropDown, grid, row, kValueColumn, value, update, texts,
                        kAlignLeft),
      m_dataType(CCnvTextToBinHex::kDataType16) {}

HRESULT CPVCheckListComboBoxCell::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IReadOnly))) {
        *out = static_cast<IReadOnly*>(this);
        return S_OK;
    }
    return TPVDirtyValueCell::QueryInterface(iid, out);
}

HRESULT CPVCheckListComboBoxCell::SetReadOnly(BOOL readOnly) {
    m_readOnly = readOnly ? TRUE : FALSE;
    return S_OK;
}

HRESULT CPVCheckListComboBoxCell::AddCell() {
    HRESULT hr = TPVDirtyValueCell::AddCell();
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    hr = SetLayoutAttributes(style, m_dataType, m_radix, m_lsbFirst);
    if (FAILED(hr)) {
        return hr;
    }
    style.SetInterior(m_readOnly ? pvgrid::DisabledInterior() : pvgrid::EnabledInterior());
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, nullptr);
}

HRESULT CPVCheckListComboBoxCell::FormatValue(long value, CString* text) {
    return FormatBitField(m_grid, m_row, m_col, value, m_dataType, text);
}

HRESULT CPVCheckListComboBoxCell::ReadShownText(CString& text, CPromptInfo* prompt) {
    long value = 0;
    HRESULT hr = m_value->GetValueLong(&value, prompt);
    if (FAILED(hr)) {
        return hr;
    }
    CString shown;
    hr = FormatValue(value, &shown);
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    style.SetUserAttribute(pvgrid::kAttrBitValue, value).SetUserAttribute(pvgrid::kAttrBitText, shown);
    {
        CPVInhibitReadOnlyProtection unlock(m_grid);
        hr = WriteStyle(style, nullptr);
    }
    if (FAILED(hr)) {
        return hr;
    }
    return CCnvTextToInteger::GetInstance()->ConvertValueToText(value, text);
}

HRESULT CPVCheckListComboBoxCell::UpdateCellValue(CPromptInfo* prompt) {
    if (!IsValid()) {
        return E_FAIL;
    }
    long mode = 0;
    long redundancy = 0;
    (void)GetTarvelState(&mode, &redundancy);
    if (m_readOnly && !IsOnlineTarvelMode(mode)) {
        // Offline a value that cannot be written has no project copy worth showing.
        CGXStyle style;
        style.SetUserAttribute(pvgrid::kAttrBitText, kNoValueText);
        {
            CPVInhibitReadOnlyProtection unlock(m_grid);
            (void)WriteStyle(style, nullptr);
        }
        (void)StoreCellText(kNoValueText);
        (void)SetUnknown(FALSE, FALSE);
        return S_OK;
    }
    const HRESULT hr = TPVDirtyValueCell::UpdateCellValue(prompt);
    if (SUCCEEDED(hr) && !m_unknown) {
        m_grid->RedrawRowCol(m_row, m_col, kUpdateInvalidate, TRUE);
    }
    return hr;
}

HRESULT CPVCheckListComboBoxCell::SetEnabled(BOOL enabled) {
    if (!IsValid()) {
        return E_FAIL;
    }
    CGXStyle present;
    m_grid->ComposeStyleRowCol(m_row, m_col, &present, TRUE);
    if ((present.GetEnabled() != FALSE) == (enabled != FALSE)) {
        return S_OK;
    }
    CGXStyle style;
    style.SetEnabled(enabled ? TRUE : FALSE)
        .SetInterior(enabled && !m_readOnly ? pvgrid::EnabledInterior() : pvgrid::DisabledInterior());
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return m_grid->SetStyleRange(CGXRange(m_row, m_col), style, kStyleOverride, 0, kUpdateInvalidate)
               ? S_OK
               : E_FAIL;
}

HRESULT CPVCheckListComboBoxCell::SetCellText(LPCWSTR text) {
    const CString typed = text ? text : L"";
    if (typed == m_text) {
        return S_OK;
    }
    long value = 0;
    CString shown;
    if (SUCCEEDED(CCnvTextToInteger::GetInstance()->ConvertTextToLong(typed, &value, nullptr)) &&
        SUCCEEDED(FormatValue(value, &shown))) {
        CGXStyle style;
        style.SetUserAttribute(pvgrid::kAttrBitText, shown);
        CPVInhibitReadOnlyProtection unlock(m_grid);
        (void)WriteStyle(style, nullptr);
    }
    return TPVDirtyValueCell::SetCellText(text);
}

// --- Static --------------------------------------------------------------------------------------------

CPVCheckListComboBoxCellStatic::CPVCheckListComboBoxCellStatic(CGridWnd* grid, ROWCOL row, ROWCOL col,
                                                               long value, const CString& choiceList)
    : CCell(pvgrid::kCtrlCheckListDropDown, grid, row, col, nullptr, nullptr, kValueKindInteger, kAlignLeft,
            kAlignVCenter, kEllipsisNone),
      m_dataType(CCnvTextToBinHex::kDataType16), m_choiceList(choiceList), m_bits(value) {}

CPVCheckListComboBoxCellStatic::~CPVCheckListComboBoxCellStatic() = default;

HRESULT CPVCheckListComboBoxCellStatic::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IReadOnly))) {
        *out = static_cast<IReadOnly*>(this);
        return S_OK;
    }
    return CCell::QueryInterface(iid, out);
}

HRESULT CPVCheckListComboBoxCellStatic::AddCell() {
    HRESULT hr = CCell::AddCell();
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    hr = SetLayoutAttributes(style, m_dataType, m_radix, m_lsbFirst);
    if (FAILED(hr)) {
        return hr;
    }
    style.SetChoiceList(m_choiceList).SetEnabled(TRUE).SetInterior(pvgrid::DisabledInterior());
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, nullptr);
}

HRESULT CPVCheckListComboBoxCellStatic::FormatValue(long value, CString* text) {
    return FormatBitField(m_grid, m_row, m_col, value, m_dataType, text);
}

HRESULT CPVCheckListComboBoxCellStatic::UpdateCellValue(CPromptInfo*) {
    if (!IsValid()) {
        return E_FAIL;
    }
    CString shown;
    HRESULT hr = FormatValue(m_bits, &shown);
    if (FAILED(hr)) {
        return hr;
    }
    CString decimal;
    (void)CCnvTextToInteger::GetInstance()->ConvertValueToText(m_bits, decimal);
    hr = StoreCellText(decimal);
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    style.SetUserAttribute(pvgrid::kAttrBitValue, m_bits).SetUserAttribute(pvgrid::kAttrBitText, shown);
    {
        CPVInhibitReadOnlyProtection unlock(m_grid);
        hr = WriteStyle(style, nullptr);
    }
    m_grid->RedrawRowCol(m_row, m_col, kUpdateInvalidate, TRUE);
    return hr;
}
