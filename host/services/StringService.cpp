/*
 * Looks up numbered texts in one table and returns them as BSTRs that the caller frees. SetLCID
 * and SetOption change only this object and take effect from the next GetString; if the log fails
 * their call, the old setting stays.
 */
#include "host/services/StringService.h"

#include "host/services/LanguageChoice.h"

#include <algorithm>
#include <string>

// m_lcid is read through m_state, since state has been moved from by then.
CHostStringService::CHostStringService(std::shared_ptr<CHostState> state, const CStringTable& table)
    : m_state(std::move(state)), m_table(table), m_lcid(m_state->Lcid()) {}

HRESULT CHostStringService::Reserved(const wchar_t* name) {
    const HRESULT hr = m_state->Log().Record(m_table.name, name);
    return FAILED(hr) ? hr : E_NOTIMPL;
}

HRESULT CHostStringService::GetString(long number, BSTR* text) {
    if (text) {
        *text = nullptr;
    }
    if (const HRESULT hr = m_state->Log().Record(m_table.name, L"GetString", std::to_wstring(number));
        FAILED(hr)) {
        return hr;
    }
    if (!text) {
        return E_POINTER;
    }
    const auto found = std::find_if(m_table.texts.begin(), m_table.texts.end(),
                                    [number](const CNumberedText& entry) { return entry.number == number; });
    // An unknown number is an error, and text stays null.
    if (found == m_table.texts.end()) {
        return E_INVALIDARG;
    }
    return ComBoundary([&] {
        // A copy, because the accelerators are erased from it and the table is shared.
        std::wstring value = IsGerman(m_lcid) ? found->german : found->english;
        if (!m_keepAccelerators) {
            // Removes every ampersand: "&Open" becomes "Open".
            std::erase(value, L'&');
        }
        *text = ::SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
        // An empty text still gives a non-null BSTR, so null means that memory ran out.
        return *text ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT CHostStringService::SetOption(VARIANT_BOOL option) {
    if (const HRESULT hr = m_state->Log().Record(m_table.name, L"SetOption", option ? L"true" : L"false");
        FAILED(hr)) {
        return hr;
    }
    m_keepAccelerators = option != VARIANT_FALSE;
    return S_OK;
}

HRESULT CHostStringService::SetLCID(LCID lcid) {
    if (const HRESULT hr = m_state->Log().Record(m_table.name, L"SetLCID", std::to_wstring(lcid));
        FAILED(hr)) {
        return hr;
    }
    m_lcid = lcid;
    return S_OK;
}
