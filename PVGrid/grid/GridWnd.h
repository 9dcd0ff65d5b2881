// A grid window whose cells are live objects. The grid owns its cells and its registered cell
// controls, is the cells' parent, builds and rebuilds itself in a fixed order, and fans every
// life-cycle call and host event out to its cells in the order they were added.
#pragma once

#include "include/host/IPVParent.h"
#include "include/PVFrameworkInterfaces.h"
#include "PVGrid/grid/GridWndEx.h"

#include <memory>
#include <vector>

class CCell;
class CGXControl;

class CGridWnd : public CGridWndEx, public IPVParent {
public:
    CGridWnd();
    ~CGridWnd() override;

    // IUnknown of the parent face: not counted, the page owns the grid.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    virtual HRESULT CreateGrid();
    virtual void SizeToRows(UINT rows);
    virtual void SizeToAllRows();
    [[nodiscard]] virtual BOOL IsEditCheckActive();
    virtual HRESULT RefreshDirtyStates();
    virtual HRESULT RebuildGrid();
    // The page-control face's operations of the same names, hence their calling convention.
    virtual HRESULT STDMETHODCALLTYPE OnActivate();
    virtual HRESULT STDMETHODCALLTYPE OnDeactivate();
    virtual HRESULT SetModifiedState(BOOL on);
    virtual HRESULT DoSave();
    virtual HRESULT DoRefresh();
    virtual HRESULT DoClearDirty();
    virtual HRESULT DoHandleValidationError(long value, LPCWSTR propertyName, IErrorInfo** errorInfo);
    virtual HRESULT DoNotify();
    virtual HRESULT DoPostModDefChange();
    virtual HRESULT DoPreInitialActivate();
    virtual HRESULT DoActivate();
    virtual HRESULT DoDeactivate();
    virtual HRESULT DoOnModified(IUnknown* changed);
    virtual HRESULT DoTarvelStateChanged(long mode);
    virtual HRESULT DoModuleStatusChanged();
    virtual HRESULT DoFlush();
    virtual HRESULT DoDataChanged();
    virtual HRESULT DoModuleDefinitionChanged();
    virtual HRESULT DoReverted();
    virtual HRESULT DoDirtyStateChanged();
    virtual HRESULT DoModuleDeleted();
    virtual HRESULT DoCloseDialogs();
    virtual HRESULT RegisterCellTypes();
    virtual HRESULT CreateCells() = 0;
    virtual HRESULT ResizeColumns();
    // The width that the cell's control needs to show the text in the cell's style; 0 without a window.
    [[nodiscard]] int CalcWidthForText(ROWCOL row, ROWCOL col, const wchar_t* text);
    virtual void DeleteCells();
    virtual void DeleteAllCells();

    // Binds the cell to the grid and takes it over; a cell that cannot be bound stays the caller's.
    HRESULT AddCellToList(CCell* cell);
    // Registers a control that the grid owns from now on, also after another replaces it.
    void RegisterOwnedControl(WORD id, CGXControl* control);

    // Kit overrides.
    BOOL OnActivateGrid(BOOL activate) override;
    void StoreMoveDataRows(const CGXRange& sortRange, const CDWordArray& rowIndex) override;
    void OnCanceledEditing(ROWCOL row, ROWCOL col) override;
    BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point) override;

    [[nodiscard]] size_t GetCellCount() const { return m_cells.size(); }
    [[nodiscard]] CCell* GetCellAt(size_t index) const;
    [[nodiscard]] BOOL IsSaving() const { return m_saving; }
    [[nodiscard]] BOOL IsDisabledState() const { return m_disabled; }

protected:
    void OnEnable(BOOL enable) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    // Each cell's face TFace in list order, cells without it skipped, until visit answers false or
    // the cell list is replaced under the call (a rebuild from inside a cell's message box).
    template <class TFace, class TVisit> void VisitCells(TVisit visit);
    // Stops at the first failure when stopOnFailure; answers the first or last failure, or the last result.
    template <class TFace, class TCall> HRESULT Walk(TCall call, bool stopOnFailure, const wchar_t* failure);
    // Visits every cell; answers the last failure (quietPrompts: prompt codes are no failures) or S_OK.
    template <class TFace, class TCall>
    HRESULT WalkEvents(TCall call, const wchar_t* failure, bool quietPrompts = false);
    // The walk under one redraw lock, then every cell hears of the change unless the walk failed.
    template <class TWalk> HRESULT WalkLockedThenModified(TWalk walk);
    // Stores and ends the edit in progress, so that its cell holds what the user typed; a refused
    // edit (its prompt shown) answers the veto prompt code.
    HRESULT StoreCurrentEdit();

private:
    void ForgetCellPointers();

    std::vector<IPVChild*> m_cells;
    BOOL m_disabled = FALSE;
    BOOL m_saving = FALSE;
    unsigned long m_generation = 0;
    std::vector<std::unique_ptr<CGXControl>> m_controls;
};
