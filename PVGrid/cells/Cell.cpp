/*
 * Ties one grid position to a value object and keeps the value between them as text. Init joins
 * the cell to its parent and stores its style in the grid; before that, IsValid is false and
 * operations that need the grid or the parent fail. UpdateCellValue brings the value in and stores
 * its text in the grid. Edits come back through CommitControlText and SetCellText, which mark the
 * cell dirty, and SaveCellValue writes them out. The dirty flag governs both directions: a dirty
 * cell is not read again, and a clean one is not written.
 */
#include "PVGrid/cells/Cell.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/controls/SafetyController.h"
#include "pvconfigcomponents/prompts/ErrorInfo.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "PVGrid/grid/CellColors.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridWnd.h"

namespace {

// Both ends belong to the range that IsQuietReadFailure tests, so four codes are quiet.
constexpr HRESULT kFirstQuietRead = static_cast<HRESULT>(0x80042201);
constexpr HRESULT kLastQuietRead = static_cast<HRESULT>(0x80042204);
constexpr long kModeDisabledA = 4;
constexpr long kModeDisabledB = 8;
constexpr long kRedundancyDisables = 1;

// Used where a refresh answers a notification: 0x80042202 becomes S_OK there, while E_FAIL still
// reaches the caller.
HRESULT QuietToOk(HRESULT hr) {
    return IsQuietReadFailure(hr) ? S_OK : hr;
}

} // namespace

bool IsQuietReadFailure(HRESULT hr) {
    // Compared as unsigned, so the codes order as they are written in hex: 0x80042203 is inside,
    // 0x80042205 and S_OK are outside.
    return static_cast<unsigned long>(hr) >= static_cast<unsigned long>(kFirstQuietRead) &&
           static_cast<unsigned long>(hr) <= static_cast<unsigned long>(kLastQuietRead);
}

// The value and update objects may be null; a reference is taken on each one given. The grid is
// borrowed and not counted. The covered end starts at the cell's own position, so an uncovered
// cell reports a range of one cell. The parent is still null here, so the cell is not valid until
// Init.
CCell::CCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
             IPVUpdateCell* update, int valueKind, DWORD horizontalAlignment, DWORD verticalAlignment,
             int ellipsisType)
    : m_grid(grid), m_controlId(controlId), m_row(row), m_col(col), m_coveredEndRow(row),
      m_coveredEndCol(col), m_valueKind(valueKind), m_ellipsisType(ellipsisType), m_value(value),
      m_update(update), m_hAlign(horizontalAlignment), m_vAlign(verticalAlignment),
      m_life(std::make_shared<int>(0)) {
    if (m_value) {
        m_value->AddRef();
    }
    if (m_update) {
        m_update->AddRef();
    }
}

// Gives back the references the cell holds and leaves the grid alone. Destroying m_life, the only
// strong holder, is what makes tokens from LifeToken expire.
CCell::~CCell() {
    if (m_value) {
        m_value->Release();
    }
    if (m_update) {
        m_update->Release();
    }
    if (m_toolTipSource) {
        m_toolTipSource->Release();
    }
    if (m_tarvel) {
        m_tarvel->Release();
    }
    if (m_parent) {
        m_parent->Release();
    }
}

HRESULT CCell::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    // IUnknown is answered with the IPVChild face, so that asking for identity gives one fixed
    // pointer although several bases derive from IUnknown. Each face has its own address, which is
    // why every branch casts before storing.
    if (iid == IID_IUnknown || iid == __uuidof(IPVChild)) {
        *out = static_cast<IPVChild*>(this);
    } else if (iid == __uuidof(IPVEventHandler2)) {
        *out = static_cast<IPVEventHandler2*>(this);
    } else if (iid == __uuidof(IPVCell)) {
        *out = static_cast<IPVCell*>(this);
    } else if (iid == __uuidof(IPVCloseDlgHandler)) {
        *out = static_cast<IPVCloseDlgHandler*>(this);
    } else if (iid == __uuidof(IPVCanBeIndeterminate)) {
        *out = static_cast<IPVCanBeIndeterminate*>(this);
    } else {
        return E_NOINTERFACE;
    }
    // No AddRef is made because the counts are constants; holding a face does not keep the cell
    // alive.
    return S_OK;
}

// Only records the range; AddCell passes it to the grid.
void CCell::SetCoveredRange(ROWCOL lastRow, ROWCOL lastCol) {
    m_covered = TRUE;
    m_coveredEndRow = lastRow;
    m_coveredEndCol = lastCol;
}

void CCell::SetToolTipSource(IPVCellToolTipSource* source) {
    // The new source is referenced before the old one is released, so passing the same source
    // again cannot drop its last reference. Null removes the source.
    if (source) {
        source->AddRef();
    }
    if (m_toolTipSource) {
        m_toolTipSource->Release();
    }
    m_toolTipSource = source;
}

// --- IPVChild -----------------------------------------------------------------------------------------

HRESULT CCell::Init(IPVParent* parent) {
    // The parent is set once and kept until destruction, so a second call fails.
    if (!parent || m_parent) {
        return E_FAIL;
    }
    m_parent = parent;
    m_parent->AddRef();
    if (m_tarvel) {
        m_tarvel->Release();
        m_tarvel = nullptr;
    }
    const HRESULT hr =
        parent->QueryInterface(__uuidof(IPVTarvelProperties), reinterpret_cast<void**>(&m_tarvel));
    // Clearing the pointer keeps IsValid false and stops the destructor from releasing something
    // that was never obtained.
    if (FAILED(hr)) {
        m_tarvel = nullptr;
        return hr;
    }
    // Comes last because AddCell needs the grid, the parent and m_tarvel. The call is virtual, so
    // a cell kind's own AddCell runs here.
    return AddCell();
}

HRESULT CCell::Save() {
    CPromptInfo prompt;
    return SaveCellValue(&prompt);
}

HRESULT CCell::Refresh() {
    return UpdateCellValue(static_cast<CPromptInfo*>(nullptr));
}

HRESULT CCell::ClearDirty() {
    m_dirty = FALSE;
    return S_OK;
}

HRESULT CCell::HandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    // Only an exact S_OK counts as a name match; another success code such as S_FALSE does not.
    // After a match the answer is S_OK even if showing the message fails.
    if (IsValid() && m_value && m_value->IsMemberName(propertyName) == S_OK) {
        ShowErrorInfo(value, propertyName, errorInfo);
        return S_OK;
    }
    return E_FAIL;
}

HRESULT CCell::OnActivate() {
    const HRESULT hr = UpdateCellValue(static_cast<CPromptInfo*>(nullptr));
    // The cell becomes active only after a read that succeeds. Until then ModuleStatusChanged does
    // nothing, and OnModified without an update object leaves the enabled state alone.
    if (SUCCEEDED(hr)) {
        m_active = TRUE;
    }
    return hr;
}

HRESULT CCell::OnDeactivate() {
    return Save();
}

HRESULT CCell::OnModified(IUnknown* changed) {
    // With an update object, that object decides how the cell reacts to changes. Without one, an
    // active cell just works out its enabled state again.
    if (!m_update) {
        return m_active ? SetEnabled(IsEnabled()) : S_OK;
    }
    if (!changed) {
        return m_update->UpdateState();
    }
    IPVCell* other = nullptr;
    HRESULT hr = changed->QueryInterface(__uuidof(IPVCell), reinterpret_cast<void**>(&other));
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to get IID_IPVCell interface");
        return hr;
    }
    hr = m_update->OnCellModified(other);
    other->Release();
    return hr;
}

HRESULT CCell::SetFocus() {
    return IsValid() ? S_OK : E_FAIL;
}

// --- IPVEventHandler2 -----------------------------------------------------------------------------------

HRESULT CCell::TarvelStateChanged(long mode) {
    (void)mode;
    return ModuleStatusChanged();
}

HRESULT CCell::ModuleStatusChanged() {
    if (!m_active) {
        return S_OK;
    }
    // An update object takes over the whole reaction; otherwise the cell derives its state from
    // IsEnabled.
    return m_update ? m_update->UpdateState() : SetEnabled(IsEnabled());
}

HRESULT CCell::Flush() {
    CPromptInfo prompt;
    return SaveCellValue(&prompt);
}

HRESULT CCell::DataChanged() {
    if (m_grid && m_grid->IsCurrentCell(m_row, m_col) && m_grid->IsActiveCurrentCell()) {
        return S_OK; // the user is editing it
    }
    return QuietToOk(Refresh());
}

HRESULT CCell::Reverted() {
    // Must come before the refresh: UpdateCellValue keeps the text of a dirty cell, so the
    // reverted value would not be read.
    ClearDirty();
    return QuietToOk(Refresh());
}

// --- IPVCell ----------------------------------------------------------------------------------------------

HRESULT CCell::SetGridCellDirty(BOOL dirty) {
    if (!IsValid()) {
        return E_FAIL;
    }
    // Tracking is off while UpdateCellValue runs, so a change notice caused by storing a value
    // does not mark the cell dirty. The call still succeeds.
    if (!m_trackEdits) {
        return S_OK;
    }
    const HRESULT hr = dirty ? SetDirty() : ClearDirty();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to modify dirty state");
    }
    return hr;
}

// Goes through SetCellText, so the cell becomes dirty and the parent is told only if the text
// really differs from m_text.
HRESULT CCell::CommitControlText() {
    CString text;
    const HRESULT hr = ReadCellValue(text);
    if (FAILED(hr)) {
        return hr;
    }
    return SetCellText(text);
}

HRESULT CCell::GetTarvelState(long* mode, long* redundancyState) {
    if (!mode || !redundancyState) {
        return E_INVALIDARG;
    }
    *mode = kModeDisabledB;
    *redundancyState = kRedundancyDisables;
    // The outputs already hold disabling values at this point. A failure here, or in the mode read
    // below, leaves the redundancy state at 1, which IsEnabled treats as disabled.
    if (!m_tarvel) {
        return E_FAIL;
    }
    const HRESULT hr = m_tarvel->GetTarvelMode(mode);
    if (FAILED(hr)) {
        return hr;
    }
    return m_tarvel->GetRedundancyState(redundancyState);
}

void CCell::GetRowCol(ULONG* row, ULONG* col) {
    if (row) {
        *row = m_row;
    }
    if (col) {
        *col = m_col;
    }
}

void CCell::GetCoveredEnd(ULONG* lastRow, ULONG* lastCol) {
    if (lastRow) {
        *lastRow = m_coveredEndRow;
    }
    if (lastCol) {
        *lastCol = m_coveredEndCol;
    }
}

HRESULT CCell::SetCellRowCol(ULONG row, ULONG col) {
    if (!m_covered) {
        m_row = row;
        m_col = col;
        return S_OK;
    }
    // The range keeps its size when it moves: rows 3 to 5 moved to row 10 give 5 - 3 + 10 = 12, so
    // rows 10 to 12. Both ends must be computed before m_row and m_col are overwritten.
    m_coveredEndRow = m_coveredEndRow - m_row + row;
    m_coveredEndCol = m_coveredEndCol - m_col + col;
    m_row = row;
    m_col = col;
    if (!m_grid ||
        !m_grid->SetCoveredCellsRowCol(m_row, m_col, m_coveredEndRow, m_coveredEndCol, kUpdateNow, 0)) {
        QEV_LOG_ERROR(L"Error: Failed to update Objective Grid");
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CCell::GetControlReadOnly(BOOL* readOnly) {
    if (!readOnly) {
        return E_INVALIDARG;
    }
    *readOnly = FALSE;
    if (!IsValid()) {
        return E_FAIL;
    }
    // A position without a control is reported as not read-only, with S_OK.
    if (CGXControl* control = m_grid->GetControl(m_row, m_col)) {
        *readOnly = control->IsReadOnly();
    }
    return S_OK;
}

HRESULT CCell::IsEnabledOut(BOOL* enabled) {
    if (!enabled) {
        return E_INVALIDARG;
    }
    *enabled = IsEnabled();
    return S_OK;
}

// The string is a fresh copy that the caller must free with SysFreeString.
HRESULT CCell::GetText(BSTR* text) {
    if (!text) {
        return E_INVALIDARG;
    }
    *text = m_text.AllocSysString();
    return S_OK;
}

HRESULT CCell::SetToDefaultValue(CPromptInfo* prompt) {
    if (!IsValid()) {
        return E_FAIL;
    }
    if (!m_value) {
        return S_FALSE;
    }
    const HRESULT hr = m_value->SetToDefaultValue(prompt);
    // The dirty flag is cleared first, since UpdateCellValue would otherwise keep the edited text
    // instead of reading the default. The result of that refresh is not passed on.
    if (SUCCEEDED(hr)) {
        ClearDirty();
        UpdateCellValue(prompt);
        return hr;
    }
    // Denied access is returned to the caller but not logged.
    if (hr != E_ACCESSDENIED) {
        QEV_LOG_ERROR(L"Error: Failed to set default value");
    }
    return hr;
}

HRESULT CCell::UpdateCellValue(long unused) {
    (void)unused;
    CPromptInfo prompt;
    return UpdateCellValue(&prompt);
}

// No reference is added: the caller borrows the pointer and must not release it.
HRESULT CCell::GetGetSetValue(IPVGetSetValue** value) {
    if (!value) {
        return E_INVALIDARG;
    }
    *value = m_value;
    return m_value ? S_OK : E_FAIL;
}

HRESULT CCell::GetGrid(CGridWnd** grid) {
    if (!grid) {
        return E_INVALIDARG;
    }
    *grid = m_grid;
    return m_grid ? S_OK : E_FAIL;
}

HRESULT CCell::ShowErrorInfo(long value, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    (void)value;
    (void)propertyName;
    if (!IsValid()) {
        return E_FAIL;
    }
    const CIErrorInfoHelper error(errorInfo ? *errorInfo : nullptr);
    // The message may be modal and the cell may be deleted while it is up. The parent is therefore
    // held through a local pointer with its own reference, and after ShowError the cell's members
    // are used only if the token is still alive.
    const auto life = LifeToken();
    IPVParent* parent = m_parent;
    parent->AddRef();
    parent->RequestInputFocus(ChildFace());
    const HRESULT hr = parent->ShowError(error.GetDescription(), error.GetHelpFile(), error.GetHelpContext());
    if (!life.expired()) {
        parent->RequestInputFocus(ChildFace());
    }
    parent->Release();
    return hr;
}

HRESULT CCell::ShowPrompt(CPromptInfo* prompt) {
    if (!IsValid() || !prompt) {
        return E_FAIL;
    }
    m_grid->ScrollCellInView(m_row, m_col, kUpdateNow, FALSE);
    IPVParent* parent = m_parent;
    parent->AddRef();
    // After this call only locals are used, so the cell may be gone by the time it returns.
    const HRESULT hr = parent->ShowError(prompt->m_text, prompt->m_helpFile, prompt->m_helpContext);
    parent->Release();
    return hr;
}

HRESULT CCell::ReportErrorInfo(IErrorInfo** errorInfo) {
    if (!IsValid()) {
        return E_FAIL;
    }
    // Moves the keyboard focus to the grid window itself, where ShowErrorInfo asks the parent to
    // focus this cell.
    if (m_grid->m_hWnd) {
        ::SetFocus(m_grid->m_hWnd);
    }
    const CIErrorInfoHelper error(errorInfo ? *errorInfo : nullptr);
    IPVParent* parent = m_parent;
    parent->AddRef();
    const HRESULT hr = parent->ShowError(error.GetDescription(), error.GetHelpFile(), error.GetHelpContext());
    parent->Release();
    return hr;
}

HRESULT CCell::GetIModule(IModule** module) {
    if (!IsValid()) {
        return E_FAIL;
    }
    return m_parent->GetIModule(module);
}

HRESULT CCell::GetSafetySecured(BOOL* secured) {
    // On this and the next early return the output is not written, so a caller that ignores the
    // result must set it beforehand, as IsEnabled does.
    if (!secured || !IsValid()) {
        return E_FAIL;
    }
    IModule* module = nullptr;
    const HRESULT hr = m_parent->GetIModule(&module);
    if (FAILED(hr)) {
        return hr;
    }
    // A module whose state cannot be read counts as not secured.
    bool state = false;
    const HRESULT read = CSafetyController::GetInstance().GetSafetySecuredState(module, &state);
    *secured = SUCCEEDED(read) && state ? TRUE : FALSE;
    return read;
}

HRESULT CCell::GetIPVDialogManager(IPVDialogManager** manager) {
    if (!IsValid()) {
        return E_FAIL;
    }
    return m_parent->GetIPVDialogManager(manager);
}

HRESULT CCell::ShowMessage(CWnd* window, CPromptInfo* prompt, long value) {
    if (!IsValid() || !window || !prompt) {
        return E_FAIL;
    }
    m_grid->ScrollCellInView(m_row, m_col, kUpdateNow, FALSE);
    if (m_grid->m_hWnd) {
        ::SetFocus(m_grid->m_hWnd);
    }
    // The owner is the parent of the given window, not the window itself; a window without a valid
    // parent ends in E_FAIL.
    HWND owner = ::GetParent(window->m_hWnd);
    if (!::IsWindow(owner)) {
        return E_FAIL;
    }
    IPVParent* parent = m_parent;
    parent->AddRef();
    // The strings travel as raw pointers into the prompt, so the prompt must stay alive and
    // unchanged during the call.
    const HRESULT hr = parent->HostRequest(reinterpret_cast<INT_PTR>(owner),
                                           reinterpret_cast<INT_PTR>(prompt->m_text.GetString()), value,
                                           static_cast<INT_PTR>(prompt->m_helpContext),
                                           reinterpret_cast<INT_PTR>(prompt->m_helpFile.GetString()));
    parent->Release();
    return hr;
}

// --- IPVCanBeIndeterminate ------------------------------------------------------------------------------

HRESULT CCell::SetIndeterminate() {
    // The placeholder replaces m_text as well as the grid's text, but does not mark the cell
    // dirty.
    const HRESULT hr = StoreCellText(L"??");
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Error: Failed to store value to cell");
        return hr;
    }
    // Set only once the placeholder is stored; the next UpdateCellValue clears it again.
    m_indeterminate = TRUE;
    SetEnabled(FALSE);
    return hr;
}

// --- The cell's own operations --------------------------------------------------------------------------

BOOL CCell::IsValid() {
    // The value and update objects are not required, so code that uses them checks for null
    // separately.
    return m_grid && m_parent && m_tarvel;
}

// The caller must have checked IsValid, as m_grid is used directly. A null failure text means the
// error is returned without a log entry.
HRESULT CCell::WriteStyle(const CGXStyle& style, const wchar_t* failure) {
    if (m_grid->StoreStyleRowCol(m_row, m_col, &style, kStyleOverride, 0)) {
        return S_OK;
    }
    if (failure) {
        QEV_LOG_ERROR(failure);
    }
    return E_FAIL;
}

HRESULT CCell::AddCellWithoutWrap() {
    // The qualified name bypasses virtual dispatch, so a cell kind can call this from its own
    // AddCell without recursing.
    const HRESULT hr = CCell::AddCell();
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    style.SetWrapText(FALSE);
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, nullptr);
}

HRESULT CCell::AddCell() {
    if (!IsValid()) {
        return E_FAIL;
    }
    // The grid's item data must hold the IPVCell face. It is stored as an untyped pointer and the
    // faces differ in address, so whoever reads it back must cast to IPVCell.
    IPVCell* self = nullptr;
    HRESULT hr = QueryInterface(__uuidof(IPVCell), reinterpret_cast<void**>(&self));
    if (FAILED(hr)) {
        return hr;
    }
    // Runs before anything is written to the grid, so a failing update object leaves the grid
    // untouched.
    if (m_update) {
        hr = m_update->Init(self);
        if (FAILED(hr)) {
            self->Release();
            return hr;
        }
    }
    CGXStyle style;
    style.SetControl(m_controlId)
        .SetHorizontalAlignment(m_hAlign)
        .SetVerticalAlignment(m_vAlign)
        .SetUserAttribute(kUserAttrEllipsisType, CGXEllipseUserAttribute(m_ellipsisType))
        .SetItemDataPtr(self);
    {
        CPVInhibitReadOnlyProtection unlock(m_grid);
        hr = m_grid->StoreStyleRowCol(m_row, m_col, &style, kStyleOverride, 0) ? S_OK : E_FAIL;
        // The range is covered only after the style, and with it the cell pointer, has been
        // stored.
        if (SUCCEEDED(hr) && m_covered) {
            hr = m_grid->SetCoveredCellsRowCol(m_row, m_col, m_coveredEndRow, m_coveredEndCol, kUpdateNow, 0)
                     ? S_OK
                     : E_FAIL;
        }
    }
    // Pairs with QueryInterface. As the cell is not counted, the pointer left in the grid is valid
    // only while the cell exists.
    self->Release();
    return hr;
}

HRESULT CCell::SetCellText(LPCWSTR text) {
    const CString incoming = text ? text : L"";
    // Equal text is no edit: the cell stays as it is and the parent is not told. Null counts as
    // empty text.
    if (incoming == m_text) {
        return S_OK;
    }
    m_text = incoming;
    HRESULT dirty = S_OK;
    if (m_trackEdits) {
        dirty = SetDirty();
    }
    if (!IsValid()) {
        return E_FAIL;
    }
    const HRESULT hr = m_parent->OnChildModified(ChildFace());
    // A failure from the parent takes precedence over one from SetDirty.
    return FAILED(hr) ? hr : dirty;
}

HRESULT CCell::ReadCellValue(CString& text) {
    if (!IsValid()) {
        return E_FAIL;
    }
    // While the user edits, the newest text is in the control and may not have reached the grid
    // yet, so it is taken from there.
    if (m_grid->IsCurrentCell(m_row, m_col) && m_grid->IsActiveCurrentCell()) {
        CGXControl* control = m_grid->GetControl(m_row, m_col);
        if (!control) {
            QEV_LOG_ERROR(L"Error: Failed to get control!");
            return E_FAIL;
        }
        if (!control->GetValue(text)) {
            QEV_LOG_ERROR(L"Error: Failed to get control value!");
            return E_FAIL;
        }
        return S_OK;
    }
    text = m_grid->GetValueRowCol(m_row, m_col);
    return S_OK;
}

HRESULT CCell::SetCellValue(LPCWSTR text) {
    if (!IsValid()) {
        return E_FAIL;
    }
    // Stores through StoreCellText, so a value set this way does not make the cell dirty.
    if (m_text != (text ? text : L"")) {
        return StoreCellText(text);
    }
    return S_OK;
}

HRESULT CCell::SetDirty() {
    // The flag is set even without a parent, though the call then returns E_FAIL.
    m_dirty = TRUE;
    return m_parent ? m_parent->SetProfileDirty() : E_FAIL;
}

HRESULT CCell::UpdateCellValue(CPromptInfo* prompt) {
    if (!IsValid()) {
        return E_FAIL;
    }
    m_indeterminate = FALSE;
    // Switched off for the whole refresh and back on at the end. There is no return in between,
    // and any added one would leave edits untracked.
    m_trackEdits = FALSE;
    HRESULT hr = S_OK;
    bool finish = true;
    if (!m_value) {
        // Without a value object there is nowhere to save to, so the flag is dropped. The text
        // stays and the result is S_OK.
        if (m_dirty) {
            ClearDirty();
            QEV_LOG_ERROR(L"Warning: Cell dirty and no IPVGetSetValue strategy!");
        }
        finish = false;
    } else if (m_dirty) {
        finish = false; // the edited text stays until it is saved or dropped
    } else {
        CString text;
        hr = GetCellValueAsString(text, prompt);
        if (SUCCEEDED(hr)) {
            hr = StoreCellText(text);
            if (FAILED(hr)) {
                QEV_LOG_ERROR(L"Error: Failed to store value to cell");
                finish = false;
            }
        } else if (hr == E_ACCESSDENIED) {
            // Denied access shows as an empty cell. The result is replaced by that of the store,
            // so the refresh goes on and can succeed.
            hr = StoreCellText(L"");
            if (FAILED(hr)) {
                QEV_LOG_ERROR(L"Error: Failed to store value to cell");
                finish = false;
            }
        } else if (hr == E_PENDING) {
            // A value that is not ready yet shows as the disabled placeholder and counts as
            // success if that could be stored.
            hr = SetIndeterminate();
            finish = SUCCEEDED(hr);
        } else {
            // Both quiet and logged failures are returned unchanged, and the old text stays in the
            // cell.
            if (!IsQuietReadFailure(hr)) {
                QEV_LOG_ERROR(L"Error reading value from services");
            }
            finish = false;
        }
    }
    if (finish) {
        // A tooltip failure is only logged, while the result of the control update below becomes
        // the result of the refresh.
        if (FAILED(UpdateTooltip(prompt))) {
            QEV_LOG_ERROR(L"Error: Failed to update cell's tooltip");
        }
        hr = UpdateCellControl(FALSE);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Error: Failed to update cell control");
        }
    }
    m_trackEdits = TRUE;
    return hr;
}

HRESULT CCell::SaveCellValue(CPromptInfo* prompt) {
    if (!IsValid()) {
        return E_FAIL;
    }
    if (!m_dirty) {
        return S_OK;
    }
    if (!m_value) {
        QEV_LOG_ERROR(L"Cell dirty and no IPVGetSetValue strategy.");
        ClearDirty();
        return S_OK;
    }
    const HRESULT hr = WriteValue(m_text, prompt);
    // Whatever the value object answers, the caller gets E_FAIL. The cell stays dirty, so its text
    // survives a refresh and a later save tries again.
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to set value in QEV Services.");
        return E_FAIL;
    }
    ClearDirty();
    return hr;
}

HRESULT CCell::UpdateTooltip(CPromptInfo* prompt) {
    (void)prompt;
    // S_FALSE is a success code, so a cell without a tooltip source causes no log entry in
    // UpdateCellValue.
    if (!m_toolTipSource) {
        return S_FALSE;
    }
    CString text;
    const HRESULT hr = m_toolTipSource->GetToolTipText(text);
    if (FAILED(hr)) {
        return hr;
    }
    CGXStyle style;
    m_grid->ComposeStyleRowCol(m_row, m_col, &style, TRUE);
    style.SetUserAttribute(kUserAttrToolTipText, text.GetString());
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return WriteStyle(style, L"Error: Failed to save Style object to cell");
}

HRESULT CCell::UpdateCellControl(BOOL unused) {
    (void)unused;
    // The control is touched only while this cell is the current one; otherwise there is nothing
    // to update and the call succeeds.
    if (!m_grid->IsCurrentCell(m_row, m_col)) {
        return S_OK;
    }
    CGXControl* control = m_grid->GetControl(m_row, m_col);
    return control ? InitCellControl(control) : S_OK;
}

// Does nothing here; a cell kind overrides it to fill its control after a refresh.
HRESULT CCell::InitCellControl(CGXControl* control) {
    (void)control;
    return S_OK;
}

HRESULT CCell::GetCellValueAsString(CString& text, CPromptInfo* prompt) {
    // ReadValue uses m_value unchecked, so this test has to come first. For WriteValue,
    // SaveCellValue makes the same test.
    if (!m_value) {
        QEV_LOG_ERROR(L"Error: Failed to get value: IPVGetSetValue strategy is NULL");
        return E_FAIL;
    }
    return ReadValue(text, prompt);
}

HRESULT CCell::ReadValue(CString& text, CPromptInfo* prompt) {
    return m_value->GetValueText(text, m_valueKind, prompt);
}

HRESULT CCell::WriteValue(const CString& text, CPromptInfo* prompt) {
    return m_value->SetValueText(text, m_valueKind, prompt);
}

BOOL CCell::IsEnabled() {
    // Reads that fail leave the disabling defaults in place.
    BOOL secured = FALSE;
    GetSafetySecured(&secured);
    if (secured) {
        return FALSE;
    }
    long mode = kModeDisabledB;
    long redundancy = kRedundancyDisables;
    GetTarvelState(&mode, &redundancy);
    // Not secured, mode 2 and redundancy 0 give TRUE; mode 4 or 8, or redundancy 1, gives FALSE.
    // If the mode cannot be read, redundancy keeps its default of 1 and the cell is disabled.
    if (redundancy == kRedundancyDisables) {
        return FALSE;
    }
    return mode != kModeDisabledA && mode != kModeDisabledB;
}

HRESULT CCell::SetEnabled(BOOL enabled) {
    if (!IsValid()) {
        return E_FAIL;
    }
    CGXStyle present;
    m_grid->ComposeStyleRowCol(m_row, m_col, &present, TRUE);
    const COLORREF wanted = enabled ? pvgrid::EnabledInterior() : pvgrid::DisabledInterior();
    // Both sides are reduced to true or false, so any nonzero BOOL counts as enabled.
    const bool stateMatches = (!present.GetReadOnly()) == (enabled != FALSE);
    // The top byte of a COLORREF is not part of the red, green and blue values, so it is masked
    // off: 0x02FFFFFF matches 0x00FFFFFF. When state and colour already fit, the grid is not
    // written or redrawn.
    if (stateMatches && (present.GetInterior() & 0xFFFFFF) == (wanted & 0xFFFFFF)) {
        return S_OK;
    }
    CGXStyle style;
    style.SetReadOnly(!enabled).SetInterior(wanted);
    CPVInhibitReadOnlyProtection unlock(m_grid);
    return m_grid->SetStyleRange(CGXRange(m_row, m_col), style, kStyleOverride, 0, kUpdateInvalidate)
               ? S_OK
               : E_FAIL;
}

HRESULT CCell::StoreCellText(LPCWSTR text) {
    if (!IsValid()) {
        return E_FAIL;
    }
    // Updates the cell's copy directly, without the dirty flag or a notice to the parent, which
    // sets this apart from SetCellText. The copy keeps the new text even if the grid refuses it.
    m_text = text ? text : L"";
    CPVInhibitReadOnlyProtection unlock(m_grid);
    const BOOL stored = m_grid->SetValueRange(CGXRange(m_row, m_col), m_text, kStyleOverride, 0, kUpdateNone);
    // The store above asks for no update, so the redraw is requested here.
    m_grid->RedrawRowCol(m_row, m_col, kUpdateInvalidate, TRUE);
    return stored ? S_OK : E_FAIL;
}

// Tells the parent of a change without touching the text or the dirty flag, which SetCellText
// would do.
HRESULT CCell::NotifyParentModified() {
    if (!IsValid()) {
        return E_FAIL;
    }
    return m_parent->OnChildModified(ChildFace());
}
