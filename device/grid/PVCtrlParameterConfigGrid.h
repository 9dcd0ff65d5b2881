// The grid of all device parameters on the Parameters page: one row per parameter with its value
// edited in place by type, "*" on a row with an unsaved edit, rows hidden by parameter group, values
// re-read on every refresh (online only the rows in view) and written when the page saves.
#pragma once

#include "device/grid/AFilterableGrid.h"
#include "include/DirtyChain.h"
#include "include/IPVVelquorParamAdapter.h"
#include "include/IXNRConfigCtrl.h"
#include "PVGrid/grid/PVDataGrid.h"

#include <map>
#include <set>
#include <vector>

class CCell;
class CPVDirtyRowHeaderCell;

class CPVCtrlParameterConfigGrid : public CPVDataGrid,
                                   public AFilterableGrid,
                                   public IDirty,
                                   public IXNRConfigCtrl {
public:
    static constexpr UINT kCtrlId = 4032;
    // Columns of a parameter row.
    static constexpr ROWCOL kColHeader = 0;
    static constexpr ROWCOL kColId = 1;
    static constexpr ROWCOL kColName = 2;
    static constexpr ROWCOL kColValue = 3;
    static constexpr ROWCOL kColMin = 4;
    static constexpr ROWCOL kColMax = 5;
    static constexpr ROWCOL kColDescription = 6;

    CPVCtrlParameterConfigGrid();
    ~CPVCtrlParameterConfigGrid() override;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // The grid's own parameter adapter over the host's device-access object.
    virtual HRESULT SetVelquorInfo(IUnknown* velquorInfo);
    HRESULT SetInitialColumnWidths() override;

    // CGridWnd
    void SizeToAllRows() override;
    HRESULT DoRefresh() override;
    // Online an activation reads what a refresh reads: the rows in view.
    HRESULT DoActivate() override;
    // Edits wait for Set, which warns while online: leaving the page keeps them in their cells,
    // the one in progress too, and writes nothing.
    HRESULT DoDeactivate() override;
    HRESULT RegisterCellTypes() override;
    HRESULT CreateCells() override;

    // Kit
    void OnGridInitialUpdate() override;
    // The current cell is not stored when the grid loses activation.
    BOOL OnActivateGrid(BOOL activate) override;
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override;

    // IXNRConfigCtrl (Refresh is also the page control's)
    UINT STDMETHODCALLTYPE GetCtrlId() override { return kCtrlId; }
    void STDMETHODCALLTYPE SetLocked(BOOL lock) override;
    BOOL STDMETHODCALLTYPE IsLocked() override { return m_locked; }
    CString STDMETHODCALLTYPE GetValueText() override;
    void STDMETHODCALLTYPE SetText(const CString&, bool) override {}
    HRESULT STDMETHODCALLTYPE Refresh() override;
    // Also the dirty chain's: the grid's pending values are its rows'.
    HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) override;
    HRESULT STDMETHODCALLTYPE Save(CPromptInfo* prompt) override;
    using CPVDataGrid::Save;
    void STDMETHODCALLTYPE GetLabelText(CString&) override {}
    BOOL STDMETHODCALLTYPE IsModified() override { return m_gridDirty; }

    // IDirty: the root of the chain.
    HRESULT STDMETHODCALLTYPE SetDirtyParent(IDirty* parent) override;
    HRESULT STDMETHODCALLTYPE AddDirtyChild(IDirty* child) override;
    HRESULT STDMETHODCALLTYPE UpdateDirtyState() override;
    BOOL STDMETHODCALLTYPE IsDirty() override { return m_gridDirty; }
    HRESULT STDMETHODCALLTYPE SetDirty(BOOL dirty) override;

    // Filter
    void GetNoFilterText(CString* out) override;
    BOOL RowMatchesFilter(ROWCOL row, const wchar_t* text, int groupIndex) override;
    void RefreshFilter() override;

    // Every value cell shows "??".
    void SetDefaultUnknownValues();
    HRESULT UpdateCellsInColumn(long mode, bool visibleOnly);
    [[nodiscard]] ROWCOL GetParameterRow(long parameter) const;
    [[nodiscard]] CCell* GetValueCell(ROWCOL row) const;
    [[nodiscard]] IPVVelquorParamAdapter* GetVelquorAdapter();

protected:
    void BeginFilterRun(int groupIndex) override;
    void EndFilterRun() override;

private:
    HRESULT CreateColHeaderCells();
    HRESULT CreateParameterRow(long parameter, ROWCOL row);
    HRESULT CreateValueCell(const CString& name, const CString& type, const CString& radix, bool radixKnown,
                            long parameter, ROWCOL row, CPVDirtyRowHeaderCell* header, CCell** cell);
    void CreateDummyRow();
    void GetMinMaxText(long parameter, long field, CString* text);
    [[nodiscard]] HRESULT ReadTextField(long parameter, long field, CString& text);
    [[nodiscard]] long ReadTarvelMode();
    // Adds the cells in order; the first that cannot be added fails the row, and the rest are freed.
    HRESULT AddRowCells(std::vector<CCell*>& cells);

    IPVVelquorParamAdapter* m_spVelquorParamAdapter = nullptr;
    std::map<long, ROWCOL> m_parameterRows;
    std::vector<CCell*> m_valueCells;
    std::vector<IDirty*> m_dirtyChildren;
    IDirty* m_dirtyParent = nullptr;
    BOOL m_gridDirty = FALSE;
    BOOL m_locked = FALSE;
    long m_lastMode = 0;
    DWORD m_lastValidationTick = 0;
    // The pause between two messages counts from a message shown, not from the grid's start.
    bool m_validationShown = false;
    // The members of the group being filtered, read once per filter run.
    std::set<long> m_filterMembers;
    int m_filterMembersGroup = -1;
    bool m_filterMembersValid = false;
};
