// A string service: one numbered table of texts in the language the client sets.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/HostServices.h"
#include "host/services/StringTables.h"

#include <memory>

class CHostStringService final : public TComObject<IHostStringService, IHostLocale> {
public:
    CHostStringService(std::shared_ptr<CHostState> state, const CStringTable& table);

    HRESULT STDMETHODCALLTYPE Reserved3() override { return Reserved(L"Reserved3"); }
    HRESULT STDMETHODCALLTYPE Reserved4() override { return Reserved(L"Reserved4"); }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return Reserved(L"Reserved5"); }
    HRESULT STDMETHODCALLTYPE Reserved6() override { return Reserved(L"Reserved6"); }
    HRESULT STDMETHODCALLTYPE Reserved7() override { return Reserved(L"Reserved7"); }
    HRESULT STDMETHODCALLTYPE GetString(long number, BSTR* text) override;
    // True keeps the menu accelerators (&) in the texts; false, the default, removes them.
    HRESULT STDMETHODCALLTYPE SetOption(VARIANT_BOOL option) override;
    HRESULT STDMETHODCALLTYPE SetLCID(LCID lcid) override;

private:
    HRESULT Reserved(const wchar_t* name);

    std::shared_ptr<CHostState> m_state;
    const CStringTable& m_table;
    LCID m_lcid;
    bool m_keepAccelerators = false;
};
