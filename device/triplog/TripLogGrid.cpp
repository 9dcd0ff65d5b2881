/*
 * Builds the trip history grid from a map of entries that the owner fills. Changing the map does
 * not touch the cells; Rebuild deletes them and calls CreateCells, which makes one header row and
 * then a joined pair of rows for each place, filled or empty. CreateCells also stores the number
 * of entries, which CreateEntryPlace needs to find the oldest trip. Column widths are set
 * separately, through ResizeColumns, when the grid is activated.
 */
#include "device/triplog/TripLogGrid.h"

#include "device/triplog/TripLogGridIds.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/cells/TextCells.h"
#include "PVGrid/grid/GridLocks.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

constexpr ROWCOL kHeaderRows = 1;
constexpr ROWCOL kColCount = CTripLogGrid::kColDescription;
// Each place takes two rows, joined per column, so that a long description may wrap.
constexpr ROWCOL kRowsPerPlace = 2;

// The failure text is logged when the grid refuses the width.
struct ColumnWidth {
    ROWCOL col;
    int width;
    const wchar_t* failure;
};

constexpr ColumnWidth kColumnWidths[] = {
    {0, 0, L"Error: Failed to set Row Header initial column width"},
    {CTripLogGrid::kColOrder, 75, L"Error: Failed to set Order Column initial column width"},
    {CTripLogGrid::kColActive, 45, L"Error: Failed to set Active Column initial column width"},
    {CTripLogGrid::kColType, 80, L"Error: Failed to set Fault Type Column initial column width"},
    {CTripLogGrid::kColDescription, 300, L"Error: Failed to set Fault Desc Column initial column width"},
};

// A missing string is logged but does not stop the caller, so the cells are still made.
CString LoadText(UINT id) {
    CString text;
    if (!text.LoadString(id)) {
        QEV_LOG_ERROR(L"Error: Failed to load resource");
    }
    return text;
}

// Adds the cells in order; a cell that cannot be added fails the call and is freed with the rest.
HRESULT AddCells(CGridWnd& grid, std::vector<CCell*>& cells) {
    for (CCell* cell : cells) {
        // The whole batch is checked before a cell is handed over, so after a failed allocation
        // the grid has none of it. Deleting the null pointers among them does nothing.
        if (!cell) {
            for (CCell* other : cells) {
                delete other;
            }
            cells.clear();
            return E_OUTOFMEMORY;
        }
    }
    HRESULT hr = S_OK;
    // An accepted cell belongs to the grid, so its slot is cleared and it is not deleted here.
    // After the first refusal hr stays failed, and the remaining cells are deleted without being
    // offered. Cells accepted earlier stay in the grid.
    for (CCell*& cell : cells) {
        if (SUCCEEDED(hr) && SUCCEEDED(grid.AddCellToList(cell))) {
            cell = nullptr;
            continue;
        }
        hr = E_FAIL;
        delete cell;
        cell = nullptr;
    }
    return hr;
}

} // namespace

CTripLogGrid::CTripLogGrid() : CPVDataGrid(kCtrlId) {}

CTripLogGrid::~CTripLogGrid() {
    m_entries.clear();
}

// A key that is already present has all three fields replaced. A null type or description is
// stored as empty text.
void CTripLogGrid::AddEntry(int key, const CString* type, const CString* description, bool active) {
    Entry& entry = m_entries[key];
    entry.active = active;
    entry.type = type ? *type : CString();
    entry.description = description ? *description : CString();
}

void CTripLogGrid::Clear() {
    m_entries.clear();
    Rebuild();
}

void CTripLogGrid::Rebuild() {
    // Before its window the grid has nothing to build on; its creation makes the cells.
    if (!m_hWnd) {
        return;
    }
    // The old cells go first because CreateCells adds a complete set.
    DeleteAllCells();
    (void)CreateCells();
    Redraw(kUpdateNow, TRUE);
}

void CTripLogGrid::OnGridInitialUpdate() {
    CPVDataGrid::OnGridInitialUpdate();
    SetDrawingTechnique(kDrawMemDC);
    GetParam()->GetProperties()->SetMarkColHeader(FALSE);
    GetParam()->GetProperties()->SetMarkRowHeader(FALSE);
    GetParam()->EnableSelection(kSelectRow);
    GetParam()->EnableTrackRowHeight(kTrackNone);
    GetParam()->EnableTrackColWidth(kTrackInHeader);
    SetScrollBarMode(SB_BOTH, kScrollBarShow | kScrollBarAutoHide, TRUE);
    // CreateEntryPlace joins the two rows of a place by means of covered cells.
    ImplementCoveredCells();
}

BOOL CTripLogGrid::OnActivateGrid(BOOL activate) {
    // This goes straight to CGridWnd and passes over the direct base CPVDataGrid.
    return CGridWnd::OnActivateGrid(activate);
}

// Activation sets the column widths again, since ResizeColumns ends in SetInitialColumnWidths.
HRESULT CTripLogGrid::OnActivate() {
    (void)ResizeColumns();
    return S_OK;
}

HRESULT CTripLogGrid::CreateColumnHeaderCells() {
    SetColCount(kColCount, kUpdateNow);
    std::vector<CCell*> cells = {
        new (std::nothrow) CPVColHeaderCell(this, 0, 0, L"", kAlignLeft),
        new (std::nothrow)
            CPVColHeaderCell(this, 0, kColOrder, LoadText(TripLogString::kColumnOrder), kAlignLeft),
        new (std::nothrow)
            CPVColHeaderCell(this, 0, kColActive, LoadText(TripLogString::kColumnActive), kAlignLeft),
        new (std::nothrow)
            CPVColHeaderCell(this, 0, kColType, LoadText(TripLogString::kColumnType), kAlignLeft),
        new (std::nothrow) CPVColHeaderCell(this, 0, kColDescription,
                                            LoadText(TripLogString::kColumnDescription), kAlignLeft),
    };
    return AddCells(*this, cells);
}

HRESULT CTripLogGrid::CreateCells() {
    CModuleStateScope state;
    HRESULT hr = CreateColumnHeaderCells();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to create column header cells");
        return hr;
    }
    // Five places of two rows give 10 rows below the header, however few trips there are.
    SetRowCount(kEntryPlaces * kRowsPerPlace, kUpdateNow);
    // The count must be set before the loop, because CreateEntryPlace compares each place with it.
    m_entryCount = static_cast<long>(m_entries.size());
    for (ROWCOL place = 0; place < kEntryPlaces && SUCCEEDED(hr); ++place) {
        hr = CreateEntryPlace(place);
    }
    return hr;
}

// Makes the cells of one place: place 0 takes rows 1 and 2, place 4 takes rows 9 and 10. A place
// without an entry gets the same cells with empty texts.
HRESULT CTripLogGrid::CreateEntryPlace(ROWCOL place) {
    const ROWCOL rowA = kHeaderRows + place * kRowsPerPlace;
    const ROWCOL rowB = rowA + 1;
    CString order;
    CString active;
    CString type;
    CString description;
    const auto found = m_entries.find(static_cast<int>(place));
    // Keys have to run from 0 without a gap. With keys 0 and 3 the count is 2, so place 3 stays
    // empty although it has an entry. Places between the first and the last show no order text.
    if (static_cast<long>(place) < m_entryCount && found != m_entries.end()) {
        // With one trip, it is the most recent one.
        if (place == 0) {
            order = LoadText(TripLogString::kMostRecent);
        } else if (static_cast<long>(place) + 1 == m_entryCount) {
            order = LoadText(TripLogString::kLeastRecent);
        }
        active = LoadText(found->second.active ? TripLogString::kActiveYes : TripLogString::kActiveNo);
        type = found->second.type;
        description = found->second.description;
    }
    // The loop below picks texts[col - kColOrder], so this order must follow the column constants:
    // kColType is 3 and takes texts[2].
    const CString* texts[] = {&order, &active, &type, &description};
    std::vector<CCell*> cells = {new (std::nothrow) CPVRowHeaderCell(this, rowA, 0, L"", kAlignCenter, 0),
                                 new (std::nothrow) CPVRowHeaderCell(this, rowB, 0, L"", kAlignCenter, 0)};
    for (ROWCOL col = kColOrder; col <= kColDescription; ++col) {
        const DWORD alignment = col <= kColActive ? kAlignCenter : kAlignLeft;
        cells.push_back(new (std::nothrow) CPVStaticTextCell(this, rowA, col, nullptr,
                                                             texts[col - kColOrder]->GetString(), alignment));
        // The lower cell stays empty because the upper one, which holds the text, is about to
        // cover it.
        cells.push_back(new (std::nothrow) CPVStaticTextCell(this, rowB, col, nullptr, L"", alignment));
    }
    const HRESULT hr = AddCells(*this, cells);
    if (FAILED(hr)) {
        return hr;
    }
    for (ROWCOL col = 0; col <= kColDescription; ++col) {
        SetCoveredCellsRowCol(rowA, col, rowB, col, kUpdateNow);
    }
    // A long type or description wraps into the place's second row instead of being cut.
    const CPVInhibitReadOnlyProtection unlock(this);
    for (const ROWCOL col : {kColType, kColDescription}) {
        CGXStyle style;
        // The current style is read first so that only its wrapping changes when it is stored
        // back.
        if (GetStyleRowCol(rowA, col, style)) {
            style.SetWrapText(TRUE);
            (void)StoreStyleRowCol(rowA, col, style, kStyleOverride);
        }
    }
    return S_OK;
}

// The base sizes the columns first and the fixed widths then replace its result. The return value
// is the base's alone.
HRESULT CTripLogGrid::ResizeColumns() {
    const HRESULT hr = CGridWnd::ResizeColumns();
    (void)SetInitialColumnWidths();
    return hr;
}

// A refused width is logged and the loop goes on to the next column, so the result is S_OK even
// then.
HRESULT CTripLogGrid::SetInitialColumnWidths() {
    for (const ColumnWidth& column : kColumnWidths) {
        // For the row header the table holds an upper limit: a current width of 20 gives min(20,
        // 0) = 0, so the column takes no space.
        const int width = column.col == 0 ? std::min(GetColWidth(0), column.width) : column.width;
        if (!SetColWidth(column.col, column.col, width, nullptr, kUpdateNow)) {
            QEV_LOG_ERROR(column.failure);
        }
    }
    return S_OK;
}
