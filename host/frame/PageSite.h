// One page in the frame: the profile's page object with its faces, and the host parent given to it.
// Calls go in the order the pages expect: create, Init, Create the window, then lay out and show.
#pragma once

#include "host/frame/PageCatalog.h"
#include "host/objects/HostEnvironment.h"
#include "host/objects/ValidationError.h"
#include "PVFrameworkInterfaces.h"

#include <string>

class CPageSite {
public:
    CPageSite(const CPageEntry& entry, TComPtr<IClassFactory> factory) : m_entry(entry), m_factory(factory) {}
    CPageSite(const CPageSite&) = delete;
    CPageSite& operator=(const CPageSite&) = delete;
    ~CPageSite() { Destroy(); }

    // Makes the page and its window (hidden until shown); *step names the call that failed.
    [[nodiscard]] HRESULT Create(CHostEnvironment& host, HWND pageArea, const wchar_t** step);
    // IPVPanel::Destroy, then the last references go.
    void Destroy();

    [[nodiscard]] const CPageEntry& Entry() const { return m_entry; }
    // The page's own title without surrounding blanks, or the catalog name.
    [[nodiscard]] std::wstring Title() const;
    [[nodiscard]] SIZE Size() const;
    [[nodiscard]] IUnknown* Identity() const { return m_unknown.Get(); }

    HRESULT Show(bool visible, const RECT& area);
    HRESULT SetLocale(LCID lcid) { return m_child->SetLocale(lcid); }
    HRESULT Activate() { return m_child->OnActivate(); }
    HRESULT Deactivate() { return m_child->OnDeactivate(); }
    // A property that the module refuses is handed back to the page as a validation error.
    HRESULT Save(CHostEnvironment& host, bool* shownAtControl) {
        return SavePage(*m_child.Get(), *host.State(), host.Module().ValidationErrors(), shownAtControl);
    }
    HRESULT PostModDefChange() { return m_child->PostModDefChange(); }
    HRESULT OnModified(IUnknown* child) { return m_child->OnModified(child); }
    // Help is offered only by pages that answer for it.
    [[nodiscard]] bool HasHelp() const { return static_cast<bool>(m_help); }
    HRESULT ShowHelp() { return m_help ? m_help->ShowHelp() : E_NOINTERFACE; }
    // S_OK when the page consumed the message.
    HRESULT PreTranslate(MSG* message) { return m_keys ? m_keys->PreTranslateMessage(message) : S_FALSE; }
    // The page's module events; a page without the face is passed over.
    [[nodiscard]] IPVEventHandler2* Events() const { return m_events.Get(); }

private:
    const CPageEntry& m_entry;
    TComPtr<IClassFactory> m_factory;
    TComPtr<CHostParent> m_parent;
    TComPtr<IUnknown> m_unknown;
    TComPtr<IPVChild> m_child;
    TComPtr<IPVPanel> m_panel;
    TComPtr<IPVEventHandler2> m_events;
    TComPtr<IPVProvideHelp> m_help;
    TComPtr<IPVWndMsg> m_keys;
    bool m_windowCreated = false;
};
