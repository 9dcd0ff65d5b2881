#include "CustomPages/pages/general/PVCtrlModDefGridVelquor.h"

#include "include/host/IModule.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/owners/SafeArray.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/GridLocks.h"

#include <cwchar>

namespace {

constexpr int kRowHeight = 20;
constexpr UINT kCellTipDelayMs = 500;
// The window frame and the grid lines that the column widths leave room for.
constexpr int kFrameAllowance = 3;

[[nodiscard]] HRESULT CheckTextArray(SAFEARRAY* array, const wchar_t* typeMessage,
                                     const wchar_t* boundsMessage, LONG* lower, LONG* upper) {
    VARTYPE type = VT_EMPTY;
    if (!array || FAILED(::SafeArrayGetVartype(array, &type)) || type != VT_BSTR) {
        QEV_LOG_ERROR(typeMessage);
        return E_FAIL;
    }
    if (::SafeArrayGetDim(array) < 1 || FAILED(::SafeArrayGetLBound(array, 1, lower)) ||
        FAILED(::SafeArrayGetUBound(array, 1, upper))) {
        QEV_LOG_ERROR(boundsMessage);
        return E_FAIL;
    }
    return S_OK;
}

} // namespace

CPVCtrlModDefGridVelquor::CPVCtrlModDefGridVelquor(UINT controlId) : CPVCtrl(controlId) {}

CPVCtrlModDefGridVelquor::~CPVCtrlModDefGridVelquor() = default;

void CPVCtrlModDefGridVelquor::ClearHiddenFields() {
    m_hiddenFields.clear();
}

void CPVCtrlModDefGridVelquor::SetHiddenFields(const CString& fields) {
    m_hiddenFields.clear();
    const std::wstring& text = fields.str();
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos) {
            comma = text.size();
        }
        const std::wstring piece = text.substr(start, comma - start);
        if (!piece.empty()) {
            const long value = std::wcstol(piece.c_str(), nullptr, 10);
            if (value != 0 || piece == L"0") {
                m_hiddenFields.insert(static_cast<int32_t>(value));
            }
        }
        start = comma + 1;
    }
}

HRESULT CPVCtrlModDefGridVelquor::PreInitialActivate() {
    if (m_built) {
        return S_OK;
    }
    HRESULT hr = InitializeGrid();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to initialize grid.");
        return hr;
    }
    GetParam()->SetLockUpdate(TRUE);
    hr = CreateCells();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to create grid cells.");
    } else {
        hr = ResizeGrid();
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Failed to resize grid.");
        }
    }
    GetParam()->SetLockUpdate(FALSE);
    m_built = true;
    Invalidate();
    return hr;
}

HRESULT CPVCtrlModDefGridVelquor::InitializeGrid() {
    if (!m_hWnd) {
        return E_FAIL;
    }
    ModifyStyle(0, WS_CHILD | WS_VISIBLE);
    Initialize();
    PVEnableCellTips(nullptr, TRUE, TRUE, kCellTipDelayMs);
    CGXGridParam* param = GetParam();
    param->EnableUndo(FALSE);
    param->EnableSelection(kSelectNone);
    SetDefaultRowHeight(kRowHeight);
    SetScrollBarMode(SB_BOTH, kScrollBarHidden, FALSE);
    HideCols(0, 0, TRUE, kUpdateNone);
    HideRows(0, 0, TRUE, kUpdateNone);
    // The layout follows the page's columns: the user resizes nothing.
    param->EnableTrackColWidth(kTrackNone);
    param->EnableTrackRowHeight(kTrackNone);
    CGXProperties* properties = param->GetProperties();
    properties->SetMarkColHeader(FALSE);
    properties->SetMarkRowHeader(FALSE);
    properties->SetDisplayHorzLines(FALSE);
    properties->SetDisplayVertLines(FALSE);
    // The room that the width and height leave beside the cells is page, not a frame around them.
    properties->SetBackgroundSysColor(COLOR_BTNFACE);
    return S_OK;
}

HRESULT CPVCtrlModDefGridVelquor::ValidateFieldArrays(SAFEARRAY* fieldIds, SAFEARRAY* fieldLabels) {
    LONG idLower = 0;
    LONG idUpper = 0;
    LONG labelLower = 0;
    LONG labelUpper = 0;
    HRESULT hr = CheckTextArray(fieldIds, L"Invalid field ID array type.", L"Invalid field ID array.",
                                &idLower, &idUpper);
    if (SUCCEEDED(hr)) {
        hr = CheckTextArray(fieldLabels, L"Invalid field label array type.", L"Invalid field label array.",
                            &labelLower, &labelUpper);
    }
    if (SUCCEEDED(hr) && (idLower != labelLower || idUpper != labelUpper)) {
        QEV_LOG_ERROR(L"Invalid field ID and label arrays not the same size.");
        hr = E_FAIL;
    }
    return hr;
}

HRESULT CPVCtrlModDefGridVelquor::GetFieldIDs() {
    IModule* module = GetIModule();
    if (!module) {
        return E_NOINTERFACE;
    }
    m_fieldIds.clear();
    m_fieldLabels.clear();
    CSafeArray labels;
    CSafeArray ids;
    HRESULT hr = module->GetModuleDefinitionFields(labels.Put(), ids.Put());
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to get field ID and label list.");
        return hr;
    }
    hr = ValidateFieldArrays(ids.Get(), labels.Get());
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Invalid field ID or label list.");
        return hr;
    }
    LONG lower = 0;
    LONG upper = -1;
    (void)ids.GetBounds(&lower, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        CBstr id;
        hr = ::SafeArrayGetElement(ids.Get(), &i, id.Put());
        if (FAILED(hr)) {
            m_fieldIds.clear();
            m_fieldLabels.clear();
            CString message;
            message.Format(L"Unable to get element %d of fieldID array!\n", static_cast<int>(i));
            QEV_LOG_ERROR(message.GetString());
            return hr;
        }
        CBstr label;
        hr = ::SafeArrayGetElement(labels.Get(), &i, label.Put());
        if (FAILED(hr)) {
            m_fieldIds.clear();
            m_fieldLabels.clear();
            CString message;
            message.Format(L"Unable to get element %d of fieldLabel array!\n", static_cast<int>(i));
            QEV_LOG_ERROR(message.GetString());
            return hr;
        }
        m_fieldIds.emplace_back(id.Get() ? id.Get() : L"");
        CString labelText(label.Get() ? label.Get() : L"");
        if (!labelText.IsEmpty()) {
            labelText += L":";
        }
        m_fieldLabels.push_back(labelText);
    }
    return S_OK;
}

HRESULT CPVCtrlModDefGridVelquor::AddStaticTextCell(const CString* text, ROWCOL row, ROWCOL col) {
    CGXStyle style;
    style.SetControl(GX_IDS_CTRL_STATIC)
        .SetHorizontalAlignment(DT_LEFT)
        .SetVerticalAlignment(DT_VCENTER)
        .SetUserAttribute(kUserAttrEllipsisType, static_cast<long>(kEllipsisEnd))
        .SetInterior(::GetSysColor(COLOR_BTNFACE));
    if (text) {
        style.SetValue(text->GetString());
    }
    if (!StoreStyleRowCol(row, col, &style, kStyleOverride, 0)) {
        QEV_LOG_ERROR(L"Failed to create grid cell.");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CPVCtrlModDefGridVelquor::CreateCells() {
    HRESULT hr = GetFieldIDs();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to get field IDs or labels.");
        return hr;
    }
    const auto rows = static_cast<ROWCOL>(m_fieldIds.size());
    SetRowCount(rows, kUpdateNone);
    SetColCount(2, kUpdateNone);
    for (ROWCOL row = 1; row <= rows; ++row) {
        hr = AddStaticTextCell(&m_fieldLabels[row - 1], row, 1);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Failed to create cell for selection field label.");
            return hr;
        }
        hr = AddStaticTextCell(nullptr, row, 2);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Failed to create cell for selection field value.");
            return hr;
        }
        if (m_hiddenFields.count(static_cast<int32_t>(row - 1)) != 0) {
            SetRowHeight(row, row, 0, nullptr, kUpdateNone);
        }
    }
    return S_OK;
}

HRESULT CPVCtrlModDefGridVelquor::ResizeGrid() {
    SetScrollBarMode(SB_BOTH, kScrollBarHidden, TRUE);
    CWnd* parent = GetParent();
    if (!parent) {
        QEV_LOG_ERROR(L"Error: CWnd for parent not found.");
        return E_POINTER;
    }
    CRect window;
    GetWindowRect(&window);
    parent->ScreenToClient(&window);
    CWnd* label = parent->GetDlgItem(static_cast<int>(kLabelCtrlId));
    if (!label) {
        QEV_LOG_ERROR(L"Error: CWnd for label ctrl not found.");
        return E_POINTER;
    }
    CWnd* choice = parent->GetDlgItem(static_cast<int>(kChoiceCtrlId));
    if (!choice) {
        QEV_LOG_ERROR(L"Error: CWnd for choice ctrl not found.");
        return E_POINTER;
    }
    CRect labelRect;
    label->GetWindowRect(&labelRect);
    parent->ScreenToClient(&labelRect);
    CRect choiceRect;
    choice->GetWindowRect(&choiceRect);
    parent->ScreenToClient(&choiceRect);

    const int labelColumn = choiceRect.left - labelRect.left - 1;
    const int choiceColumn = window.Width() - labelColumn - kFrameAllowance;
    SetColWidth(1, 1, labelColumn, nullptr, kUpdateNone);
    SetColWidth(2, 2, choiceColumn, nullptr, kUpdateNone);

    const ROWCOL rows = GetRowCount();
    long height = (rows > 0 ? CalcSumOfRowHeights(1, rows) : 0) + kFrameAllowance;
    const long width = CalcSumOfColWidths(1, 2) + kFrameAllowance;
    const long available = window.Height();
    bool fits = true;
    if (height > available) {
        fits = false;
        for (ROWCOL row = rows; row > 1 && height - 1 > available; --row) {
            height -= GetRowHeight(row);
        }
    }
    ::SetWindowPos(m_hWnd, nullptr, labelRect.left - 1, window.top, static_cast<int>(width),
                   static_cast<int>(height < available ? height : available), SWP_NOZORDER | SWP_NOREDRAW);
    if (!fits) {
        SetScrollBarMode(SB_VERT, kScrollBarShow, TRUE);
    }
    return S_OK;
}

HRESULT CPVCtrlModDefGridVelquor::UpdateGridValues() {
    IModule* module = GetIModule();
    if (!module) {
        QEV_LOG_ERROR(L"NULL IModule pointer.");
        return E_NOINTERFACE;
    }
    const CPVInhibitReadOnlyProtection writable(this);
    HRESULT result = S_OK;
    for (size_t i = 0; i < m_fieldIds.size(); ++i) {
        const auto row = static_cast<ROWCOL>(i + 1);
        const CBstr id(m_fieldIds[i].GetString());
        CBstr choice;
        result = module->GetModuleDefinitionChoice(id.Get(), choice.Put());
        if (FAILED(result)) {
            QEV_LOG_ERROR(L"Failed to get choice for field value.");
            continue;
        }
        CGXStyle style;
        style.SetValue(choice.Get() ? choice.Get() : L"");
        if (!StoreStyleRowCol(row, 2, &style, kStyleOverride, 0)) {
            QEV_LOG_ERROR(L"Failed to update field value cell.");
            result = E_FAIL;
        }
        RedrawRowCol(row, 2);
    }
    return result;
}
