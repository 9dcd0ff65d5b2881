// The configuration dialog under the Advanced dialogs, on the real dialogs of the T65: its banner
// offline, online and after a failed read, what the controller's mode changes do to an open dialog,
// and OK: nothing to write, a declined warning, a value out of range, a write the device refuses.
#include "CustomPages/advanced/PVPageT65MotorProtectionAdv.h"
#include "CustomPages/advanced/PVPageT65SpeedLimitsAdv.h"
#include "device/configdialog/ConfigDialogIds.h"
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "resources/resource.h"
#include "tests/motor/support/AdvancedDialogFixture.h"

namespace vq::test {
namespace {

namespace Ids = ConfigDialogItem;

// The dialog code and the resource script number the banner's items separately. A difference would
// make the dialog address the wrong control at run time, so it stops the build here.
static_assert(Ids::kTitleBar == IDC_PAGE_TITLE_BAR && Ids::kBackground == IDC_PAGE_BACKGROUND &&
                  Ids::kCommErrorText == IDC_COMM_ERROR_TEXT && Ids::kMovingText == IDC_BANNER_MOVING_TEXT &&
                  Ids::kMovingLine == IDC_BANNER_MOVING_LINE &&
                  Ids::kAnchorShortBanner == IDC_DIALOG_ANCHOR_SHORT_BANNER &&
                  Ids::kAnchorLongBanner == IDC_DIALOG_ANCHOR_LONG_BANNER &&
                  Ids::kWarningIcon == IDC_BANNER_WARNING_ICON &&
                  Ids::kOfflineText == IDC_BANNER_OFFLINE_TEXT &&
                  IDB_CONFIG_DIALOG_BACKGROUND == IDB_PAGE_BACKGROUND &&
                  IDS_CONFIG_DIALOG_NO_ANSWER == IDS_ADV_NO_ANSWER,
              "the dialog and the resource script must agree on the banner's items");

// Raw numbers as the device holds them: a service factor of 15 shows as 1.5, an acceleration time
// of 200 as 20.0.
constexpr long kParamServiceFactor = 218; // tenths, 2 to 20
constexpr long kParamSpeedDerate = 143;   // Off, Light, Heavy
constexpr long kParamKeypadFreq = 169;    // tenths of a hertz
constexpr long kParamAccelTime2 = 167;    // tenths of a second, at most 6000

// Gives an item's top edge in the dialog's client coordinates, wherever the dialog stands on the
// screen. The rectangle is mapped as two points, its corners. Comparing the result with that of an
// anchor item tells which of the two banner layouts is in use.
int TopOf(HWND dialog, UINT id) {
    RECT rect{};
    ::GetWindowRect(DialogItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect.top;
}

using ConfigDialogTest = AdvancedDialogTest;

// The offline row must come first: going online in the second round lasts for the rest of the
// test. Each round builds a new dialog, so its values and banner come from the mode at that
// moment.
TEST_F(ConfigDialogTest, TheBannerSaysWhereTheValuesComeFrom) {
    struct Case {
        bool online;
        const wchar_t* shown; // the service factor: the project's 1.1 or the device's 1.5
        bool offlineText;
        UINT hintAnchor;
    };
    // Offline the notice stands where an error would, without the icon; online nothing shows.
    const Case cases[] = {
        {false, L"1.1", true, Ids::kAnchorLongBanner},
        {true, L"1.5", false, Ids::kAnchorShortBanner},
    };
    // Changes the device alone. The project keeps raw 11, so 1.1 or 1.5 in the control tells which
    // of the two was read.
    SetOnDevice(kParamServiceFactor, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        if (c.online) {
            GoOnline();
        }
        CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
        (void)RunModal(dialog, [&](HWND shown) {
            EXPECT_EQ(ItemText(shown, IDC_ADV_SERVICE_FACTOR), c.shown);
            EXPECT_EQ(ItemShown(shown, Ids::kOfflineText), c.offlineText);
            EXPECT_FALSE(ItemShown(shown, Ids::kWarningIcon));
            EXPECT_FALSE(ItemShown(shown, Ids::kCommErrorText));
            EXPECT_EQ(TopOf(shown, Ids::kMovingText), TopOf(shown, c.hintAnchor)) << "the hint row's place";
        });
    }
}

// The mode is online here, so the banner must blame the failed read and not show the offline
// notice, although both texts use the long layout.
TEST_F(ConfigDialogTest, AReadThatFailsOnShowingLocksTheControlsAndSaysWhy) {
    GoOnline();
    m_bench.PullCable();
    // Fails the reads of current values on the device object and lets other calls through, so the
    // dialog can still open and reach its first read.
    m_host.Log().SetObserver([](const CCallRecord& record) {
        return record.object == kDeviceObject && record.operation == L"GetCurrentValue"
                   ? kResultDeviceUnavailable
                   : S_OK;
    });
    CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    (void)RunModal(dialog, [&](HWND shown) {
        EXPECT_TRUE(ItemShown(shown, Ids::kCommErrorText));
        EXPECT_FALSE(ItemText(shown, Ids::kCommErrorText).empty());
        EXPECT_TRUE(ItemShown(shown, Ids::kWarningIcon));
        EXPECT_FALSE(ItemShown(shown, Ids::kOfflineText));
        EXPECT_FALSE(ItemEnabled(shown, IDC_ADV_SERVICE_FACTOR)) << "locked";
        EXPECT_EQ(TopOf(shown, Ids::kMovingText), TopOf(shown, Ids::kAnchorLongBanner));
    });
    // Taken off again so that calls made after the dialog has closed are not failed too.
    m_host.Log().SetObserver(nullptr);
}

// The two halves depend on their order: the first dialog opens offline and its script goes online,
// which leaves the controller online for the second dialog. That one can then watch the change to
// offline.
TEST_F(ConfigDialogTest, TheControllerGoingOnlineClosesTheDialogAndGoingOfflineShowsTheOfflineBanner) {
    {
        CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
        (void)RunModal(dialog, [&](HWND) { GoOnline(); });
        EXPECT_FALSE(LeftOpen()) << "online the device may differ from the project that the dialog shows";
    }
    CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    (void)RunModal(dialog, [&](HWND shown) {
        // Confirms the online start, without which the notice expected after going offline would
        // prove nothing.
        ASSERT_FALSE(ItemShown(shown, Ids::kOfflineText));
        GoOffline();
        EXPECT_TRUE(ItemShown(shown, Ids::kOfflineText));
        EXPECT_FALSE(ItemShown(shown, Ids::kWarningIcon)) << "the icon comes with a failure";
        EXPECT_EQ(TopOf(shown, Ids::kMovingText), TopOf(shown, Ids::kAnchorLongBanner));
    });
    // Going offline keeps the dialog open, unlike going online, which closed the first one.
    EXPECT_TRUE(LeftOpen());
}

// Raw 1 shows as Light and raw 2 as Heavy. The device changes while the dialog is open, and the
// old text must stand until a new dialog reads again.
TEST_F(ConfigDialogTest, TicksReadNothingAndADeviceChangeShowsOnlyWhenTheDialogOpensAgain) {
    GoOnline();
    SetOnDevice(kParamSpeedDerate, 1);
    CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    (void)RunModal(dialog, [&](HWND shown) {
        EXPECT_EQ(SelectedItemText(shown, IDC_ADV_OL_SPEED_DERATE), L"Light");
        SetOnDevice(kParamSpeedDerate, 2);
        // Counted after the change to the device, so that calls made by the change itself do not
        // count against the ticks.
        const size_t before = DeviceCalls();
        // The timer messages are sent, not posted, so each has been handled before the calls are
        // counted. No real time has to pass.
        for (int tick = 0; tick < 3; ++tick) {
            ::SendMessageW(shown, WM_TIMER, IDD_T65_MOTOR_PROTECTION_ADV, 0);
        }
        EXPECT_EQ(DeviceCalls(), before);
        EXPECT_EQ(SelectedItemText(shown, IDC_ADV_OL_SPEED_DERATE), L"Light");
    });
    CPVPageT65MotorProtectionAdv again(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    (void)RunModal(
        again, [&](HWND shown) { EXPECT_EQ(SelectedItemText(shown, IDC_ADV_OL_SPEED_DERATE), L"Heavy"); });
}

TEST_F(ConfigDialogTest, OkWithoutAnEditClosesWithoutAWarningOrAWrite) {
    GoOnline();
    CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    const INT_PTR result = RunModal(dialog, [&](HWND shown) {
        // Drops the calls made while the dialog opened; what Writes returns afterwards comes from
        // the OK alone.
        ClearCalls();
        EXPECT_EQ(ClickAnswering(shown, IDOK), 0) << "nothing to write needs no confirmation";
    });
    EXPECT_FALSE(LeftOpen());
    EXPECT_EQ(result, S_OK);
    EXPECT_TRUE(Writes().empty());
}

// Declining does not lead back to the dialog: it closes and the typed 1.8 is lost, with no write
// to the device or the project.
TEST_F(ConfigDialogTest, ADeclinedWarningClosesTheDialogWithoutAWrite) {
    GoOnline();
    CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    (void)RunModal(dialog, [&](HWND shown) {
        TypeInto(shown, IDC_ADV_SERVICE_FACTOR, L"1.8");
        ClearCalls();
        // The last argument is the answer given to the warning; the result counts the prompts that
        // were answered.
        EXPECT_EQ(ClickAnswering(shown, IDOK, IDCANCEL), 1);
    });
    EXPECT_FALSE(LeftOpen());
    EXPECT_TRUE(Writes().empty());
}

// The values are checked as a whole before the first write. 50.0 Hz is raw 500 and valid, while
// 900.0 s is raw 9000, above the limit of 6000. Writing value by value would have stored the
// frequency before the time was found wrong.
TEST_F(ConfigDialogTest, AnOutOfRangeValueIsNamedFocusedAndNothingIsWrittenWhileTheDialogStaysOpen) {
    GoOnline();
    CPVPageT65SpeedLimitsAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
    (void)RunModal(dialog, [&](HWND shown) {
        // The valid edit comes first in the dialog's order: it must not be written either.
        TypeInto(shown, IDC_ADV_KEYPAD_FREQ, L"50.0");
        TypeInto(shown, IDC_ADV_ACCEL_TIME2, L"900.0");
        ClearCalls();
        EXPECT_EQ(ClickAnswering(shown, IDOK), 1);
        EXPECT_TRUE(Writes().empty());
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_NE(errors[0].find(L"900.0"), std::wstring::npos) << errors[0];
        EXPECT_EQ(::GetFocus(), DialogItem(shown, IDC_ADV_ACCEL_TIME2));
        EXPECT_EQ(ItemText(shown, IDC_ADV_ACCEL_TIME2), L"900.0") << "the edit stays for the user to correct";
        // The star on the label marks the valid edit as still pending, so it was neither stored
        // nor dropped.
        EXPECT_EQ(ItemText(shown, IDC_ADV_KEYPAD_FREQ_LABEL).back(), L'*');
        EXPECT_TRUE(ItemEnabled(shown, IDOK));
    });
    EXPECT_TRUE(LeftOpen());
    EXPECT_TRUE(Writes().empty());
    // The old raw values are still there: 600 is 60.0 Hz and 200 is 20.0 s.
    EXPECT_EQ(m_host.Starter().DeviceRaw(kParamKeypadFreq), 600);
    EXPECT_EQ(m_host.Starter().DeviceRaw(kParamAccelTime2), 200);
}

// Offline runs first because the online mode, once entered, stays for the second round. Both
// rounds must end alike, with a failure and unchanged values, but they differ in the warning and
// in the banner.
TEST_F(ConfigDialogTest, AWriteThatIsRefusedIsShownAndAnsweredAsAFailure) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        if (online) {
            GoOnline();
        }
        CPVPageT65MotorProtectionAdv dialog(&m_window, &m_page, &m_host.Module(), m_spAdapter.Get(), 1.0F);
        const INT_PTR result = RunModal(dialog, [&](HWND shown) {
            TypeInto(shown, IDC_ADV_SERVICE_FACTOR, L"1.8");
            ClearCalls();
            // Set after typing, so that only the save meets the refusal. Both write operations are
            // covered, since a value may go out as SetValue or SetRawValue.
            m_host.Log().SetObserver([](const CCallRecord& record) {
                const bool write = record.operation == L"SetValue" || record.operation == L"SetRawValue";
                return record.object == kDeviceObject && write ? kResultDeviceUnavailable : S_OK;
            });
            EXPECT_EQ(ClickAnswering(shown, IDOK), online ? 1 : 0) << "the warning comes only online";
            // Removed while the dialog is still up, before its banner is examined, so the
            // expectations below see what the refused save left behind.
            m_host.Log().SetObserver(nullptr);
            EXPECT_EQ(Errors().size(), 1U);
            // Offline the notice gets its warning icon, which it shows with no other news.
            EXPECT_EQ(ItemShown(shown, Ids::kWarningIcon), !online);
            EXPECT_EQ(ItemShown(shown, Ids::kOfflineText), !online);
            EXPECT_FALSE(ItemShown(shown, Ids::kCommErrorText));
            if (!online) {
                EXPECT_EQ(TopOf(shown, Ids::kMovingText), TopOf(shown, Ids::kAnchorLongBanner));
            }
        });
        EXPECT_FALSE(LeftOpen());
        // The modal result carries the failed HRESULT, which is negative; an OK with nothing to
        // write gives S_OK instead.
        EXPECT_LT(result, 0) << "a failed save ends the dialog with a failure";
        // Raw 11 is the old 1.1 in both places. A save that had got through would have left 18.
        EXPECT_EQ(m_host.Starter().DeviceRaw(kParamServiceFactor), 11);
        EXPECT_EQ(m_host.Starter().ProjectRaw(kParamServiceFactor), 11);
    }
}

} // namespace
} // namespace vq::test
