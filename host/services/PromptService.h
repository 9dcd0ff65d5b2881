// The prompt service: a message text, its help file and help context for each prompt code.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/HostServices.h"

#include <memory>

// Each object has its own language, so SetLCID on one leaves other clients' prompts unchanged.
class CHostPromptService final : public TComObject<IHostPromptService, IHostLocale> {
public:
    explicit CHostPromptService(std::shared_ptr<CHostState> state);

    HRESULT STDMETHODCALLTYPE Reserved3() override { return Reserved(L"Reserved3"); }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return Reserved(L"Reserved4"); }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return Reserved(L"Reserved5"); }
    HRESULT STDMETHODCALLTYPE Reserved6() override { return Reserved(L"Reserved6"); }
    HRESULT STDMETHODCALLTYPE Reserved7() override { return Reserved(L"Reserved7"); }
    HRESULT STDMETHODCALLTYPE GetPrompt(long code, BSTR* helpFile, long* helpContext, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE SetLCID(LCID lcid) override;

private:
    // Logs the call under the given name, then answers E_NOTIMPL, or the log's failure if there is
    // one.
    HRESULT Reserved(const wchar_t* name);

    std::shared_ptr<CHostState> m_state;
    // Must stay declared after m_state, because the constructor reads its first value through that
    // member.
    LCID m_lcid;
};
