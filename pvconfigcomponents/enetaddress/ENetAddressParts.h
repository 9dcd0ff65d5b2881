// The windows of the Ethernet-address control: the three mode buttons, the IP-address field, the
// host-name edit and the private-network edit that holds the last number of 192.168.1.
// An editor shows its value only while it has one and is enabled or selected; otherwise it is blank,
// and its value comes back when it is enabled or selected again.
#pragma once

#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/edits/IntegerSpin.h"
#include "pvconfigcomponents/edits/ValidateEdit.h"
#include "pvconfigcomponents/enetaddress/PVAggregateCtrl.h"

#include <array>
#include <vector>

// The host's messages for an address that it cannot take and for a number that is not one of the
// module's private network; its prompt service holds their texts.
constexpr HRESULT kPromptAddressNotValid = static_cast<HRESULT>(0x80040222);
constexpr HRESULT kPromptNotOnPrivateNetwork = static_cast<HRESULT>(0x80040224);

class CPVButtonCtrl final : public CButton {
public:
    IPVAggregateCtrl* m_pOwner = nullptr;

protected:
    BOOL OnReflectCommand(UINT code) override;
    void OnSetFocus(CWnd* oldFocus) override;
};

class CENetIPAddress : public CIPAddressCtrl {
public:
    virtual void SetSelected(BOOL selected);
    virtual void OnAddressChanged() {}

    // Four decimal numbers 0 to 255 with dots between; empty clears the value.
    HRESULT SetAddressText(const CString& text);
    // Blank while the field shows no value.
    [[nodiscard]] CString GetAddressText() const;
    [[nodiscard]] BOOL HasValue() const { return m_hasValue; }
    // Shows an address with a number left blank, which its text would give as 0.
    [[nodiscard]] bool IsPartlyBlank() const { return IsShowingValue() && m_filledFields != kAllFields; }

protected:
    void OnEnable(BOOL enable) override;
    BOOL OnReflectCommand(UINT code) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    [[nodiscard]] bool IsShowingValue() const;
    void ShowStored();
    [[nodiscard]] bool HasFocusInside() const;
    // The control's four number edits, left to right.
    [[nodiscard]] std::vector<HWND> NumberFields() const;
    // Which numbers hold digits, bit 0 the first: the control itself tells only how many do.
    [[nodiscard]] unsigned FilledFields() const;

    static constexpr unsigned kAllFields = 0xF;
    std::array<BYTE, 4> m_address{};
    unsigned m_filledFields = 0;
    BOOL m_hasValue = FALSE;
    BOOL m_selected = TRUE;
    bool m_showing = false;
};

class CPVENetIPAddress final : public CENetIPAddress {
public:
    IPVAggregateCtrl* m_pOwner = nullptr;
    void OnAddressChanged() override;

protected:
    BOOL OnReflectCommand(UINT code) override;
};

class CENetHostName : public CValidateEdit {
public:
    // Empty clears the value; a text with a character a host name cannot have is refused.
    virtual HRESULT SetHostName(const CString& name);
    virtual HRESULT GetHostName(CString& name);
    virtual void SetSelected(BOOL selected);
    virtual HRESULT ValidateHostName(const CString& text);
    virtual HRESULT ValidateHostNameChar(UINT c);

    HRESULT ValidateInsertText(const CString& newText, CString& insertText) override;
    HRESULT ValidateChar(UINT c) override;
    void OnValidChar(UINT c, UINT repeatCount, UINT flags) override;
    void OnTextChanged() override;

protected:
    void PreSubclassWindow() override;
    void OnEnable(BOOL enable) override;
    [[nodiscard]] bool IsShowingValue() const;
    void ShowStored();

    BOOL m_hasValue = FALSE;
    BOOL m_selected = TRUE;
    CString m_hostName;
    bool m_showing = false;
};

class CPVENetHostName final : public CENetHostName {
public:
    HRESULT Init(IPVAggregateCtrl* owner);
    void OnTextChanged() override;

protected:
    void OnSetFocus(CWnd* oldFocus) override;

private:
    IPVAggregateCtrl* m_pOwner = nullptr;
};

class CPVPrivateNetworkCtrl final : public CIntegerSpin {
public:
    static constexpr wchar_t kPrefix[] = L"192.168.1.";

    explicit CPVPrivateNetworkCtrl(UINT spinId) : CIntegerSpin(spinId) {}

    HRESULT Init(IPVAggregateCtrl* owner);
    virtual void SetSelected(BOOL selected);
    // The address must hold 192.168.1. and a number after it, which the edit shows.
    HRESULT SetIPAddress(const CString& address);
    // The prefix and the number as the spin writes it, so that "010" and "+7" go out as 10 and 7. A
    // number that is missing, or is not 1 to 254, is refused and leaves the address blank.
    HRESULT GetIPAddress(CString& address);

    void OnTextChanged() override;

protected:
    void PreSubclassWindow() override;
    void OnEnable(BOOL enable) override;
    void OnSetFocus(CWnd* oldFocus) override;

private:
    HRESULT ParseIPAddress(const CString& address);
    [[nodiscard]] bool IsShowingValue() const;
    void ShowStored();

    IPVAggregateCtrl* m_pOwner = nullptr;
    BOOL m_selected = TRUE;
    BOOL m_hasValue = FALSE;
    CString m_lastNumber;
    bool m_showing = false;
};
