// The face of a parameter-bound configuration control towards its page or dialog, which locks,
// refreshes, validates and saves it without knowing its class. In-process and module-only: no type
// library, no marshalling, so a string may travel by value.
#pragma once

#include <objbase.h>

class CString;
class CPromptInfo;

struct IXNRConfigCtrl : IUnknown {
    // The control's dialog item id.
    [[nodiscard]] virtual UINT STDMETHODCALLTYPE GetCtrlId() = 0;
    // A locked control shows GetValueText in place of its value; a pending edit survives the lock.
    virtual void STDMETHODCALLTYPE SetLocked(BOOL lock) = 0;
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsLocked() = 0;
    // What a locked control shows: "??" in every control.
    [[nodiscard]] virtual CString STDMETHODCALLTYPE GetValueText() = 0;
    // Sets the window text; with quiet the change is not a user edit. Only the spins act on it.
    virtual void STDMETHODCALLTYPE SetText(const CString& text, bool quiet) = 0;
    // Shows the bound value, unless a user edit is pending.
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    // Checks a pending edit without writing; a refusal the user must see fills prompt.
    virtual HRESULT STDMETHODCALLTYPE Validate(CPromptInfo* prompt) = 0;
    // Writes a pending edit through the value object; S_OK without writing when none is pending.
    virtual HRESULT STDMETHODCALLTYPE Save(CPromptInfo* prompt) = 0;
    // The label text given at binding; out is left alone by controls without one.
    virtual void STDMETHODCALLTYPE GetLabelText(CString& out) = 0;
    // True while the control holds an unsaved user edit (" *" after its label).
    [[nodiscard]] virtual BOOL STDMETHODCALLTYPE IsModified() = 0;
};
__CRT_UUID_DECL(IXNRConfigCtrl, 0x136F3781, 0x9761, 0x4917, 0xA0, 0x54, 0x81, 0x79, 0x82, 0xFC, 0x06, 0x31)
