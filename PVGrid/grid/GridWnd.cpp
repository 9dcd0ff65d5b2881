/*
 * Builds a grid of cell objects over the kit's grid and passes each framework event on to them.
 * CreateGrid registers the controls, has the cells created, prepares them and sizes the columns;
 * RebuildGrid repeats this without the registration. Most events run through VisitCells, with Walk
 * or WalkEvents turning the cells' answers into one result. A generation counter, raised when the
 * cells are deleted, ends a walk whose cells have gone. Saving, flushing and deactivating first
 * store the edit in progress, and a refused edit ends them before a cell is called.
 */
#include "PVGrid/grid/GridWnd.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/plugins/GXCellTip.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/cells/Cell.h"
#include "PVGrid/controls/ButtonControls.h"
#include "PVGrid/controls/ComboBoxWnd.h"
#include "PVGrid/controls/EditWnds.h"
#include "PVGrid/controls/HeaderControls.h"
#include "PVGrid/controls/SortColHeaderWnd.h"
#include "PVGrid/controls/SpinWnds.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridUtil.h"

using namespace pvgrid;

namespace {

// Tells callers that the edit in progress could not be stored, so the operation did not reach the
// cells.
constexpr HRESULT kRefusedEditVeto = static_cast<HRESULT>(0x80040228);
constexpr DWORD kComboWindowStyle = 0x200003; // vertical scroll bar, drop-down list
constexpr int kMinTrackSize = 10;

} // namespace

CGridWnd::CGridWnd() = default;

CGridWnd::~CGridWnd() {
    // Cells go while the window and controls still exist, because forgetting them resets the
    // current cell, the controls and the stored styles.
    DeleteAllCells();
    // The window goes before the controls: its teardown still talks to the current cell's control.
    if (m_hWnd) {
        DestroyWindow();
    }
    m_controls.clear();
}

// Both identifiers yield the same IPVParent pointer, and no reference is counted here. Any other
// identifier leaves the output null.
HRESULT CGridWnd::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(IPVParent)) {
        *out = static_cast<IPVParent*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// Null stands both for an index past the end and for a child that is not a CCell, so callers must
// check the result.
CCell* CGridWnd::GetCellAt(size_t index) const {
    return index < m_cells.size() ? dynamic_cast<CCell*>(m_cells[index]) : nullptr;
}

// --- Building ------------------------------------------------------------------------------------------

HRESULT CGridWnd::CreateGrid() {
    Initialize();
    HRESULT hr = RegisterCellTypes();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Registering cell types!");
        return hr;
    }
    hr = CreateCells();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Creating cells in grid!");
        return hr;
    }
    hr = DoPreInitialActivate();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Initializing cells in grid!");
        return hr;
    }
    hr = ResizeColumns();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Resizing grid columns!");
        return hr;
    }
    // Undo goes off and its list is emptied only after the build, so none of the building steps
    // can be undone by the user.
    GetParam()->EnableUndo(FALSE);
    GetParam()->EmptyUndoList();
    RestoreCurrentCell();
    return hr;
}

HRESULT CGridWnd::RebuildGrid() {
    // The position is read before the cells are deleted, since deletion resets the current cell
    // and clears the saved one. Without a current cell, 0, 0 is kept.
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!GetCurrentCell(row, col)) {
        row = col = 0;
    }
    // Cells must go before the rows and columns do: clearing their item data skips a cell whose
    // row or column lies beyond the present counts.
    DeleteAllCells();
    if (!SetRowCount(0, kUpdateNow)) {
        QEV_LOG_ERROR(L"Failed to set row count to 0.");
        return E_FAIL;
    }
    if (!SetColCount(0, kUpdateNow)) {
        QEV_LOG_ERROR(L"Failed to set col count to 0.");
        return E_FAIL;
    }
    HRESULT hr = CreateCells();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to create cells");
        return hr;
    }
    hr = DoPreInitialActivate();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to intialize cells");
        return hr;
    }
    // Only a grid on screen is activated again here; a hidden one gets its cells prepared and no
    // more.
    if (m_hWnd && ::IsWindowVisible(m_hWnd)) {
        hr = OnActivate();
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: Failed to intialize cells");
            return hr;
        }
    }
    hr = ResizeColumns();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to resize columns");
        return hr;
    }
    // The new cells may leave no room for the old position. When the kit refuses it, the grid's
    // own restore chooses instead.
    if (!SetCurrentCell(row, col, kMoveFlags)) {
        RestoreCurrentCell();
    }
    return hr;
}

// The cell enters the list only after its Init succeeded, so no walk meets a cell without its
// parent. From then on DeleteAllCells deletes it; after a failure here it is not in the list.
HRESULT CGridWnd::AddCellToList(CCell* cell) {
    if (!cell) {
        return E_FAIL;
    }
    IPVChild* child = nullptr;
    HRESULT hr = cell->QueryInterface(__uuidof(IPVChild), reinterpret_cast<void**>(&child));
    if (FAILED(hr)) {
        return hr;
    }
    hr = child->Init(static_cast<IPVParent*>(this));
    if (FAILED(hr)) {
        return hr;
    }
    m_cells.push_back(child);
    return S_OK;
}

// The control joins m_controls as well as the kit's registry. ForgetCellPointers resets just the
// controls in that list, so one registered another way would keep its link to a cell.
void CGridWnd::RegisterOwnedControl(WORD id, CGXControl* control) {
    if (!control) {
        return;
    }
    m_controls.emplace_back(control);
    RegisterControl(id, control, FALSE, FALSE);
}

HRESULT CGridWnd::RegisterCellTypes() {
    PVEnableCellTips(nullptr, FALSE, FALSE, 500);
    struct Entry {
        WORD id;
        std::unique_ptr<CGXControl> control;
        bool cellTips;
    };
    // The typed pointer is kept because the combo box needs its own Create call below; the table
    // entry owns the object.
    auto* combo = new CPVComboBoxWnd(this);
    Entry entries[] = {
        {kCtrlColHeaderCheckBox, std::make_unique<CPVColHeaderCheckBoxWnd>(this), false},
        {kCtrlComboBox, std::unique_ptr<CGXControl>(combo), true},
        {kCtrlCheckBox, std::make_unique<CPVCheckBoxWnd>(this), false},
        {kCtrlPushButton, std::make_unique<CPVPushBtnWnd>(this), true},
        {kCtrlEditFloat, std::make_unique<CPVEditFloatWnd>(this), true},
        {kCtrlEditInteger, std::make_unique<CPVEditIntegerWnd>(this), true},
        {kCtrlEditText, std::make_unique<CPVEditTextWnd>(this), true},
        {kCtrlEditBitDropDown, std::make_unique<CPVEditBitDropDownWnd>(this), true},
        {kCtrlEditIntegerSpin, std::make_unique<CPVEditIntegerSpinWnd>(this), true},
        {kCtrlEditIntegerDecimalSpin, std::make_unique<CPVEditIntegerDecimalSpinWnd>(this), true},
        {kCtrlDisabledEdit, std::make_unique<CPVDisabledEditWnd>(this), true},
        {kCtrlBitmapHeader, std::make_unique<CPVBitmapHeaderWnd>(this), false},
    };
    // Tips are set before release, which empties the entry's pointer. If the combo box cannot be
    // created, the entry before it is already registered, while the rest are destroyed with the
    // table.
    for (Entry& entry : entries) {
        if (entry.id == kCtrlComboBox && !combo->Create(kComboWindowStyle, kCtrlComboBox)) {
            QEV_LOG_ERROR(L"Error: Creating and registering CGridWnd controls!\n");
            return E_FAIL;
        }
        if (entry.cellTips) {
            entry.control->ImplementCellTips(TRUE);
        }
        RegisterOwnedControl(entry.id, entry.control.release());
    }

    // The lock covers the whole default setup below, which would otherwise draw after many of its
    // steps.
    CUpdateLock lock(this);
    CGXProperties* properties = GetParam()->GetProperties();
    properties->SetMarkColHeader(FALSE);
    properties->SetMarkRowHeader(FALSE);
    GetParam()->EnableSelection(kSelectNone);
    RowHeaderStyle().SetEnabled(FALSE);
    ColHeaderStyle().SetEnabled(FALSE);
    GetParam()->EnableTrackRowHeight(kTrackNone);
    GetParam()->EnableTrackColWidth(kTrackNone);
    GetParam()->SetMinTrackColWidth(kMinTrackSize);
    GetParam()->SetMinTrackRowHeight(kMinTrackSize);
    SetScrollBarMode(SB_BOTH, kScrollBarHidden, FALSE);

    CGXFont regular;
    regular.SetBold(FALSE);
    CGXStyle colHeader;
    colHeader.SetFont(regular)
        .SetVerticalAlignment(kAlignVCenter)
        .SetHorizontalAlignment(kAlignCenter)
        .SetWrapText(TRUE);
    ChangeColHeaderStyle(colHeader, kStyleOverride, kUpdateNow, 0);
    CGXStyle rowHeader;
    rowHeader.SetFont(regular).SetVerticalAlignment(kAlignVCenter).SetHorizontalAlignment(kAlignCenter);
    ChangeRowHeaderStyle(rowHeader, kStyleOverride, kUpdateNow, 0);

    // A starting layout of two rows and four columns, with headers C1 to C4 and 1 to 2. Row 0 and
    // column 0 hold the headers, so the data style starts at row 1.
    SetRowCount(2, kUpdateNow);
    SetColCount(4, kUpdateNow);
    CGXStyle data;
    data.SetFont(regular).SetVerticalAlignment(kAlignVCenter).SetHorizontalAlignment(kAlignLeft);
    SetStyleRange(CGXRange().SetRows(1, GetRowCount()), data, kStyleOverride, 0, kUpdateNow);
    CString header;
    for (ROWCOL col = 1; col <= GetColCount(); ++col) {
        (void)header.FormatMessage(L"C%1!d!", col);
        SetValueRange(CGXRange(0, col), header, kStyleOverride, 0, kUpdateNow);
    }
    for (ROWCOL row = 1; row <= GetRowCount(); ++row) {
        (void)header.FormatMessage(L"%1!d!", row);
        SetValueRange(CGXRange(row, 0), header, kStyleOverride, 0, kUpdateNow);
    }
    ResizeRowHeightsToFit(CGXRange().SetRows(0), TRUE, kUpdateNow);
    return S_OK;
}

void CGridWnd::DeleteCells() {
    DeleteAllCells();
}

// Nothing may point at a cell once it is gone: the edit in progress is dropped, every control
// lets go of its cell, and the styles lose their item data before the cells are deleted.
void CGridWnd::ForgetCellPointers() {
    if (m_pCellTipPlugin) {
        m_pCellTipPlugin->HideCellTip();
    }
    if (m_pTooltipProxy) {
        m_pTooltipProxy->ResetTip();
    }
    // The current cell is reset before the controls are, so the edit is dropped while its control
    // still has its state.
    ResetCurrentCell(kUpdateNone);
    for (const auto& control : m_controls) {
        control->Reset();
    }
    CGXStyle noData;
    noData.SetItemDataPtr(nullptr);
    // The styles of read-only cells must lose their pointers too, hence the lifted lock until the
    // end of this method.
    CPVInhibitReadOnlyProtection unlock(this);
    for (IPVChild* child : m_cells) {
        if (auto* cell = dynamic_cast<CCell*>(child);
            cell && cell->Row() <= GetRowCount() && cell->Col() <= GetColCount()) {
            StoreStyleRowCol(cell->Row(), cell->Col(), &noData, kStyleExclude, 0);
        }
    }
}

// With an empty list this returns at once, leaving controls, saved position and generation
// untouched.
void CGridWnd::DeleteAllCells() {
    if (m_cells.empty()) {
        return;
    }
    ForgetCellPointers();
    std::vector<IPVChild*> cells;
    // The list is emptied before the first delete, so code reached from a cell's destructor finds
    // no half-deleted cells and a nested call returns early. ForgetCellPointers has to come before
    // the swap because it reads m_cells.
    cells.swap(m_cells);
    ++m_generation;
    for (IPVChild* child : cells) {
        delete dynamic_cast<CCell*>(child);
    }
    ClearSavedCurrentCell();
}

// --- Walks --------------------------------------------------------------------------------------------

template <class TFace, class TVisit> void CGridWnd::VisitCells(TVisit visit) {
    // If a walk starts at generation 4 and a cell's handler rebuilds the grid, the counter reads 5
    // after the call and the loop ends, even though m_cells may hold new cells by then.
    const unsigned long generation = m_generation;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        TFace* face = nullptr;
        if constexpr (std::is_same_v<TFace, IPVChild>) {
            face = m_cells[i];
        } else if (FAILED(m_cells[i]->QueryInterface(__uuidof(TFace), reinterpret_cast<void**>(&face)))) {
            continue;
        }
        // Rebuilt under the call: the remaining cells are gone.
        if (!visit(face) || generation != m_generation) {
            break;
        }
    }
}

// When stopping on failure, the result is that of the last cell called, so S_OK followed by
// S_FALSE gives S_FALSE. Otherwise a failure outlasts later successes, and a later failure
// replaces it. An empty list gives S_OK. A prompt code is not logged but still counts as a
// failure.
template <class TFace, class TCall>
HRESULT CGridWnd::Walk(TCall call, bool stopOnFailure, const wchar_t* failure) {
    HRESULT result = S_OK;
    VisitCells<TFace>([&](TFace* face) {
        const HRESULT hr = call(face);
        if (FAILED(hr)) {
            if (failure && !IsPromptCode(hr)) {
                QEV_LOG_ERROR(failure);
            }
            result = hr;
            return !stopOnFailure;
        }
        if (!FAILED(result) || stopOnFailure) {
            result = hr;
        }
        return true;
    });
    return result;
}

// Calls all cells despite failures and returns the last failure it counted. Success codes are not
// passed on: a cell's S_FALSE still ends as S_OK. With quietPrompts, a prompt code is neither
// logged nor returned.
template <class TFace, class TCall>
HRESULT CGridWnd::WalkEvents(TCall call, const wchar_t* failure, bool quietPrompts) {
    HRESULT result = S_OK;
    VisitCells<TFace>([&](TFace* face) {
        const HRESULT hr = call(face);
        if (FAILED(hr) && !(quietPrompts && IsPromptCode(hr))) {
            QEV_LOG_ERROR(failure);
            result = hr;
        }
        return true;
    });
    return result;
}

template <class TWalk> HRESULT CGridWnd::WalkLockedThenModified(TWalk walk) {
    HRESULT hr = S_OK;
    {
        CUpdateLock lock(this);
        hr = walk();
    }
    return FAILED(hr) ? hr : DoOnModified(nullptr);
}

HRESULT CGridWnd::StoreCurrentEdit() {
    return TransferCurrentCell(TRUE, kUpdateNow, TRUE) ? S_OK : kRefusedEditVeto;
}

// An edit that cannot be stored is not saved over with the cell's older text under a success.
HRESULT CGridWnd::DoSave() {
    // While this flag is set, IsEditCheckActive answers FALSE, even with the left button down. It
    // has to be cleared on the refused path as well, which is why the result is held until the
    // end.
    m_saving = TRUE;
    HRESULT hr = StoreCurrentEdit();
    if (SUCCEEDED(hr)) {
        hr = Walk<IPVChild>([](IPVChild* c) { return c->Save(); }, true, L"Failed to save cell.");
    }
    m_saving = FALSE;
    return hr;
}

HRESULT CGridWnd::DoRefresh() {
    return WalkLockedThenModified([this] {
        return Walk<IPVChild>([](IPVChild* c) { return c->Refresh(); }, true, L"Failed to refresh cell.");
    });
}

HRESULT CGridWnd::DoClearDirty() {
    return Walk<IPVChild>([](IPVChild* c) { return c->ClearDirty(); }, true, nullptr);
}

HRESULT CGridWnd::DoHandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    // The walk ends at the first cell that does not fail, which is taken to have handled the
    // error. E_FAIL remains when there are no cells; if all fail, the last cell's code is
    // returned.
    HRESULT last = E_FAIL;
    VisitCells<IPVChild>([&](IPVChild* cell) {
        last = cell->HandleValidationError(value, propertyName, errorInfo);
        return FAILED(last);
    });
    return last;
}

HRESULT CGridWnd::DoNotify() {
    return Walk<IPVChild>([](IPVChild* c) { return c->Notify(); }, true, nullptr);
}

// Failures are logged but never returned. One cell answering exactly S_OK makes the result S_OK;
// answers of S_FALSE, failures or an empty list give S_FALSE.
HRESULT CGridWnd::DoPostModDefChange() {
    bool anyOk = false;
    VisitCells<IPVChild>([&](IPVChild* cell) {
        const HRESULT hr = cell->PostModDefChange();
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Cell failed PostModDefChange().");
        }
        anyOk = anyOk || hr == S_OK;
        return true;
    });
    return anyOk ? S_OK : S_FALSE;
}

HRESULT CGridWnd::DoPreInitialActivate() {
    CUpdateLock lock(this);
    return Walk<IPVChild>([](IPVChild* c) { return c->PreInitialActivate(); }, true, nullptr);
}

HRESULT CGridWnd::DoActivate() {
    HRESULT hr = S_OK;
    {
        CUpdateLock lock(this);
        hr = Walk<IPVChild>([](IPVChild* c) { return c->OnActivate(); }, true, nullptr);
    }
    if (SUCCEEDED(hr)) {
        hr = DoOnModified(nullptr);
    }
    RestoreCurrentCell();
    return hr;
}

HRESULT CGridWnd::DoDeactivate() {
    m_saving = TRUE;
    // A refused edit returns before a cell has been told to deactivate, so the grid stays active
    // as a whole.
    if (FAILED(StoreCurrentEdit())) {
        m_saving = FALSE;
        return kRefusedEditVeto;
    }
    const HRESULT hr =
        Walk<IPVChild>([](IPVChild* c) { return c->OnDeactivate(); }, true, L"Cell failed OnDeactivate().");
    // After a prompt code the grid skips its kill-focus handling; any other result, failures
    // included, runs it. The saving flag stays set until that is done.
    if (!IsPromptCode(hr)) {
        OnGridKillFocus(nullptr);
    }
    m_saving = FALSE;
    return hr;
}

// The walk stops at the first cell that fails, so later cells do not hear of the change. Callers
// here pass null for the changed object.
HRESULT CGridWnd::DoOnModified(IUnknown* changed) {
    return Walk<IPVChild>([changed](IPVChild* c) { return c->OnModified(changed); }, true,
                          L"Cell failed OnModified().");
}

HRESULT CGridWnd::DoTarvelStateChanged(long mode) {
    return WalkEvents<IPVEventHandler2>([mode](IPVEventHandler2* h) { return h->TarvelStateChanged(mode); },
                                        L"Cell failed TarvelStateChanged().");
}

HRESULT CGridWnd::DoModuleStatusChanged() {
    return WalkEvents<IPVEventHandler2>([](IPVEventHandler2* h) { return h->ModuleStatusChanged(); },
                                        L"Cell failed ModuleStatusChanged().");
}

// A prompt code is the cell's own refusal, which it has shown; the flush goes on quietly. A refused
// edit in progress is the grid's own, answered as the veto.
HRESULT CGridWnd::DoFlush() {
    m_saving = TRUE;
    // Unlike DoSave, which stops at the first failing cell, a flush reaches all cells that handle
    // events once the edit is stored.
    HRESULT hr = StoreCurrentEdit();
    if (SUCCEEDED(hr)) {
        hr = WalkEvents<IPVEventHandler2>([](IPVEventHandler2* h) { return h->Flush(); },
                                          L"Cell failed Flush().", true);
    }
    m_saving = FALSE;
    return hr;
}

HRESULT CGridWnd::DoDataChanged() {
    return WalkLockedThenModified([this] {
        return WalkEvents<IPVEventHandler2>([](IPVEventHandler2* h) { return h->DataChanged(); },
                                            L"Cell failed DataChanged()");
    });
}

HRESULT CGridWnd::DoModuleDefinitionChanged() {
    return WalkEvents<IPVEventHandler2>([](IPVEventHandler2* h) { return h->ModuleDefinitionChanged(); },
                                        L"Cell failed ModuleDefinitionChanged().");
}

HRESULT CGridWnd::DoReverted() {
    return WalkLockedThenModified([this] {
        return WalkEvents<IPVEventHandler2>([](IPVEventHandler2* h) { return h->Reverted(); },
                                            L"Cell failed Reverted().");
    });
}

HRESULT CGridWnd::DoDirtyStateChanged() {
    return WalkEvents<IPVEventHandler2>([](IPVEventHandler2* h) { return h->DirtyStateChanged(); },
                                        L"Cell failed DirtyStateChanged().");
}

HRESULT CGridWnd::DoModuleDeleted() {
    return S_OK;
}

HRESULT CGridWnd::DoCloseDialogs() {
    return WalkEvents<IPVCloseDlgHandler>([](IPVCloseDlgHandler* h) { return h->CloseDialogs(); },
                                          L"Cell failed CloseDialogs().");
}

// --- Other operations ---------------------------------------------------------------------------------

HRESULT CGridWnd::OnActivate() {
    return DoActivate();
}

HRESULT CGridWnd::OnDeactivate() {
    return DoDeactivate();
}

HRESULT CGridWnd::RefreshDirtyStates() {
    return DoDirtyStateChanged();
}

// Despite its name, the state set here is m_disabled. Only the change from enabled to disabled
// stores the edit, before the flag turns; a repeated call does not store again. A refused transfer
// does not hold back the change.
HRESULT CGridWnd::SetModifiedState(BOOL on) {
    if (on && !m_disabled) {
        TransferCurrentCell(FALSE, kUpdateNow, TRUE);
    }
    m_disabled = on;
    return S_OK;
}

BOOL CGridWnd::IsEditCheckActive() {
    return IsLButtonDown() && !m_saving;
}

void CGridWnd::SizeToAllRows() {
    // The kit's count includes the header rows beyond row 0, so they are taken off: 10 rows with 2
    // of them headers gives 8.
    SizeToRows(GetRowCount() - GetHeaderRows());
}

BOOL CGridWnd::OnActivateGrid(BOOL activate) {
    const BOOL result = CGridWndEx::OnActivateGrid(activate);
    // Losing activation stores the edit, except while a warning text is displayed. The result
    // returned is the base class's, whatever becomes of the transfer.
    if (!activate && !m_bWarningTextDisplayed) {
        TransferCurrentCell(TRUE, kUpdateNow, TRUE);
    }
    return result;
}

void CGridWnd::OnCanceledEditing(ROWCOL row, ROWCOL col) {
    // Cancelling drops the typed text, so the cells update their dirty state before the base class
    // finishes. A failure is only logged.
    if (FAILED(DoDirtyStateChanged())) {
        QEV_LOG_ERROR(L"Error: Failed to update cell dirty state.");
    }
    CGridWndEx::OnCanceledEditing(row, col);
}

// A header double click goes to a sorting header where a grid registered one, else to the kit.
BOOL CGridWnd::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) {
    if (row <= GetHeaderRows()) {
        if (CGXControl* header = GetControl(row, col);
            header && header->IsKindOfControl(GX_CONTROL_CLASS(CPVSortColHeaderWnd))) {
            return static_cast<CPVSortColHeaderWnd*>(header)->OnHeaderDblClk(row, col);
        }
    }
    return CGridWndEx::OnLButtonDblClkRowCol(row, col, flags, point);
}

void CGridWnd::OnEnable(BOOL enable) {
    CGridWndEx::OnEnable(enable);
    // The argument is inverted because SetModifiedState takes the disabled state: disabling stores
    // the edit, enabling clears the flag before the current cell is restored.
    SetModifiedState(!enable);
    if (enable) {
        RestoreCurrentCell();
    }
}

void CGridWnd::OnLButtonDown(UINT flags, CPoint point) {
    HWND focus = ::GetFocus();
    // Focus is taken only when it lies outside the grid and its child windows, so a click does not
    // pull it away from an in-cell edit.
    if (focus != m_hWnd && !::IsChild(m_hWnd, focus)) {
        ::SetFocus(m_hWnd);
    }
    // A click that the kit does not handle goes straight to CWnd, past CGridWndEx.
    if (!DoLButtonDown(flags, point)) {
        CWnd::OnLButtonDown(flags, point);
    }
}
