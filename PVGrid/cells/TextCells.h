// Cells without a value object: a read-only text, and row and column headers.
#pragma once

#include "PVGrid/cells/Cell.h"

// Text without a value object; the update companion is still passed on to the base.
class CStaticTextCell : public CCell {
public:
    CStaticTextCell(CGridWnd* grid, ROWCOL row, ROWCOL col, IPVUpdateCell* update, LPCWSTR text,
                    DWORD horizontalAlignment);
    ~CStaticTextCell() override = 0;

    HRESULT AddCell() override;
    // Reports success without acting, so the disabled state written by AddCell stands.
    HRESULT STDMETHODCALLTYPE SetEnabled(BOOL) override { return S_OK; }
};

class CPVStaticTextCell : public CStaticTextCell {
public:
    using CStaticTextCell::CStaticTextCell;
    ~CPVStaticTextCell() override;
};

// Shared part of row and column headers. Its own AddCell only places the cell; the derived classes
// go through AddHeaderStyle, which calls that AddCell first.
class CHeaderCell : public CCell {
public:
    CHeaderCell(WORD controlId, CGridWnd* grid, ROWCOL row, ROWCOL col, IPVGetSetValue* value,
                IPVUpdateCell* update, int valueKind, LPCWSTR text, DWORD horizontalAlignment,
                DWORD verticalAlignment);
    ~CHeaderCell() override = 0;

    HRESULT AddCell() override;
    HRESULT STDMETHODCALLTYPE SetEnabled(BOOL) override { return S_OK; }

protected:
    // Lays the grid's header style, with the header's text and control, over the cell.
    HRESULT AddHeaderStyle(const CGXStyle& headerStyle, bool column);
};

// Differs from CColHeaderCell only in the grid style it passes on and in the column argument,
// which decides centring, wrapping and whether columns or rows are frozen.
class CRowHeaderCell : public CHeaderCell {
public:
    using CHeaderCell::CHeaderCell;
    ~CRowHeaderCell() override = 0;
    HRESULT AddCell() override;
};

class CColHeaderCell : public CHeaderCell {
public:
    using CHeaderCell::CHeaderCell;
    ~CColHeaderCell() override = 0;
    HRESULT AddCell() override;
};

// A header with text alone: it hands the base neither a value object nor an update companion.
class CPVRowHeaderCell : public CRowHeaderCell {
public:
    CPVRowHeaderCell(CGridWnd* grid, ROWCOL row, ROWCOL col, LPCWSTR text, DWORD horizontalAlignment,
                     BYTE flag);
    ~CPVRowHeaderCell() override;
};

class CPVColHeaderCell : public CColHeaderCell {
public:
    CPVColHeaderCell(CGridWnd* grid, ROWCOL row, ROWCOL col, LPCWSTR text, DWORD horizontalAlignment);
    ~CPVColHeaderCell() override;
};
