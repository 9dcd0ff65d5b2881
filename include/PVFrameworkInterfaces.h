// COM faces between the host's property-sheet frame, the pages and their controls.
// The host calls these by slot, so the order of operations is binding.
#pragma once

#include <oaidl.h>
#include <objbase.h>

class CWnd;
struct IPVParent;
struct IPVDialogManager;
struct IModule;

// The page's life-cycle face towards its parent.
struct IPVChild : IUnknown {
    // Holds the slot of the virtual destructor in the host's layout; never called.
    virtual void STDMETHODCALLTYPE ReservedDestructorSlot() = 0;
    virtual HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE Save() = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    virtual HRESULT STDMETHODCALLTYPE ClearDirty() = 0;
    virtual HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                            IErrorInfo** errorInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE Notify() = 0;
    virtual HRESULT STDMETHODCALLTYPE PostModDefChange() = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLocale(LCID lcid) = 0;
    virtual HRESULT STDMETHODCALLTYPE PreInitialActivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnActivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnDeactivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnModified(IUnknown* child) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
};
__CRT_UUID_DECL(IPVChild, 0x2733499C, 0x0495, 0x4B5D, 0x9D, 0xBE, 0x2A, 0xBE, 0xFB, 0xAA, 0x5D, 0xE3)

// The page's window face.
struct IPVPanel : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Create(HWND parent) = 0;
    virtual HRESULT STDMETHODCALLTYPE Destroy() = 0;
    virtual HRESULT STDMETHODCALLTYPE Show(int showCommand) = 0;
    virtual HRESULT STDMETHODCALLTYPE Move(const RECT* rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTitle(BSTR* title) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSize(SIZE* size) = 0;
};
__CRT_UUID_DECL(IPVPanel, 0xCB9E5961, 0xF623, 0x4649, 0x8C, 0x7A, 0xD5, 0x59, 0x10, 0xEE, 0x93, 0x34)

// Answered only by pages that provide help.
struct IPVProvideHelp : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ShowHelp() = 0;
};
__CRT_UUID_DECL(IPVProvideHelp, 0x8CE753BF, 0x004B, 0x4BBD, 0x8E, 0x9B, 0x02, 0xE5, 0x8B, 0x88, 0xFE, 0xD8)

// Lets a page pre-translate the keyboard messages of the host's frame.
struct IPVWndMsg : IUnknown {
    // S_OK: consumed; S_FALSE: the host processes the message.
    virtual HRESULT STDMETHODCALLTYPE PreTranslateMessage(MSG* message) = 0;
};
__CRT_UUID_DECL(IPVWndMsg, 0xBFBD02DC, 0x2913, 0x4900, 0xBD, 0xA1, 0x67, 0x68, 0xF7, 0x56, 0x8F, 0x86)

struct IPVDocumentation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetDocumentationDirtyState(VARIANT_BOOL* dirty) = 0;
};
__CRT_UUID_DECL(IPVDocumentation, 0x2D55B3E2, 0x5935, 0x468E, 0xA7, 0x60, 0x74, 0x0D, 0x50, 0xEE, 0x74, 0xA4)

// The host's module events.
struct IPVEventHandler2 : IUnknown {
    // The argument is passed on as the host gives it; bit 0 marks a change of the controller mode.
    virtual HRESULT STDMETHODCALLTYPE TarvelStateChanged(long tarvelMode) = 0;
    virtual HRESULT STDMETHODCALLTYPE ModuleStatusChanged() = 0;
    virtual HRESULT STDMETHODCALLTYPE Flush() = 0;
    virtual HRESULT STDMETHODCALLTYPE DataChanged() = 0;
    virtual HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reverted() = 0;
    virtual HRESULT STDMETHODCALLTYPE DirtyStateChanged() = 0;
    virtual HRESULT STDMETHODCALLTYPE ModuleDeleted() = 0;
};
__CRT_UUID_DECL(IPVEventHandler2, 0xB648ADBF, 0x948B, 0x447D, 0x92, 0x79, 0xBE, 0x5A, 0xEB, 0xAB, 0xD6, 0x28)

// The services a page gives its controls.
struct IPVPropPageEnum : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() = 0;
    virtual HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId,
                                                   VARIANT_BOOL makesDirty) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd* control) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd* control) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd** page) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL* state, DWORD selector) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) = 0;
    // Pointer-sized values: the pages pass an owner window and a text here.
    virtual HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) = 0;
    virtual HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR a, INT_PTR b) = 0;
};
__CRT_UUID_DECL(IPVPropPageEnum, 0xE70F69B4, 0x7994, 0x45B5, 0xB0, 0x4F, 0x41, 0x65, 0x35, 0xD7, 0xFA, 0x5C)

// A control's face towards its page. Controls are owned by their page and not counted.
struct IPVCtrl : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetIPVPropPageEnum(IPVPropPageEnum* page) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetIModule(IModule* module) = 0;
    virtual HRESULT STDMETHODCALLTYPE PreInitialActivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnActivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnDeactivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE Save() = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    virtual HRESULT STDMETHODCALLTYPE ClearDirty() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnChangedCtrlData(CWnd* control, UINT controlId) = 0;
    virtual HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                            IErrorInfo** errorInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE PostModDefChange() = 0;
};
__CRT_UUID_DECL(IPVCtrl, 0x71072FAC, 0x8021, 0x468E, 0xBA, 0x45, 0x6A, 0xB3, 0x73, 0x4A, 0x61, 0x35)

struct IPVCloseDlgHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CloseDialogs() = 0;
};
__CRT_UUID_DECL(IPVCloseDlgHandler, 0xE52FA593, 0xD2D2, 0x494D, 0xB2, 0x54, 0xD3, 0x53, 0x7D, 0x52, 0x95,
                0xE1)

// The controller state as a control or cell sees it.
struct IPVTarvelProperties : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) = 0;
};
__CRT_UUID_DECL(IPVTarvelProperties, 0xE026D199, 0x95D6, 0x4309, 0x9A, 0xC2, 0x6F, 0x0B, 0xD3, 0x94, 0x13,
                0xF1)

// Correlation events of a device page; the strings belong to the caller.
struct IPVCorrelationEvent : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetAndResolveDifferences() = 0;
    virtual HRESULT STDMETHODCALLTYPE CorrelationCompleted(long result, BSTR text1, BSTR text2) = 0;
    virtual HRESULT STDMETHODCALLTYPE CorrelationNeeded(long result, BSTR text) = 0;
};
__CRT_UUID_DECL(IPVCorrelationEvent, 0xD9C679F4, 0x1F09, 0x43C7, 0xB2, 0x3D, 0x2E, 0xED, 0x77, 0xC3, 0x8F,
                0x6F)
