/*
 * Serves the parameter grid between the page, the grid kit and the cells: it registers the
 * editors, re-reads value cells, validates and saves them, filters rows and sizes the window.
 * Refresh, RefreshFilter and an online DoActivate all end in UpdateCellsInColumn, which walks
 * m_valueCells by row number. Edits travel the other way: UpdateDirtyState asks the registered
 * children, and SetDirty tells the page. Save and the filter go through the adapter, so
 * SetVelquorInfo has to succeed before either can.
 */
#include "device/grid/PVCtrlParameterConfigGrid.h"

#include "device/grid/ParameterGridIds.h"
#include "device/grid/PVCheckListComboBoxWnd.h"
#include "device/grid/PVDirtyRowHeaderCell.h"
#include "device/grid/PVDirtyValueCells.h"
#include "device/grid/PVParameterGridControls.h"
#include "device/params/PVVelquorParamAdapter.h"
#include "device/values/ResourceText.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"

#include <algorithm>

namespace {

// Leaving an invalid cell twice in this time shows one message.
constexpr DWORD kValidationMessageGapMs = 200;
constexpr DWORD kComboWindowStyle = CBS_DROPDOWNLIST | WS_VSCROLL;

// The limit is a ceiling when atMost is true and a floor otherwise. With 50 and true, a width of
// 80 becomes 50 and 30 stays; with 75 and false, 40 becomes 75 and 90 stays.
struct ColumnWidthRule {
    ROWCOL col;
    int limit;
    bool atMost;
    const wchar_t* failure;
};

// kColName has no rule, so SetInitialColumnWidths leaves its width alone.
constexpr ColumnWidthRule kColumnWidths[] = {
    {CPVCtrlParameterConfigGrid::kColHeader, 20, true,
     L"Error: Failed to set Row Header initial column width"},
    {CPVCtrlParameterConfigGrid::kColId, 50, true, L"Error: Failed to set ID Column initial column width"},
    {CPVCtrlParameterConfigGrid::kColValue, 225, true,
     L"Error: Failed to set Value Column initial column width"},
    {CPVCtrlParameterConfigGrid::kColMin, 75, false, L"Error: Failed to set Min Column initial column width"},
    {CPVCtrlParameterConfigGrid::kColMax, 75, false, L"Error: Failed to set Max Column initial column width"},
    {CPVCtrlParameterConfigGrid::kColDescription, 300, false,
     L"Error: Failed to set Description Column initial column width"},
};

} // namespace

CPVCtrlParameterConfigGrid::CPVCtrlParameterConfigGrid() : CPVDataGrid(kCtrlId) {
    GetNoFilterText(&m_filterText);
    m_groupIndex = 0;
}

CPVCtrlParameterConfigGrid::~CPVCtrlParameterConfigGrid() {
    if (m_spVelquorParamAdapter) {
        m_spVelquorParamAdapter->Release();
    }
}

// Pointers to the two interfaces answered here go out without a counted reference: AddRef and
// Release of the grid return constants and free nothing. A caller must drop such a pointer before
// the grid is destroyed.
HRESULT CPVCtrlParameterConfigGrid::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, __uuidof(IXNRConfigCtrl))) {
        *out = static_cast<IXNRConfigCtrl*>(this);
        return S_OK;
    }
    if (IsEqualIID(iid, __uuidof(IDirty))) {
        *out = static_cast<IDirty*>(this);
        return S_OK;
    }
    return CPVDataGrid::QueryInterface(iid, out);
}

// The pointer is borrowed: the grid keeps its reference, and a later SetVelquorInfo releases the
// adapter behind it. It is null until SetVelquorInfo has succeeded, so callers test it.
IPVVelquorParamAdapter* CPVCtrlParameterConfigGrid::GetVelquorAdapter() {
    if (!m_spVelquorParamAdapter) {
        QEV_LOG_ERROR(L"Failed to get Velquor Parameter Adapter");
    }
    return m_spVelquorParamAdapter;
}

// Needs both the property page and the info interface. If either is missing the call fails and an
// adapter set earlier stays in use.
HRESULT CPVCtrlParameterConfigGrid::SetVelquorInfo(IUnknown* velquorInfo) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    IVelquorInfo* info = nullptr;
    if (velquorInfo) {
        (void)velquorInfo->QueryInterface(__uuidof(IVelquorInfo), reinterpret_cast<void**>(&info));
    }
    if (!page || !info) {
        if (info) {
            info->Release();
        }
        QEV_LOG_ERROR(L"Error: Creating VelquorParamAdapter interface failed!");
        return E_FAIL;
    }
    auto* adapter = new CPVVelquorParamAdapter(page, info);
    // Gives back the reference that QueryInterface added, as the failing path above does.
    info->Release();
    if (m_spVelquorParamAdapter) {
        m_spVelquorParamAdapter->Release();
    }
    m_spVelquorParamAdapter = adapter;
    return S_OK;
}

// The mode starts at 0, so a failed read that writes nothing is logged and then looks to the
// caller like mode 0.
long CPVCtrlParameterConfigGrid::ReadTarvelMode() {
    long mode = 0;
    if (FAILED(CPVCtrl::GetTarvelMode(&mode))) {
        QEV_LOG_ERROR(L"Error: Failed to retrieve Tarvel mode");
    }
    return mode;
}

// --- Kit ------------------------------------------------------------------------------------------------

void CPVCtrlParameterConfigGrid::OnGridInitialUpdate() {
    CPVDataGrid::OnGridInitialUpdate();
    m_lastMode = ReadTarvelMode();
    SetDrawingTechnique(1);
    SetScrollBarMode(SB_BOTH, kScrollBarShow | kScrollBarAutoHide, TRUE);
    m_gridDirty = FALSE;
    m_lastValidationTick = ::GetTickCount();
}

BOOL CPVCtrlParameterConfigGrid::OnActivateGrid(BOOL activate) {
    return activate ? TRUE : FALSE;
}

// TRUE accepts the cell, also when it has no style, no cell object or no IDirty to ask. Within the
// pause the answer is a silent refusal: after a message at tick 1000, a call at 1150 is refused
// unjudged and one at 1200 is judged again. The unsigned subtraction stays right when the tick
// count wraps to 0.
BOOL CPVCtrlParameterConfigGrid::OnValidateCell(ROWCOL row, ROWCOL col) {
    // The pause keeps a focus change from answering a message with another one; a save stores the
    // edit that it is about to write, and judges it.
    if (m_validationShown && !IsSaving() &&
        ::GetTickCount() - m_lastValidationTick < kValidationMessageGapMs) {
        return FALSE;
    }
    CGXStyle style;
    if (!GetStyleRowCol(row, col, style)) {
        return TRUE;
    }
    auto* cell = static_cast<IUnknown*>(style.GetItemDataPtr());
    IDirty* dirty = nullptr;
    if (!cell || FAILED(cell->QueryInterface(__uuidof(IDirty), reinterpret_cast<void**>(&dirty))) || !dirty) {
        return TRUE;
    }
    CPromptInfo prompt;
    const HRESULT hr = dirty->Validate(&prompt);
    if (SUCCEEDED(hr)) {
        return TRUE;
    }
    // The refusal is shown while an editor hands over the text typed, once for the edit. A cell that
    // only loses the current cell keeps it without a second message: a choice is told when it is
    // made, and Set tells again.
    if (!m_bStoringCell) {
        return FALSE;
    }
    m_bWarningTextDisplayed = TRUE;
    prompt.m_helpFile = CurrentHelpFile();
    (void)PromptMsgHandler(&prompt);
    // Read after the prompt call has returned, so the time spent in that call does not use up the
    // pause.
    m_lastValidationTick = ::GetTickCount();
    m_validationShown = true;
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return FALSE;
}

// --- Cell controls --------------------------------------------------------------------------------------

HRESULT CPVCtrlParameterConfigGrid::RegisterCellTypes() {
    // The base types come first, and the first failure ends the registration; controls registered
    // before it stay registered.
    if (FAILED(CPVDataGrid::RegisterCellTypes())) {
        QEV_LOG_ERROR(L"Failed register base class cell types.");
        return E_UNEXPECTED;
    }
    const HRESULT bits = CPVCheckListComboBoxWnd::RegisterInGrid(this);
    if (FAILED(bits)) {
        return bits;
    }
    auto* combo = new CPVIndeterminateComboBoxWnd(this);
    if (!combo->Create(kComboWindowStyle, pvgrid::kCtrlComboBox)) {
        // The combo has not been handed to the grid yet, so it is still this method's to free.
        delete combo;
        QEV_LOG_ERROR(L"Failed to allocate grid controls.");
        return E_OUTOFMEMORY;
    }
    combo->ImplementCellTips(TRUE);
    RegisterOwnedControl(pvgrid::kCtrlComboBox, combo);
    auto* decimal = new CPVEditFloatWnd2(this);
    decimal->ImplementCellTips(TRUE);
    RegisterOwnedControl(pvgrid::kCtrlEditFloat, decimal);
    auto* integer = new CPVEditIntegerWnd2(this);
    integer->ImplementCellTips(TRUE);
    RegisterOwnedControl(pvgrid::kCtrlEditInteger, integer);
    return S_OK;
}

// --- Page control faces ---------------------------------------------------------------------------------

CString CPVCtrlParameterConfigGrid::GetValueText() {
    return CString(kUnknownValueText);
}

// Locking also wipes the display: every value cell that can show an unknown value does so.
// Unlocking brings no value back; that takes a read of the cells.
void CPVCtrlParameterConfigGrid::SetLocked(BOOL lock) {
    m_locked = lock ? TRUE : FALSE;
    if (m_locked) {
        SetDefaultUnknownValues();
    }
}

// Empty slots and cells without IUnknownValue are passed over, and a cell that refuses is logged
// without stopping the others.
void CPVCtrlParameterConfigGrid::SetDefaultUnknownValues() {
    for (CCell* cell : m_valueCells) {
        if (!cell) {
            continue;
        }
        IUnknownValue* face = nullptr;
        if (FAILED(cell->QueryInterface(__uuidof(IUnknownValue), reinterpret_cast<void**>(&face))) || !face) {
            continue;
        }
        if (FAILED(face->SetUnknown(TRUE, TRUE))) {
            QEV_LOG_ERROR(L"Unable to set cell to indeterminate state.");
        }
    }
}

HRESULT CPVCtrlParameterConfigGrid::Refresh() {
    return DoRefresh();
}

// One failed cell locks the whole grid, so even the rows read before it turn to unknown. A later
// refresh that succeeds unlocks it, having already read the cells again.
HRESULT CPVCtrlParameterConfigGrid::DoRefresh() {
    const long mode = ReadTarvelMode();
    const HRESULT hr = UpdateCellsInColumn(mode, IsOnlineTarvelMode(mode));
    SetLocked(FAILED(hr));
    return hr;
}

// Unlike DoRefresh, a failed online read is only returned here; the locked state stays as it was.
HRESULT CPVCtrlParameterConfigGrid::DoActivate() {
    const long mode = ReadTarvelMode();
    if (!IsOnlineTarvelMode(mode)) {
        return CPVDataGrid::DoActivate();
    }
    HRESULT hr = S_OK;
    {
        // The inner block ends the update lock before RestoreCurrentCell runs.
        CUpdateLock lock(this);
        hr = UpdateCellsInColumn(mode, true);
    }
    RestoreCurrentCell();
    return hr;
}

// The edit in progress is stored in its cell first. If that is refused, the focus handling is not
// reached and the caller gets the veto.
HRESULT CPVCtrlParameterConfigGrid::DoDeactivate() {
    if (!TransferCurrentCell(TRUE, kUpdateNow, TRUE)) {
        return kLastPromptCode; // the grid's veto, as the base answers a refused edit
    }
    OnGridKillFocus(nullptr);
    return S_OK;
}

// Covers rows 1 to rows - 1: in a grid of 10 rows it reads 1 to 9 and leaves row 10 alone. The
// first cell that fails ends the pass, so the rows after it keep what they showed.
HRESULT CPVCtrlParameterConfigGrid::UpdateCellsInColumn(long mode, bool visibleOnly) {
    AFX_MANAGE_STATE_SCOPE();
    const ROWCOL rows = GetRowCount();
    if (rows < 2) {
        return S_OK;
    }
    ROWCOL first = 1;
    ROWCOL last = rows - 1;
    if (visibleOnly) {
        // Online every read goes to the device: only the rows in view are read.
        first = std::max<ROWCOL>(GetTopRow(), 1);
        last = std::min({last, GetLastVisibleRow(), GetLastShownRow()});
    }
    ROWCOL currentRow = 0;
    ROWCOL currentCol = 0;
    // Being the current cell is not enough: only an active editor in the value column protects its
    // row from the re-read below.
    const bool editing =
        GetCurrentCell(currentRow, currentCol) && currentCol == kColValue && IsActiveCurrentCell();
    HRESULT result = S_OK;
    for (ROWCOL row = first; row <= last && row < m_valueCells.size(); ++row) {
        // The mode can change while the rows are read. The pass then stops with the result so far,
        // which is S_OK when no cell has failed, so DoRefresh does not lock the grid for it.
        if (ReadTarvelMode() != mode) {
            break;
        }
        // A row hidden by the group filter has height 0 and costs no device read. Offline this
        // test is not made, and hidden rows are read too.
        if (visibleOnly && (GetRowHeight(row) == 0 || !IsRowShown(row))) {
            continue;
        }
        CCell* cell = m_valueCells[row];
        if (!cell) {
            continue;
        }
        // A read-only cell or one that shows an unknown value holds no edit to lose, so it is
        // re-read even while its editor is active.
        if (editing && row == currentRow) {
            IReadOnly* readOnly = nullptr;
            const bool locked =
                SUCCEEDED(cell->QueryInterface(__uuidof(IReadOnly), reinterpret_cast<void**>(&readOnly))) &&
                readOnly && readOnly->IsReadOnly();
            if (!locked && !IsCellUnknown(static_cast<IPVCell*>(cell))) {
                continue; // the user's edit stays
            }
        }
        IPVChild* child = nullptr;
        if (FAILED(cell->QueryInterface(__uuidof(IPVChild), reinterpret_cast<void**>(&child))) || !child) {
            QEV_LOG_ERROR(L"Error: Failed to get cell's IPVChild interface.");
            continue;
        }
        result = child->OnActivate();
        if (FAILED(result)) {
            return result;
        }
        result = child->OnModified(nullptr);
        if (FAILED(result)) {
            return result;
        }
    }
    return result;
}

// Checks the same row range as UpdateCellsInColumn, hidden rows included, and stops at the first
// refusal, making that cell current so that the user sees what the prompt is about. A row without
// a style is logged and does not fail the check.
HRESULT CPVCtrlParameterConfigGrid::Validate(CPromptInfo* prompt) {
    HRESULT result = S_OK;
    const ROWCOL rows = GetRowCount();
    for (ROWCOL row = 1; row + 1 <= rows && row < rows; ++row) {
        CGXStyle style;
        if (!GetStyleRowCol(row, kColValue, style)) {
            QEV_LOG_ERROR(L"Error: Failed to get style");
            continue;
        }
        auto* cell = static_cast<IUnknown*>(style.GetItemDataPtr());
        IDirty* dirty = nullptr;
        if (!cell || FAILED(cell->QueryInterface(__uuidof(IDirty), reinterpret_cast<void**>(&dirty))) ||
            !dirty) {
            continue;
        }
        result = dirty->Validate(prompt);
        if (FAILED(result)) {
            // An edit in a row that the group hides is still the user's: the row shows again.
            if (GetRowHeight(row) == 0) {
                (void)SetRowHeight(row, row, GetDefaultRowHeight(), nullptr, kUpdateNow);
            }
            if (!IsCurrentCell(row, kColValue)) {
                (void)SetCurrentCell(row, kColValue, pvgrid::kMoveFlags);
            }
            return result;
        }
    }
    return result;
}

// The values are saved first and the setup property is set only after that succeeded. A failure of
// the second step, or a missing adapter, is therefore returned although the values have already
// been saved.
HRESULT CPVCtrlParameterConfigGrid::Save(CPromptInfo* prompt) {
    const HRESULT saved = CPVDataGrid::DoSave();
    IPVVelquorParamAdapter* adapter = GetVelquorAdapter();
    if (FAILED(saved)) {
        // The adapter knows what the device or the project refused; the failure stands either way.
        if (adapter) {
            (void)adapter->GetLastErrorInfo(prompt);
        }
        if (prompt) {
            prompt->m_helpFile = CurrentHelpFile();
        }
        return saved;
    }
    if (!adapter) {
        return E_FAIL;
    }
    // The variant owns its string, which VariantClear frees; the name is a separate string with
    // its own free. Both are freed whatever the adapter answers.
    VARIANT setup;
    VariantInit(&setup);
    setup.vt = VT_BSTR;
    setup.bstrVal = ::SysAllocString(L"TRUE");
    BSTR name = ::SysAllocString(L"VelquorSetup");
    const HRESULT hr = adapter->SetExtendedProperty(name, setup, true);
    ::SysFreeString(name);
    VariantClear(&setup);
    return hr;
}

// --- Dirty chain ----------------------------------------------------------------------------------------

HRESULT CPVCtrlParameterConfigGrid::SetDirtyParent(IDirty* parent) {
    m_dirtyParent = parent;
    return S_OK;
}

// The pointer is kept without a reference, so a child must live as long as the grid can still ask
// it. Adding a child twice only makes it be asked twice.
HRESULT CPVCtrlParameterConfigGrid::AddDirtyChild(IDirty* child) {
    if (!child) {
        QEV_LOG_ERROR(L"Error: Getting IDirty interface failed!");
        return E_FAIL;
    }
    m_dirtyChildren.push_back(child);
    return S_OK;
}

// The page hears only of a change: when a second row becomes dirty the answer is still TRUE and
// nothing is sent. The new state is stored before SetDirty, so a page that calls IsModified from
// within CtrlModified gets the current answer.
HRESULT CPVCtrlParameterConfigGrid::UpdateDirtyState() {
    const BOOL any = std::any_of(m_dirtyChildren.begin(), m_dirtyChildren.end(),
                                 [](IDirty* child) { return child->IsDirty() != FALSE; })
                         ? TRUE
                         : FALSE;
    if (any != m_gridDirty) {
        m_gridDirty = any;
        return SetDirty(any);
    }
    return S_OK;
}

// Only a change to dirty reaches the page; becoming clean is not reported. This method leaves
// m_gridDirty alone, which UpdateDirtyState maintains.
HRESULT CPVCtrlParameterConfigGrid::SetDirty(BOOL dirty) {
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (dirty && page) {
        return page->CtrlModified(this, kCtrlId, VARIANT_TRUE);
    }
    return S_OK;
}

// --- Filter -----------------------------------------------------------------------------------------------

void CPVCtrlParameterConfigGrid::GetNoFilterText(CString* out) {
    if (out && !out->LoadString(ParameterGridString::kNoFilter)) {
        *out = L"All Parameters";
    }
}

// The group index is noted before the read, so a group that cannot be read is remembered as such
// and the adapter is not asked again for every row.
void CPVCtrlParameterConfigGrid::BeginFilterRun(int groupIndex) {
    m_filterMembers.clear();
    m_filterMembersGroup = groupIndex;
    m_filterMembersValid = false;
    if (IPVVelquorParamAdapter* adapter = GetVelquorAdapter()) {
        CString name;
        m_filterMembersValid = SUCCEEDED(adapter->GetGroupInfo(groupIndex, &name, &m_filterMembers));
    }
}

// The member set stays after the run; the next BeginFilterRun replaces it.
void CPVCtrlParameterConfigGrid::EndFilterRun() {}

BOOL CPVCtrlParameterConfigGrid::RowMatchesFilter(ROWCOL row, const wchar_t*, int groupIndex) {
    // Once per run, not once per row: the member set is the same for every row.
    if (m_filterMembersGroup != groupIndex) {
        BeginFilterRun(groupIndex);
    }
    // A group that could not be read matches no row.
    if (!m_filterMembersValid) {
        return FALSE;
    }
    // An ID text that does not convert counts as parameter 0, so its row matches only if the group
    // contains 0.
    long parameter = 0;
    if (FAILED(CCnvTextToInteger::GetInstance()->ConvertTextToLong(GetValueRowCol(row, kColId), &parameter,
                                                                   nullptr))) {
        parameter = 0;
    }
    return m_filterMembers.count(parameter) != 0 ? TRUE : FALSE;
}

void CPVCtrlParameterConfigGrid::RefreshFilter() {
    // The row being edited may be filtered out: its edit is stored first, and the editor of a row that
    // no longer shows is put away, so that it neither stays over other rows nor takes their keys.
    ROWCOL row = 0;
    ROWCOL col = 0;
    const bool editing = GetCurrentCell(row, col) != FALSE;
    if (editing) {
        (void)TransferCurrentCell(TRUE, kUpdateNow);
    }
    AFilterableGrid::RefreshFilter();
    // The filter hides rows by height and does not renumber them, so the row noted before the
    // filter ran still names the edited one.
    if (editing && GetRowHeight(row) == 0) {
        ResetCurrentCell(kUpdateNow);
    }
    (void)Refresh();
    UpdateScrollbars(TRUE, FALSE);
    if (m_hWnd) {
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

// --- Sizing -----------------------------------------------------------------------------------------------

HRESULT CPVCtrlParameterConfigGrid::SetInitialColumnWidths() {
    // kColDescription is the highest column in the rules; without it the grid's columns are not
    // complete enough to fit.
    if (GetColCount() < kColDescription) {
        return S_OK;
    }
    for (const ColumnWidthRule& rule : kColumnWidths) {
        const int width = GetColWidth(rule.col);
        const int wanted = rule.atMost ? std::min(width, rule.limit) : std::max(width, rule.limit);
        if (!SetColWidth(rule.col, rule.col, wanted, nullptr, kUpdateNow)) {
            QEV_LOG_ERROR(rule.failure);
        }
    }
    // Every row header is empty when the columns are fitted, so the row header column would be
    // too narrow for the "*" that an edit puts there later.
    if (GetRowCount() > 0) {
        const int marker = CalcWidthForText(1, kColHeader, CPVDirtyRowHeaderCell::kDirtyMark) + 1;
        // The marker outranks the ceiling of 20: if the mark needs 24, the header becomes 24.
        if (GetColWidth(kColHeader) < marker &&
            !SetColWidth(kColHeader, kColHeader, marker, nullptr, kUpdateNow)) {
            QEV_LOG_ERROR(L"Error: Failed to set Row Header initial column width");
        }
    }
    return S_OK;
}

// Shrinks the window to its content and never enlarges it. The scroll bars are set to hide first
// and are switched on at the end only for a direction that does not fit.
void CPVCtrlParameterConfigGrid::SizeToAllRows() {
    if (!m_hWnd) {
        return;
    }
    SetScrollBarMode(SB_BOTH, kScrollBarAutoHide, FALSE);
    CRect window;
    GetWindowRect(&window);
    const long fullWidth = window.Width();
    const long fullHeight = window.Height();
    long h = 1;
    for (ROWCOL row = 0; row <= GetRowCount(); ++row) {
        h += GetRowHeight(row);
    }
    long w = 1;
    for (ROWCOL col = 0; col <= GetColCount(); ++col) {
        w += GetColWidth(col);
    }
    const long vbar = ::GetSystemMetrics(SM_CXVSCROLL);
    const long hbar = ::GetSystemMetrics(SM_CYHSCROLL);
    bool rowsFit = fullHeight >= h;
    bool colsFit = fullWidth >= w;
    // A bar for one direction takes space from the other, so that one is tested again. With a
    // window of 300 by 400, content of 350 by 390 and bars of 17, the horizontal bar raises h to
    // 407; the rows no longer fit, and w becomes 367 for the vertical bar.
    if (rowsFit && !colsFit) {
        h += hbar;
        rowsFit = fullHeight > h;
        if (!rowsFit) {
            w += vbar;
        }
    } else if (!rowsFit) {
        w += vbar;
        colsFit = fullWidth > w;
        if (!colsFit) {
            h += hbar;
        }
    }
    long width = std::min(w, fullWidth);
    long height = std::min(h, fullHeight);
    if (!rowsFit) {
        // Takes whole rows off the height until it fits: 407 with rows of 20 becomes 387 in a
        // window 400 high. Row 1 and the header are never taken off.
        for (ROWCOL row = GetRowCount(); row > 1 && h > fullHeight; --row) {
            h -= GetRowHeight(row);
        }
        width = std::min(w, fullWidth - vbar);
        height = std::min(h, fullHeight);
    }
    CWnd* parent = GetParent();
    // GetWindowRect gives screen coordinates, while MoveWindow places a child window in its
    // parent's client coordinates.
    CPoint origin(window.left, window.top);
    if (parent) {
        ::ScreenToClient(parent->m_hWnd, &origin);
    }
    MoveWindow(origin.x, origin.y, static_cast<int>(width), static_cast<int>(height), TRUE);
    if (!rowsFit) {
        SetScrollBarMode(SB_VERT, kScrollBarShow | kScrollBarAutoHide, TRUE);
    }
    if (!colsFit) {
        SetScrollBarMode(SB_HORZ, kScrollBarShow | kScrollBarAutoHide, TRUE);
    }
}

// An unknown parameter gives 0, which is the header row and so outside the value rows.
ROWCOL CPVCtrlParameterConfigGrid::GetParameterRow(long parameter) const {
    const auto found = m_parameterRows.find(parameter);
    return found != m_parameterRows.end() ? found->second : 0;
}

// Null stands both for a row past the end and for a slot without a cell, so one test by the caller
// covers both.
CCell* CPVCtrlParameterConfigGrid::GetValueCell(ROWCOL row) const {
    return row < m_valueCells.size() ? m_valueCells[row] : nullptr;
}
