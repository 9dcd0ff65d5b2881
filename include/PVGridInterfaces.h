// How a grid, its cell controls and the device-parameter grids talk to one live grid cell.
// In-process only; the operations follow IUnknown's three in this order.
#pragma once

#include <oaidl.h>
#include <objbase.h>

class CWnd;
class CGridWnd;
class CPromptInfo;
struct IModule;
struct IPVDialogManager;
struct IPVGetSetValue;

struct IPVCell : IUnknown {
    // Marks the cell dirty or clean while its edits are tracked.
    virtual HRESULT STDMETHODCALLTYPE SetGridCellDirty(BOOL dirty) = 0;
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsDirty() = 0;
    // Takes the text that the cell's control holds into the cell.
    virtual HRESULT STDMETHODCALLTYPE CommitControlText() = 0;
    // 8 and 1 when they cannot be read.
    virtual HRESULT STDMETHODCALLTYPE GetTarvelState(long* mode, long* redundancyState) = 0;
    virtual void STDMETHODCALLTYPE GetRowCol(ULONG* row, ULONG* col) = 0;
    virtual void STDMETHODCALLTYPE GetCoveredEnd(ULONG* lastRow, ULONG* lastCol) = 0;
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsCovered() = 0;
    // Moves the cell, and its covered range, to a new position.
    virtual HRESULT STDMETHODCALLTYPE SetCellRowCol(ULONG row, ULONG col) = 0;
    // Always S_OK.
    virtual HRESULT STDMETHODCALLTYPE SetEnabled(BOOL enabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetControlReadOnly(BOOL* readOnly) = 0;
    virtual HRESULT STDMETHODCALLTYPE IsEnabledOut(BOOL* enabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
    // S_FALSE when the cell has no value object.
    virtual HRESULT STDMETHODCALLTYPE SetToDefaultValue(CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateCellValue(long unused) = 0;
    // Borrowed: no reference is added.
    virtual HRESULT STDMETHODCALLTYPE GetGetSetValue(IPVGetSetValue** value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetGrid(CGridWnd** grid) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowErrorInfo(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowPrompt(CPromptInfo* prompt) = 0;
    virtual HRESULT STDMETHODCALLTYPE ReportErrorInfo(IErrorInfo** errorInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIModule(IModule** module) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSafetySecured(BOOL* secured) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) = 0;
    // A message for the user, through the parent's HostRequest.
    virtual HRESULT STDMETHODCALLTYPE ShowMessage(CWnd* window, CPromptInfo* prompt, long value) = 0;
};
__CRT_UUID_DECL(IPVCell, 0xF4D461E6, 0x53F9, 0x4242, 0x94, 0xE1, 0xAC, 0x62, 0xD8, 0x2C, 0xF4, 0x3F)

// A cell whose value is pending shows "??" and is disabled until it is read again.
struct IPVCanBeIndeterminate : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetIndeterminate() = 0;
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsDeterminate() = 0;
};
__CRT_UUID_DECL(IPVCanBeIndeterminate, 0x7B2DA086, 0xB5A8, 0x4B12, 0xAA, 0x9A, 0x81, 0xF8, 0x47, 0x81, 0x07,
                0xB8)

// Attached by a derived grid to a cell to decide the cell's state itself. Reference counted.
struct IPVUpdateCell : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Init(IPVCell* owner) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnCellModified(IPVCell* other) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateState() = 0;
    // Holds the slot of the virtual destructor in the published layout; never called.
    virtual void STDMETHODCALLTYPE ReservedDestructorSlot() = 0;
};
__CRT_UUID_DECL(IPVUpdateCell, 0xD5B3076C, 0xD345, 0x4E65, 0x9B, 0x6A, 0xE3, 0xAF, 0xC5, 0x5D, 0x94, 0xD1)
