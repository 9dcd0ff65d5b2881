/*
 * Looks up the user's message for a failure code and finishes its text. The overloads with inserts
 * end in the plain one, which opens a new service connection for each lookup.
 */
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include "include/host/HostServices.h"
#include "pvconfigcomponents/prompts/PromptServices.h"

HRESULT GetPromptInfo(HRESULT code, CPromptInfo* prompt) {
    if (!prompt) {
        return E_INVALIDARG;
    }
    CPromptServerWrapper server;
    const HRESULT hr = server.Connect(CLSID_HostPromptService);
    if (FAILED(hr)) {
        return hr;
    }
    return server.GetPrompt(code, prompt);
}

HRESULT GetPromptInfo(HRESULT code, LPCWSTR insert1, CPromptInfo* prompt) {
    // A message that uses only %1 goes through the two-insert overload with a null %2.
    return GetPromptInfo(code, insert1, nullptr, prompt);
}

HRESULT GetPromptInfo(HRESULT code, LPCWSTR insert1, LPCWSTR insert2, CPromptInfo* prompt) {
    const HRESULT hr = GetPromptInfo(code, prompt);
    // Only a text that was really fetched is formatted. The formatting result is dropped, so the
    // answer tells only whether the lookup succeeded.
    if (SUCCEEDED(hr)) {
        (void)prompt->m_text.FormatMessage(prompt->m_text.GetString(), insert1, insert2);
    }
    return hr;
}

void PrefixPromptText(CPromptInfo* prompt, LPCWSTR label) {
    if (!prompt || !label) {
        return;
    }
    // Label "Speed" and text "Too high" give "Speed:  Too high".
    prompt->m_text = CString(label) + L":  " + prompt->m_text;
}
