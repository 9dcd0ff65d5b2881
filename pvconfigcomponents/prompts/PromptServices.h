// Clients of the host's prompt and string services.
#pragma once

#include "include/host/HostServices.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/String.h"

class CPromptInfo;

class CPromptServerWrapper {
public:
    // Connects afresh; without an LCID the language of the loaded resource DLL is asked for.
    [[nodiscard]] HRESULT Connect(REFCLSID clsid, const LCID* lcid = nullptr);
    [[nodiscard]] HRESULT GetPrompt(HRESULT code, CPromptInfo* prompt);

private:
    TComPtr<IHostPromptService> m_spService;
};

class CStringServerWrapper {
public:
    [[nodiscard]] HRESULT Connect(REFCLSID clsid, const LCID* lcid = nullptr);
    // Empty when not connected or when the service has no such text.
    [[nodiscard]] CString GetString(long number);
    void SetOption(bool option);

private:
    TComPtr<IHostStringService> m_spService;
};
