// The module's Ethernet port: its address and the host's address rules.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/IModule.h"
#include "host/objects/ValidationError.h"

#include <memory>
#include <string>

class CHostPort final : public TComObject<IPort, IPort2, IPortPrivateNetwork> {
public:
    // Refused addresses are reported to errors, which the module shares with its port.
    CHostPort(std::shared_ptr<CHostState> state, std::wstring address,
              std::shared_ptr<CValidationErrors> errors = std::make_shared<CValidationErrors>());

    // The private-network face is optional; without it QueryInterface refuses it.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;

    HRESULT STDMETHODCALLTYPE get_Address(BSTR* address) override;
    HRESULT STDMETHODCALLTYPE put_Address(BSTR address) override;
    HRESULT STDMETHODCALLTYPE IsValidAddress(BSTR address, VARIANT_BOOL* valid) override;
    HRESULT STDMETHODCALLTYPE IsValidHostName(BSTR name, VARIANT_BOOL* valid) override;
    HRESULT STDMETHODCALLTYPE IsValidPrivateNetworkAddress(BSTR address, VARIANT_BOOL* valid) override;

    void SetPrivateNetworkSupported(bool supported) { m_privateNetwork = supported; }
    // The address the module starts on (host.exe's --address); not a call of the pages.
    void SetAddress(std::wstring address) { m_address = std::move(address); }
    // Off: put_Address takes any text, as a host may that judges an address only afterwards.
    void SetRefusesInvalidAddresses(bool refuses) { m_refusesInvalid = refuses; }
    [[nodiscard]] const std::wstring& Address() const { return m_address; }

private:
    HRESULT Call(const wchar_t* operation, std::wstring arguments = {});

    std::shared_ptr<CHostState> m_state;
    std::wstring m_address;
    std::shared_ptr<CValidationErrors> m_validationErrors;
    bool m_privateNetwork = true;
    bool m_refusesInvalid = true;
};
