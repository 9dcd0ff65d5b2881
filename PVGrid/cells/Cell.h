// One live grid cell: bound to one position, one cell control and, for value cells, one value
// object. It keeps its value as text, reads it from the value object, takes edits back from its
// control, marks itself dirty and writes the text back when it is saved. Cells are owned by
// their grid and not counted.
#pragma once

#include "include/host/IPVParent.h"
#include "include/IPVGetSetValue.h"
#include "include/PVFrameworkInterfaces.h"
#include "include/PVGridInterfaces.h"
#include "platform/classlib/String.h"
#include "platform/gridkit/style/GXRange.h"

#include <memory>

class CGridWnd;
class CGXControl;
class CPromptInfo;

// Supplies a cell's tooltip text; its second operation after IUnknown's fills the text.
struct IPVCellToolTipSource : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reserved() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetToolTipText(CString& text) = 0;
};

class CCell : public IPVChild,
              public IPVEventHandler2,
              public IPVCell,
              public IPVCloseDlgHandler,
              public IPVCanBeIndeterminate {
public:
    CCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
          IPVUpdateCell* update, int valueKind, DWORD horizontalAlignment, DWORD verticalAlignment,
          int ellipsisType);
    virtual ~CCell() = 0;
    CCell(const CCell&) = delete;
    CCell& operator=(const CCell&) = delete;

    // IUnknown, shared by every face: not counted.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // IPVChild
    void STDMETHODCALLTYPE ReservedDestructorSlot() override {}
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE ClearDirty() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE Notify() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostModDefChange() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE SetLocale(LCID) override { return E_FAIL; }
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override;
    HRESULT STDMETHODCALLTYPE OnModified(IUnknown* changed) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long mode) override;
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override;
    HRESULT STDMETHODCALLTYPE Flush() override;
    HRESULT STDMETHODCALLTYPE DataChanged() override;
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Reverted() override;
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ModuleDeleted() override { return S_OK; }

    // IPVCloseDlgHandler
    HRESULT STDMETHODCALLTYPE CloseDialogs() override { return S_OK; }

    // IPVCell
    HRESULT STDMETHODCALLTYPE SetGridCellDirty(BOOL dirty) override;
    BOOL STDMETHODCALLTYPE IsDirty() override { return m_dirty; }
    HRESULT STDMETHODCALLTYPE CommitControlText() override;
    HRESULT STDMETHODCALLTYPE GetTarvelState(long* mode, long* redundancyState) override;
    void STDMETHODCALLTYPE GetRowCol(ULONG* row, ULONG* col) override;
    void STDMETHODCALLTYPE GetCoveredEnd(ULONG* lastRow, ULONG* lastCol) override;
    BOOL STDMETHODCALLTYPE IsCovered() override { return m_covered; }
    HRESULT STDMETHODCALLTYPE SetCellRowCol(ULONG row, ULONG col) override;
    // Also the cell's own enable operation, which the cell kinds replace; one slot serves both.
    HRESULT STDMETHODCALLTYPE SetEnabled(BOOL enabled) override;
    HRESULT STDMETHODCALLTYPE GetControlReadOnly(BOOL* readOnly) override;
    HRESULT STDMETHODCALLTYPE IsEnabledOut(BOOL* enabled) override;
    HRESULT STDMETHODCALLTYPE GetText(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE SetToDefaultValue(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE UpdateCellValue(long unused) override;
    HRESULT STDMETHODCALLTYPE GetGetSetValue(IPVGetSetValue** value) override;
    HRESULT STDMETHODCALLTYPE GetGrid(CGridWnd** grid) override;
    HRESULT STDMETHODCALLTYPE ShowErrorInfo(long value, LPCWSTR propertyName,
                                            IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE ShowPrompt(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE ReportErrorInfo(IErrorInfo** errorInfo) override;
    HRESULT STDMETHODCALLTYPE GetIModule(IModule** module) override;
    HRESULT STDMETHODCALLTYPE GetSafetySecured(BOOL* secured) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    HRESULT STDMETHODCALLTYPE ShowMessage(CWnd* window, CPromptInfo* prompt, long value) override;

    // IPVCanBeIndeterminate
    HRESULT STDMETHODCALLTYPE SetIndeterminate() override;
    BOOL STDMETHODCALLTYPE IsDeterminate() override { return !m_indeterminate; }

    // The cell's own operations; the cell kinds replace some of them.
    virtual HRESULT SetCellText(LPCWSTR text);
    [[nodiscard]] virtual BOOL IsValid();
    virtual HRESULT AddCell();
    virtual HRESULT ReadCellValue(CString& text);
    virtual HRESULT SetCellValue(LPCWSTR text);
    virtual HRESULT SetDirty();
    virtual HRESULT UpdateCellValue(CPromptInfo* prompt);
    virtual HRESULT SaveCellValue(CPromptInfo* prompt);
    virtual HRESULT UpdateTooltip(CPromptInfo* prompt);
    virtual HRESULT UpdateCellControl(BOOL unused);
    virtual HRESULT InitCellControl(CGXControl* control);
    virtual HRESULT GetCellValueAsString(CString& text, CPromptInfo* prompt);
    [[nodiscard]] virtual BOOL IsEnabled();

    HRESULT StoreCellText(LPCWSTR text);
    void SetTrackEdits(BOOL track) { m_trackEdits = track; }
    HRESULT NotifyParentModified();
    [[nodiscard]] CString GetCellText() const { return m_text; }
    // Before the cell is added: it covers the range up to (lastRow, lastCol).
    void SetCoveredRange(ROWCOL lastRow, ROWCOL lastCol);
    // Supplies the tooltip text; a reference is held.
    void SetToolTipSource(IPVCellToolTipSource* source);

    [[nodiscard]] ROWCOL Row() const { return m_row; }
    [[nodiscard]] ROWCOL Col() const { return m_col; }
    [[nodiscard]] WORD ControlId() const { return m_controlId; }
    [[nodiscard]] BOOL IsActiveCell() const { return m_active; }
    [[nodiscard]] BOOL IsIndeterminate() const { return m_indeterminate; }
    [[nodiscard]] IPVParent* Parent() const { return m_parent; }

protected:
    // A weak copy taken before a call that may show a message tells afterwards whether the cell
    // was deleted meanwhile (the grid rebuilt under a modal prompt).
    [[nodiscard]] std::weak_ptr<void> LifeToken() const { return m_life; }
    [[nodiscard]] IPVCell* CellFace() { return static_cast<IPVCell*>(this); }
    [[nodiscard]] IPVChild* ChildFace() { return static_cast<IPVChild*>(this); }
    HRESULT WriteStyle(const class CGXStyle& style, const wchar_t* failure);
    // The base's AddCell, then the style of a cell that does not wrap its text.
    HRESULT AddCellWithoutWrap();
    // How the value travels between the value object and the text of this kind of cell.
    virtual HRESULT ReadValue(CString& text, CPromptInfo* prompt);
    virtual HRESULT WriteValue(const CString& text, CPromptInfo* prompt);

    CGridWnd* m_grid;
    IPVParent* m_parent = nullptr;
    IPVTarvelProperties* m_tarvel = nullptr;
    WORD m_controlId;
    ROWCOL m_row;
    ROWCOL m_col;
    ROWCOL m_coveredEndRow;
    ROWCOL m_coveredEndCol;
    BOOL m_covered = FALSE;
    CString m_text;
    BOOL m_dirty = FALSE;
    BOOL m_active = FALSE;
    BOOL m_indeterminate = FALSE;
    int m_valueKind;
    BOOL m_trackEdits = TRUE;
    int m_ellipsisType;
    IPVGetSetValue* m_value;
    IPVUpdateCell* m_update;
    IPVCellToolTipSource* m_toolTipSource = nullptr;
    DWORD m_hAlign;
    DWORD m_vAlign;

private:
    std::shared_ptr<void> m_life;
};

// Value reads that answer these are quiet: returned, not logged.
[[nodiscard]] bool IsQuietReadFailure(HRESULT hr);
