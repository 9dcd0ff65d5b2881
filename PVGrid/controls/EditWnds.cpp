/*
 * Gives the grid's edit cells their text rules. Each constructor passes a control id to its base,
 * and RegisterInGrid registers the object under that same id. Init runs when a control moves to a
 * cell and caches what later conversions need, such as decimal places or the bit data type. In the
 * bit edit, typed characters, pasted text and radix switches all pass through the CCnvTextToBinHex
 * converter, so accepted text reaches the window or the cell in the converter's canonical form.
 * The radix itself lives in the cell's style, not in the control.
 */
#include "PVGrid/controls/EditWnds.h"

#include "platform/gridkit/core/GXGridCore.h"
#include "pvconfigcomponents/edits/EditNumberMasks.h"
#include "pvconfigcomponents/edits/EditTextMask.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "PVGrid/controls/EditMenu.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridUtil.h"
#include "PVGrid/grid/GridWnd.h"

using namespace pvgrid;

GX_IMPLEMENT_CONTROL(CPVEditTextWnd, CEditDataControl)
GX_IMPLEMENT_CONTROL(CPVEditIntegerWnd, CEditDataControl)
GX_IMPLEMENT_CONTROL(CPVEditFloatWnd, CEditDataControl)
GX_IMPLEMENT_CONTROL(CPVDisabledEditWnd, CEditControl)
GX_IMPLEMENT_CONTROL(CPVEditBitDropDownWnd, CEditDataControl)

CPVEditTextWnd::CPVEditTextWnd(CGXGridCore* grid) : CEditDataControl(grid, kCtrlEditText) {
    m_pIEditMask = CEditTextMask::GetInstance();
}

void CPVEditTextWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlEditText, this, FALSE, FALSE);
}

CPVEditIntegerWnd::CPVEditIntegerWnd(CGXGridCore* grid) : CEditDataControl(grid, kCtrlEditInteger) {
    m_pIEditMask = CEditIntegerMask::GetInstance();
}

void CPVEditIntegerWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlEditInteger, this, FALSE, FALSE);
}

CPVEditFloatWnd::CPVEditFloatWnd(CGXGridCore* grid) : CEditDataControl(grid, kCtrlEditFloat) {
    m_pIEditMask = CEditFloatMask::GetInstance();
}

void CPVEditFloatWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlEditFloat, this, FALSE, FALSE);
}

// The decimal places are cached for the current cell, and SetControlText rounds with them. Init
// must therefore have run for a cell before text is written to it, or the previous cell's places
// would apply.
void CPVEditFloatWnd::Init(ROWCOL row, ROWCOL col) {
    CEditDataControl::Init(row, col);
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    m_decimalPlaces = static_cast<int>(style.GetUserAttribute(kAttrDecimalPlaces).GetLongValue());
}

// Text the converter cannot round is refused with FALSE before anything is stored. The numeric
// value is a by-product here; what gets stored is the rounded text in canonical.
BOOL CPVEditFloatWnd::SetControlText(ROWCOL row, ROWCOL col, const CString& text, UINT flags,
                                     const CGXStyle* oldStyle) {
    (void)row;
    (void)col;
    float value = 0;
    CString canonical;
    if (FAILED(CCnvTextToFloat::GetInstance()->RoundTextToFloat(text, m_decimalPlaces, &value, canonical,
                                                                nullptr))) {
        return FALSE;
    }
    return CGXEditControl::SetControlText(m_nRow, m_nCol, canonical, flags, oldStyle);
}

CPVDisabledEditWnd::CPVDisabledEditWnd(CGXGridCore* grid) : CEditControl(grid, kCtrlDisabledEdit) {}

void CPVDisabledEditWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlDisabledEdit, this, FALSE, FALSE);
}

// --- Bit-field edit ---------------------------------------------------------------------------------

CPVEditBitDropDownWnd::CPVEditBitDropDownWnd(CGXGridCore* grid)
    : CEditDataControl(grid, kCtrlEditBitDropDown) {}

void CPVEditBitDropDownWnd::RegisterInGrid() {
    m_pGrid->RegisterControl(kCtrlEditBitDropDown, this, FALSE, FALSE);
}

// The data type is cached per cell, while the radix is read from the style at each use, because
// ChangeRadix can alter it while the control stays on the cell.
void CPVEditBitDropDownWnd::Init(ROWCOL row, ROWCOL col) {
    CEditDataControl::Init(row, col);
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    m_dataType = static_cast<int>(style.GetUserAttribute(kAttrBitDataType).GetLongValue());
}

// Handles characters that arrive through the grid. FALSE without a window means the key was not
// taken; TRUE after the beep means it was consumed, so a refused character goes no further.
BOOL CPVEditBitDropDownWnd::OnGridChar(UINT ch, UINT repeat, UINT flags) {
    if (!m_hWnd) {
        return FALSE;
    }
    // With Ctrl held, letters arrive as control codes, which are no digits; the character test
    // would beep at them, so they bypass it.
    if (KeyHeld(VK_CONTROL)) {
        if (IsClipboardShortcut(ch)) {
            return TRUE;
        }
        return CGXEditControl::OnGridChar(ch, repeat, flags);
    }
    if (ch != 9 && FAILED(CCnvTextToBinHex::GetInstance()->IsValidChar(static_cast<wchar_t>(ch)))) {
        ::MessageBeep(0);
        return TRUE;
    }
    return CGXEditControl::OnGridChar(ch, repeat, flags);
}

// Tab (9), Escape (27), Return (13) and Backspace also arrive as characters. They pass untested
// because they steer the edit and add no text.
void CPVEditBitDropDownWnd::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!KeyHeld(VK_CONTROL) && ch != 9 && ch != 27 && ch != 13 && ch != VK_BACK &&
        FAILED(CCnvTextToBinHex::GetInstance()->IsValidChar(static_cast<wchar_t>(ch)))) {
        ::MessageBeep(0);
        return;
    }
    CEditControl::OnChar(ch, repeat, flags);
}

// Converts with the cached data type and the cell's current radix. The caller's text is replaced
// on success alone, so after a failure it still holds what was entered.
HRESULT CPVEditBitDropDownWnd::IsTextValid(CString& text, CPromptInfo* prompt) {
    CString canonical;
    long value = 0;
    const HRESULT hr = CCnvTextToBinHex::GetInstance()->NormalizeText(
        text, m_dataType, static_cast<int>(GetRadix(m_nRow, m_nCol)), canonical, &value, prompt);
    if (SUCCEEDED(hr)) {
        text = canonical;
    }
    return hr;
}

// Judges the whole text as it would stand after the paste, not the pasted piece, since a valid
// piece can still make an invalid whole. A refused paste returns TRUE as handled; FALSE is left
// for the case where the resulting text could not be obtained.
BOOL CPVEditBitDropDownWnd::Paste() {
    if (!TakesPaste()) {
        return TRUE;
    }
    CString paste;
    CString wouldBe;
    if (FAILED(TextAfterPaste(paste, wouldBe))) {
        return FALSE;
    }
    CCnvTextToBinHex* converter = CCnvTextToBinHex::GetInstance();
    // First stage: text that fails the converter's string check ends in a beep. The later
    // NormalizeText also weighs data type and radix, and its failure can be explained by a prompt.
    if (FAILED(converter->ValidateString(wouldBe, nullptr))) {
        ::MessageBeep(0);
        return TRUE;
    }
    CPromptInfo prompt;
    CString canonical;
    long value = 0;
    const HRESULT hr = converter->NormalizeText(
        wouldBe, m_dataType, static_cast<int>(GetRadix(m_nRow, m_nCol)), canonical, &value, &prompt);
    if (FAILED(hr)) {
        // The prompt needs a grid window, an active edit check and a code that has a prompt.
        // Otherwise the paste is dropped without a message and the window keeps its text.
        if (m_pGridWnd && m_pGridWnd->IsEditCheckActive() && IsPromptCode(hr)) {
            ShowValidationPrompt(hr, &prompt);
        }
        return TRUE;
    }
    SetWindowText(canonical);
    // Set after the text, because a Windows edit control clears its modified flag when its text is
    // replaced.
    SetModify(TRUE);
    return TRUE;
}

CSize CPVEditBitDropDownWnd::CalcSize(CDC* dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                      const CGXStyle* standardStyle, BOOL vertical) {
    CSize size = CGXEditControl::CalcSize(dc, row, col, style, standardStyle, vertical);
    const long width = style.GetUserAttribute(kAttrBitDisplayWidth).GetLongValue();
    // The configured digit count is a minimum width: if the kit measures 40 and the digits need
    // 60, the cell gets 60 plus the 4 added below. A width of 0 or less, or no device context,
    // leaves the kit's measure.
    if (width > 0 && dc) {
        size.cx = std::max<LONG>(size.cx, DigitsWidth(dc, static_cast<int>(width), style));
    }
    size.cx += 4;
    return size;
}

long CPVEditBitDropDownWnd::GetRadix(ROWCOL row, ROWCOL col) {
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    return style.GetUserAttribute(kAttrBitRadix).GetLongValue();
}

// Stores a style that carries nothing but the radix. It does nothing before Init, when m_nRow and
// m_nCol do not yet name a cell.
void CPVEditBitDropDownWnd::SetRadix(long radix) {
    if (!IsInit()) {
        return;
    }
    CGXStyle style;
    style.SetUserAttribute(kAttrBitRadix, radix);
    m_pGrid->StoreStyleRowCol(m_nRow, m_nCol, &style, kStyleOverride, 0);
    NeedStyle();
}

// Re-expresses the current window text in another radix. The conversion comes first, so text that
// does not convert leaves radix, window and cell as they were and its error code is returned.
HRESULT CPVEditBitDropDownWnd::ChangeRadix(int radix) {
    CString text;
    GetWindowText(text);
    CPromptInfo prompt;
    CString canonical;
    long value = 0;
    const HRESULT hr =
        CCnvTextToBinHex::GetInstance()->NormalizeText(text, m_dataType, radix, canonical, &value, &prompt);
    if (FAILED(hr)) {
        ShowValidationPrompt(hr, &prompt);
        return hr;
    }
    // The radix is stored before the new text, so that whatever reads the radix through GetRadix
    // from here on matches the digits shown.
    SetRadix(radix);
    SetWindowText(canonical);
    CGXStyle style;
    style.SetValue(canonical);
    return m_pGrid->StoreStyleRowCol(m_nRow, m_nCol, &style, kStyleOverride, 0) ? S_OK : E_FAIL;
}

void CPVEditBitDropDownWnd::OnContextMenu(CWnd* wnd, CPoint point) {
    (void)wnd;
    HMENU menu = BuildEditMenu(*this, true);
    if (!menu) {
        return;
    }
    const long radix = GetRadix(m_nRow, m_nCol);
    // A radix of 10 picks kCmdRadixDecimal; a radix outside 2, 8, 10 and 16 yields 0 and no item
    // is checked. The UINT casts give all branches one type.
    const UINT checked = radix == 2    ? UINT{kCmdRadixBinary}
                         : radix == 8  ? UINT{kCmdRadixOctal}
                         : radix == 10 ? UINT{kCmdRadixDecimal}
                         : radix == 16 ? UINT{kCmdRadixHex}
                                       : 0u;
    if (checked) {
        ::CheckMenuItem(menu, checked, MF_BYCOMMAND | MF_CHECKED);
    }
    const POINT at = MenuPoint(m_hWnd, point);
    const UINT command = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, at.x, at.y, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    // TPM_RETURNCMD makes the menu return the choice instead of posting it, so it is carried out
    // here, after the menu is destroyed. A dismissed menu returns 0 and takes the default branch.
    switch (command) {
    case kCmdRadixBinary:
        ChangeRadix(2);
        break;
    case kCmdRadixHex:
        ChangeRadix(16);
        break;
    case kCmdRadixDecimal:
        ChangeRadix(10);
        break;
    case kCmdRadixOctal:
        ChangeRadix(8);
        break;
    default:
        RunEditCommand(command);
        break;
    }
}
