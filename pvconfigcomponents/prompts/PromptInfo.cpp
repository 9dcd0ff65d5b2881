#include "pvconfigcomponents/prompts/PromptInfo.h"

#include "include/host/HostServices.h"
#include "pvconfigcomponents/prompts/PromptServices.h"

#include <array>

namespace {

// A host text may name more inserts than the caller has: every further insert is an empty
// text, so FormatMessage never reads past the caller's arguments.
constexpr size_t kMaxInserts = 99;

void FormatPromptText(CPromptInfo* prompt, LPCWSTR insert1, LPCWSTR insert2) {
    std::array<DWORD_PTR, kMaxInserts> arguments;
    arguments.fill(reinterpret_cast<DWORD_PTR>(L""));
    arguments[0] = reinterpret_cast<DWORD_PTR>(insert1 ? insert1 : L"");
    arguments[1] = reinterpret_cast<DWORD_PTR>(insert2 ? insert2 : L"");

    LPWSTR formatted = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ARGUMENT_ARRAY | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        prompt->m_text.GetString(), 0, 0, reinterpret_cast<LPWSTR>(&formatted), 0,
        reinterpret_cast<va_list*>(arguments.data()));
    if (length != 0 && formatted) {
        prompt->m_text = CString(formatted, static_cast<int>(length));
    }
    if (formatted) {
        ::LocalFree(formatted);
    }
}

} // namespace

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
    return GetPromptInfo(code, insert1, nullptr, prompt);
}

HRESULT GetPromptInfo(HRESULT code, LPCWSTR insert1, LPCWSTR insert2, CPromptInfo* prompt) {
    const HRESULT hr = GetPromptInfo(code, prompt);
    if (SUCCEEDED(hr)) {
        FormatPromptText(prompt, insert1, insert2);
    }
    return hr;
}

void PrefixPromptText(CPromptInfo* prompt, LPCWSTR label) {
    if (!prompt || !label) {
        return;
    }
    prompt->m_text = CString(label) + L":  " + prompt->m_text;
}
