// Registers the prompt service and the string services with COM for this process, so that
// CoCreateInstance finds them without the registry. COM must be initialised on the thread.
#pragma once

#include "host/core/HostState.h"

#include <memory>
#include <vector>

class CHostServices {
public:
    explicit CHostServices(std::shared_ptr<CHostState> state);
    CHostServices(const CHostServices&) = delete;
    CHostServices& operator=(const CHostServices&) = delete;
    ~CHostServices();

    // The first registration failure, or S_OK.
    [[nodiscard]] HRESULT Result() const { return m_result; }

private:
    void Register(REFCLSID clsid, IUnknown* factory);

    std::vector<DWORD> m_cookies;
    HRESULT m_result = S_OK;
};
