#include "pvconfigcomponents/enetaddress/PVCtrlENetAddress.h"

#include "platform/classlib/owners/Bstr.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/ErrorInfo.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"

namespace {

constexpr wchar_t kBusAddress[] = L"BusAddress";
// The feature that, when on, leaves the host-name mode out.
constexpr long kHostNamesHiddenFeature = 1;

[[nodiscard]] bool IsTrue(VARIANT_BOOL flag) {
    return flag == VARIANT_TRUE;
}

} // namespace

CPVCtrlENetAddressBase::CPVCtrlENetAddressBase(UINT ipAddressBtnId, UINT ipAddressId,
                                               UINT privateNetworkBtnId, UINT privateNetworkId,
                                               UINT spinnerId, UINT hostNameBtnId, UINT hostNameId)
    : m_privateNetwork(spinnerId), m_IPAddressBtnCtrlID(ipAddressBtnId), m_IPAddressCtrlID(ipAddressId),
      m_PrivateNetworkBtnCtrlID(privateNetworkBtnId), m_PrivateNetworkCtrlID(privateNetworkId),
      m_HostNameBtnCtrlID(hostNameBtnId), m_HostNameCtrlID(hostNameId) {
    const struct {
        UINT id;
        const wchar_t* message;
    } ids[] = {
        {ipAddressBtnId, L"Invalid ID: m_IPAddressBtnCtrlID"},
        {ipAddressId, L"Invalid ID: m_IPAddressCtrlID"},
        {privateNetworkBtnId, L"Invalid ID: m_PrivateNetworkBtnCtrlID"},
        {privateNetworkId, L"Invalid ID: m_PrivateNetworkCtrlID"},
        {spinnerId, L"Invalid ID: spinnerCtrlID"},
        {hostNameBtnId, L"Invalid ID: m_HostNameBtnCtrlID"},
        {hostNameId, L"Invalid ID: m_HostNameCtrlID"},
    };
    for (const auto& id : ids) {
        if (static_cast<int>(id.id) < 1) {
            QEV_LOG_ERROR(id.message);
        }
    }
    (void)m_ownedProperties.Add(kBusAddress);
}

CPVCtrlENetAddressBase::~CPVCtrlENetAddressBase() = default;

HRESULT CPVCtrlENetAddressBase::AttachParts() {
    CWnd* page = GetParentCWnd();
    if (!page) {
        return E_FAIL;
    }
    const struct {
        CWnd* part;
        UINT id;
        const wchar_t* message;
    } parts[] = {
        {&m_ipAddressBtn, m_IPAddressBtnCtrlID, L"Failed to subclass IP address radio button."},
        {&m_ipAddress, m_IPAddressCtrlID, L"Failed to subclass IP address control."},
        {&m_privateNetworkBtn, m_PrivateNetworkBtnCtrlID,
         L"Failed to subclass private network radio button."},
        {&m_privateNetwork, m_PrivateNetworkCtrlID, L"Failed to subclass private network control."},
        {&m_hostNameBtn, m_HostNameBtnCtrlID, L"Failed to subclass host name radio button."},
        {&m_hostName, m_HostNameCtrlID, L"Failed to subclass host name adress control."},
    };
    for (const auto& part : parts) {
        if (!part.part->GetSafeHwnd() && !part.part->SubclassDlgItem(part.id, page)) {
            QEV_LOG_ERROR(part.message);
            return E_FAIL;
        }
    }
    return S_OK;
}

HRESULT CPVCtrlENetAddressBase::PreInitialActivate() {
    // What the parts show while they are attached and set up is no change of the user's.
    SetMakesDirty(FALSE);
    const HRESULT hr = WireParts();
    SetMakesDirty(TRUE);
    return hr;
}

HRESULT CPVCtrlENetAddressBase::WireParts() {
    m_ipAddress.m_pOwner = this;
    m_ipAddressBtn.m_pOwner = this;
    m_privateNetworkBtn.m_pOwner = this;
    m_hostNameBtn.m_pOwner = this;
    m_ipAddress.SetSelected(FALSE);
    m_privateNetwork.SetSelected(FALSE);
    m_hostName.SetSelected(FALSE);
    HRESULT hr = m_privateNetwork.Init(this);
    if (FAILED(hr)) {
        return hr;
    }
    hr = m_hostName.Init(this);
    if (FAILED(hr)) {
        return hr;
    }
    if (static_cast<int>(m_IPAddressCtrlID) > 0) {
        hr = AttachParts();
        if (FAILED(hr)) {
            return hr;
        }
    }
    hr = UpdateEnableState();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to update enable state");
    }
    return hr;
}

bool CPVCtrlENetAddressBase::IsControlEnabled() {
    if (!IsEnabledByRule()) {
        return false;
    }
    // Online the address belongs to the running network, unless the module is in its special state.
    return !IsOnlineTarvelMode(GetTarvelMode()) || IsModuleSpecialStateSet();
}

HRESULT CPVCtrlENetAddressBase::UpdateEnableState() {
    const bool enabled = IsControlEnabled();
    const struct {
        long mode;
        CButton* button;
        CWnd* editor;
    } modes[] = {
        {kModeIPAddress, &m_ipAddressBtn, &m_ipAddress},
        {kModeHostName, &m_hostNameBtn, &m_hostName},
        {kModePrivateNetwork, &m_privateNetworkBtn, &m_privateNetwork},
    };
    if (m_ENetAddressMode != m_appliedMode) {
        for (const auto& mode : modes) {
            const bool current = mode.mode == m_ENetAddressMode;
            if (mode.button->GetSafeHwnd()) {
                mode.button->SetCheck(current ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        m_ipAddress.SetSelected(m_ENetAddressMode == kModeIPAddress);
        m_hostName.SetSelected(m_ENetAddressMode == kModeHostName);
        m_privateNetwork.SetSelected(m_ENetAddressMode == kModePrivateNetwork);
        m_appliedMode = m_ENetAddressMode;
    }
    for (const auto& mode : modes) {
        if (mode.editor->GetSafeHwnd()) {
            mode.editor->EnableWindow(enabled && mode.mode == m_ENetAddressMode);
        }
        if (mode.button->GetSafeHwnd()) {
            mode.button->EnableWindow(enabled);
        }
    }
    return S_OK;
}

HRESULT CPVCtrlENetAddressBase::Refresh() {
    if (m_dirty) {
        return S_OK;
    }
    SetMakesDirty(FALSE);
    const HRESULT hr = UpdateENetAddress();
    SetMakesDirty(TRUE);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to update ENetAddress.");
        QEV_LOG_ERROR(L"Failed doing refresh.");
    }
    return hr;
}

HRESULT CPVCtrlENetAddressBase::Save() {
    if (!m_dirty) {
        return S_OK;
    }
    const HRESULT hr = SaveENetAddress();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to save ENet Address.");
    }
    return hr;
}

HRESULT CPVCtrlENetAddressBase::UpdateENetAddress() {
    if (!m_spPort) {
        return E_NOINTERFACE;
    }
    m_ENetAddressMode = kModeIPAddress;
    CBstr address;
    HRESULT hr = m_spPort->get_Address(address.Put());
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to get the ethernet address.");
        return hr;
    }
    VARIANT_BOOL valid = VARIANT_FALSE;
    hr = m_spPort->IsValidAddress(address.Get(), &valid);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to determine if ethernet address is valid.");
        return hr;
    }
    if (!IsTrue(valid)) {
        return S_OK;
    }
    VARIANT_BOOL hostName = VARIANT_FALSE;
    hr = m_spPort->IsValidHostName(address.Get(), &hostName);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to determine if host name is valid.");
    }
    if (SUCCEEDED(hr) && IsTrue(hostName)) {
        m_ENetAddressMode = kModeHostName;
    } else if (const auto privateNetwork = QueryAs<IPortPrivateNetwork>(m_spPort.Get())) {
        VARIANT_BOOL isPrivate = VARIANT_FALSE;
        hr = privateNetwork->IsValidPrivateNetworkAddress(address.Get(), &isPrivate);
        if (FAILED(hr)) {
            QEV_LOG_ERROR(L"Failed to determine if private network address is valid.");
            return hr;
        }
        if (IsTrue(isPrivate)) {
            m_ENetAddressMode = kModePrivateNetwork;
        }
    }
    hr = UpdateEnableState();
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to update enabled state.");
        return hr;
    }
    const CString text(address.Get() ? address.Get() : L"");
    switch (m_ENetAddressMode) {
    case kModeHostName:
        hr = m_hostName.SetHostName(text);
        break;
    case kModePrivateNetwork:
        hr = m_privateNetwork.SetIPAddress(text);
        break;
    default:
        hr = m_ipAddress.SetAddressText(text);
        break;
    }
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to set the ethernet address.");
    }
    return hr;
}

HRESULT CPVCtrlENetAddressBase::SaveENetAddress() {
    if (!m_spPort) {
        return E_NOINTERFACE;
    }
    CString text;
    HRESULT hr = S_OK;
    switch (m_ENetAddressMode) {
    case kModeHostName:
        hr = m_hostName.GetHostName(text);
        break;
    case kModePrivateNetwork:
        hr = m_privateNetwork.GetIPAddress(text);
        break;
    default:
        // Its blank numbers would go out as 0, an address that nobody typed.
        if (m_ipAddress.IsPartlyBlank()) {
            hr = kPromptAddressNotValid;
        } else {
            text = m_ipAddress.GetAddressText();
        }
        break;
    }
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to get ethernet address.");
        return hr;
    }
    const CBstr address(text.GetString());
    hr = m_spPort->put_Address(address.Get());
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to set ethernet address.");
        return hr;
    }
    VARIANT_BOOL valid = VARIANT_FALSE;
    hr = m_spPort->IsValidAddress(address.Get(), &valid);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to determine ethernet address validity.");
        return hr;
    }
    if (!IsTrue(valid)) {
        // Taken but no address: the user is told, and the control stays dirty to be corrected.
        return kPromptAddressNotValid;
    }
    return ClearDirty();
}

CWnd* CPVCtrlENetAddressBase::ModeEditor(long mode) {
    switch (mode) {
    case kModeIPAddress:
        return &m_ipAddress;
    case kModeHostName:
        return &m_hostName;
    case kModePrivateNetwork:
        return &m_privateNetwork;
    default:
        return nullptr;
    }
}

HRESULT CPVCtrlENetAddressBase::HandleValidationError(long, LPCWSTR propertyName, IErrorInfo** errorInfo) {
    if (!propertyName || !m_ownedProperties.Contains(propertyName)) {
        return E_FAIL;
    }
    CWnd* editor = ModeEditor(m_ENetAddressMode);
    if (!editor) {
        QEV_LOG_ERROR(L"Unknown m_ENetAddressMode");
        return E_FAIL;
    }
    IPVPropPageEnum* page = GetIPVPropPageEnum();
    if (!page) {
        QEV_LOG_ERROR(L"Default validation error handler failed.");
        return E_FAIL;
    }
    const CIErrorInfoHelper error(errorInfo ? *errorInfo : nullptr);
    (void)page->RequestInputFocus(editor);
    const HRESULT hr = page->ShowError(error.GetDescription(), error.GetHelpFile(), error.GetHelpContext());
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Default validation error handler failed.");
        return hr;
    }
    editor->SetFocus();
    return S_OK;
}

void CPVCtrlENetAddressBase::CtrlModified(CWnd* part, UINT partId) {
    long mode = kModeNone;
    if (partId == m_IPAddressBtnCtrlID) {
        mode = kModeIPAddress;
    } else if (partId == m_HostNameBtnCtrlID) {
        mode = kModeHostName;
    } else if (partId == m_PrivateNetworkBtnCtrlID) {
        mode = kModePrivateNetwork;
    }
    if (mode == kModeNone) {
        CPVAggregateCtrl::CtrlModified(part, partId);
        return;
    }
    m_ENetAddressMode = mode;
    CPVAggregateCtrl::CtrlModified(part, partId);
    if (FAILED(UpdateEnableState())) {
        QEV_LOG_ERROR(L"Failed to update enable state");
    }
}

HRESULT CPVCtrlENetAddress::SetIModule(IModule* module) {
    HRESULT hr = CPVCtrlENetAddressBase::SetIModule(module);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"Failed to set IModule");
        return hr;
    }
    const auto topology = QueryAs<ITopology>(module);
    if (!topology) {
        QEV_LOG_ERROR(L"Failed to query ITopology");
        return E_NOINTERFACE;
    }
    TComPtr<IPort> port;
    hr = topology->GetPort(port.Put());
    if (FAILED(hr) || !port) {
        QEV_LOG_ERROR(L"Failed to get IPort");
        return FAILED(hr) ? hr : E_NOINTERFACE;
    }
    m_spPort = QueryAs<IPort2>(port.Get());
    if (!m_spPort) {
        QEV_LOG_ERROR(L"Failed to query IPort2");
        return E_NOINTERFACE;
    }
    const auto features = QueryAs<IModuleFeatureQuery>(module);
    if (!features) {
        return E_NOINTERFACE;
    }
    VARIANT_BOOL hidden = VARIANT_FALSE;
    if (SUCCEEDED(features->GetFeatureState(kHostNamesHiddenFeature, &hidden)) && IsTrue(hidden)) {
        m_hostNamesHidden = true;
    }
    return S_OK;
}

HRESULT CPVCtrlENetAddress::PreInitialActivate() {
    const HRESULT hr = CPVCtrlENetAddressBase::PreInitialActivate();
    const int show = m_hostNamesHidden ? SW_HIDE : SW_SHOW;
    for (CWnd* part : {static_cast<CWnd*>(&m_hostNameBtn), static_cast<CWnd*>(&m_hostName)}) {
        if (part->GetSafeHwnd()) {
            part->ShowWindow(show);
        }
    }
    return hr;
}
