// The grid itself: cells, their styles, sizes, covered ranges, the current cell, scrolling,
// painting, hit-testing and the keyboard and mouse. CGXGridWnd gives it a window.
//
// Cost: painting, hit-testing and scrolling look only at the cells in view. Row heights and
// column widths answer "which row is at y" in O(log n), and styles are kept only for cells,
// rows and columns that were given one.
#pragma once

#include "platform/gridkit/core/GXAxis.h"
#include "platform/gridkit/core/GXFlags.h"
#include "platform/gridkit/core/GXGridParam.h"
#include "platform/gridkit/GXClassLib.h"
#include "platform/gridkit/style/GXRange.h"
#include "platform/gridkit/style/GXStyle.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CGXControl;
class CGXPluginComponent;
class CGXNoToolTipCtrlProxy;
class CGXCellTipPlugin;
class CGXCoveredCells;

// Control ids of the kit's own controls; every grid has them.
constexpr WORD GX_IDS_CTRL_STATIC = 52513;
constexpr WORD GX_IDS_CTRL_HEADER = 52520;
// The kit's text edit, the control of cells whose style names none.
constexpr WORD GX_IDS_CTRL_EDIT = 52500;

class CGXGridCore {
public:
    CGXGridCore();
    virtual ~CGXGridCore();
    CGXGridCore(const CGXGridCore&) = delete;
    CGXGridCore& operator=(const CGXGridCore&) = delete;

    // --- Set-up --------------------------------------------------------------------------------
    // Once the window exists: registers the kit's controls and calls OnGridInitialUpdate.
    virtual void Initialize();
    virtual void OnGridInitialUpdate();
    [[nodiscard]] BOOL IsInitialized() const { return m_initialized; }
    [[nodiscard]] CGXGridParam* GetParam() { return &m_param; }
    [[nodiscard]] const CGXGridParam* GetParam() const { return &m_param; }
    // The window the grid draws in; null before CGXGridWnd creates or attaches it.
    [[nodiscard]] virtual CWnd* GridWnd() const = 0;
    [[nodiscard]] HWND GetGridHwnd() const;

    void SetDrawingTechnique(int technique) { m_drawingTechnique = technique; }
    // nBar: SB_HORZ, SB_VERT or SB_BOTH; mode: GXScrollBarMode.
    void SetScrollBarMode(int bar, UINT mode, BOOL redraw = TRUE);
    // Shows or hides the bars for the present content and sets their ranges.
    void UpdateScrollbars(BOOL redraw = TRUE, BOOL onlyIfDimensionChanged = FALSE);
    void SetActivateCellFlags(UINT flags) { m_activateFlags = flags; }
    [[nodiscard]] UINT GetActivateCellFlags() const { return m_activateFlags; }

    // --- Rows and columns ------------------------------------------------------------------------
    // Rows 1 to rows are data rows; row 0 is the column-header row.
    virtual BOOL SetRowCount(ROWCOL rows, UINT flags = kUpdateNow);
    virtual BOOL SetColCount(ROWCOL cols, UINT flags = kUpdateNow);
    [[nodiscard]] ROWCOL GetRowCount() const { return m_rows.GetCount(); }
    [[nodiscard]] ROWCOL GetColCount() const { return m_cols.GetCount(); }
    // Rows 0 to frozen do not scroll; rows 0 to headers are headers (at least row 0).
    BOOL SetFrozenRows(ROWCOL frozenRows, ROWCOL headerRows = 0, UINT flags = kUpdateNow);
    BOOL SetFrozenCols(ROWCOL frozenCols, ROWCOL headerCols = 0, UINT flags = kUpdateNow);
    [[nodiscard]] ROWCOL GetHeaderRows() const { return m_headerRows; }
    [[nodiscard]] ROWCOL GetHeaderCols() const { return m_headerCols; }

    // heights: one value per row from top to bottom, or null for height on all of them.
    BOOL SetRowHeight(ROWCOL top, ROWCOL bottom, int height, const int* heights = nullptr,
                      UINT flags = kUpdateNow);
    BOOL SetColWidth(ROWCOL left, ROWCOL right, int width, const int* widths = nullptr,
                     UINT flags = kUpdateNow);
    // As shown: 0 for a hidden row or column.
    [[nodiscard]] int GetRowHeight(ROWCOL row) const;
    [[nodiscard]] int GetColWidth(ROWCOL col) const;
    void SetDefaultRowHeight(int height);
    [[nodiscard]] int GetDefaultRowHeight() const { return m_rows.GetDefaultSize(); }
    // A hidden row keeps its height for when it is shown again.
    BOOL HideRows(ROWCOL from, ROWCOL to, BOOL hide = TRUE, UINT flags = kUpdateNow);
    BOOL HideCols(ROWCOL from, ROWCOL to, BOOL hide = TRUE, UINT flags = kUpdateNow);
    [[nodiscard]] BOOL IsRowHidden(ROWCOL row) const { return m_rows.IsHidden(row); }
    [[nodiscard]] BOOL IsColHidden(ROWCOL col) const { return m_cols.IsHidden(col); }
    // Sums of the heights (widths) as shown, both ends included.
    [[nodiscard]] long CalcSumOfRowHeights(ROWCOL from, ROWCOL to) const;
    [[nodiscard]] long CalcSumOfColWidths(ROWCOL from, ROWCOL to) const;
    // Fits the sizes to what the cells' controls need.
    BOOL ResizeRowHeightsToFit(const CGXRange& range, BOOL resizeCoveredCells = TRUE,
                               UINT flags = kUpdateNow);
    BOOL ResizeColWidthsToFit(const CGXRange& range, BOOL resizeCoveredCells = TRUE, UINT flags = kUpdateNow);

    // Rows from to "to" move so that "from" lands at dest; their styles and sizes go with them.
    BOOL MoveRows(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags = kUpdateNow);
    BOOL MoveCols(ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags = kUpdateNow);
    // Called by MoveRows: element i of rowIndex is the offset in range of the row that goes to
    // position i. Moves the rows' styles, sizes and hidden states.
    virtual void StoreMoveDataRows(const CGXRange& sortRange, const CDWordArray& rowIndex);
    virtual void StoreMoveDataCols(const CGXRange& sortRange, const CDWordArray& colIndex);

    // --- Styles ----------------------------------------------------------------------------------
    // Cells, whole rows, whole columns or the table.
    virtual BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style,
                               GXStyleMode mode = kStyleOverride, int reserved = 0, UINT flags = kUpdateNow);
    BOOL SetValueRange(const CGXRange& range, LPCWSTR value, GXStyleMode mode = kStyleOverride,
                       int reserved = 0, UINT flags = kUpdateNow);
    BOOL SetValueRange(const CGXRange& range, long value, GXStyleMode mode = kStyleOverride, int reserved = 0,
                       UINT flags = kUpdateNow);
    // Stores without drawing. FALSE for a cell outside the grid or a read-only one while the
    // read-only lock is set.
    virtual BOOL StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle* style,
                                  GXStyleMode mode = kStyleOverride, int reserved = 0);
    BOOL StoreStyleRowCol(ROWCOL row, ROWCOL col, const CGXStyle& style, GXStyleMode mode = kStyleOverride,
                          int reserved = 0) {
        return StoreStyleRowCol(row, col, &style, mode, reserved);
    }
    // The style stored for the cell itself, without its bases; FALSE when it has none.
    BOOL GetStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle& style, GXStyleMode mode = kStyleOverride,
                        int reserved = 0) const;
    // The cell's own style laid over its row, column, header and standard styles. Without
    // withBase only the cell's, row's and column's own attributes.
    void ComposeStyleRowCol(ROWCOL row, ROWCOL col, CGXStyle* style, BOOL withBase = TRUE) const;
    // The composed style, kept until the cell, its row or column, or a base style changes.
    [[nodiscard]] const CGXStyle& LookupStyleRowCol(ROWCOL row, ROWCOL col) const;
    [[nodiscard]] CString GetValueRowCol(ROWCOL row, ROWCOL col) const;

    [[nodiscard]] CGXStyle& StandardStyle() { return m_standardStyle; }
    [[nodiscard]] CGXStyle& RowHeaderStyle() { return m_rowHeaderStyle; }
    [[nodiscard]] CGXStyle& ColHeaderStyle() { return m_colHeaderStyle; }
    BOOL ChangeRowHeaderStyle(const CGXStyle& style, GXStyleMode mode = kStyleOverride,
                              UINT flags = kUpdateNow, int reserved = 0);
    BOOL ChangeColHeaderStyle(const CGXStyle& style, GXStyleMode mode = kStyleOverride,
                              UINT flags = kUpdateNow, int reserved = 0);

    // While set, neither the user nor the program can change a cell.
    void SetReadOnly(BOOL readOnly) { m_readOnly = readOnly; }
    [[nodiscard]] BOOL IsReadOnly() const { return m_readOnly; }
    // A cell the user cannot change: the grid is read-only, or the cell's style says so.
    [[nodiscard]] BOOL IsCellReadOnly(ROWCOL row, ROWCOL col) const;

    // --- Covered (merged) cells --------------------------------------------------------------------
    // The range shows as one cell, drawn and edited through its top-left cell. A range of one
    // cell removes the covering of that cell.
    virtual BOOL SetCoveredCellsRowCol(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right,
                                       UINT flags = kUpdateNow, int reserved = 0);
    // The covered range that holds the cell, or null.
    [[nodiscard]] CGXRange* GetCoveredCellsRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const;
    // The covered range that holds the cell, or the cell alone; TRUE when covered.
    BOOL GetCellRangeRowCol(ROWCOL row, ROWCOL col, CGXRange& range) const;
    // Makes the grid ready for covered ranges; SetCoveredCellsRowCol does it when needed.
    void ImplementCoveredCells();

    // --- Controls --------------------------------------------------------------------------------
    // One control serves every cell whose style names its id. isDefault: it also serves cells
    // whose style names none. ownControl: the grid deletes it when it is destroyed or replaced.
    void RegisterControl(WORD id, CGXControl* control, BOOL isDefault = FALSE, BOOL ownControl = TRUE);
    [[nodiscard]] CGXControl* GetRegisteredControl(WORD id) const;
    // The control of the cell's composed style; the static control when its id is unknown.
    [[nodiscard]] virtual CGXControl* GetControl(ROWCOL row, ROWCOL col) const;
    // The control that a composed style names, as GetControl answers it.
    [[nodiscard]] CGXControl* ControlOfStyle(const CGXStyle& style) const;
    // The control bound to the current cell, or null.
    [[nodiscard]] CGXControl* GetCurrentCellControl() const;

    // --- Current cell ------------------------------------------------------------------------------
    // FALSE when the cell cannot take it (a header, outside, covered by another cell, refused
    // by CanSelectCurrentCell or by the old cell's validation).
    virtual BOOL SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags = kUpdateNow | kUpdateScroll);
    BOOL GetCurrentCell(ROWCOL& row, ROWCOL& col) const;
    // flags: GXCurrentCellFlags. FALSE whenever the grid has no current cell.
    [[nodiscard]] BOOL IsCurrentCell(ROWCOL row, ROWCOL col, UINT flags = kCurrentCellExact) const;
    // The current cell's control is being edited.
    [[nodiscard]] BOOL IsActiveCurrentCell() const;
    virtual BOOL MoveCurrentCell(int direction, UINT count = 1, BOOL canSelectRange = TRUE);
    // From (row, col) itself in the direction, the nearest cell that can be current; TRUE and
    // row, col set to it, or FALSE with both unchanged.
    BOOL FindNextCell(int direction, ROWCOL& row, ROWCOL& col) const;
    // Whether the cell may become current; the grid's own test is "shown, not a header".
    virtual BOOL CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol);
    virtual void OnInitCurrentCell(ROWCOL row, ROWCOL col);
    // save TRUE: the edit in the current cell is validated, stored and ended (FALSE when refused,
    // and the edit stays open); FALSE: the control is loaded again from the cell, dropping the edit.
    BOOL TransferCurrentCell(BOOL save = TRUE, UINT flags = kUpdateNow, BOOL reserved = TRUE);
    // Escape: the control and the grid hear that the edit is cancelled, then the control is
    // loaded again from the cell. FALSE when no edit was in progress.
    BOOL CancelCurrentCell(UINT flags = kUpdateNow);
    // Leaves the grid without a current cell.
    void ResetCurrentCell(UINT flags = kUpdateNow);

    // --- Editing hooks --------------------------------------------------------------------------
    // Called before the current cell moves; FALSE keeps it where it is.
    virtual BOOL OnValidateCell(ROWCOL row, ROWCOL col);
    virtual BOOL OnStartEditing(ROWCOL row, ROWCOL col);
    virtual void OnModifyCell(ROWCOL row, ROWCOL col);
    virtual BOOL OnEndEditing(ROWCOL row, ROWCOL col);
    virtual void OnCanceledEditing(ROWCOL row, ROWCOL col);
    virtual BOOL OnLeftCell(ROWCOL row, ROWCOL col, ROWCOL newRow, ROWCOL newCol);
    virtual BOOL OnActivateGrid(BOOL activate);

    // --- Scrolling and geometry ---------------------------------------------------------------------
    [[nodiscard]] ROWCOL GetTopRow() const { return m_topRow; }
    [[nodiscard]] ROWCOL GetLeftCol() const { return m_leftCol; }
    // The last row (column) that shows at least in part.
    [[nodiscard]] ROWCOL GetLastVisibleRow() const;
    [[nodiscard]] ROWCOL GetLastVisibleCol() const;
    BOOL SetTopRow(ROWCOL row, UINT flags = kUpdateNow);
    // Scrolls so that the cell shows; TRUE when it scrolled.
    BOOL ScrollCellInView(ROWCOL row, ROWCOL col, UINT flags = kUpdateNow, BOOL floatCell = FALSE);
    // Rows (columns) by which the grid scrolls; negative is up (left).
    void DoScrollRows(int count);
    // The client area less the scroll bars.
    [[nodiscard]] CRect GetGridRect() const;
    // Where the cell (or the covered range that holds it) is drawn; empty when not in view.
    [[nodiscard]] CRect CalcRectFromRowCol(ROWCOL row, ROWCOL col) const;
    [[nodiscard]] CRect CalcRectFromRowColEx(ROWCOL row, ROWCOL col) const;
    // The row at client y, found by search; GX_INVALID below the last row.
    [[nodiscard]] ROWCOL CalcClientRowFromPt(int y) const;
    [[nodiscard]] ROWCOL CalcClientColFromPt(int x) const;
    // One of GXHitCode; row and col of the hit (the top-left cell of a covered range).
    int HitTest(CPoint point, ROWCOL* row = nullptr, ROWCOL* col = nullptr, CRect* rectHit = nullptr) const;

    // --- Drawing --------------------------------------------------------------------------------
    // Drawing is held back while set; answers the previous state.
    BOOL LockUpdate(BOOL lock = TRUE);
    [[nodiscard]] BOOL IsLockUpdate() const { return m_param.IsLockUpdate(); }
    virtual void Redraw(UINT flags = kUpdateNow, BOOL optimize = TRUE);
    void RedrawRowCol(ROWCOL row, ROWCOL col, UINT flags = kUpdateNow, BOOL reserved = TRUE);
    void RedrawRowCol(const CGXRange& range, UINT flags = kUpdateNow, BOOL reserved = TRUE);
    // Paints the grid into the device context: only the cells in the given client rectangle.
    virtual void OnGridDraw(CDC* dc, const CRect& clip);
    // Draws one cell through its control; painting calls it once per cell in view.
    virtual void DrawCell(CDC* dc, ROWCOL row, ROWCOL col, const CRect& rect);
    [[nodiscard]] unsigned long GetDrawCellCount() const { return m_drawCellCount; }
    virtual void OnClickedButtonRowCol(ROWCOL row, ROWCOL col);
    // Prepares a device context of the grid window for measuring (zoom and default font).
    virtual void OnGridPrepareDC(CDC* dc);
    // A font of the kit's cache for the style's font at the grid's zoom; the grid owns it.
    [[nodiscard]] HFONT LoadFont(const CGXStyle& style) const;

    // --- Keyboard, mouse and clipboard -------------------------------------------------------------
    virtual BOOL OnGridKeyDown(UINT key, UINT repeat, UINT flags);
    virtual BOOL OnGridChar(UINT ch, UINT repeat, UINT flags);
    virtual BOOL OnGridKeyUp(UINT key, UINT repeat, UINT flags);
    // A key that a control's window received and does not handle itself.
    virtual BOOL ProcessKeys(CWnd* from, UINT message, UINT key, UINT repeat, UINT flags);
    // The left button went down at point; TRUE when the grid handled it.
    virtual BOOL DoLButtonDown(UINT flags, CPoint point);
    virtual BOOL DoLButtonUp(UINT flags, CPoint point);
    virtual BOOL DoMouseMove(UINT flags, CPoint point);
    virtual BOOL DoLButtonDblClk(UINT flags, CPoint point);
    // A click that went down and up on the same cell; TRUE when handled.
    virtual BOOL OnLButtonHitRowCol(ROWCOL hitRow, ROWCOL hitCol, ROWCOL dragRow, ROWCOL dragCol,
                                    CPoint point, UINT flags, UINT hitState);
    virtual BOOL OnLButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point);
    virtual BOOL OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point);
    // The button is down in the grid (between DoLButtonDown and DoLButtonUp).
    [[nodiscard]] BOOL IsLButtonDown() const { return m_lButtonDown; }
    // Text of the range, tab between columns and CR LF after each row, or the current edit.
    virtual BOOL Copy();
    virtual BOOL Cut();
    // Text from the clipboard into the cells from the current cell on, or into the edit.
    virtual BOOL Paste();
    // Registered clipboard format with which the grid marks the text it copies.
    [[nodiscard]] static UINT GetClipboardFormat();

    // --- Selection --------------------------------------------------------------------------------
    // One range at a time; empty when nothing is selected.
    BOOL SelectRange(const CGXRange& range, BOOL select = TRUE, UINT flags = kUpdateNow);
    [[nodiscard]] BOOL GetSelectedRange(CGXRange& range) const;
    [[nodiscard]] BOOL HasSelection() const { return m_selection.IsValid(); }

    // --- Plug-ins and tips ---------------------------------------------------------------------------
    // Plug-ins see the grid's messages first; the grid owns them.
    void AddPlugin(CGXPluginComponent* plugin);
    // The kit's own cell tips: the text of a cut cell shows in a tip after delay ms.
    void EnableCellTips(BOOL enable = TRUE, UINT delay = 500);
    [[nodiscard]] CGXCellTipPlugin* GetCellTipPlugin() const { return m_pCellTipPlugin; }
    // Whether the cell's text does not fit its rectangle; text receives it.
    BOOL IsCellTextCut(ROWCOL row, ROWCOL col, CString* text = nullptr);

    // Shared with the program's code, which sets them around the messages it shows:
    // the grid's tooltip proxy (owned) and whether tooltips are on, the cell-tip plug-in (owned
    // by the plug-in list).
    CGXNoToolTipCtrlProxy* m_pTooltipProxy = nullptr;
    BOOL m_bTtnIsEnabled = FALSE;
    CGXCellTipPlugin* m_pCellTipPlugin = nullptr;
    // A validation message is being shown or was shown: the grid does not store the edit when
    // it loses the focus to the message.
    BOOL m_bWarningTextDisplayed = FALSE;
    // While set, activation and focus changes do not end editing or move the current cell.
    BOOL m_bLockActivateGrid = FALSE;
    // Set while a control hands its text to its cell (TransferCurrentCell and the end of
    // editing).
    BOOL m_bStoringCell = FALSE;
    // While set, ComposeStyleRowCol answers only the cell's own attributes (for tooltips that
    // want the cell's stored values).
    BOOL m_bCompose = FALSE;

    // --- Window messages, called by CGXGridWnd --------------------------------------------------------
    // TRUE when handled; result is the message result.
    virtual BOOL OnGridWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    virtual void OnGridSize();
    virtual void OnGridSetFocus();
    virtual void OnGridKillFocus(HWND newFocus);
    virtual void OnGridVScroll(UINT code, UINT pos);
    virtual void OnGridHScroll(UINT code, UINT pos);
    virtual BOOL OnGridMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnGridDestroy();
    // Paints the clip rectangle of the window, off-screen with kDrawMemDC.
    void PaintTo(HDC dc, const CRect& clip);

private:
    struct CellKey {
        ROWCOL row;
        ROWCOL col;
        bool operator==(const CellKey& o) const { return row == o.row && col == o.col; }
    };
    struct CellKeyHash {
        size_t operator()(const CellKey& k) const { return (size_t{k.row} * 0x9E3779B1u) ^ k.col; }
    };
    using CellStyles = std::unordered_map<CellKey, CGXStyle, CellKeyHash>;

    // What rows and columns differ in. An operation that both have is one body over this table,
    // called with kRows or kCols.
    struct Lines {
        CGXAxis CGXGridCore::*axis;
        ROWCOL CGXGridCore::*frozen;
        ROWCOL CGXGridCore::*headers;
        ROWCOL CGXGridCore::*first; // the first scrolled line in view: top row, left column
        ROWCOL CGXGridCore::*current;
        std::map<ROWCOL, CGXStyle> CGXGridCore::*styles;
        ROWCOL CellKey::*cellLine;
        LONG RECT::*clientEnd; // the client area's end in this direction
        int bar;               // SB_VERT, SB_HORZ
        bool rows;
    };
    static const Lines kRows;
    static const Lines kCols;
    // The cell at a line of the direction and a line across it.
    [[nodiscard]] static CellKey CellAt(const Lines& lines, ROWCOL line, ROWCOL cross) {
        return lines.rows ? CellKey{line, cross} : CellKey{cross, line};
    }
    // Whole lines from to last of the direction, all lines across.
    [[nodiscard]] static CGXRange LineBand(const Lines& lines, ROWCOL from, ROWCOL last) {
        return lines.rows ? CGXRange(from, 0, last, GX_INVALID - 1) : CGXRange(0, from, GX_INVALID - 1, last);
    }

    BOOL SetLineCount(const Lines& lines, ROWCOL count, UINT flags);
    BOOL SetFrozenLines(const Lines& lines, ROWCOL frozen, ROWCOL headers, UINT flags);
    BOOL SetLineSizes(const Lines& lines, ROWCOL first, ROWCOL last, int size, const int* sizes, UINT flags);
    void SetDefaultLineSize(const Lines& lines, int size);
    BOOL HideLines(const Lines& lines, ROWCOL from, ROWCOL to, BOOL hide, UINT flags);
    BOOL ResizeLinesToFit(const Lines& lines, const CGXRange& range, BOOL resizeCoveredCells, UINT flags);
    BOOL MoveLines(const Lines& lines, ROWCOL from, ROWCOL to, ROWCOL dest, UINT flags);
    void StoreMoveData(const Lines& lines, ROWCOL start, const CDWordArray& index);
    [[nodiscard]] int FrozenSize(const Lines& lines) const;
    [[nodiscard]] long long LineStart(const Lines& lines, ROWCOL line) const;
    [[nodiscard]] ROWCOL LineAtClient(const Lines& lines, int position) const;
    [[nodiscard]] ROWCOL ClientLine(const Lines& lines, ROWCOL n) const;
    [[nodiscard]] ROWCOL LastVisibleLine(const Lines& lines) const;
    BOOL SetFirstLine(const Lines& lines, ROWCOL line, UINT flags);
    void DoScrollLines(const Lines& lines, int count);
    BOOL ScrollLineInView(const Lines& lines, ROWCOL line, LONG clientEnd, UINT flags);
    void OnScrollBar(const Lines& lines, UINT code, int page);
    // Pixels on either side of a line between two headers where a drag resizes.
    static constexpr int kSizeLineSlack = 3;
    // The line that a drag on the size line near position resizes: the line's own far edge, or
    // near its start the edge of the shown line before it.
    [[nodiscard]] ROWCOL SizedLine(const Lines& lines, ROWCOL line, int position) const;

    // A base style (the standard or a header style) changes, and with it every cell's composed one.
    BOOL ChangeBaseStyle(CGXStyle& base, const CGXStyle& style, GXStyleMode mode, UINT flags);
    void InvalidateStyleCache() const;
    void InvalidateRange(const CGXRange& range, UINT flags);
    void AfterLayoutChange(UINT flags);
    // The bars, the tooltip's area and an open editor follow a change of sizes or of the window.
    void UpdateView(BOOL redrawBars, UINT flags);
    void ClampScrollPosition();
    [[nodiscard]] int FrozenHeight() const { return FrozenSize(kRows); }
    [[nodiscard]] int FrozenWidth() const { return FrozenSize(kCols); }
    [[nodiscard]] long long RowY(ROWCOL row) const { return LineStart(kRows, row); }
    [[nodiscard]] long long ColX(ROWCOL col) const { return LineStart(kCols, col); }
    [[nodiscard]] BOOL IsNavigable(ROWCOL row, ROWCOL col) const;
    BOOL ActivateCurrentCellControl(CGXControl** control);
    BOOL PasteText(const CString& text);
    [[nodiscard]] CString RangeText(const CGXRange& range) const;
    BOOL UndoLastValue();
    void EndTracking(CPoint point, BOOL apply);
    void DestroyControls();

    CGXGridParam m_param;
    CGXAxis m_rows;
    CGXAxis m_cols;
    ROWCOL m_frozenRows = 0;
    ROWCOL m_frozenCols = 0;
    ROWCOL m_headerRows = 0;
    ROWCOL m_headerCols = 0;
    ROWCOL m_topRow = 1;
    ROWCOL m_leftCol = 1;
    ROWCOL m_currentRow = GX_INVALID;
    ROWCOL m_currentCol = GX_INVALID;
    CGXRange m_selection;
    BOOL m_readOnly = FALSE;
    BOOL m_initialized = FALSE;
    int m_drawingTechnique = kDrawMemDC;
    int m_zoom = 100;
    UINT m_activateFlags = kActivateOnClick | kActivateOnKey | kActivateOnDblClk;
    UINT m_vertBarMode = kScrollBarShow | kScrollBarAutoHide;
    UINT m_horzBarMode = kScrollBarShow | kScrollBarAutoHide;
    unsigned long m_drawCellCount = 0;

    CellStyles m_cellStyles;
    std::map<ROWCOL, CGXStyle> m_rowStyles;
    std::map<ROWCOL, CGXStyle> m_colStyles;
    CGXStyle m_standardStyle;
    CGXStyle m_rowHeaderStyle;
    CGXStyle m_colHeaderStyle;
    mutable CellStyles m_composedCache;
    std::unique_ptr<CGXCoveredCells> m_covered;

    struct RegisteredControl {
        CGXControl* control;
        BOOL owned;
    };
    std::map<WORD, RegisteredControl> m_controls;
    CGXControl* m_defaultControl = nullptr;
    CGXControl* m_currentControl = nullptr;

    std::vector<std::unique_ptr<CGXPluginComponent>> m_plugins;
    mutable std::map<std::wstring, HFONT> m_fonts;
    // The font that LoadFont answered last, and for which font of a style.
    mutable CGXFont m_lastFontSpec;
    mutable HFONT m_lastFont = nullptr;
    mutable int m_screenDpi = 0;

    // Mouse state between button down and up.
    BOOL m_lButtonDown = FALSE;
    int m_hitDown = kHitNone;
    ROWCOL m_downRow = GX_INVALID;
    ROWCOL m_downCol = GX_INVALID;
    CPoint m_downPoint;
    enum class Tracking { None, ColWidth, RowHeight, MoveCol, Select } m_tracking = Tracking::None;
    ROWCOL m_trackLine = GX_INVALID;
    int m_trackStart = 0;
    ROWCOL m_moveTarget = GX_INVALID;
};
