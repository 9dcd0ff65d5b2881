// Hides the rows of a grid window that a filter does not hold, by height, so that the cells and
// everything bound to them stay where they are. The filter is a text and a group index.
#pragma once

#include "platform/classlib/String.h"
#include "platform/gridkit/style/GXRange.h"

class CGXGridWnd;

class AFilterableGrid {
public:
    AFilterableGrid() = default;
    virtual ~AFilterableGrid() = default;
    AFilterableGrid(const AFilterableGrid&) = delete;
    AFilterableGrid& operator=(const AFilterableGrid&) = delete;

    // The same text again changes nothing, not even the group index.
    virtual void SetFilter(const wchar_t* text, int groupIndex);
    virtual CString* GetFilter(CString* out);
    virtual void RefreshFilter();
    virtual void ShowAllRows();
    virtual void ApplyFilter();
    [[nodiscard]] virtual BOOL IsRowShown(ROWCOL row);
    [[nodiscard]] virtual ROWCOL GetLastShownRow();
    virtual void GetNoFilterText(CString* out) = 0;
    [[nodiscard]] virtual BOOL RowMatchesFilter(ROWCOL row, const wchar_t* text, int groupIndex) = 0;
    [[nodiscard]] virtual BOOL IsValid();

    [[nodiscard]] int GetGroupIndex() const { return m_groupIndex; }

protected:
    // Around the rows of one filter run: a filter that asks the device learns the group once.
    virtual void BeginFilterRun(int) {}
    virtual void EndFilterRun() {}
    [[nodiscard]] bool IsNoFilter();

    CString m_filterText;
    int m_groupIndex = 0;
    CGXGridWnd* m_filterGrid = nullptr;
    ROWCOL m_lastShownRow = 0;
};
