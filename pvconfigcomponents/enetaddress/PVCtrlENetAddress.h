// The module's Ethernet address as the General page edits it: given as an IP address, as a host
// name, or as a number on the module's private network, and read and written through the module's
// port. The control owns the host property "BusAddress".
#pragma once

#include "include/host/IModule.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/enetaddress/ENetAddressParts.h"
#include "pvconfigcomponents/util/Strings.h"

class CPVCtrlENetAddressBase : public CPVAggregateCtrl {
public:
    enum AddressMode : long {
        kModeNone = 0,
        kModeIPAddress = 1,
        kModeHostName = 2,
        kModePrivateNetwork = 3,
    };

    CPVCtrlENetAddressBase(UINT ipAddressBtnId, UINT ipAddressId, UINT privateNetworkBtnId,
                           UINT privateNetworkId, UINT spinnerId, UINT hostNameBtnId, UINT hostNameId);
    ~CPVCtrlENetAddressBase() override;

    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;
    HRESULT STDMETHODCALLTYPE OnActivate() override { return Refresh(); }
    HRESULT STDMETHODCALLTYPE OnDeactivate() override { return Save(); }
    HRESULT STDMETHODCALLTYPE Flush() override { return Save(); }
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE Save() override;
    HRESULT STDMETHODCALLTYPE HandleValidationError(long value, LPCWSTR propertyName,
                                                    IErrorInfo** errorInfo) override;
    HRESULT UpdateEnableState() override;

    virtual HRESULT UpdateENetAddress();
    virtual HRESULT SaveENetAddress();

    // A mode button switches the mode; the editors' changes only reach the page.
    void CtrlModified(CWnd* part, UINT partId) override;

    [[nodiscard]] long GetAddressMode() const { return m_ENetAddressMode; }

protected:
    [[nodiscard]] CWnd* ModeEditor(long mode);

    TComPtr<IPort2> m_spPort;
    long m_ENetAddressMode = kModeIPAddress;
    long m_appliedMode = kModeNone;

    CPVENetIPAddress m_ipAddress;
    CPVENetHostName m_hostName;
    CPVPrivateNetworkCtrl m_privateNetwork;
    CPVButtonCtrl m_ipAddressBtn;
    CPVButtonCtrl m_privateNetworkBtn;
    CPVButtonCtrl m_hostNameBtn;
    UINT m_IPAddressBtnCtrlID;
    UINT m_IPAddressCtrlID;
    UINT m_PrivateNetworkBtnCtrlID;
    UINT m_PrivateNetworkCtrlID;
    UINT m_HostNameBtnCtrlID;
    UINT m_HostNameCtrlID;
    CStrings m_ownedProperties;

private:
    [[nodiscard]] HRESULT WireParts();
    [[nodiscard]] HRESULT AttachParts();
    [[nodiscard]] bool IsControlEnabled();
};

class CPVCtrlENetAddress final : public CPVCtrlENetAddressBase {
public:
    using CPVCtrlENetAddressBase::CPVCtrlENetAddressBase;

    HRESULT STDMETHODCALLTYPE SetIModule(IModule* module) override;
    HRESULT STDMETHODCALLTYPE PreInitialActivate() override;

    [[nodiscard]] bool AreHostNamesHidden() const { return m_hostNamesHidden; }

private:
    bool m_hostNamesHidden = false;
};
