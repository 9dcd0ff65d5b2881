// The frame that every device page has, seen on the T61 Tag Configuration page: what a page shows
// when it opens, the communications banner, the refresh timer and what stops it, the links, the
// Enter key, and the module's special state.
#include "resources/resource.h"
#include "tests/config/WindowPixels.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

#include <commctrl.h>

#include <string>

namespace vq::test {
namespace {

// Produced tag 1 of the T61: parameter 13, its texts the device's own.
constexpr long kParamTag1 = 13;
// These three values are both the raw value put on the device and the index of its text in
// kTagTexts. SetOnDevice(kParamTag1, 9) is therefore expected to show kTagTexts[9], "L2 Current".
constexpr long kParamTag2 = 14;
constexpr long kTagDeviceStatus = 1;
constexpr long kTagTripStatus = 2;
constexpr long kTagL2Current = 9;
// The order is part of the data, since a raw value picks its text by position; an entry added in
// the middle would shift the constants above. Each text must fit in 19 characters plus the
// terminator.
constexpr wchar_t kTagTexts[][20] = {L"None",         L"Device Status", L"Trip Status", L"Warning Status",
                                     L"Input Status", L"Output Status", L"Avg Current", L"%Therm Utilized",
                                     L"L1 Current",   L"L2 Current",    L"L3 Current",  L"Ground Current",
                                     L"Elapsed Time", L"Starts Counter"};
constexpr UINT kTagCombos[] = {IDC_PRODUCED_TAG1, IDC_PRODUCED_TAG2, IDC_PRODUCED_TAG3, IDC_PRODUCED_TAG4};
constexpr UINT kTagLabels[] = {IDC_PRODUCED_TAG1_LABEL, IDC_PRODUCED_TAG2_LABEL, IDC_PRODUCED_TAG3_LABEL,
                               IDC_PRODUCED_TAG4_LABEL};

// The size is checked first because size() - 2 would wrap around for a shorter text and compare
// would then throw. "Tag 1: *" passes and a lone "*" does not.
bool EndsWithMarker(const std::wstring& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, L" *") == 0;
}

class PageFrameTest : public CDevicePageTest {
protected:
    void Open() { OpenPage(kT61TagConfiguration, IDD_T61_TAG_CONFIGURATION); }

    // Which banner items show: the offline notice, the error text, the retry and "Fault Status" links.
    [[nodiscard]] std::wstring Banner() const {
        // The names are joined in the order of the table, each with a trailing space, so one
        // comparison proves both what shows and what is hidden. Icon and offline text alone give
        // "icon offline ", and an empty banner gives "".
        std::wstring shown;
        const std::pair<UINT, const wchar_t*> items[] = {{IDC_BANNER_WARNING_ICON, L"icon "},
                                                         {IDC_BANNER_OFFLINE_TEXT, L"offline "},
                                                         {IDC_COMM_ERROR_TEXT, L"error "},
                                                         {IDC_COMM_RETRY_LINK, L"retry "},
                                                         {IDC_FAULT_STATUS_LINK, L"fault-status "}};
        for (const auto& [id, name] : items) {
            if (IsShown(id)) {
                shown += name;
            }
        }
        return shown;
    }
    // The top edge in the page's own client coordinates. The rectangle arrives in screen
    // coordinates and both its corners are mapped, so two items can be compared wherever the
    // page's window stands.
    [[nodiscard]] int TopOf(UINT id) const {
        RECT rect{};
        ::GetWindowRect(Item(id), &rect);
        ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rect), 2);
        return rect.top;
    }
    // Compares pixels, not window state: what the combo paints must equal the locked look rendered
    // for the same combo. That is separate from IsEnabled, which is why some tests check both.
    [[nodiscard]] bool ShowsLocked(UINT comboId) const {
        return CaptureClient(Item(comboId)) == RenderLockedLook(Item(comboId));
    }
    // Sends the page the notification that a clicked static control sends its parent, so neither
    // the mouse nor the focus matters. SendMessage returns after the page has handled it, and the
    // caller can check the result at once.
    void ClickLink(UINT id) {
        ::SendMessageW(Page(), WM_COMMAND, MAKEWPARAM(id, STN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    }
};

TEST_F(PageFrameTest, OpenedOfflineShowsTheProjectAndTheOfflineNotice) {
    // The device gets 9 while the project is expected to hold 1, so the text shown tells which of
    // the two the page has read.
    SetOnDevice(kParamTag1, kTagL2Current);
    Open();
    // Offline the project's values, once: no timer reads the device afterwards.
    EXPECT_EQ(SelectedText(IDC_PRODUCED_TAG1), kTagTexts[kTagDeviceStatus]);
    EXPECT_EQ(Banner(), L"icon offline ");
    EXPECT_EQ(TopOf(IDC_BANNER_MOVING_TEXT), TopOf(IDC_BANNER_ANCHOR_SHOWN));
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    // Tick answers whether the refresh timer was running, so false here means that nothing will
    // read the device later.
    EXPECT_FALSE(Tick());
    for (UINT label : kTagLabels) {
        EXPECT_FALSE(EndsWithMarker(Text(label))) << label;
    }
}

TEST_F(PageFrameTest, OpenedOnlineShowsTheDeviceAndRefreshesEverySecond) {
    SetOnDevice(kParamTag1, kTagL2Current);
    GoOnline();
    Open();
    EXPECT_EQ(SelectedText(IDC_PRODUCED_TAG1), kTagTexts[kTagL2Current]);
    // 14 device texts and one extra item make 15 entries.
    EXPECT_EQ(ListTexts(IDC_PRODUCED_TAG1).size(), std::size(kTagTexts) + 1)
        << "the device's texts and the extra item";
    EXPECT_EQ(Banner(), L"");
    EXPECT_EQ(TopOf(IDC_BANNER_MOVING_TEXT), TopOf(IDC_BANNER_ANCHOR_HIDDEN));
    // Nothing has been edited yet, so there is nothing to set, even though the combos accept
    // input.
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    for (UINT combo : kTagCombos) {
        EXPECT_TRUE(IsEnabled(combo)) << combo;
        EXPECT_FALSE(ShowsLocked(combo)) << combo;
    }
    // A change at the device shows at the next tick.
    SetOnDevice(kParamTag2, kTagTripStatus);
    EXPECT_TRUE(Tick());
    EXPECT_EQ(SelectedText(IDC_PRODUCED_TAG2), kTagTexts[kTagTripStatus]);
}

// On the Fault Configuration page, whose combos have no extra item to fall back on.
TEST_F(PageFrameTest, ACablePulledDuringAnEditLocksTheControlsAndTheRetryBringsTheEditBack) {
    GoOnline();
    OpenPage(kT61FaultConfig, IDD_T61_FAULT_CONFIG);
    // The starting state is kept because the box turns indeterminate once the cable is out and
    // can't be read back then. The restored edit is later compared with the opposite of this
    // value.
    const int jamBefore = CheckState(IDC_TRIP_ENABLE_BIT6);
    Click(IDC_TRIP_ENABLE_BIT6);
    Choose(IDC_OUTA_NET_FAULT_ACTION, 1);
    ASSERT_TRUE(EndsWithMarker(Text(IDC_TRIP_ENABLE_BIT6)));
    ASSERT_TRUE(EndsWithMarker(Text(IDC_OUTA_NET_FAULT_ACTION_LABEL)));

    PullCable();
    // This tick runs the refresh that fails. Its answer is not checked; the stopped timer shows
    // only at the next Tick.
    Tick();
    EXPECT_EQ(CheckState(IDC_TRIP_ENABLE_BIT6), BST_INDETERMINATE);
    // Only the output A action was edited here; the other two combos show that the lock covers
    // untouched controls as well.
    for (UINT combo : {IDC_T61_TRIP_RESET_MODE, IDC_OUTA_NET_FAULT_ACTION, IDC_OUTB_NET_IDLE_ACTION}) {
        EXPECT_TRUE(ShowsLocked(combo)) << combo;
        EXPECT_FALSE(IsEnabled(combo)) << combo;
    }
    EXPECT_EQ(Banner(), L"icon error retry ");
    EXPECT_FALSE(Text(IDC_COMM_ERROR_TEXT).empty());
    // One failed refresh makes one report to the host. The count is taken before the retry, which
    // fails a second time.
    EXPECT_EQ(HostCalls(L"ReportRefreshFailure", L"Correlation"), 1U);
    EXPECT_FALSE(Tick()) << "a failed refresh stops the timer";

    // Retrying while the cable is still out fails again and says so.
    ClickLink(IDC_COMM_RETRY_LINK);
    EXPECT_EQ(Banner(), L"icon error retry ");
    EXPECT_TRUE(ShowsLocked(IDC_OUTA_NET_FAULT_ACTION));

    PlugCable();
    // Plugging the cable in is not enough, because the failed refresh stopped the timer; the retry
    // link is what starts the next read.
    ClickLink(IDC_COMM_RETRY_LINK);
    EXPECT_EQ(Banner(), L"");
    EXPECT_FALSE(ShowsLocked(IDC_OUTA_NET_FAULT_ACTION));
    EXPECT_EQ(SelectedText(IDC_OUTA_NET_FAULT_ACTION), L"On");
    EXPECT_TRUE(EndsWithMarker(Text(IDC_OUTA_NET_FAULT_ACTION_LABEL)));
    EXPECT_EQ(CheckState(IDC_TRIP_ENABLE_BIT6), jamBefore == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    EXPECT_TRUE(EndsWithMarker(Text(IDC_TRIP_ENABLE_BIT6)));
    EXPECT_TRUE(Tick()) << "the timer runs again";

    // Drops the calls made so far, so that the count below holds only what the Set button causes:
    // three values, each written twice, make 6.
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // The trip enable word, then the action's state and value, each to the device and the project.
    EXPECT_EQ(Writes().size(), 6U);
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(Starter().DeviceRaw(36), 1) << "output A goes to On on a network fault";
}

TEST_F(PageFrameTest, GoingOfflineStopsTheTimerAndShowsTheProject) {
    GoOnline();
    Open();
    ASSERT_TRUE(Tick());
    // Changed after the last tick and before going offline. Offline must still show the project's
    // 1, and the 9 must appear on the return online without a Tick in between.
    SetOnDevice(kParamTag1, kTagL2Current);
    SetControllerMode(kTarvelModeOffline);
    EXPECT_EQ(Banner(), L"icon offline ");
    EXPECT_EQ(SelectedText(IDC_PRODUCED_TAG1), kTagTexts[kTagDeviceStatus]);
    EXPECT_FALSE(Tick());
    // And back online: locked until the device was read, then the device's values.
    GoOnline();
    EXPECT_EQ(SelectedText(IDC_PRODUCED_TAG1), kTagTexts[kTagL2Current]);
    EXPECT_TRUE(Tick());
}

TEST_F(PageFrameTest, ControllerModesThatForbidEditsDisableTheControls) {
    GoOnline();
    Open();
    // The expected states alternate, so each step has to change the controls: a page that ignored
    // the mode would fail at the first or the second step.
    const struct {
        long mode;
        bool enabled;
    } cases[] = {{4, false}, {1, true}, {8, false}, {5, true}};
    for (const auto& step : cases) {
        SetControllerMode(step.mode);
        Tick();
        for (UINT combo : kTagCombos) {
            EXPECT_EQ(IsEnabled(combo), step.enabled) << "mode " << step.mode << ", combo " << combo;
        }
    }
}

TEST_F(PageFrameTest, TheDevicesOwnMessageShowsWithTheFaultStatusLinkWhichOpensThatPage) {
    GoOnline();
    Open();
    ASSERT_TRUE(m_bench.Trip(2).Succeeded());
    Tick();
    // Communication still works here, so the banner offers the fault status link and not the retry
    // link that a pulled cable brings.
    EXPECT_EQ(Banner(), L"icon error fault-status ");
    EXPECT_FALSE(Text(IDC_COMM_ERROR_TEXT).empty());
    EXPECT_EQ(TopOf(IDC_BANNER_MOVING_TEXT), TopOf(IDC_BANNER_ANCHOR_SHOWN));

    ClickLink(IDC_FAULT_STATUS_LINK);
    // The caret item of a tree view is its selected one, so this reads where the link has led the
    // host's tree.
    const auto selected = reinterpret_cast<HTREEITEM>(::SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
    ASSERT_NE(selected, nullptr);
    wchar_t text[64] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = selected;
    item.pszText = text;
    // Must not exceed the size of the text buffer above, because the tree view takes it as the
    // room it may fill.
    item.cchTextMax = 64;
    ::SendMessageW(Tree(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, kFaultStatusTreeItem);

    ASSERT_TRUE(m_bench.Reset().Succeeded());
    Tick();
    EXPECT_EQ(Banner(), L"");
}

TEST_F(PageFrameTest, AFrameWithoutAPageTreeLeavesTheFaultStatusLinkWithoutEffect) {
    GoOnline();
    Open();
    ::DestroyWindow(Tree());
    // With the tree's window destroyed, the page finds nothing to select; it has to log that and
    // stay open.
    ClickLink(IDC_FAULT_STATUS_LINK);
    EXPECT_TRUE(m_log.Contains(L"no page tree"));
    EXPECT_TRUE(::IsWindow(Page()));
}

TEST_F(PageFrameTest, ALongErrorTextMayWrapAShortOneIsCentred) {
    GoOnline();
    Open();
    auto& correlation = m_host.Module().Correlation();
    const std::wstring longText(200, L'x');
    // The middle entry points into longText, which therefore has to outlive the table. The third
    // step repeats a short text to prove that the centring comes back after a long one removed it.
    const struct {
        const wchar_t* text;
        bool centred;
    } cases[] = {{L"Short.", true}, {longText.c_str(), false}, {L"Short again.", true}};
    for (const auto& step : cases) {
        ASSERT_EQ(correlation.FireCorrelationNeeded(static_cast<long>(E_FAIL), step.text), S_OK);
        const auto style = ::GetWindowLongPtrW(Item(IDC_COMM_ERROR_TEXT), GWL_STYLE);
        EXPECT_EQ((style & SS_CENTERIMAGE) != 0, step.centred) << std::wstring(step.text).size();
        EXPECT_EQ(Text(IDC_COMM_ERROR_TEXT), step.text);
    }
}

TEST_F(PageFrameTest, EnterIsSwallowedOnAConfigurationControlOnly) {
    GoOnline();
    Open();
    const auto messages = QueryAs<IPVWndMsg>(m_page.Get());
    ASSERT_TRUE(messages);
    // S_OK means that the page has consumed the key, S_FALSE that the key goes on to the control.
    // The Set button has to be enabled by hand, since it is disabled without an edit and a
    // disabled window can't take the focus.
    for (const auto& [id, swallowed] :
         {std::pair{IDC_PRODUCED_TAG3, true}, std::pair{IDC_PARAM_SET, false}}) {
        ::EnableWindow(Item(id), TRUE);
        ::SetFocus(Item(id));
        MSG enter{Item(id), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
        EXPECT_EQ(messages->PreTranslateMessage(&enter), swallowed ? S_OK : S_FALSE) << id;
        // The arrow key must get through on both controls, or the combo could not be operated from
        // the keyboard.
        MSG other{Item(id), WM_KEYDOWN, VK_DOWN, 0, 0, {}};
        EXPECT_NE(messages->PreTranslateMessage(&other), S_OK) << id;
    }
}

TEST_F(PageFrameTest, InTheSpecialStateThePageLeavesTheDeviceAlone) {
    // Set before the page opens, so that the page meets the state from its very first read
    // decision on.
    m_host.Module().SetSpecialState(true);
    GoOnline();
    ClearCalls();
    Open();
    EXPECT_EQ(HostCalls(L"GetCorrelationState", L"Correlation"), 0U);
    for (UINT combo : kTagCombos) {
        EXPECT_TRUE(ShowsLocked(combo)) << combo;
    }
    // A baseline, not zero: opening may use the device access interface. From here on a tick, a
    // change of mode and an explicit Refresh must not add a single operation, though Refresh still
    // answers S_OK.
    const size_t reads = m_host.Log().Operations(L"VelquorInfo").size();
    EXPECT_FALSE(Tick());
    SetControllerMode(kTarvelModeOffline);
    GoOnline();
    EXPECT_EQ(m_page->Refresh(), S_OK);
    EXPECT_EQ(m_host.Log().Operations(L"VelquorInfo").size(), reads);
}

TEST_F(PageFrameTest, CorrelationEventsShowTheirResultInTheBanner) {
    GoOnline();
    Open();
    auto& correlation = m_host.Module().Correlation();
    ClearCalls();
    // The constant has its top bit set, so as a long it is negative and counts as a failure
    // HRESULT.
    ASSERT_EQ(correlation.FireCorrelationNeeded(static_cast<long>(0x80040305), L"Compare the project first."),
              S_OK);
    EXPECT_EQ(Banner(), L"icon error retry ");
    EXPECT_EQ(Text(IDC_COMM_ERROR_TEXT), L"Compare the project first.");

    // A comparison that completes with a failure does more than fill the banner: it raises one
    // error, locks the controls and stops the timer. The success fired further down undoes the
    // lock and starts the timer again.
    ASSERT_EQ(
        correlation.FireCorrelationCompleted(static_cast<long>(E_FAIL), L"Parameters", L"Not compared."),
        S_OK);
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find(L"Not compared."), std::wstring::npos) << Errors()[0];
    EXPECT_TRUE(ShowsLocked(IDC_PRODUCED_TAG1));
    EXPECT_FALSE(Tick());

    ASSERT_EQ(correlation.FireCorrelationCompleted(S_OK, L"", L""), S_OK);
    EXPECT_EQ(Banner(), L"");
    EXPECT_FALSE(ShowsLocked(IDC_PRODUCED_TAG1));
    EXPECT_TRUE(Tick());
}

TEST_F(PageFrameTest, ThePageRegistersItsCorrelationNameAndListensForTheEvents) {
    Open();
    const auto& names = m_host.Module().Correlation().CorrelationNames();
    // Asserted, not merely expected, because at() below throws when the name is missing.
    ASSERT_EQ(names.count(L"Parameters"), 1U);
    EXPECT_FALSE(names.at(L"Parameters").empty());
    EXPECT_EQ(m_host.Module().Correlation().Events().ConnectionCount(), 1U);
    ClosePage();
    // Closing must end the subscription, or the host would go on holding the sink of a page that
    // is gone.
    EXPECT_EQ(m_host.Module().Correlation().Events().ConnectionCount(), 0U);
}

TEST_F(PageFrameTest, InitStopsWithoutTheModuleOrItsDeviceAccessOnTheGeneralPageAsOnADevicePage) {
    const struct {
        const char* page;
        const CLSID* clsid;
        UINT templateId;
    } pages[] = {{"general", &kGeneral, IDD_GENERAL},
                 {"tag configuration", &kT61TagConfiguration, IDD_T61_TAG_CONFIGURATION}};
    // Each row refuses one call during Init and lists what must follow. In the second row the
    // first GetIModule succeeds, the second is denied, and that very code is the answer; the other
    // two rows turn their failure into E_UNEXPECTED.
    const struct {
        const wchar_t* operation;
        unsigned n; // the n-th call of the operation fails
        HRESULT failure;
        HRESULT answered;
        const wchar_t* logged;
        size_t moduleQueries; // the refused one included; none after the failure
    } failures[] = {
        {L"GetIModule", 1, E_ACCESSDENIED, E_UNEXPECTED, L"Error: CPVPanelEnum::Init Failed", 0},
        {L"GetIModule", 2, E_ACCESSDENIED, E_ACCESSDENIED, L"Error: Failed to get IModule", 0},
        {L"QueryInterface", 1, E_NOINTERFACE, E_UNEXPECTED, L"Unable to get IVelquorInfo interface.", 1},
    };
    for (const auto& page : pages) {
        for (const auto& failure : failures) {
            // Log and calls are shared by all the rounds, so without clearing them the exact
            // counts below would include earlier rounds.
            m_log.Clear();
            ClearCalls();
            // The framework's Init asks the parent for the module first, the page's own Init second.
            m_host.Log().FailCall(failure.n, failure.failure, FailMode::Once, failure.operation);
            const char* step = nullptr;
            const std::string what = std::string(page.page) + ", call " + std::to_string(failure.n);
            EXPECT_EQ(TryOpenPage(*page.clsid, page.templateId, &step), failure.answered) << what;
            EXPECT_STREQ(step, "Init") << what;
            EXPECT_EQ(m_log.Count(failure.logged), 1U) << what;
            EXPECT_EQ(HostCalls(L"QueryInterface", L"Module"), failure.moduleQueries) << what;
            // Disarmed before closing, so that a failure not yet used up can't strike ClosePage or
            // the next round.
            m_host.Log().ClearFailure();
            ClosePage();
        }
    }
}

} // namespace
} // namespace vq::test
