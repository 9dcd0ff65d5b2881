// The host's register of open framework dialogs.
#pragma once

#include <objbase.h>

// Interface identifier and the first two slots are assumed: the profile calls only slots 5 and 6.
struct IPVDialogManager : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetDialogCount(long* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE CloseAllDialogs() = 0;
    virtual HRESULT STDMETHODCALLTYPE DialogCreated(HWND dialog) = 0;
    virtual HRESULT STDMETHODCALLTYPE DialogDestroyed(HWND dialog) = 0;
};
__CRT_UUID_DECL(IPVDialogManager, 0x5B0C7E21, 0x4D3A, 0x4F6B, 0x9E, 0x12, 0x7A, 0x44, 0xC1, 0x0D, 0x86, 0x3E)
