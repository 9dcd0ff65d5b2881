// The base of every property page: a modeless child dialog in the host's frame and a
// reference-counted COM object with the page's faces.
#pragma once

#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/Dialog.h"

class CPVPanel : public CDialog,
                 public IPVChild,
                 public IPVPanel,
                 public IPVProvideHelp,
                 public IPVEventHandler2,
                 public IPVDocumentation {
public:
    explicit CPVPanel(UINT templateId);
    CPVPanel(const CPVPanel&) = delete;
    ~CPVPanel() override;

    // Pages are never assigned; the operator only says so.
    virtual CPVPanel& operator=(const CPVPanel&);

    void SetProvidesHelp(BOOL providesHelp) { m_providesHelp = providesHelp; }
    [[nodiscard]] IPVParent* GetIPVParent() const;
    void SetDirty();
    // Borrowed from the parent, which keeps it alive.
    [[nodiscard]] IPVTarvelProperties* GetIPVTarvelProperties() const;
    [[nodiscard]] UINT GetTemplateId() const { return m_templateId; }

    // IUnknown, shared by every face.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // The operations with a body here answer a constant: they run nothing of ours, so they need no
    // module state. Pages override what they handle.

    // IPVChild
    void STDMETHODCALLTYPE ReservedDestructorSlot() override {}
    HRESULT STDMETHODCALLTYPE Init(IPVParent* parent) override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE Refresh() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ClearDirty() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE HandleValidationError(long /*value*/, LPCWSTR /*propertyName*/,
                                                    IErrorInfo** /*errorInfo*/) override {
        return E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE Notify() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostModDefChange() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE SetLocale(LCID lcid) override;
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnActivate() override;
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnModified(IUnknown* /*child*/) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetFocus() override;

    // IPVPanel
    HRESULT STDMETHODCALLTYPE Create(HWND parent) override;
    HRESULT STDMETHODCALLTYPE Destroy() override;
    HRESULT STDMETHODCALLTYPE Show(int showCommand) override;
    HRESULT STDMETHODCALLTYPE Move(const RECT* rect) override;
    HRESULT STDMETHODCALLTYPE GetTitle(BSTR* title) override;
    HRESULT STDMETHODCALLTYPE GetSize(SIZE* size) override;

    // IPVProvideHelp
    HRESULT STDMETHODCALLTYPE ShowHelp() override;

    // IPVEventHandler2
    HRESULT STDMETHODCALLTYPE TarvelStateChanged(long /*tarvelMode*/) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ModuleStatusChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Flush() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DataChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ModuleDefinitionChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Reverted() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DirtyStateChanged() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ModuleDeleted() override;

    // IPVDocumentation
    HRESULT STDMETHODCALLTYPE GetDocumentationDirtyState(VARIANT_BOOL* dirty) override;

    // IPVWndMsg, answered by a face of its own: its operation shares the name of the window's
    // pre-translation but not its result.
    virtual HRESULT PreTranslateHostMessage(MSG* message);

protected:
    BOOL OnInitDialog() override;
    [[nodiscard]] bool HasLiveWindow() const;
    // Whether Init has given the page its parent. Before it there is no module and no page service for
    // the controls, so what needs them answers E_UNEXPECTED; logs when not.
    [[nodiscard]] bool IsInitialized() const { return GetIPVParent() != nullptr; }

    // The control window that gets the focus back when the page is activated again.
    CWnd* m_lastFocusedControl = nullptr;
    // While set, OnActivate leaves the keyboard focus where it is: the page activates itself, it is not
    // the host bringing it to the front, and the user may be working on another page or control.
    bool m_keepFocusOnActivate = false;

private:
    class CWndMsgFace final : public IPVWndMsg {
    public:
        explicit CWndMsgFace(CPVPanel& owner) : m_owner(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
        ULONG STDMETHODCALLTYPE AddRef() override { return m_owner.AddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return m_owner.Release(); }
        HRESULT STDMETHODCALLTYPE PreTranslateMessage(MSG* message) override;

    private:
        CPVPanel& m_owner;
    };

    CWndMsgFace m_wndMsgFace{*this};
    UINT m_templateId;
    volatile LONG m_refCount = 0;
    IPVParent* m_parent = nullptr;
    BOOL m_providesHelp = FALSE;
};
