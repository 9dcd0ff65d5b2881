/*
 * Draws, edits and validates the value cells of a grid, with special treatment for unknown values
 * and for integers shown in a radix. The bound cell is asked for IUnknownValue; when it reports
 * unknown, the combo paints the text the cell supplies, and the two edits finish without their
 * usual commit. The integer edit takes the radix and data type from the grid's style and puts them
 * into one shared mask. That has to happen before the mask judges a text, because the mask may
 * still hold the settings of another cell.
 */
#include "device/grid/PVParameterGridControls.h"

#include "include/DirtyChain.h"
#include "platform/classlib/Dc.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/edits/EditIntegerMask2.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridUtil.h"
#include "PVGrid/grid/GridWnd.h"

GX_IMPLEMENT_CONTROL(CPVIndeterminateComboBoxWnd, CPVComboBoxWnd)
GX_IMPLEMENT_CONTROL(CPVEditFloatWnd2, CPVEditFloatWnd)
GX_IMPLEMENT_CONTROL(CPVEditIntegerWnd2, CEditDataControl)

// The class records as the DLL exports them, beside the classes so that they link with them.
extern "C" const CGXControlClass* PVGridControlClass_CPVIndeterminateComboBoxWnd() {
    return CPVIndeterminateComboBoxWnd::_GetControlClassRecord();
}
extern "C" const CGXControlClass* PVGridControlClass_CPVEditFloatWnd2() {
    return CPVEditFloatWnd2::_GetControlClassRecord();
}
extern "C" const CGXControlClass* PVGridControlClass_CPVEditIntegerWnd2() {
    return CPVEditIntegerWnd2::_GetControlClassRecord();
}

namespace {

constexpr int kDecimalRadix = 10;
// These two are bits tested against m_editAttribute in Paste, to tell whether a leading sign is
// permitted.
constexpr long kAllowPlus = 1;
constexpr long kAllowMinus = 2;

// Puts the radix in front of the digits: "1F" with radix 16 becomes "16#1F", while "16#1F" stays
// as it is. Decimal text, like that of any radix other than 2, 8 and 16, gets no prefix.
CString Prefixed(const CString& text, int radix) {
    if (radix != 2 && radix != 8 && radix != 16) {
        return text;
    }
    CString prefix;
    prefix.Format(L"%d#", radix);
    return text.Find(prefix) >= 0 ? text : prefix + text;
}

} // namespace

// A null cell, or one without IUnknownValue, counts as known, so the callers go on with their
// normal path.
bool IsCellUnknown(IUnknown* cell) {
    if (!cell) {
        return false;
    }
    IUnknownValue* face = nullptr;
    if (FAILED(cell->QueryInterface(__uuidof(IUnknownValue), reinterpret_cast<void**>(&face))) || !face) {
        return false;
    }
    const bool unknown = face->IsUnknown() != FALSE;
    face->Release();
    return unknown;
}

// --- Combo ----------------------------------------------------------------------------------------------

CPVIndeterminateComboBoxWnd::CPVIndeterminateComboBoxWnd(CGXGridCore* grid) : CPVComboBoxWnd(grid) {
    // The cells hold the position of their entry, which is what the value objects read and write.
    m_nIndexValue = 0;
}

void CPVIndeterminateComboBoxWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                       const CGXStyle* standardStyle) {
    if (!dc || !dc->GetSafeHdc()) {
        QEV_LOG_ERROR(L"Error: Invalid Device Context");
    }
    if (row > m_pGrid->GetRowCount() || col > m_pGrid->GetColCount()) {
        QEV_LOG_ERROR(L"Error: Cell coordinates out of range");
    }
    const bool editing = m_pGrid->IsCurrentCell(row, col) && IsActive();
    if (!editing && dc && dc->GetSafeHdc()) {
        auto* cell = static_cast<IUnknown*>(style.GetItemDataPtr());
        IUnknownValue* face = nullptr;
        if (cell &&
            SUCCEEDED(cell->QueryInterface(__uuidof(IUnknownValue), reinterpret_cast<void**>(&face))) &&
            face) {
            const BOOL unknown = face->IsUnknown();
            CString text;
            (void)face->GetUnknownText(&text);
            face->Release();
            if (unknown) {
                DrawUnknownValue(dc, rect, style, L" " + text);
                return;
            }
        }
    }
    CPVComboBoxWnd::Draw(dc, rect, row, col, style, standardStyle);
}

void CPVIndeterminateComboBoxWnd::DrawUnknownValue(CDC* dc, const CRect& rect, const CGXStyle& style,
                                                   const CString& text) {
    const HDC hdc = dc->GetSafeHdc();
    // ExtTextOutW with ETO_OPAQUE and no characters fills the rectangle with the background
    // colour, so no brush has to be created and destroyed.
    const COLORREF old = ::SetBkColor(hdc, style.GetInterior());
    RECT area = rect;
    ::ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    ::SetBkColor(hdc, old);
    // The interior is already filled, so the text goes on transparently. The old mode is put back
    // because the context belongs to the caller.
    const int mode = ::SetBkMode(hdc, TRANSPARENT);
    ::DrawTextW(hdc, text.GetString(), text.GetLength(), &area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::SetBkMode(hdc, mode);
}

// --- Scaled number ----------------------------------------------------------------------------------

CPVEditFloatWnd2::CPVEditFloatWnd2(CGXGridCore* grid) : CPVEditFloatWnd(grid) {}

// For an unknown value the call goes straight to CEditControl, past the override in
// CPVEditFloatWnd, and the answer is TRUE whatever CEditControl returns.
BOOL CPVEditFloatWnd2::OnEndEditing() {
    // "??" is no value the user typed: nothing is committed.
    if (IsCellUnknown(BoundCell())) {
        (void)CEditControl::OnEndEditing();
        return TRUE;
    }
    return CPVEditFloatWnd::OnEndEditing();
}

// --- Radix integer ------------------------------------------------------------------------------------

CPVEditIntegerWnd2::CPVEditIntegerWnd2(CGXGridCore* grid) : CEditDataControl(grid, pvgrid::kCtrlEditInteger) {
    // This is the same instance that PrepareMask configures, so the settings made there also hold
    // for this member.
    m_pIEditMask = CEditIntegerMask2::GetInstance();
}

CEditIntegerMask2* CPVEditIntegerWnd2::PrepareMask() {
    auto* mask = CEditIntegerMask2::GetInstance();
    CGXStyle style;
    // Without a grid, or in row 0, no style is composed and the attributes are read from a
    // default-constructed one.
    if (m_pGrid && m_nRow != 0) {
        m_pGrid->ComposeStyleRowCol(m_nRow, m_nCol, &style, TRUE);
    }
    const long radix = style.GetUserAttribute(pvgrid::kAttrBitRadix).GetLongValue();
    const long dataType = style.GetUserAttribute(pvgrid::kAttrBitDataType).GetLongValue();
    mask->SetRadix(radix != 0 ? static_cast<int>(radix) : kDecimalRadix);
    mask->SetDataType(dataType != 0 ? static_cast<int>(dataType) : 2);
    return mask;
}

void CPVEditIntegerWnd2::Init(ROWCOL row, ROWCOL col) {
    // The base goes first because PrepareMask looks up the style by m_nRow and m_nCol, not by the
    // arguments given here.
    CEditDataControl::Init(row, col);
    (void)PrepareMask();
}

BOOL CPVEditIntegerWnd2::OnEndEditing() {
    if (IsCellUnknown(BoundCell())) {
        (void)CEditControl::OnEndEditing();
        return TRUE;
    }
    (void)PrepareMask();
    return CEditDataControl::OnEndEditing();
}

// The mask is set up again for each character, since the edit of another cell may have changed the
// shared instance in the meantime.
BOOL CPVEditIntegerWnd2::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    (void)PrepareMask();
    return CEditDataControl::OnGridChar(ch, repeat, flags);
}

void CPVEditIntegerWnd2::OnChar(UINT ch, UINT repeat, UINT flags) {
    (void)PrepareMask();
    CEditDataControl::OnChar(ch, repeat, flags);
}

HRESULT CPVEditIntegerWnd2::IsTextValid(CString& text, CPromptInfo* prompt) {
    (void)PrepareMask();
    return CEditDataControl::IsTextValid(text, prompt);
}

// Judges the text that the paste would produce before the edit window changes. A refused paste
// beeps and still returns TRUE, as does one that TakesPaste turns down; FALSE means that the
// resulting text could not be determined.
BOOL CPVEditIntegerWnd2::Paste() {
    if (!TakesPaste()) {
        return TRUE;
    }
    CEditIntegerMask2* mask = PrepareMask();
    CString paste;
    CString wouldBe;
    if (FAILED(TextAfterPaste(paste, wouldBe))) {
        return FALSE;
    }
    paste.Trim();
    wouldBe.Remove(L' ');
    // The mask reads a text as it stands: the digits of a radix cell are judged with the prefix
    // that the cell adds when the edit ends, and the sign in front of it.
    bool refused = false;
    // The sign is checked against the edit's attributes and then cut off, since the radix prefix
    // belongs directly before the digits. With radix 16, "-1F" needs kAllowMinus and goes to the
    // mask as "16#1F".
    if (!wouldBe.IsEmpty() && (wouldBe[0] == L'+' || wouldBe[0] == L'-')) {
        const long needed = wouldBe[0] == L'+' ? kAllowPlus : kAllowMinus;
        refused = (m_editAttribute & needed) == 0;
        wouldBe = wouldBe.Mid(1);
    }
    const CString pastedDigits =
        (!paste.IsEmpty() && (paste[0] == L'+' || paste[0] == L'-')) ? paste.Mid(1) : paste;
    // The pasted piece must be valid by itself as well as within the whole text. A paste of blanks
    // only is empty after trimming and is refused here.
    refused = refused || paste.IsEmpty() || FAILED(mask->ValidateText(Prefixed(wouldBe, mask->GetRadix()))) ||
              FAILED(mask->ValidateText(Prefixed(pastedDigits, mask->GetRadix())));
    if (refused) {
        ::MessageBeep(0);
        return TRUE;
    }
    ::SendMessageW(m_hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(paste.GetString()));
    SetModify(TRUE);
    return TRUE;
}
