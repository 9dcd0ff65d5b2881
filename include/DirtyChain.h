// How the parameter grids, their row headers and their value cells cooperate. Dirty state flows
// upward only (value cell, row header, grid, page); only the clearing after a save goes down.
#pragma once

#include <objbase.h>

class CString;
class CPromptInfo;

struct IDirty : IUnknown {
    // The object to tell when this one's state changes.
    virtual HRESULT STDMETHODCALLTYPE SetDirtyParent(IDirty* parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddDirtyChild(IDirty* child) = 0;
    // Dirty when any child is; on a change the new state goes to SetDirty.
    virtual HRESULT STDMETHODCALLTYPE UpdateDirtyState() = 0;
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsDirty() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDirty(BOOL dirty) = 0;
    // Checks the pending value; a refusal fills prompt.
    virtual HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) = 0;
};
__CRT_UUID_DECL(IDirty, 0x81D60B64, 0xA4D7, 0x479D, 0x9F, 0xCF, 0xC7, 0xFD, 0x9E, 0xA8, 0x19, 0xCF)

// A cell's own read-only flag, apart from the grid kit's style.
struct IReadOnly : IUnknown {
    // Any non-zero value counts as read-only.
    virtual HRESULT STDMETHODCALLTYPE SetReadOnly(BOOL readOnly) = 0;
    [[nodiscard]] virtual bool STDMETHODCALLTYPE IsReadOnly() = 0;
};
__CRT_UUID_DECL(IReadOnly, 0x625FD73F, 0x48CE, 0x4CC2, 0x95, 0xF9, 0x34, 0x46, 0x91, 0x15, 0x23, 0xE8)

// A value cell that has no device value to show; it then shows "??".
struct IUnknownValue : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetUnknown(BOOL unknown, BOOL redraw) = 0;
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsUnknown() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetUnknownText(CString* text) = 0;
};
__CRT_UUID_DECL(IUnknownValue, 0x7EBADBC8, 0x52D6, 0x4576, 0xBF, 0x04, 0x3D, 0x7C, 0x99, 0x9F, 0x52, 0x52)
