// Settings of one grid that its program chooses once: what the user may do and how it looks.
#pragma once

#include "platform/gridkit/GXClassLib.h"
#include "platform/gridkit/style/GXRange.h"
#include "platform/gridkit/style/GXStylesMap.h"

#include <windows.h>

#include <vector>

// What the user may select (EnableSelection).
enum GXSelectionFlags : UINT {
    kSelectNone = 0x00,
    kSelectRow = 0x01,   // whole rows, by a click on the row header
    kSelectCol = 0x02,   // whole columns, by a click on the column header
    kSelectCells = 0x04, // ranges of cells, by dragging or Shift with the arrows
    kSelectTable = 0x08, // everything, by a click on the corner
};

// How the user may resize rows or columns (EnableTrackRowHeight, EnableTrackColWidth).
enum GXTrackFlags : UINT {
    kTrackNone = 0x00,
    kTrackInHeader = 0x02,    // by dragging a line between two headers
    kTrackFitOnDblClk = 0x20, // a double click on that line fits the size to the content
};

// What the user may do with a column by dragging its header (EnableMoveCols).
enum GXMoveFlags : UINT {
    kMoveNone = 0x00,
    kMoveColsByHeader = 0x01,
};

// Display switches of a grid.
class CGXProperties {
public:
    void SetMarkColHeader(BOOL mark) { m_markColHeader = mark; }
    [[nodiscard]] BOOL GetMarkColHeader() const { return m_markColHeader; }
    void SetMarkRowHeader(BOOL mark) { m_markRowHeader = mark; }
    [[nodiscard]] BOOL GetMarkRowHeader() const { return m_markRowHeader; }
    void SetDisplayHorzLines(BOOL display) { m_horzLines = display; }
    [[nodiscard]] BOOL GetDisplayHorzLines() const { return m_horzLines; }
    void SetDisplayVertLines(BOOL display) { m_vertLines = display; }
    [[nodiscard]] BOOL GetDisplayVertLines() const { return m_vertLines; }
    [[nodiscard]] COLORREF GetGridLineColor() const { return m_lineColor; }
    // The system colour that fills the window where there are no cells; the application workspace
    // colour unless set.
    void SetBackgroundSysColor(int index) { m_backgroundSysColor = index; }
    [[nodiscard]] int GetBackgroundSysColor() const { return m_backgroundSysColor; }

private:
    // Header of the current row and column drawn pressed.
    BOOL m_markColHeader = TRUE;
    BOOL m_markRowHeader = TRUE;
    BOOL m_horzLines = TRUE;
    BOOL m_vertLines = TRUE;
    COLORREF m_lineColor = RGB(192, 192, 192);
    int m_backgroundSysColor = COLOR_APPWORKSPACE;
};

class CGXGridParam {
public:
    // While set, changes are recorded but nothing is drawn.
    void SetLockUpdate(BOOL lock) { m_lockUpdate = lock; }
    [[nodiscard]] BOOL IsLockUpdate() const { return m_lockUpdate; }

    // While set, the program's writes into read-only cells are refused as the user's are.
    void SetLockReadOnly(BOOL lock) { m_lockReadOnly = lock; }
    [[nodiscard]] BOOL IsLockReadOnly() const { return m_lockReadOnly; }

    // Changes of cell values by the user that Ctrl+Z takes back.
    // Switching undo off forgets what was recorded.
    void EnableUndo(BOOL enable);
    void AddUndoValue(ROWCOL row, ROWCOL col, const CString& oldValue);
    // The last recorded change, removed from the list; FALSE when there is none.
    BOOL PopUndoValue(ROWCOL& row, ROWCOL& col, CString& oldValue);
    void EmptyUndoList() { m_undoList.clear(); }

    void EnableSelection(UINT flags) { m_selection = flags; }
    [[nodiscard]] UINT GetSelectionFlags() const { return m_selection; }

    void EnableTrackRowHeight(UINT flags) { m_trackRow = flags; }
    [[nodiscard]] UINT GetTrackRowHeightFlags() const { return m_trackRow; }
    void EnableTrackColWidth(UINT flags) { m_trackCol = flags; }
    [[nodiscard]] UINT GetTrackColWidthFlags() const { return m_trackCol; }
    void SetMinTrackRowHeight(int height) { m_minRowHeight = height; }
    [[nodiscard]] int GetMinTrackRowHeight() const { return m_minRowHeight; }
    void SetMinTrackColWidth(int width) { m_minColWidth = width; }
    [[nodiscard]] int GetMinTrackColWidth() const { return m_minColWidth; }

    void EnableMoveCols(UINT flags) { m_moveCols = flags; }
    [[nodiscard]] UINT GetMoveColsFlags() const { return m_moveCols; }

    [[nodiscard]] BOOL IsEnableClipboard() const { return m_clipboard; }

    [[nodiscard]] CGXProperties* GetProperties() { return &m_properties; }
    // The user attributes the grid's program registered.
    [[nodiscard]] CGXStylesMap* GetStylesMap() { return &m_stylesMap; }
    [[nodiscard]] const CGXStylesMap* GetStylesMap() const { return &m_stylesMap; }

private:
    BOOL m_lockUpdate = FALSE;
    BOOL m_lockReadOnly = TRUE;
    BOOL m_undo = TRUE;
    BOOL m_clipboard = TRUE;
    UINT m_selection = kSelectRow | kSelectCol | kSelectCells | kSelectTable;
    UINT m_trackRow = kTrackInHeader | kTrackFitOnDblClk;
    UINT m_trackCol = kTrackInHeader | kTrackFitOnDblClk;
    UINT m_moveCols = kMoveColsByHeader;
    int m_minRowHeight = 4;
    int m_minColWidth = 4;
    CGXProperties m_properties;
    CGXStylesMap m_stylesMap;
    struct UndoValue {
        ROWCOL row;
        ROWCOL col;
        CString oldValue;
    };
    std::vector<UndoValue> m_undoList;
};
