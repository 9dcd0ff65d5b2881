// Base classes of UI Automation server-side providers: a concrete element answers only its own
// properties, children and patterns. Elements form a tree of fragments under one root that
// belongs to a window; children are made on first use, cached by child number and kept until
// their parent goes. A dead element (SetAlive FALSE) answers every call with
// UIA_E_ELEMENTNOTAVAILABLE.
#pragma once

#include "platform/classlib/String.h"
#include "PVGrid/accessibility/UiaApi.h"

#include <windows.h>

#include <unordered_map>

class UIA_IProvider {
public:
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;
    virtual ~UIA_IProvider() = default;
    virtual LRESULT HandleGetObject(WPARAM wParam, LPARAM lParam) = 0;
    virtual void SetAlive(BOOL alive) = 0;
    [[nodiscard]] virtual HWND GetWindow() = 0;
    [[nodiscard]] virtual HRESULT CheckAlive() = 0;
};

class UIA_AProvider : public UIA_IProvider {
public:
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    void SetAlive(BOOL alive) override { m_alive = alive; }
    [[nodiscard]] HRESULT CheckAlive() override;
    [[nodiscard]] LONG RefCount() const { return m_refCount; }

protected:
    LONG m_refCount = 0;
    BOOL m_alive = TRUE;
};

// Hands out runtime numbers for the fragments of one root.
class IChildFragmentsIDCreator {
public:
    virtual ~IChildFragmentsIDCreator() = default;
    [[nodiscard]] virtual int CreateID() = 0;
};

// The three IUnknown operations of a provider class that adds COM faces of its own.
#define UIA_DECLARE_UNKNOWN()                                                                                \
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;                               \
    ULONG STDMETHODCALLTYPE AddRef() override {                                                              \
        return UIA_AProvider::AddRef();                                                                      \
    }                                                                                                        \
    ULONG STDMETHODCALLTYPE Release() override {                                                             \
        return UIA_AProvider::Release();                                                                     \
    }

class UIA_CBaseProvider : public UIA_AProvider, public IRawElementProviderSimple {
public:
    explicit UIA_CBaseProvider(HWND window) : m_window(window) {}
    UIA_DECLARE_UNKNOWN()

    LRESULT HandleGetObject(WPARAM wParam, LPARAM lParam) override;
    [[nodiscard]] HWND GetWindow() override { return m_window; }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(int* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(int patternId, IUnknown** pattern) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(int propertyId, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

    [[nodiscard]] virtual CString GetName() { return CString(); }
    [[nodiscard]] virtual CString GetAutomationId() { return CString(); }
    [[nodiscard]] virtual CString GetClassName() { return CString(); }
    [[nodiscard]] virtual int GetControlType();
    [[nodiscard]] virtual CString GetItemStatus() { return CString(); }
    [[nodiscard]] virtual CString GetItemType() { return CString(); }
    [[nodiscard]] virtual CString GetHelpText() { return CString(); }
    virtual HRESULT GetIsEnabled(BOOL* out);
    virtual HRESULT GetHasKeyboardFocus(BOOL* out);
    virtual HRESULT GetIsKeyboardFocusable(BOOL* out);
    virtual HRESULT GetIsOffscreen(BOOL* out);

protected:
    // Fills pattern with this element when nothing was found yet and the ids match.
    void QueryPatternIfMatch(int patternId, const GUID& patternGuid, IUnknown** pattern);
    // The patterns of the element; the base has none.
    virtual void FindPatterns(int patternId, IUnknown** pattern);

    HWND m_window;
};

class UIA_ABaseFragmentProviderImpl : public UIA_CBaseProvider, public IRawElementProviderFragment {
public:
    UIA_ABaseFragmentProviderImpl(HWND window, UIA_ABaseFragmentProviderImpl* parent,
                                  UIA_ABaseFragmentProviderImpl* root);
    UIA_DECLARE_UNKNOWN()

    HRESULT STDMETHODCALLTYPE Navigate(int direction, IRawElementProviderFragment** out) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(uia::UiaRect* rect) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override;

    // The rectangle in client coordinates of the window it answers; null: none.
    virtual HWND GetBoundingRect(RECT* rect);
    // Borrowed results: the parent's cache holds the reference.
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetNextSibling() = 0;
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetPreviousSibling() = 0;
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetFirstChild() = 0;
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetLastChild() = 0;
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetParent() { return m_parent; }
    [[nodiscard]] virtual BOOL IsValidChildId(int child) = 0;
    // A new child with no reference yet, or null.
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* GetChildFragment(int child) = 0;
    [[nodiscard]] virtual int GetChildCount() = 0;
    [[nodiscard]] virtual UIA_ABaseFragmentProviderImpl* CreateChild(int child) = 0;

    [[nodiscard]] UIA_ABaseFragmentProviderImpl* Root() { return m_root ? m_root : this; }

protected:
    IChildFragmentsIDCreator* m_idCreator = nullptr;
    UIA_ABaseFragmentProviderImpl* m_parent;
    UIA_ABaseFragmentProviderImpl* m_root;
    int m_runtimeId = -1;
};

template <class TKey> class UIA_TBaseFragmentProvider : public UIA_ABaseFragmentProviderImpl {
public:
    UIA_TBaseFragmentProvider(HWND window, UIA_ABaseFragmentProviderImpl* parent,
                              UIA_ABaseFragmentProviderImpl* root, TKey ownId)
        : UIA_ABaseFragmentProviderImpl(window, parent, root), m_children(8), m_ownId(ownId) {
        m_children.max_load_factor(1.0f);
    }
    ~UIA_TBaseFragmentProvider() override {
        for (auto& [key, child] : m_children) {
            child->Release();
        }
    }

    // Dead parents make dead children.
    void SetAlive(BOOL alive) override {
        UIA_AProvider::SetAlive(alive);
        for (auto& [key, child] : m_children) {
            child->SetAlive(alive);
        }
    }
    [[nodiscard]] BOOL IsValidChildId(int child) override { return child != 0; }
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* GetChildFragment(int child) override {
        return CreateChild(child);
    }

    // The cached child, made on first use; with addRef one more reference for the caller.
    UIA_ABaseFragmentProviderImpl* GetOrCreateChild(TKey child, BOOL addRef) {
        if (!IsValidChildId(child)) {
            return nullptr;
        }
        UIA_ABaseFragmentProviderImpl* found = nullptr;
        if (auto it = m_children.find(child); it != m_children.end()) {
            found = it->second;
        } else {
            found = GetChildFragment(child);
            if (!found) {
                return nullptr;
            }
            found->AddRef();
            m_children.emplace(child, found);
        }
        if (addRef) {
            found->AddRef();
        }
        return found;
    }
    [[nodiscard]] TKey GetOwnId() const { return m_ownId; }
    [[nodiscard]] size_t CachedChildCount() const { return m_children.size(); }

protected:
    std::unordered_map<TKey, UIA_ABaseFragmentProviderImpl*> m_children;
    TKey m_ownId;
};

class UIA_CBaseFragmentProvider : public UIA_TBaseFragmentProvider<int> {
public:
    UIA_CBaseFragmentProvider(HWND window, UIA_ABaseFragmentProviderImpl* parent,
                              UIA_ABaseFragmentProviderImpl* root, int ownId)
        : UIA_TBaseFragmentProvider<int>(window, parent, root, ownId) {}

    [[nodiscard]] BOOL IsValidChildId(int child) override { return child >= 0; }
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* GetNextSibling() override;
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* GetPreviousSibling() override;
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* GetFirstChild() override;
    [[nodiscard]] UIA_ABaseFragmentProviderImpl* GetLastChild() override;
    [[nodiscard]] CString GetAutomationId() override;
};
