// The read-only grid of the device's trip history on the Fault Status page: per stored trip its place
// in the order of occurrence, whether it is the active one, its type and its description. Its owner
// hands it the entries and has it rebuild; the grid never reads the device itself.
#pragma once

#include "platform/classlib/String.h"
#include "PVGrid/grid/PVDataGrid.h"

#include <map>

class CTripLogGrid : public CPVDataGrid {
public:
    static constexpr UINT kCtrlId = 4035;
    // The device keeps five trips; the grid has a place for each.
    static constexpr ROWCOL kEntryPlaces = 5;
    static constexpr ROWCOL kColOrder = 1;
    static constexpr ROWCOL kColActive = 2;
    static constexpr ROWCOL kColType = 3;
    static constexpr ROWCOL kColDescription = 4;

    struct Entry {
        bool active = false;
        CString type;
        CString description;
    };

    CTripLogGrid();
    ~CTripLogGrid() override;

    // Key 0 is the most recent trip. The cells show it at the next rebuild.
    void AddEntry(int key, const CString* type, const CString* description, bool active);
    void RemoveEntry(int key) { m_entries.erase(key); }
    [[nodiscard]] const std::map<int, Entry>& Entries() const { return m_entries; }
    // No entries, and the cells rebuilt empty.
    void Clear();
    // Every cell made again from the entries, and the grid repainted.
    void Rebuild();

    HRESULT CreateCells() override;
    HRESULT ResizeColumns() override;
    HRESULT SetInitialColumnWidths() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return S_OK; }
    void OnGridInitialUpdate() override;
    // The grid does not tell the page that it took the focus.
    BOOL OnActivateGrid(BOOL activate) override;

private:
    HRESULT CreateColumnHeaderCells();
    HRESULT CreateEntryPlace(ROWCOL place);

    std::map<int, Entry> m_entries;
    long m_entryCount = 0;
};
