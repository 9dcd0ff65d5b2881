/*
 * Ties grid cells to a value object reached through IPVGetSetValue. Text that changes in
 * SetCellValue marks the cell dirty; Save, OnDeactivate and Flush later push dirty text through
 * WriteValue and clear the mark once that succeeds. Save and OnDeactivate show a prompt for a
 * refusal, while Flush passes no prompt object and settles the value object with a second write.
 * Edit cells add their limits and attributes to the grid in a style write that follows the base's
 * own AddCell. Combo box cells fetch their choice list in PreInitialActivate.
 */
#include "PVGrid/cells/DataCells.h"

#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/grid/CellColors.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridUtil.h"
#include "PVGrid/grid/GridWnd.h"

using namespace pvgrid;

// --- Data cell --------------------------------------------------------------------------------------

CDataCell::~CDataCell() = default;

// Adds the value object to the base's conditions; CPVEditFloatCell narrows this further with a
// limit on its decimal places.
BOOL CDataCell::IsValid() {
    return CCell::IsValid() && m_value;
}

HRESULT CDataCell::SetCellValue(LPCWSTR text) {
    const CString before = m_text;
    const HRESULT hr = CCell::SetCellValue(text);
    // Compares the stored text before and after the base call, not the argument, so setting the
    // same text again leaves the cell clean. The result code plays no part: a text that changed
    // despite a failure code still counts as dirty.
    if (m_text != before) {
        SetDirty();
    }
    return hr;
}

HRESULT CDataCell::AddCell() {
    return AddCellWithoutWrap();
}

// --- Edit cells ---------------------------------------------------------------------------------------

CEditDataCell::CEditDataCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                             IPVUpdateCell* update, int valueKind, WORD maxLength, long editAttribute,
                             DWORD horizontalAlignment, DWORD verticalAlignment, int ellipsisType)
    : CDataCell(controlId, grid, row, col, value, update, valueKind, horizontalAlignment, verticalAlignment,
                ellipsisType),
      m_maxLength(maxLength), m_editAttribute(editAttribute) {}

CEditDataCell::~CEditDataCell() = default;

HRESULT CEditDataCell::AddCell() {
    HRESULT hr = CDataCell::AddCell();
    // The length limit and edit attribute go in only once the base has placed the cell.
    if (SUCCEEDED(hr)) {
        CGXStyle style;
        style.SetMaxLength(m_maxLength).SetUserAttribute(kAttrEditAttribute, m_editAttribute);
        CPVInhibitReadOnlyProtection unlock(m_grid);
        hr = WriteStyle(style, nullptr);
    }
    // Covers both steps above: whichever fails is logged here once, and its own code is replaced
    // by E_FAIL.
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Adding Edit Data cell to grid!");
        return E_FAIL;
    }
    return hr;
}

HRESULT CEditDataCell::SaveCellValue(CPromptInfo* prompt) {
    return SaveText(prompt, L"Warning:  Cell dirty and no IPVGetSetValue strategy!");
}

// The value object's refusal reaches the caller unchanged, so that a prompt code can be shown.
HRESULT CEditDataCell::SaveText(CPromptInfo* prompt, const wchar_t* withoutValue) {
    if (!IsValid()) {
        return E_FAIL;
    }
    // A clean cell succeeds without touching the value object, so Save, OnDeactivate and Flush can
    // follow one another without writing the same text twice.
    if (!m_dirty) {
        return S_OK;
    }
    if (!m_value) {
        ClearDirty();
        if (withoutValue) {
            QEV_LOG_ERROR(withoutValue);
        }
        return S_OK;
    }
    const HRESULT hr = WriteValue(m_text, prompt);
    // A failed write leaves the cell dirty, and the next save tries the same text again.
    if (SUCCEEDED(hr)) {
        ClearDirty();
    }
    return hr;
}

HRESULT CEditDataCell::SaveShowingPrompt() {
    CPromptInfo prompt;
    // Taken before the save because that calls out to the value object, and this cell may be gone
    // when it returns. ShowPrompt must not run on a dead cell, so the token is asked first.
    const auto life = LifeToken();
    const HRESULT hr = SaveCellValue(&prompt);
    // Other failures show nothing; the caller gets the code in either case.
    if (IsPromptCode(hr) && !life.expired()) {
        ShowPrompt(&prompt);
    }
    return hr;
}

HRESULT CEditDataCell::Save() {
    return SaveShowingPrompt();
}

HRESULT CEditDataCell::OnDeactivate() {
    return SaveShowingPrompt();
}

HRESULT CEditDataCell::Flush() {
    return FlushAfterRefusal(false);
}

// After a refused write the text stays in the cell; the value object is written again: with its
// own value, or (cellText) with the cell's text.
HRESULT CEditDataCell::FlushAfterRefusal(bool cellText) {
    const HRESULT hr = SaveCellValue(nullptr);
    // Success and ordinary failures end here; only a prompt code leads to the second write.
    if (!IsPromptCode(hr) || !m_value) {
        return hr;
    }
    // The object's value is read even when cellText selects the cell's text, so a failed read
    // stops both variants before the second write.
    CString current;
    if (FAILED(ReadValue(current, nullptr))) {
        return E_FAIL;
    }
    // Neither m_text nor the dirty mark is changed here, so a cell whose save failed still offers
    // its text at the next save.
    const HRESULT written = WriteValue(cellText ? m_text : current, nullptr);
    return FAILED(written) ? E_FAIL : written;
}

// Text cells align left and pass 0 as edit attribute; the integer and float cells below align
// right and take the attribute from their creator.
CPVEditTextCell::CPVEditTextCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                                 IPVUpdateCell* update, WORD maxLength)
    : CEditDataCell(kCtrlEditText, grid, row, col, value, update, kValueKindText, maxLength, 0, kAlignLeft,
                    kAlignVCenter, kEllipsisEnd) {}

CPVEditTextCell::~CPVEditTextCell() = default;

CPVEditIntegerCell::CPVEditIntegerCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                                       IPVUpdateCell* update, WORD maxLength, long editAttribute)
    : CEditDataCell(kCtrlEditInteger, grid, row, col, value, update, kValueKindInteger, maxLength,
                    editAttribute, kAlignRight, kAlignVCenter, kEllipsisEnd) {}

CPVEditIntegerCell::~CPVEditIntegerCell() = default;

CPVEditFloatCell::CPVEditFloatCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                                   IPVUpdateCell* update, WORD maxLength, long editAttribute,
                                   UINT decimalPlaces)
    : CEditDataCell(kCtrlEditFloat, grid, row, col, value, update, kValueKindDecimal, maxLength,
                    editAttribute, kAlignRight, kAlignVCenter, kEllipsisEnd),
      m_decimalPlaces(decimalPlaces) {}

CPVEditFloatCell::~CPVEditFloatCell() = default;

BOOL CPVEditFloatCell::IsValid() {
    // The places are unsigned, so an upper bound is enough: 0 to 5 pass, and 6 makes SaveText fail
    // before it writes.
    return CDataCell::IsValid() && m_decimalPlaces <= kMaxDecimalPlaces;
}

HRESULT CPVEditFloatCell::AddCell() {
    HRESULT hr = CEditDataCell::AddCell();
    // A failure of the base is returned as it came, since the base has already logged it.
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    style.SetUserAttribute(kAttrDecimalPlaces, static_cast<long>(m_decimalPlaces));
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, nullptr);
}

// SaveText and FlushAfterRefusal reach the value through this pair of overrides, so the base's
// save logic works on decimal text unchanged. Both use m_value unchecked; those two callers test
// it first.
HRESULT CPVEditFloatCell::ReadValue(CString& text, CPromptInfo* prompt) {
    return m_value->GetValueDecimalText(text, static_cast<int>(m_decimalPlaces), m_valueKind, prompt);
}

HRESULT CPVEditFloatCell::WriteValue(const CString& text, CPromptInfo* prompt) {
    return m_value->SetValueDecimalText(text, static_cast<int>(m_decimalPlaces), m_valueKind, prompt);
}

HRESULT CPVEditFloatCell::SaveCellValue(CPromptInfo* prompt) {
    return SaveText(prompt, nullptr);
}

HRESULT CPVEditFloatCell::Flush() {
    // Sends the cell's own text again after a refusal, where the other edit cells send back the
    // value the object holds.
    return FlushAfterRefusal(true);
}

CDisabledEditDataCell::~CDisabledEditDataCell() = default;

HRESULT CDisabledEditDataCell::PreInitialActivate() {
    // The cast gives the null a type, which selects the overload that takes a prompt.
    return UpdateCellValue(static_cast<CPromptInfo*>(nullptr));
}

HRESULT CDisabledEditDataCell::AddCell() {
    HRESULT hr = CEditDataCell::AddCell();
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    // Written after the base's styles, so that the disabled look and the read-only state lie on
    // top of them.
    style.SetEnabled(FALSE).SetReadOnly(TRUE).SetInterior(DisabledInterior());
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, nullptr);
}

// --- Choice cells -------------------------------------------------------------------------------------

CComboBoxCell::CComboBoxCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                             IPVUpdateCell* update, IPVGetSetValue* choices, DWORD horizontalAlignment)
    : CDataCell(controlId, grid, row, col, value, update, kValueKindInteger, horizontalAlignment,
                kAlignVCenter, kEllipsisNone),
      m_choices(choices) {
    // The cell keeps its own reference to the list object until the destructor releases it.
    if (m_choices) {
        m_choices->AddRef();
    }
}

CComboBoxCell::~CComboBoxCell() {
    if (m_choices) {
        m_choices->Release();
    }
}

HRESULT CComboBoxCell::PreInitialActivate() {
    if (!m_choices) {
        QEV_LOG_ERROR(L"Error: m_spIPVGetEnumStrings = NULL!\n");
        return E_FAIL;
    }
    CString choices;
    // One call returns the whole list as a single string, which goes into the style as it is. A
    // failure code is passed on without a log entry.
    const HRESULT hr = m_choices->GetValueText(choices, kValueKindEnumStrings, nullptr);
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    style.SetChoiceList(choices);
    CPVInhibitReadOnlyProtection unlock(m_grid);
    if (m_grid->StoreStyleRowCol(m_row, m_col, &style, kStyleOverride, 0)) {
        return S_OK;
    }
    // The member name serves only the log text, so a failure to get it is ignored and the name
    // stays empty.
    CString member;
    if (m_value) {
        (void)m_value->GetMemberName(0, &member);
    }
    CString message;
    (void)message.FormatMessage(L"Error: Saving choice list value to combo box cell %1!s! !\n", member);
    QEV_LOG_ERROR(message);
    return E_FAIL;
}

CPVComboBoxCell::CPVComboBoxCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                                 IPVUpdateCell* update, IPVGetSetValue* choices, DWORD horizontalAlignment)
    : CComboBoxCell(kCtrlComboBox, grid, row, col, value, update, choices, horizontalAlignment) {}

CPVComboBoxCell::~CPVComboBoxCell() = default;
