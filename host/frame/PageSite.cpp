/*
 * Carries one page object from its class factory to a window in the page area and back again.
 * Create obtains the faces step by step, and Destroy undoes whatever part was reached, so it also
 * serves after a failed Create and may run more than once.
 */
#include "host/frame/PageSite.h"

#include "platform/classlib/owners/Bstr.h"

#include <cwctype>

HRESULT CPageSite::Create(CHostEnvironment& host, HWND pageArea, const wchar_t** step) {
    *step = L"CreateInstance";
    HRESULT hr = m_factory->CreateInstance(nullptr, IID_IUnknown, m_unknown.PutVoid());
    if (FAILED(hr)) {
        return hr;
    }
    *step = L"QueryInterface(IPVChild)";
    if (FAILED(hr = m_unknown.QueryInto(m_child))) {
        return hr;
    }
    // Init receives a plain pointer, so m_parent holds the reference until Destroy has let go of
    // the page.
    m_parent = host.CreateParent();
    *step = L"IPVChild::Init";
    if (FAILED(hr = m_child->Init(m_parent.Get()))) {
        return hr;
    }
    *step = L"QueryInterface(IPVPanel)";
    if (FAILED(hr = m_unknown.QueryInto(m_panel))) {
        return hr;
    }
    *step = L"IPVPanel::Create";
    if (FAILED(hr = m_panel->Create(pageArea))) {
        return hr;
    }
    // Set after the window exists; without it Destroy would call IPVPanel::Destroy on a page that
    // has no window.
    m_windowCreated = true;
    // These three faces are optional: a missing one does not fail Create, and the callers test for
    // it.
    m_events = m_unknown.As<IPVEventHandler2>();
    m_help = m_unknown.As<IPVProvideHelp>();
    m_keys = m_unknown.As<IPVWndMsg>();
    m_factory.Reset();
    return S_OK;
}

void CPageSite::Destroy() {
    if (m_windowCreated) {
        m_windowCreated = false;
        m_panel->Destroy();
    }
    m_keys.Reset();
    m_help.Reset();
    m_events.Reset();
    m_panel.Reset();
    m_child.Reset();
    m_unknown.Reset(); // the page's last reference
    m_parent.Reset();
    m_factory.Reset();
}

std::wstring CPageSite::Title() const {
    CBstr title;
    if (!m_panel || FAILED(m_panel->GetTitle(title.Put())) || title.Length() == 0) {
        return m_entry.name;
    }
    // A page caption is written as a menu text; a tree item shows "&&" as "&" and no mnemonic.
    std::wstring text;
    // "&General" becomes "General" and "In && Out" becomes "In & Out". A lone "&" at the end
    // breaks out here, because the loop's own step would otherwise move past the terminator.
    for (const wchar_t* c = title.c_str(); *c; ++c) {
        if (*c == L'&' && *++c == L'\0') {
            break;
        }
        text += *c;
    }
    const auto first = text.find_first_not_of(L" \t");
    const auto last = text.find_last_not_of(L" \t");
    return first == std::wstring::npos ? m_entry.name : text.substr(first, last - first + 1);
}

SIZE CPageSite::Size() const {
    SIZE size{0, 0};
    if (m_panel && FAILED(m_panel->GetSize(&size))) {
        size = {0, 0};
    }
    return size;
}

HRESULT CPageSite::Show(bool visible, const RECT& area) {
    // The page is placed before it is shown, and a failed Move leaves it hidden. Hiding ignores
    // the area.
    if (visible) {
        if (const HRESULT hr = m_panel->Move(&area); FAILED(hr)) {
            return hr;
        }
    }
    return m_panel->Show(visible ? SW_SHOW : SW_HIDE);
}
