// The General page: the module's name, description and Ethernet address written back to the module
// when the host applies the page, a property that the host refuses shown at the control that owns it,
// the module definition, and the correlation poll.
#include "host/objects/HostCorrelation.h"
#include "host/objects/ValidationError.h"
#include "host/services/PromptCodes.h"
#include "host/services/PromptTexts.h"
#include "platform/classlib/owners/Bstr.h"
#include "resources/resource.h"
#include "tests/config/WindowPixels.h"
#include "tests/correlation/support/DialogSteps.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

#include <commctrl.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace vq::test {
namespace {

// Plays both sides of the General page: the user, by typing and clicking in its controls, and the
// host, by saving the page and reading what reached the simulated module. Tests usually call
// ClearCalls just before the step they examine, so that counts cover that step alone.
class GeneralPageTest : public CDevicePageTest {
protected:
    void Open() { OpenPage(kGeneral, IDD_GENERAL); }
    // After closing and opening, the controls show what the module holds and not what was left in
    // the editors.
    void Reopen() {
        ClosePage();
        Open();
    }

    // The host's Apply: the page saves, and a refused property comes back to it as a validation error.
    HRESULT Apply(bool* shownAtControl = nullptr) {
        // SavePage gets a local flag, so callers that do not care where an error was shown can
        // pass nothing.
        bool shown = false;
        const HRESULT hr =
            SavePage(*m_page.Get(), *m_host.State(), m_host.Module().ValidationErrors(), &shown);
        if (shownAtControl) {
            *shownAtControl = shown;
        }
        return hr;
    }

    [[nodiscard]] const std::wstring& PortAddress() { return m_host.Module().Port().Address(); }

    // The user types an address into the field's four parts, with a dot between them.
    void TypeIPAddress(const wchar_t* text) {
        const HWND field = Item(IDC_GENERAL_IP_ADDRESS);
        // A failed assertion returns from this helper only; the calling test goes on to its next
        // statement.
        ASSERT_NE(field, nullptr);
        const HWND first = ::FindWindowExW(field, nullptr, WC_EDITW, nullptr);
        ASSERT_NE(first, nullptr);
        ::SetFocus(first);
        ::SendMessageW(field, IPM_CLEARADDRESS, 0, 0);
        for (const wchar_t* c = text; *c; ++c) {
            ::SendMessageW(::GetFocus(), WM_CHAR, *c, 0);
        }
    }

    [[nodiscard]] std::wstring ShownIPAddress() const {
        DWORD address = 0;
        // The message returns how many parts are filled. Fewer than four gives an empty text, so a
        // half-typed address is not reported as one padded with zeros.
        if (::SendMessageW(Item(IDC_GENERAL_IP_ADDRESS), IPM_GETADDRESS, 0,
                           reinterpret_cast<LPARAM>(&address)) != 4) {
            return L"";
        }
        return std::to_wstring(FIRST_IPADDRESS(address)) + L"." + std::to_wstring(SECOND_IPADDRESS(address)) +
               L"." + std::to_wstring(THIRD_IPADDRESS(address)) + L"." +
               std::to_wstring(FOURTH_IPADDRESS(address));
    }
};

TEST_F(GeneralPageTest, AltWithALetterIsLeftToTheFrameAndTabStaysThePages) {
    // The frame's own buttons have mnemonics too; the page's dialog manager never sees them.
    Open();
    const auto messages = QueryAs<IPVWndMsg>(m_page.Get());
    ASSERT_TRUE(messages);
    const HWND name = Item(IDC_GENERAL_NAME);
    ::SetFocus(name);
    // Bit 29 of lParam is set while Alt is held down, as in a real Alt key message. S_FALSE means
    // that the page did not take the message, so the frame can still match it against its
    // mnemonics.
    MSG altKey{name, WM_SYSKEYDOWN, 'O', 1 << 29, 0, {}};
    EXPECT_EQ(messages->PreTranslateMessage(&altKey), S_FALSE);
    MSG altChar{name, WM_SYSCHAR, 'o', 1 << 29, 0, {}};
    EXPECT_EQ(messages->PreTranslateMessage(&altChar), S_FALSE);
    // Tab is the counterexample: S_OK shows that the page handled it as its own dialog navigation.
    MSG tab{name, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_EQ(messages->PreTranslateMessage(&tab), S_OK);
}

TEST_F(GeneralPageTest, ShowsTheModulesIdentity) {
    Open();
    const CModuleIdentity& identity = m_host.Module().Identity();
    // The type line joins two identity fields with a space, so a change of either one shows here.
    EXPECT_EQ(Text(IDC_GENERAL_TYPE), identity.catalogNumber + L" " + identity.typeDescription);
    EXPECT_EQ(Text(IDC_GENERAL_VENDOR), identity.vendorName);
    EXPECT_EQ(Text(IDC_GENERAL_PARENT), identity.parentName);
    EXPECT_EQ(Text(IDC_GENERAL_NAME), identity.userName);
    EXPECT_EQ(Text(IDC_GENERAL_DESCRIPTION), identity.userDescription);
    EXPECT_EQ(Text(IDC_GENERAL_SERIES), L"C");
    EXPECT_EQ(Text(IDC_GENERAL_REVISION), L"3.2");
    EXPECT_EQ(Text(IDC_GENERAL_KEYING), L"Compatible Module");
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
}

TEST_F(GeneralPageTest, NameAndDescriptionRoundTripThroughApply) {
    Open();
    Type(IDC_GENERAL_NAME, L"Feeder_2");
    Type(IDC_GENERAL_DESCRIPTION, L"Feeder of line 4");
    EXPECT_TRUE(m_host.State()->IsProfileDirty()) << "an edit makes the profile dirty";
    // Cleared after the typing, so the counts below belong to Apply alone.
    ClearCalls();
    EXPECT_EQ(Apply(), S_OK);
    EXPECT_EQ(HostCalls(L"put_UserName", L"Module"), 1U);
    EXPECT_EQ(HostCalls(L"put_UserDescription", L"Module"), 1U);
    EXPECT_EQ(m_host.Module().Identity().userName, L"Feeder_2");
    EXPECT_EQ(m_host.Module().Identity().userDescription, L"Feeder of line 4");

    ClearCalls();
    // Nothing was typed since the last save, so this Apply must find no changed value.
    EXPECT_EQ(Apply(), S_OK);
    EXPECT_EQ(HostCalls(L"put_UserName", L"Module") + HostCalls(L"put_UserDescription", L"Module"), 0U)
        << "saved values are not written again";

    Reopen();
    EXPECT_EQ(Text(IDC_GENERAL_NAME), L"Feeder_2");
    EXPECT_EQ(Text(IDC_GENERAL_DESCRIPTION), L"Feeder of line 4");
}

TEST_F(GeneralPageTest, ADescriptionChangedOverASelectionIsSaved) {
    Open();
    const HWND edit = Item(IDC_GENERAL_DESCRIPTION);
    ::SetFocus(edit);
    // Typed over a selection, then pasted over a selection: each change reaches the module.
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, WM_CHAR, L'X', 0);
    // Selecting from 0 to -1 covers the whole text, so the single character replaces the old
    // description completely.
    EXPECT_EQ(Apply(), S_OK);
    EXPECT_EQ(m_host.Module().Identity().userDescription, L"X");

    // The clipboard is opened for the page window because EmptyClipboard makes that window the
    // owner, and SetClipboardData fails when there is no owner.
    ASSERT_TRUE(::OpenClipboard(m_page ? Page() : nullptr));
    ::EmptyClipboard();
    const wchar_t pasted[] = L"Pasted text";
    // The clipboard requires movable memory. The size includes the terminating null: 12 characters
    // of 2 bytes make 24. Once SetClipboardData succeeds the system owns the block, so it is not
    // freed here.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, sizeof pasted);
    ASSERT_NE(memory, nullptr);
    std::memcpy(::GlobalLock(memory), pasted, sizeof pasted);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(Apply(), S_OK);
    EXPECT_EQ(m_host.Module().Identity().userDescription, L"Pasted text");
}

TEST_F(GeneralPageTest, EachAddressModeRoundTripsThroughApply) {
    Open();
    // The module starts on its private network.
    EXPECT_EQ(CheckState(IDC_GENERAL_PRIVATE_NETWORK_BTN), BST_CHECKED);
    // 20 is the last number of the module's starting address, 192.168.1.20.
    EXPECT_EQ(Text(IDC_GENERAL_PRIVATE_NETWORK), L"20");

    // The typed text and the saved address differ for the private network alone: the user types 7
    // and the port receives 192.168.1.7. The order goes from private to IP address to host name
    // and back, so each click really changes the mode.
    const struct {
        UINT button;
        const wchar_t* typed;
        const wchar_t* address;
    } cases[] = {
        {IDC_GENERAL_IP_ADDRESS_BTN, L"10.1.2.30", L"10.1.2.30"},
        {IDC_GENERAL_HOST_NAME_BTN, L"starter-7.plant", L"starter-7.plant"},
        {IDC_GENERAL_PRIVATE_NETWORK_BTN, L"7", L"192.168.1.7"},
    };
    for (const auto& step : cases) {
        Click(step.button);
        // The IP address field consists of four edits, so it needs its own way of typing and of
        // reading back.
        if (step.button == IDC_GENERAL_IP_ADDRESS_BTN) {
            TypeIPAddress(step.typed);
        } else {
            Type(step.button == IDC_GENERAL_HOST_NAME_BTN ? IDC_GENERAL_HOST_NAME
                                                          : IDC_GENERAL_PRIVATE_NETWORK,
                 step.typed);
        }
        EXPECT_EQ(Apply(), S_OK) << step.address;
        EXPECT_EQ(PortAddress(), step.address);

        Reopen();
        // The page was built anew, so the checked button shows that the mode can be recovered from
        // what the module saved.
        EXPECT_EQ(CheckState(step.button), BST_CHECKED) << step.address;
        const std::wstring shown = step.button == IDC_GENERAL_IP_ADDRESS_BTN ? ShownIPAddress()
                                   : step.button == IDC_GENERAL_HOST_NAME_BTN
                                       ? Text(IDC_GENERAL_HOST_NAME)
                                       : Text(IDC_GENERAL_PRIVATE_NETWORK);
        EXPECT_EQ(shown, step.typed);
    }
}

TEST_F(GeneralPageTest, OnlyTheChosenModesEditorIsEnabledAndTheOthersKeepTheirValues) {
    Open();
    Click(IDC_GENERAL_IP_ADDRESS_BTN);
    TypeIPAddress(L"10.0.0.9");
    EXPECT_TRUE(IsEnabled(IDC_GENERAL_IP_ADDRESS));
    EXPECT_FALSE(IsEnabled(IDC_GENERAL_PRIVATE_NETWORK));
    EXPECT_FALSE(IsEnabled(IDC_GENERAL_HOST_NAME));
    // Blanking affects the display only; the number 20 is checked again below, after switching
    // back.
    EXPECT_EQ(Text(IDC_GENERAL_PRIVATE_NETWORK), L"") << "an editor not chosen is blank";

    Click(IDC_GENERAL_PRIVATE_NETWORK_BTN);
    // An empty text here means that fewer than four parts are filled, which is how a blanked
    // address field reads.
    EXPECT_EQ(ShownIPAddress(), L"");
    EXPECT_EQ(Text(IDC_GENERAL_PRIVATE_NETWORK), L"20") << "the private number comes back";
    Click(IDC_GENERAL_IP_ADDRESS_BTN);
    EXPECT_EQ(ShownIPAddress(), L"10.0.0.9") << "and so do the typed bytes";
}

TEST_F(GeneralPageTest, WhileOnlineTheAddressIsLockedUnlessTheModuleIsInItsSpecialState) {
    Open();
    GoOnline();
    // The IP address and host name editors are left out: in private network mode they are disabled
    // offline as well, so they would prove nothing about being online.
    for (UINT id : {IDC_GENERAL_PRIVATE_NETWORK_BTN, IDC_GENERAL_IP_ADDRESS_BTN, IDC_GENERAL_HOST_NAME_BTN,
                    IDC_GENERAL_PRIVATE_NETWORK}) {
        EXPECT_FALSE(IsEnabled(id)) << id;
    }
    EXPECT_TRUE(IsEnabled(IDC_GENERAL_DESCRIPTION)) << "the description stays editable online";

    // The page is closed and opened after this change, so the test covers the state found on
    // opening.
    m_host.Module().SetSpecialState(true);
    ClosePage();
    Open();
    EXPECT_TRUE(IsEnabled(IDC_GENERAL_PRIVATE_NETWORK_BTN));
    EXPECT_TRUE(IsEnabled(IDC_GENERAL_PRIVATE_NETWORK));
}

TEST_F(GeneralPageTest, AHostValidationErrorLandsOnTheControlThatOwnsTheProperty) {
    // Each case gives a value that the host refuses and the edit that must receive the error.
    // BusAddress is shared by three editors, so that case first chooses the host name mode to
    // decide which of them owns the property.
    const struct {
        const wchar_t* property;
        UINT modeButton; // 0: no address mode to choose
        UINT edit;
        const wchar_t* typed;
        HRESULT code;
    } cases[] = {
        {L"UserName", 0, IDC_GENERAL_NAME, L"Feeder__2", kPromptInvalidModuleName},
        {L"BusAddress", IDC_GENERAL_HOST_NAME_BTN, IDC_GENERAL_HOST_NAME, L"-starter", kPromptInvalidAddress},
    };
    for (const auto& step : cases) {
        Open();
        if (step.modeButton != 0) {
            Click(step.modeButton);
        }
        Type(step.edit, step.typed);
        ::SetFocus(Item(IDC_GENERAL_DESCRIPTION));
        ClearCalls();
        bool shownAtControl = false;
        EXPECT_EQ(Apply(&shownAtControl), step.code) << step.property;
        EXPECT_TRUE(shownAtControl) << step.property;
        EXPECT_EQ(HostCalls(L"HandleValidationError", L"Frame"), 1U) << step.property;
        // Asserted, because the first element is read below and an empty list has none.
        ASSERT_EQ(Errors().size(), 1U) << step.property;
        CPromptText prompt{};
        // The expected message is looked up by code and locale, so the test does not depend on the
        // wording or language.
        ASSERT_TRUE(FindPromptText(step.code, m_host.State()->Lcid(), &prompt));
        EXPECT_NE(Errors()[0].find(prompt.text), std::wstring::npos) << "the host's message is shown";
        // The focus was moved to the description before Apply, so finding it here shows that the
        // error handling brought it to the edit.
        EXPECT_EQ(::GetFocus(), Item(step.edit)) << step.property;
        EXPECT_EQ(Text(step.edit), step.typed) << "the text stays for the user to correct";

        ClearCalls();
        EXPECT_TRUE(FAILED(Apply())) << "a refused value stays dirty and is tried again";
        // Put right, so that closing the page writes nothing refused.
        Type(step.edit, step.modeButton != 0 ? L"starter" : L"Feeder_2");
        EXPECT_EQ(Apply(), S_OK) << step.property;
        ClosePage();
    }
}

TEST_F(GeneralPageTest, ChangingTheModuleDefinitionShowsTheNewKeying) {
    Open();
    ClearCalls();
    Click(IDC_GENERAL_CHANGE_DEFINITION);
    EXPECT_EQ(HostCalls(L"ChangeModuleDefinition", L"Parent"), 1U);
    // The value 2 is what the page later shows as "Disable Keying"; it changes in the module
    // before the page is told.
    EXPECT_EQ(m_host.Module().Identity().keying, 2);
    const auto events = QueryAs<IPVEventHandler2>(m_page.Get());
    ASSERT_TRUE(events);
    // The test acts as the host here and sends the notice of changed data before it looks at the
    // text.
    EXPECT_EQ(events->DataChanged(), S_OK);
    EXPECT_EQ(Text(IDC_GENERAL_KEYING), L"Disable Keying");

    // The queued answer makes the next definition change end as if the user had cancelled it.
    m_host.State()->QueueModuleDefinitionAnswer(E_ABORT);
    Click(IDC_GENERAL_CHANGE_DEFINITION);
    EXPECT_EQ(m_host.Module().Identity().keying, 2) << "a cancelled change changes nothing";
}

TEST_F(GeneralPageTest, TheDefinitionGridAsksForEveryChoiceOnEachRefresh) {
    Open();
    ClearCalls();
    EXPECT_EQ(m_page->Refresh(), S_OK);
    // One question per field, the hidden second one included, so the count is the full size and
    // not the number of rows shown.
    EXPECT_EQ(HostCalls(L"GetModuleDefinitionChoice", L"Module"),
              m_host.Module().Identity().definition.size());
}

TEST_F(GeneralPageTest, TheDefinitionGridIsAsTallAsItsShownRowsWithoutTheSecondField) {
    Open();
    RECT grid{};
    ASSERT_TRUE(::GetWindowRect(Item(IDC_GENERAL_DEFINITION_GRID), &grid));
    RECT label{};
    ASSERT_TRUE(::GetWindowRect(Item(IDC_GENERAL_KEYING_LABEL), &label));
    // One field is hidden. A definition of 6 fields, for example, shows 5 rows and needs 5 * 20 +
    // 3 = 103 pixels.
    const size_t shownRows = m_host.Module().Identity().definition.size() - 1;
    // Rows of 20 pixels and the frame's 3; the grid starts a pixel left of the page's labels.
    EXPECT_EQ(grid.bottom - grid.top, static_cast<LONG>(shownRows * 20 + 3));
    // Both rectangles are in screen coordinates, so they can be compared without conversion.
    EXPECT_EQ(grid.left, label.left - 1);
}

TEST_F(GeneralPageTest, TheNameIsLockedWhileTheHostDoesNotLetItChange) {
    // Set before the page opens, so the name is expected to be locked from its first display.
    m_host.Module().SetCanChangeUserName(false);
    Open();
    EXPECT_FALSE(IsEnabled(IDC_GENERAL_NAME));
    EXPECT_TRUE(IsEnabled(IDC_GENERAL_DESCRIPTION));
}

TEST_F(GeneralPageTest, AFailedCorrelationIsShownOnlyWhileThePageIsVisible) {
    Open();
    CHostCorrelation& correlation = m_host.Module().Correlation();
    ClearCalls();
    // The event is handled before this call returns, so the error can be checked without pumping
    // messages.
    EXPECT_EQ(correlation.FireCorrelationCompleted(E_FAIL, L"Parameters", L"The starter does not answer."),
              S_OK);
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find(L"The starter does not answer."), std::wstring::npos);

    const auto panel = QueryAs<IPVPanel>(m_page.Get());
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->Show(SW_HIDE), S_OK);
    ClearCalls();
    // The hidden page still answers S_OK: it accepts the event and just shows no message.
    EXPECT_EQ(correlation.FireCorrelationCompleted(E_FAIL, L"Parameters", L"The starter does not answer."),
              S_OK);
    EXPECT_TRUE(Errors().empty());
    ASSERT_EQ(panel->Show(SW_SHOW), S_OK);
}

TEST_F(GeneralPageTest, EachHostPropertyBelongsToOneControl) {
    // BusAddress leads to the private network edit because the module starts in that mode.
    // "Colour" is a name that no control owns and covers the path for unknown properties.
    const struct {
        const wchar_t* property;
        UINT control; // 0: no control of the page owns it
    } cases[] = {
        {L"CatalogNumber", IDC_GENERAL_TYPE},
        {L"VendorID", IDC_GENERAL_VENDOR},
        {L"ParentName", IDC_GENERAL_PARENT},
        {L"CanChangeUserName", IDC_GENERAL_NAME},
        {L"BusAddress", IDC_GENERAL_PRIVATE_NETWORK},
        {L"UserDescription", IDC_GENERAL_DESCRIPTION},
        {L"Series", IDC_GENERAL_SERIES},
        {L"MinorRevision", IDC_GENERAL_REVISION},
        {L"Keying", IDC_GENERAL_KEYING},
        {L"ChangeModuleDefinitionBtn", IDC_GENERAL_CHANGE_DEFINITION},
        {L"Colour", 0},
    };
    Open();
    TComPtr<IErrorInfo> info;
    // One error object serves all the rounds, since the property name, not the error, decides
    // which control is chosen.
    ASSERT_EQ(CreateValidationErrorInfo({L"", kPromptInvalidModuleName}, m_host.State()->Lcid(), info.Put()),
              S_OK);
    for (const auto& step : cases) {
        ::SetFocus(Page());
        ClearCalls();
        // A fresh copy of the pointer in each round: the call receives its address and could
        // change it, but not the smart pointer that the next round reads.
        IErrorInfo* raw = info.Get();
        const HRESULT hr = m_page->HandleValidationError(0, step.property, &raw);
        if (step.control == 0) {
            // For an unowned property the page reports failure and shows nothing, which leaves the
            // error to its caller.
            EXPECT_EQ(hr, E_FAIL) << step.property;
            EXPECT_TRUE(Errors().empty()) << step.property;
            continue;
        }
        EXPECT_EQ(hr, S_OK) << step.property;
        EXPECT_EQ(Errors().size(), 1U) << step.property;
        // The focus started on the page window itself, so the handler must have moved it to this
        // control.
        EXPECT_EQ(::GetFocus(), Item(step.control)) << step.property;
    }
}

TEST_F(GeneralPageTest, LeavingThePageOrAFlushWritesAChangedValueOnce) {
    // Two ways to save without Apply, held as function pointers so that both meet the same
    // expectations.
    const struct {
        const wchar_t* how;
        HRESULT (*act)(IPVChild* page);
    } cases[] = {
        {L"OnDeactivate",
         [](IPVChild* page) {
             return page->OnDeactivate();
         }},
        {L"Flush",
         [](IPVChild* page) {
             // The temporary interface pointer lives until the end of the full expression, so it
             // is still held during Flush.
             return QueryAs<IPVEventHandler2>(page)->Flush();
         }},
    };
    for (const auto& step : cases) {
        Open();
        // The typed text is the name of the way itself. It differs between the rounds, so the
        // second round is again a real change to the module's description.
        Type(IDC_GENERAL_DESCRIPTION, step.how);
        ClearCalls();
        EXPECT_EQ(step.act(m_page.Get()), S_OK) << step.how;
        // The repeated call must find nothing left to save; the count below stays at 1 for both
        // calls together.
        EXPECT_EQ(step.act(m_page.Get()), S_OK) << step.how;
        EXPECT_EQ(HostCalls(L"put_UserDescription", L"Module"), 1U) << step.how;
        EXPECT_EQ(HostCalls(L"put_UserName", L"Module") + HostCalls(L"put_Address", L"Port"), 0U)
            << "unchanged values are not written";
        EXPECT_EQ(m_host.Module().Identity().userDescription, step.how);
        ClosePage();
    }
}

TEST_F(GeneralPageTest, TheModuleFeatureHidesTheHostNameModeButAHostNameStillSelectsIt) {
    // Feature 1 on, and the safety flag set: the module is not secured.
    m_host.Module().SetSafety(true, true, true);
    Open();
    // Both the button and its editor are hidden; the IP address mode stays available.
    EXPECT_FALSE(IsShown(IDC_GENERAL_HOST_NAME_BTN));
    EXPECT_FALSE(IsShown(IDC_GENERAL_HOST_NAME));
    EXPECT_TRUE(IsShown(IDC_GENERAL_IP_ADDRESS_BTN));

    ClosePage();
    // The address changes while the page is closed, so the page meets the host name on opening.
    // The temporary string lives until the call returns.
    ASSERT_EQ(m_host.Module().Port().put_Address(CBstr(L"starter-7").Get()), S_OK);
    Open();
    // The mode that the feature normally hides is still selected, because the saved address can be
    // shown in no other editor.
    EXPECT_EQ(CheckState(IDC_GENERAL_HOST_NAME_BTN), BST_CHECKED);
    EXPECT_EQ(Text(IDC_GENERAL_HOST_NAME), L"starter-7");
}

TEST_F(GeneralPageTest, ARefusedIPAddressIsShownAtTheAddressField) {
    Open();
    Click(IDC_GENERAL_IP_ADDRESS_BTN);
    TypeIPAddress(L"0.1.2.3");
    ::SetFocus(Item(IDC_GENERAL_NAME));
    ClearCalls();
    bool shownAtControl = false;
    EXPECT_EQ(Apply(&shownAtControl), kPromptInvalidAddress);
    EXPECT_TRUE(shownAtControl);
    EXPECT_EQ(Errors().size(), 1U);
    const HWND focus = ::GetFocus();
    const HWND field = Item(IDC_GENERAL_IP_ADDRESS);
    // The focus may sit in one of the field's four edits instead of the field itself, so both are
    // accepted.
    EXPECT_TRUE(focus == field || ::IsChild(field, focus)) << "the focus is in the address field";
    EXPECT_EQ(PortAddress(), L"192.168.1.20") << "the refused address is not taken";
    // Going back to the private network restores a value that can be saved, so closing the page
    // has nothing refused to write.
    Click(IDC_GENERAL_PRIVATE_NETWORK_BTN);
    EXPECT_EQ(Apply(), S_OK);
}

TEST_F(GeneralPageTest, AModuleOnAnIPAddressOrAHostNameHasNoPrivateNetworkNumber) {
    for (const wchar_t* address : {L"10.0.0.5", L"starter-7"}) {
        m_host.Module().Port().SetAddress(address);
        Open();
        Click(IDC_GENERAL_PRIVATE_NETWORK_BTN);
        EXPECT_EQ(Text(IDC_GENERAL_PRIVATE_NETWORK), L"") << address;
        ClearCalls();
        EXPECT_EQ(Apply(), kPromptPrivateNetworkNumber) << address;
        // The page refuses the blank number itself and does not trouble the port. Reading blank as
        // 0 would have produced an address.
        EXPECT_EQ(HostCalls(L"put_Address", L"Port"), 0U) << "nobody typed 192.168.1.0";
        EXPECT_EQ(PortAddress(), address);
        Type(IDC_GENERAL_PRIVATE_NETWORK, L"7");
        EXPECT_EQ(Apply(), S_OK) << address;
        EXPECT_EQ(PortAddress(), L"192.168.1.7");
        ClosePage();
    }
}

// The number goes out as the spin writes it, also while the focus is still in the edit; one that is
// missing or off the network is refused with the message that asks for it.
TEST_F(GeneralPageTest, ThePrivateNetworkNumberIsWrittenInItsOwnFormOrAskedForAgain) {
    CPromptText prompt{};
    ASSERT_TRUE(FindPromptText(kPromptPrivateNetworkNumber, m_host.State()->Lcid(), &prompt));
    // The limits in the message match the cases below: 0 and 255 lie just outside them.
    EXPECT_NE(std::wstring(prompt.text).find(L"a number from 1 to 254"), std::wstring::npos);
    const struct {
        const wchar_t* typed;
        HRESULT result;
        const wchar_t* address; // what the port holds afterwards
        const wchar_t* shown;
    } cases[] = {
        {L"", kPromptPrivateNetworkNumber, L"192.168.1.20", L""},
        {L"0", kPromptPrivateNetworkNumber, L"192.168.1.20", L"0"},
        {L"255", kPromptPrivateNetworkNumber, L"192.168.1.20", L"255"},
        {L"010", S_OK, L"192.168.1.10", L"10"},
        {L"+7", S_OK, L"192.168.1.7", L"7"},
    };
    for (const auto& step : cases) {
        Open();
        Type(IDC_GENERAL_PRIVATE_NETWORK, step.typed);
        ClearCalls();
        EXPECT_EQ(Apply(), step.result) << step.typed;
        EXPECT_EQ(PortAddress(), step.address) << step.typed;
        // An accepted number is rewritten in its plain form, while a refused one stays as typed
        // for the user to correct.
        EXPECT_EQ(Text(IDC_GENERAL_PRIVATE_NETWORK), step.shown) << step.typed;
        if (FAILED(step.result)) {
            EXPECT_EQ(HostCalls(L"put_Address", L"Port"), 0U) << step.typed;
            // Puts back the number that the module already has, so the page can close and the next
            // row starts from the same address.
            Type(IDC_GENERAL_PRIVATE_NETWORK, L"20");
            EXPECT_EQ(Apply(), S_OK);
        }
        ClosePage();
    }
}

TEST_F(GeneralPageTest, APartlyTypedIPAddressIsRefusedAndKeepsItsBlanks) {
    Open();
    Click(IDC_GENERAL_IP_ADDRESS_BTN);
    // Two of the four parts are filled, and the other two stay blank.
    TypeIPAddress(L"10.1");
    ClearCalls();
    EXPECT_EQ(Apply(), kPromptInvalidAddress);
    EXPECT_EQ(HostCalls(L"put_Address", L"Port"), 0U) << "10.1.0.0 is not what was typed";
    EXPECT_EQ(PortAddress(), L"192.168.1.20");

    // Leaving the mode and returning makes the page blank the field and fill it again from what it
    // remembered, which is where blanks could turn into zeros.
    Click(IDC_GENERAL_HOST_NAME_BTN);
    Click(IDC_GENERAL_IP_ADDRESS_BTN);
    DWORD address = 0;
    // The return value counts the filled parts: 2 means 10 and 1, while zeros in place of the
    // blanks would give 4.
    EXPECT_EQ(
        ::SendMessageW(Item(IDC_GENERAL_IP_ADDRESS), IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)),
        2)
        << "shown again, the blank numbers stay blank";
    EXPECT_EQ(Apply(), kPromptInvalidAddress);
    // The helper clears the field first, so the earlier parts do not mix with the new ones.
    TypeIPAddress(L"10.1.2.3");
    EXPECT_EQ(Apply(), S_OK);
    EXPECT_EQ(PortAddress(), L"10.1.2.3");
}

TEST_F(GeneralPageTest, AnAddressThatThePortCallsInvalidOnceItHasItIsAFailure) {
    // A port that takes any text and judges it afterwards.
    m_host.Module().Port().SetRefusesInvalidAddresses(false);
    Open();
    Click(IDC_GENERAL_IP_ADDRESS_BTN);
    TypeIPAddress(L"0.1.2.3");
    ClearCalls();
    EXPECT_EQ(Apply(), kPromptInvalidAddress);
    // The put takes place here, unlike for a partly typed address: the error is found only after
    // the port has the text.
    EXPECT_EQ(HostCalls(L"put_Address", L"Port"), 1U);
    EXPECT_EQ(Apply(), kPromptInvalidAddress) << "the address stays to be corrected";
    // The value stays dirty after the failure, so the second Apply sends it again and the count
    // goes from 1 to 2.
    EXPECT_EQ(HostCalls(L"put_Address", L"Port"), 2U);
    TypeIPAddress(L"10.1.2.3");
    EXPECT_EQ(Apply(), S_OK);
    EXPECT_EQ(PortAddress(), L"10.1.2.3");
}

TEST_F(GeneralPageTest, ASeriesTableOfOtherElementTypesIsNotRead) {
    Open();
    EXPECT_EQ(Text(IDC_GENERAL_SERIES), L"C");
    // Covers a table of the wrong type and no table at all; both must end in a blank series.
    for (FaultKind fault : {FaultKind::WrongType, FaultKind::Null}) {
        m_host.Log().InjectFault(1, fault, FailMode::Once, S_OK, L"GetSeriesTable");
        // A table that cannot be read does not make the refresh fail as a whole; just the series
        // is lost.
        EXPECT_EQ(m_page->Refresh(), S_OK);
        EXPECT_EQ(Text(IDC_GENERAL_SERIES), L"") << "a table that cannot be read shows no series";
        m_host.Log().ClearFailure();
        EXPECT_EQ(m_page->Refresh(), S_OK);
        // The series returns on the next good read, so the failure leaves nothing behind in the
        // page.
        EXPECT_EQ(Text(IDC_GENERAL_SERIES), L"C");
    }
}

// Runs its tests once for each device family, since the definition fields may differ between them.
class GeneralPageFamilyTest : public CDevicePageTest, public testing::WithParamInterface<Family> {
protected:
    GeneralPageFamilyTest() : CDevicePageTest(GetParam()) {}

    // The texts of the page's own labels, such as "Series:".
    [[nodiscard]] std::set<std::wstring> PageLabels() const {
        std::set<std::wstring> labels;
        for (HWND child = ::GetWindow(Page(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            // Longer class names are cut to 15 characters, which is harmless because they are
            // compared with "Static" alone.
            wchar_t className[16] = {};
            wchar_t text[64] = {};
            ::GetClassNameW(child, className, 16);
            ::GetWindowTextW(child, text, 64);
            const std::wstring label(text);
            // The test for empty has to come before back(), which is undefined on an empty string.
            // The closing colon separates labels from static texts that show values.
            if (std::wstring(className) == L"Static" && !label.empty() && label.back() == L':') {
                labels.insert(label);
            }
        }
        return labels;
    }
};

TEST_P(GeneralPageFamilyTest, TheDefinitionGridContinuesThePageWithEachFieldOnce) {
    OpenPage(kGeneral, IDD_GENERAL);
    const std::set<std::wstring> pageLabels = PageLabels();
    // These two labels prove that the search finds the page's labels; with an empty set the
    // absence checks below would pass without testing anything.
    ASSERT_EQ(pageLabels.count(L"Series:"), 1U);
    ASSERT_EQ(pageLabels.count(L"Electronic Keying:"), 1U);
    // The grid hides the second field; every row it shows is a choice that the page does not show.
    const std::vector<CDefinitionField>& definition = m_host.Module().Identity().definition;
    // With the second field hidden, three fields leave at least two rows, the least that can show
    // a duplicate.
    ASSERT_GE(definition.size(), 3U);
    std::set<std::wstring> gridLabels;
    for (size_t i = 0; i < definition.size(); ++i) {
        if (i == 1) {
            continue;
        }
        // The definition stores its labels without the colon that the page's labels carry, so it
        // is added for the comparison.
        const std::wstring label = definition[i].label + L":";
        EXPECT_EQ(pageLabels.count(label), 0U) << "the page shows " << label;
        // insert reports false in its second member when the label is already in the set.
        EXPECT_TRUE(gridLabels.insert(label).second) << "twice in the grid";
    }
    ClearCalls();
    EXPECT_EQ(m_page->Refresh(), S_OK);
    EXPECT_EQ(HostCalls(L"GetModuleDefinitionChoice", L"Module"), definition.size());

    // Beside and under its cells the grid shows the page's own colour, offline and online: no edge
    // that looks like half a frame. The captured pixels hold 0x00RRGGBB.
    const HWND grid = Item(IDC_GENERAL_DEFINITION_GRID);
    RECT client{};
    ASSERT_TRUE(::GetClientRect(grid, &client));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // GetSysColor returns 0x00BBGGRR, so red and blue are exchanged to match the capture:
    // 0x00C8D0D4 becomes 0x00D4D0C8.
    const COLORREF faceInCapture = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    constexpr int kEdge = 3;
    // Offline has to come first: the second round goes online, and nothing in the loop goes back.
    for (const char* mode : {"offline", "online"}) {
        if (std::string(mode) == "online") {
            GoOnline();
        }
        const std::vector<COLORREF> pixels = CaptureClient(grid);
        // Guards the index below, which relies on rows of exactly client.right pixels.
        ASSERT_EQ(pixels.size(), static_cast<size_t>(client.right * client.bottom)) << mode;
        size_t other = 0;
        for (int y = 0; y < client.bottom; ++y) {
            for (int x = 0; x < client.right; ++x) {
                // Picks the last 3 columns and the last 3 rows. In a client area of 200 by 100
                // those are x from 197 and y from 97.
                const bool edge = x >= client.right - kEdge || y >= client.bottom - kEdge;
                if (edge && pixels[static_cast<size_t>(y * client.right + x)] != faceInCapture) {
                    // Counted instead of checked one by one, so a wrong edge gives one failure per
                    // mode and not one per pixel.
                    ++other;
                }
            }
        }
        EXPECT_EQ(other, 0U) << mode
                             << ": pixels along the grid's right and bottom edges that are not the "
                                "page's colour";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, GeneralPageFamilyTest, testing::Values(Family::T61, Family::T65),
                         [](const testing::TestParamInfo<Family>& info) {
                             // The name becomes part of the test's name, where GoogleTest allows
                             // letters, digits and underscores.
                             return std::string(info.param == Family::T61 ? "T61" : "T65");
                         });

// The page's poll of the correlation service: one WM_TIMER is one look.
class GeneralPagePollTest : public GeneralPageTest {
protected:
    // Counts since the last ClearCalls, so repeated looks add up between clears.
    [[nodiscard]] size_t Looks() const { return HostCalls(L"IsReadyToCorrelate", L"Correlation"); }
    [[nodiscard]] size_t Correlations() const { return HostCalls(L"Correlate", L"Correlation"); }
    // Sends the timer message directly, so a test decides when a look happens and never waits for
    // real time.
    void TickPoll() { ::SendMessageW(Page(), WM_TIMER, IDD_GENERAL, 0); }
    CHostCorrelation& Correlation() { return m_host.Module().Correlation(); }
};

TEST_F(GeneralPagePollTest, TheFirstOnlineActivationPollsUntilTheHostIsReadyAndThenAsksItToCorrelate) {
    // The controller is online before the page opens, which the first activation needs to start
    // the poll.
    GoOnline();
    // Keeps the host from being ready, so the poll has to go on after its first look.
    Correlation().SetCorrelationState(kCorrelationStateNoDevice, E_FAIL, L"no device");
    ClearCalls();
    Open();
    EXPECT_EQ(HostCalls(L"IsPollNeeded", L"Correlation"), 1U);
    EXPECT_EQ(Looks(), 1U) << "the first look comes at once";
    TickPoll();
    // The count is cumulative: one look from opening the page and one from the tick.
    EXPECT_EQ(Looks(), 2U);
    EXPECT_EQ(Correlations(), 0U);

    Correlation().ClearCorrelationState();
    // With the state cleared, this tick finds the host ready and asks it to correlate in the same
    // step.
    TickPoll();
    EXPECT_EQ(Correlations(), 1U);
    ClearCalls();
    TickPoll();
    EXPECT_EQ(Looks(), 0U) << "the poll ends once the host was asked to correlate";

    (void)m_page->OnDeactivate();
    // Leaving and returning makes this the second activation of the same page, still online.
    EXPECT_EQ(m_page->OnActivate(), S_OK);
    EXPECT_EQ(Looks(), 0U) << "only the page's first activation can start the poll";
}

TEST_F(GeneralPagePollTest, OfflineTheFirstActivationStartsNoPollTheControllerGoingOnlineDoes) {
    Open();
    // The tick shows that the timer message does nothing when no poll was started.
    TickPoll();
    EXPECT_EQ(Looks(), 0U);
    (void)m_page->OnDeactivate();
    EXPECT_EQ(m_page->OnActivate(), S_OK);
    EXPECT_EQ(Looks(), 0U) << "the first activation used up the chance";

    ClearCalls();
    GoOnline();
    // No tick was sent: going online asks for the correlation directly, without the poll.
    EXPECT_EQ(Correlations(), 1U);
    // Checked before going offline, so the single call counted below can come only from that step.
    EXPECT_EQ(HostCalls(L"ControllerWentOffline", L"Correlation"), 0U);
    SetControllerMode(kTarvelModeOffline);
    EXPECT_EQ(HostCalls(L"ControllerWentOffline", L"Correlation"), 1U);
}

TEST_F(GeneralPagePollTest, GoingOnlineLeavesTheFocusWhereTheUserHadIt) {
    // The name is where the page puts the focus when it is first shown; going online resolves the
    // differences, with or without the dialog, and the user's focus stays on the page's control or
    // on the frame outside it (standing for another page).
    Open();
    ASSERT_EQ(::GetFocus(), Item(IDC_GENERAL_NAME)) << "the first showing focuses the name";
    constexpr long kOverloadWarningLevel = 22;
    // The window handles are read once, which is sound because the page stays open through all the
    // rounds.
    const struct {
        const char* what;
        HWND focus;
        bool differs;
    } cases[] = {
        {"description, no differences", Item(IDC_GENERAL_DESCRIPTION), false},
        {"description, differences uploaded", Item(IDC_GENERAL_DESCRIPTION), true},
        {"change-definition button, differences uploaded", Item(IDC_GENERAL_CHANGE_DEFINITION), true},
        {"frame's page tree, no differences", Tree(), false},
        {"frame's page tree, differences uploaded", Tree(), true},
    };
    for (const auto& c : cases) {
        ::SetFocus(c.focus);
        ASSERT_EQ(::GetFocus(), c.focus) << c.what;
        if (c.differs) {
            // One more than the current project value makes a new difference in every such round,
            // even after an earlier round changed the values.
            SetOnDevice(kOverloadWarningLevel, Starter().ProjectRaw(kOverloadWarningLevel) + 1);
        }
        // A new object per round, so Seen counts the dialogs of that round alone. The click is
        // prepared in every round; without a difference no dialog appears and Seen stays empty.
        CDialogSteps steps;
        steps.Click(DialogKind::Differences, IDC_CORRELATE_UPLOAD);
        ClearCalls();
        GoOnline();
        EXPECT_EQ(Correlations(), 1U) << c.what;
        EXPECT_EQ(steps.Seen().size(), c.differs ? 1U : 0U) << c.what;
        EXPECT_EQ(::GetFocus(), c.focus) << c.what;
        // Back to offline, so the next round's GoOnline is a real change of mode.
        SetControllerMode(kTarvelModeOffline);
    }
}

TEST_F(GeneralPagePollTest, AModeOrPollQueryThatFailsCountsAsOfflineOrNo) {
    GoOnline();
    m_host.Log().FailCall(1, E_FAIL, FailMode::Once, L"IsPollNeeded");
    ClearCalls();
    Open();
    // The tick matters as well as the opening: no look may come from either.
    TickPoll();
    EXPECT_EQ(Looks(), 0U) << "a poll that the host could not say it needs is not started";

    ClosePage();
    // The poll belongs to a page's first activation, so the old page is let go before the second
    // half opens one.
    m_page.Reset();
    ClearCalls();
    // Fails every later read of the mode too; with a single failure, a second read could still
    // report the controller online.
    m_host.Log().FailCall(1, E_FAIL, FailMode::FromThenOn, L"GetTarvelMode");
    Open();
    EXPECT_EQ(Looks(), 0U) << "a mode that cannot be read is not online";
    // This fault does not end by itself, so it is removed before the fixture closes down.
    m_host.Log().ClearFailure();
}

} // namespace
} // namespace vq::test
