#include "pvconfigcomponents/enetaddress/ENetAddressParts.h"

#include "platform/classlib/owners/ValueScope.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"

#include <algorithm>

namespace {

constexpr HRESULT kPromptInvalidCharacter = static_cast<HRESULT>(0x80040200);
constexpr UINT kBackspace = 8;
constexpr long kFirstPrivateHost = 1;
constexpr long kLastPrivateHost = 254;
constexpr int kPrivateHostTextLimit = 3;

[[nodiscard]] bool IsHostNameChar(UINT c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'-' ||
           c == L'.';
}

// One number of a dotted address, converted as the framework converts typed integers.
[[nodiscard]] bool ParseAddressByte(const std::wstring& text, BYTE* out) {
    long value = 0;
    if (text.empty() ||
        FAILED(CCnvTextToInteger::GetInstance()->ConvertTextToLong(text.c_str(), &value, nullptr)) ||
        value < 0 || value > 255) {
        return false;
    }
    *out = static_cast<BYTE>(value);
    return true;
}

// A window text change made by the program, not by the user: nothing is reported for it.
class CShowingScope : public TValueScope<bool> {
public:
    explicit CShowingScope(bool& flag) : TValueScope(flag, true) {}
};

} // namespace

BOOL CPVButtonCtrl::OnReflectCommand(UINT code) {
    if (code == BN_CLICKED && m_pOwner) {
        m_pOwner->CtrlModified(this, static_cast<UINT>(GetDlgCtrlID()));
    }
    return CButton::OnReflectCommand(code);
}

void CPVButtonCtrl::OnSetFocus(CWnd* oldFocus) {
    CButton::OnSetFocus(oldFocus);
    if (m_pOwner) {
        m_pOwner->OnCtrlSetFocus(this);
    }
}

void CENetIPAddress::SetSelected(BOOL selected) {
    m_selected = selected;
    ShowStored();
}

bool CENetIPAddress::IsShowingValue() const {
    return m_hasValue && (m_selected || (m_hWnd && IsWindowEnabled()));
}

void CENetIPAddress::ShowStored() {
    if (!m_hWnd) {
        return;
    }
    const CShowingScope showing(m_showing);
    if (!IsShowingValue()) {
        ClearAddress();
        return;
    }
    SetAddress(m_address[0], m_address[1], m_address[2], m_address[3]);
    // A number that the user left blank stays blank: it is not a 0.
    const std::vector<HWND> fields = NumberFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!(m_filledFields & (1U << i))) {
            ::SetWindowTextW(fields[i], L"");
        }
    }
}

std::vector<HWND> CENetIPAddress::NumberFields() const {
    std::vector<std::pair<LONG, HWND>> fields;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child && fields.size() < m_address.size();
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        ::GetWindowRect(child, &rect);
        fields.emplace_back(rect.left, child);
    }
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HWND> ordered;
    for (const auto& field : fields) {
        ordered.push_back(field.second);
    }
    return ordered;
}

unsigned CENetIPAddress::FilledFields() const {
    const std::vector<HWND> fields = NumberFields();
    if (fields.size() != m_address.size()) {
        // Fields that cannot be told apart count as filled only when the control says all four are.
        BYTE unused = 0;
        return GetAddress(unused, unused, unused, unused) == static_cast<int>(m_address.size()) ? kAllFields
                                                                                                : 0;
    }
    unsigned filled = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (::GetWindowTextLengthW(fields[i]) > 0) {
            filled |= 1U << i;
        }
    }
    return filled;
}

HRESULT CENetIPAddress::SetAddressText(const CString& text) {
    if (text.IsEmpty()) {
        m_hasValue = FALSE;
        ShowStored();
        return S_OK;
    }
    std::array<BYTE, 4> parsed{};
    const std::wstring& whole = text.str();
    size_t start = 0;
    for (size_t part = 0; part < parsed.size(); ++part) {
        const size_t dot = part + 1 < parsed.size() ? whole.find(L'.', start) : whole.size();
        if (dot == std::wstring::npos || !ParseAddressByte(whole.substr(start, dot - start), &parsed[part])) {
            m_hasValue = FALSE;
            ShowStored();
            return E_INVALIDARG;
        }
        start = dot + 1;
    }
    m_address = parsed;
    m_filledFields = kAllFields;
    m_hasValue = TRUE;
    ShowStored();
    return S_OK;
}

CString CENetIPAddress::GetAddressText() const {
    CString text;
    if (IsShowingValue()) {
        text.Format(L"%d.%d.%d.%d", m_address[0], m_address[1], m_address[2], m_address[3]);
    }
    return text;
}

void CENetIPAddress::OnEnable(BOOL enable) {
    CIPAddressCtrl::OnEnable(enable);
    ShowStored();
}

bool CENetIPAddress::HasFocusInside() const {
    const HWND focus = ::GetFocus();
    return focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

BOOL CENetIPAddress::OnReflectCommand(UINT code) {
    if (code != EN_CHANGE || m_showing) {
        return CIPAddressCtrl::OnReflectCommand(code);
    }
    if (!HasFocusInside()) {
        // Only the user's typing changes the value; anything else is put back.
        if (IsShowingValue()) {
            ShowStored();
        }
        return TRUE;
    }
    std::array<BYTE, 4> address = m_address;
    unsigned filled = m_filledFields;
    BOOL hasValue = m_hasValue;
    if (!IsBlank()) {
        (void)GetAddress(address[0], address[1], address[2], address[3]);
        filled = FilledFields();
        hasValue = TRUE;
    } else if (IsWindowEnabled()) {
        hasValue = FALSE;
    }
    if (address != m_address || filled != m_filledFields || hasValue != m_hasValue) {
        m_address = address;
        m_filledFields = filled;
        m_hasValue = hasValue;
        OnAddressChanged();
    }
    return TRUE;
}

void CENetIPAddress::OnLButtonDown(UINT flags, CPoint point) {
    SetFocus();
    CIPAddressCtrl::OnLButtonDown(flags, point);
}

void CPVENetIPAddress::OnAddressChanged() {
    if (m_pOwner) {
        m_pOwner->CtrlModified(this, static_cast<UINT>(GetDlgCtrlID()));
    }
}

BOOL CPVENetIPAddress::OnReflectCommand(UINT code) {
    if (code == EN_SETFOCUS && m_pOwner) {
        m_pOwner->OnCtrlSetFocus(this);
    }
    return CENetIPAddress::OnReflectCommand(code);
}

void CENetHostName::PreSubclassWindow() {
    CValidateEdit::PreSubclassWindow();
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
}

HRESULT CENetHostName::ValidateHostNameChar(UINT c) {
    if (c == kBackspace || IsHostNameChar(c)) {
        return S_OK;
    }
    return kPromptInvalidCharacter;
}

HRESULT CENetHostName::ValidateHostName(const CString& text) {
    for (wchar_t c : text.str()) {
        if (!IsHostNameChar(c)) {
            return kPromptInvalidCharacter;
        }
    }
    return S_OK;
}

HRESULT CENetHostName::ValidateChar(UINT c) {
    return ValidateHostNameChar(c);
}

HRESULT CENetHostName::ValidateInsertText(const CString& newText, CString& /*insertText*/) {
    return ValidateHostName(newText);
}

void CENetHostName::OnValidChar(UINT /*c*/, UINT /*repeatCount*/, UINT /*flags*/) {
    Default();
}

HRESULT CENetHostName::SetHostName(const CString& name) {
    if (name.IsEmpty()) {
        m_hasValue = FALSE;
        m_hostName.Empty();
        ShowStored();
        return S_OK;
    }
    if (FAILED(ValidateHostName(name))) {
        m_hasValue = FALSE;
        m_hostName.Empty();
        ShowStored();
        return E_INVALIDARG;
    }
    m_hostName = name;
    m_hasValue = TRUE;
    ShowStored();
    return S_OK;
}

HRESULT CENetHostName::GetHostName(CString& name) {
    name.Empty();
    if (!IsShowingValue()) {
        return S_OK;
    }
    const HRESULT hr = ValidateHostName(m_hostName);
    if (SUCCEEDED(hr)) {
        name = m_hostName;
    }
    return hr;
}

void CENetHostName::SetSelected(BOOL selected) {
    m_selected = selected;
    ShowStored();
}

bool CENetHostName::IsShowingValue() const {
    return m_hasValue && (m_selected || (m_hWnd && IsWindowEnabled()));
}

void CENetHostName::ShowStored() {
    if (!m_hWnd) {
        return;
    }
    const CShowingScope showing(m_showing);
    SetWindowText(IsShowingValue() ? m_hostName.GetString() : L"");
}

void CENetHostName::OnEnable(BOOL enable) {
    CValidateEdit::OnEnable(enable);
    ShowStored();
}

void CENetHostName::OnTextChanged() {
    if (m_showing) {
        return;
    }
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        m_hostName = text;
        m_hasValue = TRUE;
    } else if (IsWindowEnabled()) {
        m_hostName.Empty();
        m_hasValue = FALSE;
    }
}

HRESULT CPVENetHostName::Init(IPVAggregateCtrl* owner) {
    if (!owner) {
        return E_POINTER;
    }
    m_pOwner = owner;
    return S_OK;
}

void CPVENetHostName::OnTextChanged() {
    if (m_showing) {
        return;
    }
    CENetHostName::OnTextChanged();
    if (m_pOwner) {
        m_pOwner->CtrlModified(this, static_cast<UINT>(GetDlgCtrlID()));
    }
}

void CPVENetHostName::OnSetFocus(CWnd* oldFocus) {
    CENetHostName::OnSetFocus(oldFocus);
    if (m_pOwner) {
        m_pOwner->OnCtrlSetFocus(this);
    }
}

HRESULT CPVPrivateNetworkCtrl::Init(IPVAggregateCtrl* owner) {
    if (!owner) {
        QEV_LOG_ERROR(L"invalid pIPVAggregateCtrl");
        return E_POINTER;
    }
    m_pOwner = owner;
    return S_OK;
}

void CPVPrivateNetworkCtrl::PreSubclassWindow() {
    {
        // The spin shows 0 as it is attached: that is no value, and no change of the user's.
        const CShowingScope showing(m_showing);
        CIntegerSpin::PreSubclassWindow();
    }
    m_bWrap = TRUE;
    SetRange(kFirstPrivateHost, kLastPrivateHost);
    m_llStep = 1;
    SetLimitText(kPrivateHostTextLimit);
    ShowStored();
}

HRESULT CPVPrivateNetworkCtrl::ParseIPAddress(const CString& address) {
    const std::wstring& text = address.str();
    const size_t prefix = text.find(kPrefix);
    if (prefix == std::wstring::npos) {
        return E_INVALIDARG;
    }
    const std::wstring number = text.substr(prefix + std::wstring(kPrefix).size());
    long value = 0;
    if (FAILED(CCnvTextToInteger::GetInstance()->ConvertTextToLong(number.c_str(), &value, nullptr))) {
        QEV_LOG_ERROR(L"Failed to convert string to integer");
        return E_INVALIDARG;
    }
    m_lastNumber = CString(number.c_str());
    return S_OK;
}

HRESULT CPVPrivateNetworkCtrl::SetIPAddress(const CString& address) {
    if (address.IsEmpty()) {
        QEV_LOG_ERROR(L"IP Address cannot be empty!");
        return E_INVALIDARG;
    }
    const HRESULT hr = ParseIPAddress(address);
    m_hasValue = SUCCEEDED(hr);
    if (!m_hasValue) {
        m_lastNumber.Empty();
    }
    ShowStored();
    return hr;
}

HRESULT CPVPrivateNetworkCtrl::GetIPAddress(CString& address) {
    address.Empty();
    long number = 0;
    if (!IsShowingValue() || FAILED(ConvertText(m_lastNumber, &number, nullptr)) ||
        number < kFirstPrivateHost || number > kLastPrivateHost) {
        return kPromptNotOnPrivateNetwork;
    }
    CString normalised;
    (void)FormatValue(number, normalised);
    if (normalised != m_lastNumber) {
        m_lastNumber = normalised;
        ShowStored();
    }
    address = CString(kPrefix) + m_lastNumber;
    return S_OK;
}

void CPVPrivateNetworkCtrl::SetSelected(BOOL selected) {
    m_selected = selected;
    ShowStored();
}

bool CPVPrivateNetworkCtrl::IsShowingValue() const {
    return m_hasValue && (m_selected || (m_hWnd && IsWindowEnabled()));
}

void CPVPrivateNetworkCtrl::ShowStored() {
    if (!m_hWnd) {
        return;
    }
    const CShowingScope showing(m_showing);
    SetWindowText(IsShowingValue() ? m_lastNumber.GetString() : L"");
}

void CPVPrivateNetworkCtrl::OnEnable(BOOL enable) {
    CIntegerSpin::OnEnable(enable);
    ShowStored();
}

void CPVPrivateNetworkCtrl::OnTextChanged() {
    if (m_showing) {
        return;
    }
    if (!m_pOwner) {
        QEV_LOG_ERROR(L"pIPVAggregateCtrl is not initialized");
    } else {
        m_pOwner->CtrlModified(this, static_cast<UINT>(GetDlgCtrlID()));
    }
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        m_lastNumber = text;
        m_hasValue = TRUE;
    } else if (IsWindowEnabled()) {
        m_lastNumber.Empty();
        m_hasValue = FALSE;
    }
}

void CPVPrivateNetworkCtrl::OnSetFocus(CWnd* oldFocus) {
    CIntegerSpin::OnSetFocus(oldFocus);
    if (!m_pOwner) {
        QEV_LOG_ERROR(L"pIPVAggregateCtrl is not initialized");
        return;
    }
    m_pOwner->OnCtrlSetFocus(this);
}
