// The parts of the Ethernet-address control in real windows: what the IP-address field takes, the
// host-name edit's characters, the private-network number, and the rule that an editor shows its
// value only while it is enabled or selected but keeps it either way.

#include "pvconfigcomponents/enetaddress/ENetAddressParts.h"
#include "tests/edits/TestWindows.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

namespace {

using vq::test::CTestParent;
using vq::test::SetClipboardText;
using vq::test::Type;
using vq::test::WindowText;

constexpr UINT kFieldId = 100;
constexpr UINT kSpinId = 101;

class CRecordingOwner final : public IPVAggregateCtrl {
public:
    void CtrlModified(CWnd*, UINT partId) override { modified.push_back(partId); }
    void OnCtrlSetFocus(CWnd*) override {}
    std::vector<UINT> modified;
};

[[nodiscard]] std::wstring ShownAddress(HWND field) {
    DWORD address = 0;
    if (::SendMessageW(field, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)) != 4) {
        return L"";
    }
    return std::to_wstring(FIRST_IPADDRESS(address)) + L"." + std::to_wstring(SECOND_IPADDRESS(address)) +
           L"." + std::to_wstring(THIRD_IPADDRESS(address)) + L"." +
           std::to_wstring(FOURTH_IPADDRESS(address));
}

class ENetAddressParts : public testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_INTERNET_CLASSES};
        ASSERT_TRUE(::InitCommonControlsEx(&controls));
    }
    CTestParent m_parent;
};

TEST_F(ENetAddressParts, TheIPAddressFieldTakesFourNumbersOfZeroTo255) {
    CENetIPAddress field;
    ASSERT_TRUE(field.SubclassWindow(m_parent.AddChild(WC_IPADDRESSW, kFieldId, WS_CHILD | WS_VISIBLE)));
    field.SetSelected(TRUE);
    const struct {
        const wchar_t* text;
        HRESULT result;
        const wchar_t* shown;
    } cases[] = {
        {L"10.1.1.255", S_OK, L"10.1.1.255"},
        {L"10.1.1", E_INVALIDARG, L""},
        {L"10.1.1.256", E_INVALIDARG, L""},
        {L"10.1.1.2.3", E_INVALIDARG, L""},
        {L"10.a.1.2", E_INVALIDARG, L""},
        {L"0.0.0.0", S_OK, L"0.0.0.0"},
        {L"", S_OK, L""},
    };
    for (const auto& step : cases) {
        EXPECT_EQ(field.SetAddressText(step.text), step.result) << step.text;
        EXPECT_EQ(ShownAddress(field.m_hWnd), step.shown) << step.text;
        EXPECT_EQ(field.GetAddressText(), CString(step.shown)) << step.text;
    }
    field.UnsubclassWindow();
}

TEST_F(ENetAddressParts, AnEditorNotChosenIsBlankButKeepsItsValue) {
    CENetIPAddress field;
    ASSERT_TRUE(field.SubclassWindow(m_parent.AddChild(WC_IPADDRESSW, kFieldId, WS_CHILD | WS_VISIBLE)));
    field.SetSelected(TRUE);
    ASSERT_EQ(field.SetAddressText(L"10.0.0.9"), S_OK);
    field.SetSelected(FALSE);
    EXPECT_EQ(ShownAddress(field.m_hWnd), L"10.0.0.9") << "enabled, it still shows its value";
    field.EnableWindow(FALSE);
    EXPECT_EQ(ShownAddress(field.m_hWnd), L"");
    EXPECT_EQ(field.GetAddressText(), CString());
    field.SetSelected(TRUE);
    EXPECT_EQ(ShownAddress(field.m_hWnd), L"10.0.0.9") << "selected again, the value is back";
    field.UnsubclassWindow();
}

TEST_F(ENetAddressParts, AHostNameTakesLettersDigitsHyphensAndDots) {
    CRecordingOwner owner;
    CPVENetHostName edit;
    ASSERT_EQ(edit.Init(nullptr), E_POINTER);
    ASSERT_EQ(edit.Init(&owner), S_OK);
    ASSERT_TRUE(
        edit.SubclassWindow(m_parent.AddChild(WC_EDITW, kFieldId, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL)));
    Type(edit.m_hWnd, L"plant_7 a-b.c");
    EXPECT_EQ(WindowText(edit.m_hWnd), L"plant7a-b.c") << "the underscore and the blank are refused";
    EXPECT_FALSE(owner.modified.empty());
    CString name;
    EXPECT_EQ(edit.GetHostName(name), S_OK);
    EXPECT_EQ(name, CString(L"plant7a-b.c"));

    SetClipboardText(m_parent.m_hWnd, L"bad name");
    edit.SendMessage(EM_SETSEL, 0, -1);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(WindowText(edit.m_hWnd), L"plant7a-b.c") << "a paste that would make a bad name is refused";

    EXPECT_EQ(edit.SetHostName(L"a_b"), E_INVALIDARG);
    EXPECT_EQ(edit.GetHostName(name), S_OK);
    EXPECT_EQ(name, CString()) << "a refused name leaves no value";
    edit.UnsubclassWindow();
}

TEST_F(ENetAddressParts, AHostNameKeyIsRefusedSilentlyAndOnlyARefusedPasteBeeps) {
    class CCountingHostName final : public CENetHostName {
    public:
        mutable int beeps = 0;

    protected:
        void BeepRefusal() const override { ++beeps; }
    } edit;
    ASSERT_TRUE(edit.SubclassWindow(m_parent.AddChild(WC_EDITW, kFieldId, WS_CHILD | WS_VISIBLE)));
    Type(edit.m_hWnd, L"a_b");
    EXPECT_EQ(WindowText(edit.m_hWnd), L"ab");
    EXPECT_EQ(edit.beeps, 0) << "a refused key makes no sound";
    SetClipboardText(m_parent.m_hWnd, L"c d");
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(WindowText(edit.m_hWnd), L"ab");
    EXPECT_EQ(edit.beeps, 1);
    edit.UnsubclassWindow();
}

TEST_F(ENetAddressParts, ThePrivateNetworkEditHoldsTheLastNumberOf192_168_1) {
    CRecordingOwner owner;
    CPVPrivateNetworkCtrl edit(kSpinId);
    ASSERT_EQ(edit.Init(&owner), S_OK);
    m_parent.AddChild(UPDOWN_CLASSW, kSpinId, WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS);
    ASSERT_TRUE(edit.SubclassWindow(m_parent.AddChild(WC_EDITW, kFieldId, WS_CHILD | WS_VISIBLE)));
    edit.SetSelected(TRUE);
    CString address;
    EXPECT_EQ(WindowText(edit.m_hWnd), L"") << "the spin's 0 at attaching is no value";
    EXPECT_EQ(edit.GetIPAddress(address), kPromptNotOnPrivateNetwork);
    EXPECT_TRUE(owner.modified.empty());
    EXPECT_EQ(edit.SetIPAddress(L"192.168.1.7"), S_OK);
    EXPECT_EQ(WindowText(edit.m_hWnd), L"7");
    EXPECT_EQ(edit.GetIPAddress(address), S_OK);
    EXPECT_EQ(address, CString(L"192.168.1.7"));
    EXPECT_EQ(edit.SetIPAddress(L"10.0.0.7"), E_INVALIDARG);
    EXPECT_EQ(edit.GetIPAddress(address), kPromptNotOnPrivateNetwork);
    EXPECT_EQ(address, CString());
    EXPECT_EQ(edit.SetIPAddress(L""), E_INVALIDARG);

    ASSERT_EQ(edit.SetIPAddress(L"192.168.1.7"), S_OK);
    owner.modified.clear();
    edit.SendMessage(EM_SETSEL, 0, -1);
    Type(edit.m_hWnd, L"012");
    EXPECT_EQ(edit.GetIPAddress(address), S_OK);
    EXPECT_EQ(address, CString(L"192.168.1.12"));
    EXPECT_EQ(WindowText(edit.m_hWnd), L"12") << "the number is shown as it goes out";
    EXPECT_FALSE(owner.modified.empty()) << "typing is reported to the owner";
    edit.UnsubclassWindow();
}

} // namespace
