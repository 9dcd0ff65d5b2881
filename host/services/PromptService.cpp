/*
 * Answers prompt requests from the table behind FindPromptText, in the language held in m_lcid.
 * Each call is logged before its arguments are judged, and a failure from the log is returned in
 * place of the answer.
 */
#include "host/services/PromptService.h"

#include "host/services/PromptTexts.h"

CHostPromptService::CHostPromptService(std::shared_ptr<CHostState> state)
    : m_state(std::move(state)), m_lcid(m_state->Lcid()) {}

HRESULT CHostPromptService::Reserved(const wchar_t* name) {
    const HRESULT hr = m_state->Log().Record(L"PromptService", name);
    return FAILED(hr) ? hr : E_NOTIMPL;
}

HRESULT CHostPromptService::GetPrompt(long code, BSTR* helpFile, long* helpContext, BSTR* text) {
    if (helpFile) {
        *helpFile = nullptr;
    }
    if (helpContext) {
        *helpContext = 0;
    }
    if (text) {
        *text = nullptr;
    }
    if (const HRESULT hr =
            m_state->Log().Record(L"PromptService", L"GetPrompt", ArgHex(static_cast<ULONG>(code)));
        FAILED(hr)) {
        return hr;
    }
    // Tested after the log entry, so a call with a null pointer is recorded too.
    if (!helpFile || !helpContext || !text) {
        return E_POINTER;
    }
    CPromptText prompt{};
    // The outputs were cleared above, so an unknown code leaves them null and zero.
    if (!FindPromptText(code, m_lcid, &prompt)) {
        return E_INVALIDARG;
    }
    *helpFile = ::SysAllocString(prompt.helpFile);
    *text = ::SysAllocString(prompt.text);
    // If one allocation fails the other string is freed; SysFreeString accepts null.
    if (!*helpFile || !*text) {
        ::SysFreeString(*helpFile);
        ::SysFreeString(*text);
        *helpFile = *text = nullptr;
        return E_OUTOFMEMORY;
    }
    *helpContext = static_cast<long>(prompt.helpContext);
    return S_OK;
}

HRESULT CHostPromptService::SetLCID(LCID lcid) {
    if (const HRESULT hr = m_state->Log().Record(L"PromptService", L"SetLCID", std::to_wstring(lcid));
        FAILED(hr)) {
        return hr;
    }
    m_lcid = lcid;
    return S_OK;
}
