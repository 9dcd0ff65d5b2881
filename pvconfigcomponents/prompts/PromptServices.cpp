/*
 * Connects to the host's prompt and string services and copies their answers into the framework's
 * own types. Both wrappers share ConnectService, which creates the service, runs it and asks it
 * for a language. Connect must succeed before a lookup can: without a service GetPrompt answers
 * E_UNEXPECTED, GetString an empty string, and SetOption does nothing.
 */
#include "pvconfigcomponents/prompts/PromptServices.h"

#include "platform/classlib/owners/Bstr.h"
#include "pvconfigcomponents/app/ResourceDllManager.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

namespace {

// In-process server, in-process handler, local server and remote server.
constexpr DWORD kServiceClassContext =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
// 1 + 2 + 4 + 16 = 23; the check stops the build if the set of contexts changes.
static_assert(kServiceClassContext == 23);

// Leaves the service pointer either connected or empty: the old connection is dropped first, and
// any failing step resets it again.
template <class TService>
HRESULT ConnectService(REFCLSID clsid, const LCID* lcid, TComPtr<TService>& service) {
    service.Reset();
    TComPtr<IUnknown> unknown;
    HRESULT hr = ::CoCreateInstance(clsid, nullptr, kServiceClassContext, IID_IUnknown, unknown.PutVoid());
    if (SUCCEEDED(hr)) {
        // OleRun puts an object served by another process into the running state before its
        // service interface is asked for.
        hr = ::OleRun(unknown.Get());
    }
    if (SUCCEEDED(hr)) {
        hr = unknown.QueryInto(service);
    }
    if (FAILED(hr)) {
        service.Reset();
        return hr;
    }
    // A service without the locale face answers in its own language.
    if (auto locale = service.template As<IHostLocale>()) {
        // The result is ignored on purpose of the flow: hr still holds the outcome of the
        // connection, so a refused language does not undo it.
        locale->SetLCID(lcid ? *lcid : CurrentResourceLcid());
    }
    return hr;
}

} // namespace

HRESULT CPromptServerWrapper::Connect(REFCLSID clsid, const LCID* lcid) {
    return ConnectService(clsid, lcid, m_spService);
}

HRESULT CPromptServerWrapper::GetPrompt(HRESULT code, CPromptInfo* prompt) {
    if (!m_spService) {
        return E_UNEXPECTED;
    }
    if (!prompt) {
        return E_INVALIDARG;
    }
    // Cleared before the call, so a failed lookup leaves an empty record rather than the previous
    // message.
    prompt->Clear();
    CBstr helpFile;
    CBstr text;
    long helpContext = 0;
    const HRESULT hr = m_spService->GetPrompt(code, helpFile.Put(), &helpContext, text.Put());
    if (SUCCEEDED(hr)) {
        prompt->m_helpFile = helpFile.c_str();
        prompt->m_helpContext = static_cast<DWORD>(helpContext);
        prompt->m_text = text.c_str();
    }
    return hr;
}

HRESULT CStringServerWrapper::Connect(REFCLSID clsid, const LCID* lcid) {
    return ConnectService(clsid, lcid, m_spService);
}

CString CStringServerWrapper::GetString(long number) {
    if (!m_spService) {
        return CString();
    }
    CBstr text;
    if (FAILED(m_spService->GetString(number, text.Put()))) {
        return CString();
    }
    return CString(text.c_str());
}

void CStringServerWrapper::SetOption(bool option) {
    if (m_spService) {
        m_spService->SetOption(option ? VARIANT_TRUE : VARIANT_FALSE);
    }
}
