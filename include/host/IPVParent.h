// The parent of a page: implemented by the host's frame (and, for cells, by the grid).
#pragma once

#include <objbase.h>

struct IModule;
struct IPVDialogManager;

struct IPVParent : IUnknown {
    // E_ABORT when the user cancels.
    virtual HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetProfileDirty() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnChildModified(IUnknown* child) = 0;
    // Success means the child may take the keyboard focus.
    virtual HRESULT STDMETHODCALLTYPE RequestInputFocus(IUnknown* child) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryState(BOOL* state, DWORD selector) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnFocusChange(IUnknown* child) = 0;
    // Borrowed: the caller takes no reference and releases nothing.
    virtual HRESULT STDMETHODCALLTYPE GetIModule(IModule** module) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) = 0;
    // The pages' message display: owner window, text, message-box style and two further values.
    virtual HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) = 0;
    virtual HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR a, INT_PTR b) = 0;
};
__CRT_UUID_DECL(IPVParent, 0xEE2C0134, 0xD511, 0x4B05, 0x93, 0x1A, 0x59, 0x30, 0xE3, 0x23, 0xCA, 0x62)
