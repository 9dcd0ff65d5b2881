// Named values that the grid's operations take.
#pragma once

#include <windows.h>

// How an operation that changes the grid shows its change.
enum GXUpdateFlags : UINT {
    kUpdateNone = 0x00,       // recorded only; a later Redraw shows it
    kUpdateInvalidate = 0x01, // painted with the next WM_PAINT
    kUpdateNow = 0x02,        // painted before the call returns
    kUpdateScroll = 0x08,     // SetCurrentCell: the new cell is scrolled into view
};

// Directions of MoveCurrentCell and FindNextCell.
enum GXDirection : int {
    kDirUp = 1,
    kDirLeft = 2,
    kDirDown = 3,
    kDirRight = 4,
    kDirPageUp = 5,
    kDirPageDown = 6,
    kDirTop = 7,
    kDirBottom = 8,
    kDirMostLeft = 9,
    kDirMostRight = 10,
};

// What a point of the grid window shows (HitTest).
enum GXHitCode : int {
    kHitNone = 0,     // outside every cell
    kHitCorner = 1,   // the top-left header cell
    kHitSizeLine = 2, // the line between two headers, where a drag resizes
    kHitHeader = 3,   // a row or column header
    kHitCell = 4,     // a data cell
};

// SetScrollBarMode. Without a bar the grid still scrolls by keyboard and wheel.
enum GXScrollBarMode : UINT {
    kScrollBarHidden = 0x00,
    kScrollBarShow = 0x01,     // shown; greyed while everything fits
    kScrollBarAutoHide = 0x08, // with kScrollBarShow: shown only while something does not fit
};

// When a click makes the cell's control active (SetActivateCellFlags).
enum GXActivateFlags : UINT {
    kActivateOnClick = 0x01,      // a click on a cell that is already current
    kActivateOnFirstClick = 0x02, // a click on any cell
    kActivateOnKey = 0x04,        // typing a character
    kActivateOnDblClk = 0x08,     // a double click
};

// Hit state passed to a control's mouse operations.
enum GXHitState : UINT {
    kHitStateDownHere = 0x01, // the button went down in this cell
    kHitStateCurrent = 0x02,  // the cell is the current cell
    kHitStateChild = 0x04,    // the point lies on one of the control's children
};

// Drawing technique (SetDrawingTechnique).
enum GXDrawingTechnique : int {
    kDrawDirect = 0, // straight onto the window
    kDrawMemDC = 1,  // into an off-screen bitmap, copied in one go (no flicker)
};

// What IsCurrentCell compares with the current cell.
enum GXCurrentCellFlags : UINT {
    kCurrentCellExact = 0x00,  // row and column both
    kCurrentCellAnyRow = 0x01, // the column only: any cell of the current column
    kCurrentCellAnyCol = 0x02, // the row only: any cell of the current row
};
