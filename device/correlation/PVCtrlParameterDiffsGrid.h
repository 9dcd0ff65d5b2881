// The read-only grid of the differences dialog: one row per differing parameter with its number, its
// name, and the project's and the device's value, each shown as its parameter's type suits.
#pragma once

#include "include/IPVVelquorParamAdapter.h"
#include "PVGrid/grid/PVDataGrid.h"

#include <memory>

class CorrelationDifferenceMap;

class CPVCtrlParameterDiffsGrid : public CPVDataGrid {
public:
    static constexpr ROWCOL kColHeader = 0;
    static constexpr ROWCOL kColId = 1;
    static constexpr ROWCOL kColName = 2;
    static constexpr ROWCOL kColProjectValue = 3;
    static constexpr ROWCOL kColDeviceValue = 4;
    // The text of a value or a name that cannot be shown.
    static constexpr wchar_t kUnknownText[] = L"??";
    // A longer list scrolls.
    static constexpr ROWCOL kMaxRowsShown = 12;

    // Both are borrowed and must outlive the grid.
    CPVCtrlParameterDiffsGrid(IPVVelquorParamAdapter* adapter, const CorrelationDifferenceMap* differences);

    // The check-list control of the "WORD" values.
    HRESULT RegisterCellTypes() override;
    HRESULT CreateCells() override;
    // Taller than the template when more rows need it, up to kMaxRowsShown.
    void SizeToAllRows() override;
    HRESULT SetInitialColumnWidths() override;
    void OnGridInitialUpdate() override;

    // The values were read once by the comparison: an activation only refreshes the value cells.
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return S_OK; }

    // The text of the enumeration entry with the value, or "??".
    [[nodiscard]] CString GetEnumText(long parameter, long value);
    // The value as the parameter's type shows it in text; "??" for one that cannot be shown.
    [[nodiscard]] CString FormatValue(long parameter, const CString& type, const VARIANT& value);

private:
    HRESULT CreateColumnHeaderCells();
    HRESULT CreateRow(long parameter, const VARIANT& projectValue, const VARIANT& deviceValue, ROWCOL row);
    // A "WORD" shows its bits as the parameter grid does, every other value its text.
    [[nodiscard]] std::unique_ptr<CCell> CreateValueCell(long parameter, const CString& type, ROWCOL row,
                                                         ROWCOL col, const VARIANT& value);
    HRESULT UpdateCellsInColumn(ROWCOL col);
    void ShowAsReadOnlyText(ROWCOL row);
    [[nodiscard]] CString ReadTextField(long parameter, long field);

    IPVVelquorParamAdapter* m_adapter;
    const CorrelationDifferenceMap* m_differences;
};
