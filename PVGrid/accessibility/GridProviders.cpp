/*
 * Presents a grid to UI Automation as a tree of providers: the grid has rows, a row has cells, and
 * a cell has the child parts of its control. Clients count only visible rows and columns, from 0,
 * while the grid numbers hidden ones too, so indexes are translated through the helpers at the
 * top. Providers store just the visible index and look the grid position up again when they need
 * it. The COM getters check the out pointer, give it a default and call CheckAlive before they
 * touch the grid.
 */
#include "PVGrid/accessibility/GridProviders.h"

#include "platform/gridkit/controls/GXCheckBox.h"
#include "platform/gridkit/controls/GXChild.h"
#include "platform/gridkit/controls/GXComboBoxWnd.h"
#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/controls/GXEditControl.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "PVGrid/accessibility/UiaIds.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace {

// Takes the class name through typeid, demangles it and strips namespaces or outer classes, so
// ns::CGXCheckBox gives CGXCheckBox. A null object or a name that cannot be demangled gives an
// empty string.
template <class T> CString BareClassName(const T* object) {
    if (!object) {
        return CString();
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : "";
    // __cxa_demangle allocates its result with malloc, so free releases it; on failure the pointer
    // is null, which free accepts.
    std::free(demangled);
    if (name.rfind("class ", 0) == 0) {
        name.erase(0, 6);
    }
    if (const auto colons = name.rfind("::"); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return CString(std::wstring(name.begin(), name.end()).c_str());
}

// Rows and columns differ only in which of the grid's operations answer; the mapping is one body
// over this table.
struct Lines {
    BOOL (CGXGridCore::*hidden)(ROWCOL) const;
    int (CGXGridCore::*size)(ROWCOL) const;
    ROWCOL (CGXGridCore::*count)() const;
};
constexpr Lines kRows{&CGXGridCore::IsRowHidden, &CGXGridCore::GetRowHeight, &CGXGridCore::GetRowCount};
constexpr Lines kCols{&CGXGridCore::IsColHidden, &CGXGridCore::GetColWidth, &CGXGridCore::GetColCount};

// A line of size 0 counts as hidden too, even when the grid does not flag it so.
bool Shown(const CGXGridCore* grid, const Lines& lines, ROWCOL line) {
    return !(grid->*lines.hidden)(line) && (grid->*lines.size)(line) > 0;
}

ROWCOL VisibleToGrid(const CGXGridCore* grid, const Lines& lines, int index) {
    if (index < 0) {
        return GX_INVALID;
    }
    int seen = -1;
    for (ROWCOL line = 0; line <= (grid->*lines.count)(); ++line) {
        if (Shown(grid, lines, line) && ++seen == index) {
            return line;
        }
    }
    return GX_INVALID;
}

// The inverse of VisibleToGrid: the line number less the hidden lines before it. With row 2
// hidden, grid row 3 gives 3 - 1 = 2, and row 2 itself gives -1.
int GridToVisible(const CGXGridCore* grid, const Lines& lines, ROWCOL line) {
    if (line == GX_INVALID || line > (grid->*lines.count)() || !Shown(grid, lines, line)) {
        return -1;
    }
    int hidden = 0;
    for (ROWCOL before = 0; before < line; ++before) {
        hidden += Shown(grid, lines, before) ? 0 : 1;
    }
    return static_cast<int>(line) - hidden;
}

int VisibleCount(const CGXGridCore* grid, const Lines& lines) {
    int count = 0;
    for (ROWCOL line = 0; line <= (grid->*lines.count)(); ++line) {
        count += Shown(grid, lines, line) ? 1 : 0;
    }
    return count;
}

// The rows (columns) of the kit's one selection range, whole rows and columns spelt out.
void SelectedLines(const CGXGridCore* grid, bool rows, std::vector<ROWCOL>& lines) {
    CGXRange range;
    if (!grid->GetSelectedRange(range)) {
        return;
    }
    const CGXRange full = range.Expanded(grid->GetRowCount(), grid->GetColCount());
    if (!full.IsValid()) {
        return;
    }
    // A block of cells counts as well: a range over rows 2 to 3 and columns 4 to 5 yields rows 2
    // and 3 here, and columns 4 and 5 when asked for columns.
    const ROWCOL first = rows ? full.top : full.left;
    const ROWCOL last = rows ? full.bottom : full.right;
    for (ROWCOL line = first; line <= last && line != GX_INVALID; ++line) {
        lines.push_back(line);
    }
}

// The kit keeps one selection range and no lists of selected rows and columns; these answer them.
void GetSelectedRows(const CGXGridCore* grid, std::vector<ROWCOL>& rows) {
    SelectedLines(grid, true, rows);
}

void GetSelectedCols(const CGXGridCore* grid, std::vector<ROWCOL>& cols) {
    SelectedLines(grid, false, cols);
}

} // namespace

namespace afgrid {

ROWCOL VisibleRowToGrid(const CGXGridCore* grid, int index) {
    return VisibleToGrid(grid, kRows, index);
}

ROWCOL VisibleColToGrid(const CGXGridCore* grid, int index) {
    return VisibleToGrid(grid, kCols, index);
}

int GridRowToVisible(const CGXGridCore* grid, ROWCOL row) {
    return GridToVisible(grid, kRows, row);
}

int GridColToVisible(const CGXGridCore* grid, ROWCOL col) {
    return GridToVisible(grid, kCols, col);
}

int VisibleRowCount(const CGXGridCore* grid) {
    return VisibleCount(grid, kRows);
}

int VisibleColCount(const CGXGridCore* grid) {
    return VisibleCount(grid, kCols);
}

// A missing class name leaves only the kind: QNMK.GXControl instead of QNMK.GXControl.CGXCheckBox.
CString BuildProviderClassName(LPCWSTR kind, const CString& className) {
    CString name = L"QNMK.";
    name += kind;
    if (!className.IsEmpty()) {
        name += L"." + className;
    }
    return name;
}

} // namespace afgrid

// --- Grid -----------------------------------------------------------------------------------------

AF_CGxGridCoreProvider::AF_CGxGridCoreProvider(CGXGridCore* grid)
    : UIA_CBaseGridProvider(grid->GetGridHwnd(), FALSE, FALSE, FALSE), m_grid(grid) {}

AF_CGxGridCoreProvider::~AF_CGxGridCoreProvider() {
    delete m_cellStates;
}

// The provider owns the source it is given and deletes it when another replaces it or when the
// provider itself goes, so callers must pass an object made with new and must not delete it. Null
// removes the source.
void AF_CGxGridCoreProvider::SetCellStateSource(IAFCellStateSource* source) {
    delete m_cellStates;
    m_cellStates = source;
}

CString AF_CGxGridCoreProvider::GetClassName() {
    return afgrid::BuildProviderClassName(L"GXGrid", BareClassName(m_grid));
}

// Carries the selected columns as visible indexes separated by commas. With columns 1 to 4
// selected and column 2 hidden, the hidden one is skipped and the text is 1,2,3.
CString AF_CGxGridCoreProvider::GetHelpText() {
    std::vector<ROWCOL> cols;
    GetSelectedCols(m_grid, cols);
    CString text;
    for (ROWCOL col : cols) {
        const int visible = afgrid::GridColToVisible(m_grid, col);
        if (visible < 0) {
            continue;
        }
        if (!text.IsEmpty()) {
            text += L",";
        }
        text.AppendFormat(L"%d", visible);
    }
    return text;
}

int AF_CGxGridCoreProvider::GetChildCount() {
    return afgrid::VisibleRowCount(m_grid);
}

UIA_ABaseFragmentProviderImpl* AF_CGxGridCoreProvider::CreateChild(int child) {
    return new AF_CGXGridRowProvider(child, this);
}

int AF_CGxGridCoreProvider::GetColumnCount() {
    return afgrid::VisibleColCount(m_grid);
}

HWND AF_CGxGridCoreProvider::GetBoundingRect(RECT* rect) {
    *rect = RECT{};
    if (m_window) {
        ::GetWindowRect(m_window, rect);
    }
    return m_window;
}

// Takes screen coordinates, turns them into client coordinates for HitTest and answers with the
// visible index of the row under the point. It gives -1 when there is no window, nothing is hit or
// the row is not shown.
int AF_CGxGridCoreProvider::GetChildIdFromPoint(int x, int y) {
    POINT point{x, y};
    if (!m_window) {
        return -1;
    }
    ::ScreenToClient(m_window, &point);
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = m_grid->HitTest(point, &row, &col);
    if (hit == kHitNone || row == GX_INVALID) {
        return -1;
    }
    return afgrid::GridRowToVisible(m_grid, row);
}

void AF_CGxGridCoreProvider::GetSelectedChildIds(std::vector<int>& ids) {
    std::vector<ROWCOL> rows;
    GetSelectedRows(m_grid, rows);
    for (ROWCOL row : rows) {
        if (const int visible = afgrid::GridRowToVisible(m_grid, row); visible >= 0) {
            ids.push_back(visible);
        }
    }
}

// --- Row ------------------------------------------------------------------------------------------

AF_CGXGridRowProvider::AF_CGXGridRowProvider(int child, AF_CGxGridCoreProvider* gridProvider)
    : UIA_CBaseGridRowProvider(nullptr, gridProvider, gridProvider, child), m_gridProvider(gridProvider),
      m_grid(gridProvider->Grid()) {}

// Resolved afresh on every call, so after rows above are hidden or shown the same provider stands
// for another grid row; GX_INVALID means that the index no longer has a row.
ROWCOL AF_CGXGridRowProvider::GridRow() const {
    return afgrid::VisibleRowToGrid(m_grid, m_ownId);
}

int AF_CGXGridRowProvider::GetChildCount() {
    return afgrid::VisibleColCount(m_grid);
}

UIA_ABaseFragmentProviderImpl* AF_CGXGridRowProvider::CreateChild(int child) {
    return new AF_CGXGridCellProvider(child, this, m_gridProvider, m_grid);
}

HWND AF_CGXGridRowProvider::GetBoundingRect(RECT* rect) {
    *rect = RECT{};
    const ROWCOL row = GridRow();
    if (row == GX_INVALID) {
        return nullptr;
    }
    const CRect first = m_grid->CalcRectFromRowCol(row, 0);
    const CRect last = m_grid->CalcRectFromRowCol(row, m_grid->GetLastVisibleCol());
    *rect = RECT{first.left, first.top, last.right, last.bottom};
    return m_grid->GetGridHwnd();
}

void AF_CGXGridRowProvider::FindPatterns(int patternId, IUnknown** pattern) {
    QueryPatternIfMatch(patternId, uia::kPatternSelectionItem, pattern);
}

HRESULT AF_CGXGridRowProvider::AddToSelection() {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    const ROWCOL row = GridRow();
    if (row != GX_INVALID) {
        m_grid->SelectRange(CGXRange().SetRows(row), TRUE, kUpdateNow);
    }
    return S_OK;
}

HRESULT AF_CGXGridRowProvider::Select() {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    SelectOnlyRow();
    // The event follows the change, so a listener that reads the selection at once sees the new
    // state.
    RaiseSelectionEvent(2);
    return S_OK;
}

HRESULT AF_CGXGridRowProvider::RemoveFromSelection() {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    DeselectRow();
    RaiseSelectionEvent(1);
    return S_OK;
}

HRESULT AF_CGXGridRowProvider::get_IsSelected(BOOL* selected) {
    if (!selected) {
        return E_INVALIDARG;
    }
    *selected = FALSE;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    std::vector<int> ids;
    // Compares its own index with the selected ids of the container, so a row and its container
    // give the same answer.
    GetSelectionContainer()->GetSelectedChildIds(ids);
    for (int id : ids) {
        if (id == m_ownId) {
            *selected = TRUE;
        }
    }
    return S_OK;
}

// The caller receives a counted reference and has to release it, as COM asks of out pointers.
HRESULT AF_CGXGridRowProvider::get_SelectionContainer(IRawElementProviderSimple** container) {
    if (!container) {
        return E_INVALIDARG;
    }
    *container = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *container = static_cast<IRawElementProviderSimple*>(GetSelectionContainer());
    (*container)->AddRef();
    return S_OK;
}

void AF_CGXGridRowProvider::DeselectRow() {
    const ROWCOL row = GridRow();
    if (row != GX_INVALID) {
        m_grid->SelectRange(CGXRange().SetRows(row), FALSE, kUpdateNow);
    }
}

BOOL AF_CGXGridRowProvider::SelectOnlyRow() {
    // Clears the selection of the whole table first, so that AddToSelection leaves this row as the
    // only one. The reverse order would clear the row again.
    m_grid->SelectRange(CGXRange().SetTable(), FALSE, kUpdateNow);
    AddToSelection();
    return TRUE;
}

// --- Cell -----------------------------------------------------------------------------------------

AF_CGXGridCellProvider::AF_CGXGridCellProvider(int child, AF_CGXGridRowProvider* row,
                                               AF_CGxGridCoreProvider* gridProvider, CGXGridCore* grid)
    : UIA_CBaseGridCellProvider(nullptr, row, gridProvider, child), m_rowProvider(row),
      m_gridProvider(gridProvider), m_grid(grid) {}

// Both indexes must resolve. On false, row or col or both hold GX_INVALID, so callers have to test
// the result before they use them.
BOOL AF_CGXGridCellProvider::Map(ROWCOL& row, ROWCOL& col) const {
    row = m_rowProvider->GridRow();
    col = afgrid::VisibleColToGrid(m_grid, m_ownId);
    return row != GX_INVALID && col != GX_INVALID;
}

CString AF_CGXGridCellProvider::GetName() {
    CString text;
    text.Format(L"%d", m_ownId);
    return text;
}

int AF_CGXGridCellProvider::GetControlType() {
    return UiaCore().LookupId(uia::AutomationIdentifierType_ControlType, uia::kControlTypeDataItem);
}

CString AF_CGXGridCellProvider::GetClassName() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    const CGXControl* control = Map(row, col) ? m_grid->GetControl(row, col) : nullptr;
    return afgrid::BuildProviderClassName(L"GXControl", BareClassName(control));
}

// Builds a small XML text with the text and interior colours, the first cell of a covered range
// and, if a cell state source is set, its state and decorator. A cell that is no longer shown
// gives an empty string.
CString AF_CGXGridCellProvider::GetItemStatus() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!Map(row, col)) {
        return CString();
    }
    UIA_CBaseUtilXml xml;
    CGXStyle style;
    if (m_grid->GetStyleRowCol(row, col, style, kStyleCopy, 0)) {
        const CGXStyle& composed = m_grid->LookupStyleRowCol(row, col);
        xml.StartElement(L"TextColor");
        xml.AddColor(style.GetIncludeTextColor() ? style.GetTextColor() : composed.GetTextColor());
        xml.EndElement();
        xml.StartElement(L"InteriorColor");
        xml.AddColor(composed.GetInterior());
        xml.EndElement();
        CGXRange covered;
        // A covered range with just one visible row and column reads as a plain cell. The start
        // cell is left out as well when its first row or column is hidden, since it then has no
        // visible index.
        if (m_grid->GetCoveredCellsRowCol(row, col, covered) && (GetRowSpan() >= 2 || GetColumnSpan() >= 2)) {
            const int firstRow = afgrid::GridRowToVisible(m_grid, covered.top);
            const int firstCol = afgrid::GridColToVisible(m_grid, covered.left);
            if (firstRow >= 0 && firstCol >= 0) {
                xml.AddSpanStartCell(firstRow, firstCol);
            }
        }
    }
    if (IAFCellStateSource* states = m_gridProvider->CellStateSource()) {
        const int state = states->GetCellState(row, col);
        // State 2 writes no element at all, while an unlisted value such as 3 writes an empty one.
        if (state == 0) {
            xml.AddElement(L"CellState", L"Depressed");
        } else if (state == 1) {
            xml.AddElement(L"CellState", L"Normal");
        } else if (state != 2) {
            xml.AddElement(L"CellState", L"");
        }
        CString decorator;
        states->GetDecoratorStatus(decorator, row, col);
        if (!decorator.IsEmpty()) {
            xml.AddElement(L"DecoratorStatus", decorator);
        }
    }
    return xml.GetXml(TRUE);
}

HRESULT AF_CGXGridCellProvider::GetIsEnabled(BOOL* out) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!Map(row, col)) {
        *out = FALSE;
        return S_OK;
    }
    *out = m_grid->LookupStyleRowCol(row, col).GetEnabled();
    return S_OK;
}

HRESULT AF_CGXGridCellProvider::GetHasKeyboardFocus(BOOL* out) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    *out = Map(row, col) && m_grid->IsCurrentCell(row, col);
    return S_OK;
}

HWND AF_CGXGridCellProvider::GetBoundingRect(RECT* rect) {
    *rect = RECT{};
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!Map(row, col)) {
        return nullptr;
    }
    *rect = m_grid->CalcRectFromRowColEx(row, col);
    return m_grid->GetGridHwnd();
}

// Only the current cell reports the parts of its control; other cells appear without children.
int AF_CGXGridCellProvider::GetChildCount() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!Map(row, col) || !m_grid->IsCurrentCell(row, col)) {
        return 0;
    }
    const CGXControl* control = m_grid->GetControl(row, col);
    return control ? static_cast<int>(control->GetChildCount()) : 0;
}

UIA_ABaseFragmentProviderImpl* AF_CGXGridCellProvider::CreateChild(int child) {
    return new AF_CGXGridChildProvider(child, this, m_gridProvider, m_grid);
}

// The visible rows (columns) of the covered range that holds the cell; 1 for a cell on its own.
int AF_CGXGridCellProvider::Span(bool rows) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    CGXRange covered;
    if (!Map(row, col) || !m_grid->GetCoveredCellsRowCol(row, col, covered)) {
        return 1;
    }
    const Lines& lines = rows ? kRows : kCols;
    int span = 0;
    // Counts only shown lines: a range over rows 2 to 4 with row 3 hidden spans 2. The cell itself
    // is shown, or Map would have failed, so a range that holds it gives at least 1.
    for (ROWCOL line = rows ? covered.top : covered.left; line <= (rows ? covered.bottom : covered.right);
         ++line) {
        span += GridToVisible(m_grid, lines, line) >= 0 ? 1 : 0;
    }
    return span;
}

int AF_CGXGridCellProvider::GetRowSpan() {
    return Span(true);
}

int AF_CGXGridCellProvider::GetColumnSpan() {
    return Span(false);
}

// A dead cell may have outlived its row, so it answers before it asks the row anything.
HRESULT AF_CGXGridCellProvider::get_Row(int* row) {
    if (!row) {
        return E_INVALIDARG;
    }
    *row = 0;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *row = m_rowProvider->GetOwnId();
    return S_OK;
}

HRESULT AF_CGXGridCellProvider::get_Column(int* column) {
    if (!column) {
        return E_INVALIDARG;
    }
    *column = 0;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *column = m_ownId;
    return S_OK;
}

HRESULT AF_CGXGridCellProvider::get_ContainingGrid(IRawElementProviderSimple** grid) {
    if (!grid) {
        return E_INVALIDARG;
    }
    *grid = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    *grid = static_cast<IRawElementProviderSimple*>(m_gridProvider);
    (*grid)->AddRef();
    return S_OK;
}

HRESULT AF_CGXGridCellProvider::get_Value(BSTR* value) {
    if (!value) {
        return E_INVALIDARG;
    }
    *value = nullptr;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    CString text;
    // A cell that is no longer shown gives empty text rather than an error. AllocSysString makes a
    // new BSTR, which the caller frees.
    if (Map(row, col)) {
        text = m_grid->GetValueRowCol(row, col);
        const CGXControl* control = m_grid->GetControl(row, col);
        // A check box cell without text reports 0, so that a client reads a value rather than
        // nothing.
        if (text.IsEmpty() && control && control->IsKindOfControl(GX_CONTROL_CLASS(CGXCheckBox))) {
            text = L"0";
        }
    }
    *value = text.AllocSysString();
    return S_OK;
}

// TRUE is the starting answer, so a cell that is dead or no longer shown reads as not editable.
HRESULT AF_CGXGridCellProvider::get_IsReadOnly(BOOL* readOnly) {
    if (!readOnly) {
        return E_INVALIDARG;
    }
    *readOnly = TRUE;
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (Map(row, col)) {
        *readOnly = m_grid->LookupStyleRowCol(row, col).GetReadOnly();
    }
    return S_OK;
}

// A value set through automation takes the path of typing: the cell asked for becomes current, its
// control edits it and the edit ends as Enter ends it, so that the cell takes the value as the
// user's (dirty, saved with the rest). A value that the cell refuses leaves it as it was.
HRESULT AF_CGXGridCellProvider::SetValue(LPCWSTR value) {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    // The checks that change nothing come first: no position or a read-only cell gives
    // E_ACCESSDENIED, and a control other than an edit or combo box gives E_NOTIMPL, before the
    // current cell is moved.
    if (!Map(row, col) || m_grid->IsCellReadOnly(row, col)) {
        return E_ACCESSDENIED;
    }
    const CGXControl* kind = m_grid->GetControl(row, col);
    if (!kind || !(kind->IsKindOfControl(GX_CONTROL_CLASS(CGXEditControl)) ||
                   kind->IsKindOfControl(GX_CONTROL_CLASS(CGXComboBoxWnd)))) {
        return E_NOTIMPL;
    }
    // The cell that was current may keep an edit that it cannot store.
    if (!m_grid->SetCurrentCell(row, col, kUpdateNow | kUpdateScroll)) {
        return E_FAIL;
    }
    CGXControl* control = m_grid->GetControl(row, col);
    // An edit already under way in this cell is continued; otherwise both the grid and the control
    // may refuse to start one.
    if (!control->IsActive()) {
        if (!m_grid->OnStartEditing(row, col) || !control->OnStartEditing()) {
            return E_ACCESSDENIED;
        }
        control->SetActive(TRUE);
    }
    control->SetCurrentText(value ? value : L"");
    // Text that leaves the control unmodified, or that the transfer turns down, ends in a
    // cancelled edit and E_INVALIDARG. TransferCurrentCell runs only if the control reports a
    // change.
    if (!control->GetModify() || !m_grid->TransferCurrentCell(TRUE, kUpdateNow)) {
        (void)m_grid->CancelCurrentCell(kUpdateNow);
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT AF_CGXGridCellProvider::ScrollIntoView() {
    if (HRESULT hr = CheckAlive(); FAILED(hr)) {
        return hr;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (Map(row, col)) {
        m_grid->ScrollCellInView(row, col, kUpdateNow, FALSE);
    }
    return S_OK;
}

// --- Child control --------------------------------------------------------------------------------

AF_CGXGridChildProvider::AF_CGXGridChildProvider(int child, AF_CGXGridCellProvider* cell,
                                                 AF_CGxGridCoreProvider* gridProvider, CGXGridCore* grid)
    : UIA_CBaseFragmentProvider(nullptr, cell, gridProvider, child), m_cellProvider(cell), m_grid(grid) {}

// Looks the control up again on each call and picks the child by its index. The sign test comes
// before the cast, because -1 as a size_t would be a huge index. The result is null when the cell
// is not shown or has no control.
CGXChild* AF_CGXGridChildProvider::Child() const {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!m_cellProvider->Map(row, col)) {
        return nullptr;
    }
    const CGXControl* control = m_grid->GetControl(row, col);
    return control && m_ownId >= 0 ? control->GetChild(static_cast<size_t>(m_ownId)) : nullptr;
}

CString AF_CGXGridChildProvider::GetClassName() {
    return afgrid::BuildProviderClassName(L"GXChild", BareClassName(Child()));
}

HWND AF_CGXGridChildProvider::GetBoundingRect(RECT* rect) {
    *rect = RECT{};
    if (const CGXChild* child = Child()) {
        *rect = child->GetRect();
        return m_grid->GetGridHwnd();
    }
    return nullptr;
}

// grid must not be null, since the provider's constructor asks it for its window. The provider is
// returned with a reference added for the caller, who releases it when done.
UIA_IProvider* CreateGridRootProvider(CGXGridCore* grid) {
    auto* provider = new AF_CGxGridCoreProvider(grid);
    provider->AddRef();
    return provider;
}
