// The framework's grid window: remembers the current cell so that it can be put back after a
// rebuild, treats a covered range as one cell, moves with Tab from cell to cell and lets Tab
// leave the grid at either end, and installs the framework's tooltips and cell tips.
#pragma once

#include "platform/gridkit/core/GXGridWnd.h"
#include "PVGrid/grid/UiaBaseWnd.h"

class CGXCellTipWndFactory;
class CGXControl;

class CGridWndEx : public UIA_SBaseWnd<CGridWndEx, CGXGridWnd> {
public:
    CGridWndEx() = default;
    ~CGridWndEx() override = default;

    [[nodiscard]] UIA_IProvider* CreateRootProvider() override;
    virtual BOOL EnableMultilineGridToolTips(BOOL enable);
    virtual BOOL RestoreCurrentCell();
    virtual void ClearSavedCurrentCell();
    [[nodiscard]] virtual HRESULT GetFirstNavigableCell(ROWCOL& row, ROWCOL& col);
    // TRUE for a cell inside a covered range that is not the range's top-left cell.
    [[nodiscard]] virtual BOOL IsInsideCoveredCell(ROWCOL row, ROWCOL col);

    // Installs the cell-tip plug-in once; factory null means the kit's tip windows.
    void PVEnableCellTips(CGXCellTipWndFactory* factory, BOOL flagA, BOOL flagB, UINT delay);

    void OnGridInitialUpdate() override;
    BOOL OnActivateGrid(BOOL activate) override;
    BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = kUpdateNow | kUpdateScroll) override;
    BOOL MoveCurrentCell(int direction, UINT count = 1, BOOL canSelectRange = TRUE) override;
    void OnInitCurrentCell(ROWCOL row, ROWCOL col) override;
    BOOL DoLButtonDown(UINT flags, CPoint point) override;
    BOOL DoLButtonUp(UINT flags, CPoint point) override;
    BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags) override;

    [[nodiscard]] BOOL IsTabWanted() const { return m_tabWanted; }
    [[nodiscard]] ROWCOL GetSavedRow() const { return m_savedRow; }
    [[nodiscard]] ROWCOL GetSavedCol() const { return m_savedCol; }

protected:
    UINT OnGetDlgCode() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    BOOL StoreEditForMove();
    BOOL TabForward(ROWCOL row, ROWCOL col, UINT repeat);
    BOOL TabBackward(ROWCOL row, ROWCOL col, UINT repeat);
    BOOL LeaveByTab(UINT repeat, UINT flags);

    BOOL m_tabWanted = FALSE;
    ROWCOL m_savedRow = 0;
    ROWCOL m_savedCol = 0;
    // The header control that took the button's press, bound to its header until the release.
    CGXControl* m_pPressedHeader = nullptr;
};
