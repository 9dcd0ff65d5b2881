#include "device/correlation/PVCtrlParameterDiffsGrid.h"

#include "device/correlation/CorrelationDifference.h"
#include "device/correlation/CorrelationIds.h"
#include "device/grid/ParameterGridIds.h"
#include "device/grid/PVCheckListComboBoxCells.h"
#include "device/grid/PVCheckListComboBoxWnd.h"
#include "device/params/ParameterText.h"
#include "platform/classlib/owners/Variant.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/cells/TextCells.h"
#include "PVGrid/grid/CellColors.h"
#include "PVGrid/grid/GridLocks.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

constexpr ROWCOL kValueColumns = 4;
// No enumeration of a starter comes near this; it only bounds a host that never says "no more".
constexpr long kMaxEnumEntries = 1024;

struct ColumnWidthRule {
    ROWCOL col;
    int width;
    bool atMost; // the fitted width and the room, but no more than width
    int room;    // added to the fitted width
    const wchar_t* failure;
};

// The fitted width of the numbers leaves them touching the cell's edges, where the current cell's
// focus frame hides their first pixels.
constexpr int kIdRoom = 8;

constexpr ColumnWidthRule kColumnWidths[] = {
    {CPVCtrlParameterDiffsGrid::kColHeader, 20, true, 0,
     L"Error: Failed to set Row Header initial column width"},
    {CPVCtrlParameterDiffsGrid::kColId, 50, true, kIdRoom,
     L"Error: Failed to set ID Column initial column width"},
    {CPVCtrlParameterDiffsGrid::kColProjectValue, 175, false, 0,
     L"Error: Failed to set Value Column initial column width"},
    {CPVCtrlParameterDiffsGrid::kColDeviceValue, 175, false, 0,
     L"Error: Failed to set Value Column initial column width"},
};

bool IsIntegerType(const CString& type) {
    return type == L"INT" || type == L"UINT" || type == L"USINT";
}

// The produced tags name their choices, but their numbers are what the user sets.
bool IsProducedTag(long parameter) {
    return parameter >= ParameterGridParam::kProducedTag1 && parameter <= ParameterGridParam::kProducedTag4;
}

// The number a VARIANT of an integer or boolean type holds; false for any other type.
bool IntegerOf(const VARIANT& value, long& number) {
    switch (value.vt) {
    case VT_BOOL:
        number = value.boolVal != VARIANT_FALSE ? 1 : 0;
        return true;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT: {
        CVariant copy;
        if (FAILED(::VariantChangeType(copy.Ptr(), const_cast<VARIANT*>(&value), 0, VT_I4))) {
            return false;
        }
        number = copy.Get().lVal;
        return true;
    }
    default:
        return false;
    }
}

// The word's 16 bits as the converter takes them: sign-extended, so that 0xFDBF is a word and not too
// large. False for a number that no word holds, which is shown whole rather than cut.
bool WordOf(long number, long& word) {
    if (number < SHRT_MIN || number > USHRT_MAX) {
        return false;
    }
    word = static_cast<short>(static_cast<unsigned short>(number & 0xFFFF));
    return true;
}

// Adds the cells in column order; after the first refusal the rest are freed, not added.
HRESULT AddRowCells(CGridWnd& grid, std::vector<std::unique_ptr<CCell>>& cells) {
    HRESULT hr = S_OK;
    for (std::unique_ptr<CCell>& cell : cells) {
        if (SUCCEEDED(hr) && FAILED(grid.AddCellToList(cell.get()))) {
            hr = E_FAIL;
        }
        if (SUCCEEDED(hr)) {
            static_cast<void>(cell.release());
        }
    }
    return hr;
}

} // namespace

CPVCtrlParameterDiffsGrid::CPVCtrlParameterDiffsGrid(IPVVelquorParamAdapter* adapter,
                                                     const CorrelationDifferenceMap* differences)
    : CPVDataGrid(CorrelationId::kGrid), m_adapter(adapter), m_differences(differences) {}

HRESULT CPVCtrlParameterDiffsGrid::RegisterCellTypes() {
    if (FAILED(CPVDataGrid::RegisterCellTypes())) {
        QEV_LOG_ERROR(L"Failed register base class cell types.");
        return E_UNEXPECTED;
    }
    return CPVCheckListComboBoxWnd::RegisterInGrid(this);
}

void CPVCtrlParameterDiffsGrid::OnGridInitialUpdate() {
    CPVDataGrid::OnGridInitialUpdate();
    SetDrawingTechnique(kDrawMemDC);
    GetParam()->EnableSelection(kSelectNone);
    GetParam()->EnableTrackRowHeight(kTrackNone);
    GetParam()->EnableTrackColWidth(kTrackInHeader);
    SetScrollBarMode(SB_BOTH, kScrollBarShow | kScrollBarAutoHide, TRUE);
}

CString CPVCtrlParameterDiffsGrid::ReadTextField(long parameter, long field) {
    CString text;
    (void)ReadParameterText(m_adapter, parameter, field, text);
    return text;
}

CString CPVCtrlParameterDiffsGrid::GetEnumText(long parameter, long value) {
    if (!m_adapter) {
        return CString(kUnknownText);
    }
    for (long index = 0; index < kMaxEnumEntries; ++index) {
        long entryValue = 0;
        CString entryText;
        if (FAILED(m_adapter->GetParameterEnum(parameter, index, &entryValue, &entryText))) {
            break;
        }
        if (entryValue == value) {
            return entryText;
        }
    }
    return CString(kUnknownText);
}

CString CPVCtrlParameterDiffsGrid::FormatValue(long parameter, const CString& type, const VARIANT& value) {
    CString text(kUnknownText);
    if (!m_adapter) {
        return text;
    }
    if (value.vt == VT_R4 || value.vt == VT_R8) {
        CVariant places;
        long decimals = 0;
        if (SUCCEEDED(m_adapter->GetParameterData(parameter, kFieldDecimalPrecision, places.Ptr())) &&
            SUCCEEDED(::VariantChangeType(places.Ptr(), places.Ptr(), 0, VT_I4))) {
            decimals = std::clamp<long>(places.Get().lVal, 0, CCnvTextToFloat::kMaxDecimalPlaces);
        }
        const float number = value.vt == VT_R4 ? value.fltVal : static_cast<float>(value.dblVal);
        CCnvTextToFloat::GetInstance()->FormatFloat(number, static_cast<int>(decimals), text);
        return text;
    }
    if (value.vt == VT_BSTR) {
        return CString(value.bstrVal ? value.bstrVal : L"");
    }
    long number = 0;
    if (!IntegerOf(value, number)) {
        return text;
    }
    if (type == L"BOOL" || value.vt == VT_BOOL) {
        return GetEnumText(parameter, number);
    }
    if (IsIntegerType(type) && !IsProducedTag(parameter) && m_adapter->GetNumParameterEnums(parameter) > 0) {
        return GetEnumText(parameter, number);
    }
    // A word in the form that the parameter grid shows it: 16 bits, unsigned in decimal.
    long word = 0;
    HRESULT hr = S_OK;
    if (!WordOf(number, word)) {
        hr = CCnvTextToInteger::GetInstance()->ConvertValueToText(number, text);
    } else {
        const int radix = ReadTextField(parameter, kFieldRadix) == L"Hex" ? 16 : 10;
        hr = CCnvTextToBinHex::GetInstance()->ConvertValueToText(word, CCnvTextToBinHex::kDataType16, radix,
                                                                 text);
    }
    return SUCCEEDED(hr) ? text : CString(kUnknownText);
}

HRESULT CPVCtrlParameterDiffsGrid::CreateColumnHeaderCells() {
    SetColCount(kValueColumns, kUpdateNow);
    static constexpr UINT kHeaders[] = {CorrelationString::kColumnId, CorrelationString::kColumnName,
                                        CorrelationString::kColumnProjectValue,
                                        CorrelationString::kColumnDeviceValue};
    std::vector<std::unique_ptr<CCell>> cells;
    cells.push_back(std::make_unique<CPVColHeaderCell>(this, 0, kColHeader, L"", kAlignLeft));
    ROWCOL col = kColId;
    for (const UINT id : kHeaders) {
        CString text;
        if (!text.LoadString(id)) {
            QEV_LOG_ERROR(L"Error: Failed to load resource");
        }
        cells.push_back(std::make_unique<CPVColHeaderCell>(this, 0, col++, text.GetString(), kAlignLeft));
    }
    return AddRowCells(*this, cells);
}

HRESULT CPVCtrlParameterDiffsGrid::CreateRow(long parameter, const VARIANT& projectValue,
                                             const VARIANT& deviceValue, ROWCOL row) {
    CString id;
    id.Format(L"%d", static_cast<int>(parameter));
    const CString name = ReadTextField(parameter, kFieldName);
    const CString type = ReadTextField(parameter, kFieldType);
    std::vector<std::unique_ptr<CCell>> cells;
    cells.push_back(std::make_unique<CPVRowHeaderCell>(this, row, kColHeader, L"", kAlignCenter, BYTE{0}));
    cells.push_back(
        std::make_unique<CPVStaticTextCell>(this, row, kColId, nullptr, id.GetString(), kAlignLeft));
    cells.push_back(
        std::make_unique<CPVStaticTextCell>(this, row, kColName, nullptr, name.GetString(), kAlignLeft));
    cells.push_back(CreateValueCell(parameter, type, row, kColProjectValue, projectValue));
    cells.push_back(CreateValueCell(parameter, type, row, kColDeviceValue, deviceValue));
    const HRESULT hr = AddRowCells(*this, cells);
    if (SUCCEEDED(hr)) {
        ShowAsReadOnlyText(row);
    }
    return hr;
}

std::unique_ptr<CCell> CPVCtrlParameterDiffsGrid::CreateValueCell(long parameter, const CString& type,
                                                                  ROWCOL row, ROWCOL col,
                                                                  const VARIANT& value) {
    long number = 0;
    long word = 0;
    if (type == L"WORD" && IntegerOf(value, number) && WordOf(number, word)) {
        // The bits as the parameter grid shows them. The row is read, never edited, so the face is
        // all there is: no list of bit names to open.
        return std::make_unique<CPVCheckListComboBoxCellStatic>(this, row, col, word & 0xFFFF, CString());
    }
    const CString text = FormatValue(parameter, type, value);
    return std::make_unique<CPVStaticTextCell>(this, row, col, nullptr, text.GetString(), kAlignLeft);
}

void CPVCtrlParameterDiffsGrid::ShowAsReadOnlyText(ROWCOL row) {
    // A difference is read, not switched off: its row stands on the window's colour, as text that
    // cannot be edited, instead of the button face of the grid's fixed cells.
    CGXStyle style;
    style.SetReadOnly(TRUE).SetInterior(pvgrid::EnabledInterior());
    const CPVInhibitReadOnlyProtection unlock(this);
    for (ROWCOL col = kColId; col <= kColDeviceValue; ++col) {
        (void)StoreStyleRowCol(row, col, &style, kStyleOverride, 0);
    }
}

HRESULT CPVCtrlParameterDiffsGrid::CreateCells() {
    HRESULT hr = CreateColumnHeaderCells();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to create column header cells");
        return hr;
    }
    if (!m_differences) {
        return S_OK;
    }
    SetRowCount(static_cast<ROWCOL>(m_differences->size()), kUpdateNow);
    // Every difference gets its row: a value that cannot be shown says so instead of ending the list.
    ROWCOL row = GetHeaderRows();
    for (const auto& [parameter, difference] : *m_differences) {
        hr = CreateRow(parameter, difference.ProjectValue(), difference.DeviceValue(), ++row);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: Failed to create a difference row");
            return hr;
        }
    }
    return S_OK;
}

HRESULT CPVCtrlParameterDiffsGrid::UpdateCellsInColumn(ROWCOL col) {
    for (ROWCOL row = 1; row <= GetRowCount(); ++row) {
        CGXStyle style;
        if (!GetStyleRowCol(row, col, style)) {
            continue;
        }
        auto* cell = static_cast<IUnknown*>(style.GetItemDataPtr());
        IPVChild* child = nullptr;
        if (!cell || FAILED(cell->QueryInterface(__uuidof(IPVChild), reinterpret_cast<void**>(&child))) ||
            !child) {
            QEV_LOG_ERROR(L"Error: Failed to get cell's IPVChild interface.");
            continue;
        }
        const HRESULT hr = child->OnActivate();
        if (FAILED(hr)) {
            return hr;
        }
    }
    return S_OK;
}

HRESULT CPVCtrlParameterDiffsGrid::OnActivate() {
    for (const ROWCOL col : {kColProjectValue, kColDeviceValue}) {
        if (FAILED(UpdateCellsInColumn(col))) {
            break;
        }
    }
    (void)ResizeColumns();
    return S_OK;
}

HRESULT CPVCtrlParameterDiffsGrid::SetInitialColumnWidths() {
    if (GetColCount() < kColDeviceValue) {
        return S_OK;
    }
    for (const ColumnWidthRule& rule : kColumnWidths) {
        const int wanted = rule.atMost ? std::min(GetColWidth(rule.col) + rule.room, rule.width) : rule.width;
        if (!SetColWidth(rule.col, rule.col, wanted, nullptr, kUpdateNow)) {
            QEV_LOG_ERROR(rule.failure);
        }
    }
    // The name takes the width that the other columns leave, so that the rows fill the grid.
    RECT client{};
    if (m_hWnd && ::GetClientRect(m_hWnd, &client)) {
        const long spare = (client.right - client.left) - CalcSumOfColWidths(0, GetColCount());
        if (spare > 0) {
            (void)SetColWidth(kColName, kColName, GetColWidth(kColName) + static_cast<int>(spare), nullptr,
                              kUpdateNow);
        }
    }
    return S_OK;
}

void CPVCtrlParameterDiffsGrid::SizeToAllRows() {
    if (!m_hWnd) {
        return;
    }
    const ROWCOL rows = GetRowCount() - GetHeaderRows();
    const ROWCOL shown = std::min(rows, kMaxRowsShown);
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    const long wanted =
        CalcSumOfRowHeights(0, GetHeaderRows() + shown) + 1 + ::GetSystemMetrics(SM_CYHSCROLL);
    if (wanted > window.bottom - window.top) {
        ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&window), 2);
        MoveWindow(window.left, window.top, window.right - window.left, wanted, FALSE);
    }
    SizeToRows(static_cast<UINT>(shown));
}
