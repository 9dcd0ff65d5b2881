// The Status pages of both families through the built DLL, against the host's objects and the
// simulated starters: the device reads of each refresh on the call log, what the read-outs, texts,
// pictures and banner then show, a trip at the device and the "Fault Status" link.
#include "host/simulator/CallRecorder.h"
#include "host/simulator/Outcome.h"
#include "resources/resource.h"
#include "tests/config/WindowPixels.h"
#include "tests/pages/support/DevicePageTest.h"

#include <commctrl.h>

#include <cwchar>
#include <string>
#include <vector>

namespace vq::test {
namespace {

// Opens a family's Status page, moves its timer on by hand with Tick, and compares the logged
// device reads and the child windows with what the simulated starter holds. A change made through
// the bench or on the device reaches the page at a later refresh, so the tests tick before they
// look. Several tests tick once right after Open to use up the first tick, which reads the
// identity as well. The lists of expected reads are in exact order, and the failure tests count
// into them. Expected numbers come from the starter's raw values, scaled in the test.
constexpr CLSID kT61Status = {0xEF73BE14, 0x0AA0, 0x4787, {0x84, 0xDB, 0xA7, 0x12, 0x12, 0x30, 0x8C, 0xB9}};
constexpr CLSID kT65Status = {0xF581ADAB, 0x2CE6, 0x4756, {0x9F, 0xFC, 0xEA, 0x2D, 0x46, 0xA1, 0x8F, 0x8C}};

// One read of the device as the call log writes it.
std::wstring Read(long classId, long instance, long attribute, const wchar_t* type, long extra = 0) {
    // The extra number comes last as a parameter but stands before the type in the log: Read(15,
    // 101, 1, L"UINT", 2) gives 15, 101, 1, 2, "UINT".
    return std::to_wstring(classId) + L", " + std::to_wstring(instance) + L", " + std::to_wstring(attribute) +
           L", " + std::to_wstring(extra) + L", \"" + type + L"\"";
}

// Takes the first list by value, so the shared constants stay as they are.
std::vector<std::wstring> Joined(std::vector<std::wstring> first, const std::vector<std::wstring>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Positions count here: the third read is parameter 1, the fourteenth the drive temperature (124)
// and the fifteenth the fan, which is skipped when the fourteenth is not available. A read added
// or moved shifts the numbers given to FailRead.
const std::vector<std::wstring> kT65FastReads = {
    Read(15, 5, 1, L"WORD"),   Read(15, 7, 1, L"WORD"),   Read(15, 1, 1, L"WORD"),
    Read(15, 62, 1, L"WORD"),  Read(782, 1, 1, L"BOOL"),  Read(15, 101, 1, L"UINT"),
    Read(15, 103, 1, L"UINT"), Read(15, 104, 1, L"UINT"), Read(15, 105, 1, L"UINT"),
    Read(15, 129, 1, L"UINT"), Read(15, 122, 1, L"UINT"), Read(15, 123, 1, L"UINT"),
    Read(15, 118, 1, L"UINT"), Read(15, 124, 1, L"UINT"), Read(180, 1, 103, L"UINT"),
};
const std::vector<std::wstring> kIdentityReads = {
    Read(246, 1, 3, L"BYTEARRAY"),
    Read(1, 1, 4, L"BYTEARRAY"),
    Read(1, 1, 102, L"UDINT"),
    Read(1, 1, 6, L"UDINT"),
};
// Built at start-up from kIdentityReads, which therefore has to be defined above it. The option
// status leads, so a slow T65 refresh makes 15 + 5 = 20 reads.
const std::vector<std::wstring> kT65SlowReads = Joined({Read(15, 60, 1, L"WORD")}, kIdentityReads);
// The phase currents are read with the decimal places that the device gives them (2).
const std::vector<std::wstring> kT61FastReads = {
    Read(15, 5, 1, L"WORD"),      Read(15, 1, 1, L"WORD"),      Read(15, 7, 1, L"WORD"),
    Read(15, 62, 1, L"WORD"),     Read(782, 1, 1, L"BOOL"),     Read(15, 105, 1, L"USINT"),
    Read(15, 104, 1, L"UINT"),    Read(15, 101, 1, L"UINT", 2), Read(15, 102, 1, L"UINT", 2),
    Read(15, 103, 1, L"UINT", 2),
};

// Callers scale the raw value first and divide by 10.0 or 100.0, not by a whole number, to keep
// the decimals: a raw 605 / 10.0 with one decimal place gives 60.5.
std::wstring Formatted(const wchar_t* format, double value) {
    wchar_t text[64] = {};
    ::_snwprintf(text, 64, format, value);
    return text;
}

// Helpers shared by both families. They ask the live windows and the host's log at the moment of
// the call and keep nothing between calls.
class StatusPageTest : public CDevicePageTest {
protected:
    explicit StatusPageTest(Family family) : CDevicePageTest(family) {}

    void Open() {
        // Wrapping the literal in a string makes this a comparison of the characters, not of
        // pointers. A family with another name gets the T65 page.
        if (Starter().Family().name == std::wstring(L"T61")) {
            OpenPage(kT61Status, IDD_T61_STATUS);
        } else {
            OpenPage(kT65Status, IDD_T65_STATUS);
        }
    }

    // The device reads (IVelquorInfo::ReadAttribute) since the last ClearCalls, in order.
    [[nodiscard]] std::vector<std::wstring> Reads() const {
        std::vector<std::wstring> reads;
        for (const CCallRecord& record : m_host.State()->Log().Records()) {
            // The descriptions asked for decimal places are another operation, so they do not turn
            // up among the reads.
            if (record.object == kDeviceObject && record.operation == SimOperation::ReadAttribute) {
                reads.push_back(record.arguments);
            }
        }
        return reads;
    }
    // Empties the log first, so earlier calls are gone afterwards. Whether the timer was still
    // running is not passed on; tests that need to know call Tick themselves.
    [[nodiscard]] std::vector<std::wstring> TickReads() {
        ClearCalls();
        Tick();
        return Reads();
    }

    // Which banner items show: the warning icon, the offline notice, the error text, the retry link.
    [[nodiscard]] std::wstring Banner() const {
        // Names are joined in the order of the table, each with a blank after it, so expected
        // texts end in a blank, as in "icon offline ". An empty text means that no banner item
        // shows.
        std::wstring shown;
        const std::pair<UINT, const wchar_t*> items[] = {{IDC_BANNER_WARNING_ICON, L"icon "},
                                                         {IDC_BANNER_OFFLINE_TEXT, L"offline "},
                                                         {IDC_COMM_ERROR_TEXT, L"error "},
                                                         {IDC_COMM_RETRY_LINK, L"retry "}};
        for (const auto& [id, name] : items) {
            if (IsShown(id)) {
                shown += name;
            }
        }
        return shown;
    }

    // The result is in the page's client coordinates, the same as those of the captured pixels, so
    // RunPictureColour can use it as an index.
    [[nodiscard]] RECT ItemRect(UINT id) const {
        RECT rect{};
        ::GetWindowRect(Item(id), &rect);
        ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // The colour painted in the run status picture, above its middle: the faulted disc's cross leaves it.
    [[nodiscard]] COLORREF RunPictureColour() const {
        const std::vector<COLORREF> pixels = CaptureClient(Page());
        RECT client{};
        ::GetClientRect(Page(), &client);
        const RECT picture = ItemRect(IDC_RUN_STATUS_PICTURE);
        // The pictures are 32 pixels square, drawn from the static's top-left corner.
        const int x = picture.left + 16;
        const int y = picture.top + 6;
        const COLORREF bits =
            pixels.at(static_cast<size_t>(y) * static_cast<size_t>(client.right) + static_cast<size_t>(x));
        // The captured pixel has red in its third byte and blue in its lowest, while a COLORREF
        // has them the other way round. The ready blue arrives as 0x286EC8 and leaves as RGB(40,
        // 110, 200).
        return RGB((bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF);
    }
    // The visible items of the page, less the title band, that overlap another one with an id.
    [[nodiscard]] std::vector<std::wstring> OverlappingItems() const {
        std::vector<std::pair<int, RECT>> shown;
        for (HWND child = ::GetWindow(Page(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const int id = ::GetDlgCtrlID(child);
            if (::IsWindowVisible(child) && id != IDC_PAGE_TITLE_BAR) {
                RECT rect{};
                ::GetWindowRect(child, &rect);
                ::MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT*>(&rect), 2);
                shown.emplace_back(id, rect);
            }
        }
        std::vector<std::wstring> overlaps;
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 takes each pair once and never sets an item against itself.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                RECT both{};
                // Items with id -1 are statics that nothing addresses. Two of them may overlap,
                // but one of them over an item with an id counts. Rectangles that merely share an
                // edge have an empty intersection and pass.
                if ((shown[i].first != -1 || shown[j].first != -1) &&
                    ::IntersectRect(&both, &shown[i].second, &shown[j].second)) {
                    overlaps.push_back(std::to_wstring(shown[i].first) + L" and " +
                                       std::to_wstring(shown[j].first));
                }
            }
        }
        return overlaps;
    }
    // Asking leaves the update region as it is, so a later question or paint still finds it.
    [[nodiscard]] bool PageNeedsPainting() const { return ::GetUpdateRect(Page(), nullptr, FALSE) != FALSE; }

    // Gives the text of the item that holds the tree's selection, or an empty text when nothing is
    // selected.
    [[nodiscard]] std::wstring SelectedTreeItem() const {
        const auto selected =
            reinterpret_cast<HTREEITEM>(::SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0));
        wchar_t text[64] = {};
        TVITEMW item{};
        item.mask = TVIF_TEXT;
        item.hItem = selected;
        item.pszText = text;
        item.cchTextMax = 64;
        if (selected) {
            ::SendMessageW(Tree(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        return text;
    }
    // Sends the page the notification that a clicked static sends to its parent. It goes out
    // whether or not the link is visible, so visibility needs a check of its own.
    void ClickLink(UINT id) {
        ::SendMessageW(Page(), WM_COMMAND, MAKEWPARAM(id, STN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    }
    // The next refresh's n-th device read fails with the result.
    void FailRead(unsigned n, HRESULT result) {
        // The count covers attribute reads alone and begins at this call, so it belongs just
        // before the tick it is meant for. The fault strikes once, and the refresh after it gets
        // its answers again.
        Starter().Calls().InjectFault(n, FaultKind::Fail, FaultRepeat::Once, result,
                                      SimOperation::ReadAttribute);
    }
};

// The test framework creates fixtures without arguments, so the family is fixed by a class of its
// own.
class T61StatusTest : public StatusPageTest {
protected:
    T61StatusTest() : StatusPageTest(Family::T61) {}
};

class T65StatusTest : public StatusPageTest {
protected:
    T65StatusTest() : StatusPageTest(Family::T65) {}
};

// Picture colours: the faulted disc is red, the ready square blue.
constexpr COLORREF kFaultedRed = RGB(205, 35, 35);
// Compared exactly: a picture with another fill at the sampled point needs its new colour here.
constexpr COLORREF kReadyBlue = RGB(40, 110, 200);

// Clearing the log between going online and opening leaves the activation's reads alone in it.
// Twenty-one ticks are needed to see the cycle close: tick 1 is slow, 2 to 20 are fast and 21 is
// slow again.
TEST_F(T65StatusTest, ReadsFifteenAttributesEachSecondAndTheIdentityOnTheFirstAndEveryTwentiethTick) {
    GoOnline();
    ClearCalls();
    Open();
    // The activation's refresh reads the identity, and so does the first tick after it.
    EXPECT_EQ(Reads(), Joined(kT65FastReads, kT65SlowReads));
    for (int tick = 1; tick <= 21; ++tick) {
        const bool slow = tick == 1 || tick == 21;
        EXPECT_EQ(TickReads(), slow ? Joined(kT65FastReads, kT65SlowReads) : kT65FastReads)
            << "tick " << tick;
    }
}

// The T61 has no option status to read, so its slow refresh makes 10 + 4 = 14 reads.
TEST_F(T61StatusTest, ReadsTenAttributesEachSecondAndTheIdentityOnTheFirstAndEveryTwentiethTick) {
    GoOnline();
    ClearCalls();
    Open();
    EXPECT_EQ(Reads(), Joined(kT61FastReads, kIdentityReads));
    for (int tick = 1; tick <= 21; ++tick) {
        const bool slow = tick == 1 || tick == 21;
        EXPECT_EQ(TickReads(), slow ? Joined(kT61FastReads, kIdentityReads) : kT61FastReads)
            << "tick " << tick;
    }
}

TEST_F(T65StatusTest, ShowsTheDrivesValuesInTheirReadoutsAndItsIdentity) {
    GoOnline();
    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    // Gives the motor simulated time to get going, so that the read-outs have something other than
    // zero to show.
    m_bench.Advance(4000);
    Open();
    Tick();
    const CSimulatedStarter& starter = Starter();
    EXPECT_EQ(Text(IDC_T65_OUTPUT_FREQ), Formatted(L"%.1f", starter.DeviceRaw(101) / 10.0));
    EXPECT_EQ(Text(IDC_T65_OUTPUT_CURRENT), Formatted(L"%.2f", starter.DeviceRaw(103) / 100.0));
    // The raw voltage has one decimal place but the read-out shows two: 2301 becomes 230.10.
    EXPECT_EQ(Text(IDC_T65_OUTPUT_VOLTAGE), Formatted(L"%.2f", starter.DeviceRaw(104) / 10.0));
    EXPECT_EQ(Text(IDC_T65_DC_BUS_VOLTAGE), std::to_wstring(starter.DeviceRaw(123)));
    // The device counts its run time in tens of hours.
    EXPECT_EQ(Text(IDC_T65_RUN_TIME), std::to_wstring(starter.DeviceRaw(118) * 10));
    // With the frequency at zero, a wrong scale would pass unnoticed above.
    EXPECT_NE(starter.DeviceRaw(101), 0);

    const auto& identity = starter.Family().identity;
    wchar_t address[32] = {};
    ::_snwprintf(address, 32, L"%02X:%02X:%02X:%02X:%02X:%02X", identity.macAddress[0],
                 identity.macAddress[1], identity.macAddress[2], identity.macAddress[3],
                 identity.macAddress[4], identity.macAddress[5]);
    EXPECT_EQ(Text(IDC_STATUS_ETHERNET_ADDRESS), address);
    // Hexadecimal in capitals without leading zeros, unlike the address, whose bytes have two
    // digits each.
    wchar_t serial[16] = {};
    ::_snwprintf(serial, 16, L"%X", static_cast<unsigned>(identity.serialNumber));
    EXPECT_EQ(Text(IDC_STATUS_SERIAL_NUMBER), serial);
    // Compares the beginning only, because the T65's text can go on after the direction with the
    // speed state or a warning.
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT).rfind(ResourceText(IDS_RUN_FORWARD), 0), 0u)
        << Text(IDC_RUN_STATUS_TEXT);
    EXPECT_EQ(Banner(), L"");
}

TEST_F(T61StatusTest, ShowsTheCurrentsWithTheDecimalPlacesOfTheDevice) {
    GoOnline();
    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    m_bench.Advance(4000);
    Open();
    Tick();
    const CSimulatedStarter& starter = Starter();
    // A current of zero would read 0.00 whatever the number of decimal places, and the checks
    // below would prove nothing.
    ASSERT_NE(starter.DeviceRaw(104), 0);
    // The average current has one decimal place on the device, the phases two.
    EXPECT_EQ(Text(IDC_T61_AVERAGE_CURRENT), Formatted(L"%.2f", starter.DeviceRaw(104) / 10.0));
    EXPECT_EQ(Text(IDC_T61_L1_CURRENT), Formatted(L"%.2f", starter.DeviceRaw(101) / 100.0));
    EXPECT_EQ(Text(IDC_T61_L3_CURRENT), Formatted(L"%.2f", starter.DeviceRaw(103) / 100.0));
    EXPECT_EQ(Text(IDC_T61_THERMAL_USED), std::to_wstring(starter.DeviceRaw(105)));
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), ResourceText(IDS_RUN_FORWARD));
}

TEST_F(T65StatusTest, ADriveTemperatureThatIsNotAvailableShowsNoDataAndTheFanIsNotRead) {
    GoOnline();
    Open();
    // Uses up the first tick, which also reads the identity, so the next one is expected to make
    // the fast reads alone.
    Tick();
    FailRead(14, kAttributeNotAvailable);
    const std::vector<std::wstring> reads = TickReads();
    // Fourteen reads: the refused temperature is still logged, and the fan's read after it is left
    // out.
    EXPECT_EQ(reads, std::vector<std::wstring>(kT65FastReads.begin(), kT65FastReads.end() - 1));
    EXPECT_EQ(Text(IDC_T65_DRIVE_TEMP), L"??");
    EXPECT_EQ(Text(IDC_T65_FAN_SPEED), L"??");
    EXPECT_EQ(Text(IDC_T65_DC_BUS_VOLTAGE), std::to_wstring(Starter().DeviceRaw(123)));
    // Not a failure: the page goes on reading.
    EXPECT_EQ(Banner(), L"");
    // The fault was for one read, so all fifteen are back and the temperature replaces its
    // question marks.
    EXPECT_EQ(TickReads(), kT65FastReads);
    EXPECT_EQ(Text(IDC_T65_DRIVE_TEMP), std::to_wstring(Starter().DeviceRaw(124)));
}

TEST_F(T61StatusTest, AnAttributeThatIsNotAvailableFailsTheRefresh) {
    GoOnline();
    Open();
    // The eighth read is the first of the phase currents. On the T61 the same result that the T65
    // takes for a missing temperature ends the refresh, so the last two currents and the identity
    // are not read.
    FailRead(8, kAttributeNotAvailable);
    EXPECT_EQ(TickReads().size(), 8u);
    EXPECT_EQ(Banner(), L"icon error retry ");
    // The average current was the seventh read and had succeeded, yet a refresh that breaks off
    // shows none of its values.
    EXPECT_EQ(Text(IDC_T61_AVERAGE_CURRENT), L"");
}

TEST_F(T61StatusTest, ACurrentWhoseDecimalPlacesTheHostCannotTellShowsNoValue) {
    GoOnline();
    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    m_bench.Advance(4000);
    Open();
    Tick();
    // The first description asked on a refresh is the average current's, after its read.
    Starter().Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::GetParameterData);
    // All ten reads are still made: a missing description costs one read-out its value and does
    // not end the refresh.
    EXPECT_EQ(TickReads(), kT61FastReads);
    EXPECT_EQ(Text(IDC_T61_AVERAGE_CURRENT), L"");
    EXPECT_EQ(Text(IDC_T61_L1_CURRENT), Formatted(L"%.2f", Starter().DeviceRaw(101) / 100.0));
    EXPECT_EQ(Banner(), L"");
}

TEST_F(T65StatusTest, AFailedReadShowsTheHostsWordsAndTheNextRefreshReadsTheIdentityAgain) {
    GoOnline();
    Open();
    Tick();
    // The third of fifteen reads fails, so the refresh stops with most values still unread.
    FailRead(3, kResultInjectedFailure);
    EXPECT_EQ(TickReads().size(), 3u);
    EXPECT_EQ(Banner(), L"icon error retry ");
    const std::wstring error = Text(IDC_COMM_ERROR_TEXT);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error, ResourceText(IDS_COMM_ERROR_NO_TEXT)) << "the host's own words are shown";
    EXPECT_FALSE(IsShown(IDC_FAULT_STATUS_LINK));
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), L"??");
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT2), L"");
    // The identity was not part of this refresh but is cleared as well, so it has to be read again
    // before it can be shown.
    EXPECT_EQ(Text(IDC_STATUS_ETHERNET_ADDRESS), L"??");
    EXPECT_EQ(Text(IDC_T65_OUTPUT_FREQ), L"");
    // The timer stopped with the failure, which the correlation object heard of as a failed refresh,
    // not as the read's own result.
    EXPECT_FALSE(Tick());
    std::vector<std::wstring> reported;
    for (const CCallRecord& record : m_host.State()->Log().Records()) {
        if (record.object == L"Correlation" && record.operation == L"ReportRefreshFailure") {
            // The text up to the first comma is the reported result. TickReads emptied the log
            // before the failing refresh, so one entry is expected, E_FAIL.
            reported.push_back(record.arguments.substr(0, record.arguments.find(L',')));
        }
    }
    EXPECT_EQ(reported, std::vector<std::wstring>{L"0x80004005"});

    ClearCalls();
    // Activating the page again starts it afresh after the failure, with the slow reads included.
    ASSERT_EQ(m_page->OnActivate(), S_OK);
    EXPECT_EQ(Reads(), Joined(kT65FastReads, kT65SlowReads));
    EXPECT_EQ(Banner(), L"");
    EXPECT_NE(Text(IDC_STATUS_ETHERNET_ADDRESS), L"??");
}

TEST_F(T65StatusTest, AnUnchangedRefreshRepaintsNoPictureAndATripRepaintsTheRunStatus) {
    GoOnline();
    Open();
    Tick();
    ::ValidateRect(Page(), nullptr);
    // The page was declared fully painted just before, so whatever needs painting now was
    // invalidated by this tick, whose values are the same as the last.
    Tick();
    EXPECT_FALSE(PageNeedsPainting());

    ASSERT_TRUE(m_bench.Trip(2).Succeeded());
    Tick();
    RECT update{};
    ASSERT_TRUE(::GetUpdateRect(Page(), &update, FALSE));
    RECT both{};
    const RECT picture = ItemRect(IDC_RUN_STATUS_PICTURE);
    // The update rectangle is the box round all that is to be repainted, so this tells that it
    // reaches the picture, not that it is confined to it.
    EXPECT_TRUE(::IntersectRect(&both, &update, &picture));
}

TEST_F(T65StatusTest, ATrippedDriveShowsFaultedAndItsLinkLeadsToTheFaultStatusPage) {
    GoOnline();
    Open();
    Tick();
    EXPECT_EQ(RunPictureColour(), kReadyBlue);
    EXPECT_FALSE(IsShown(IDC_FAULT_STATUS_LINK));

    ASSERT_TRUE(m_bench.Trip(2).Succeeded());
    Tick();
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), ResourceText(IDS_RUN_FAULTED));
    EXPECT_EQ(RunPictureColour(), kFaultedRed);
    EXPECT_TRUE(IsShown(IDC_FAULT_STATUS_LINK));
    // Checked while the link shows, since it is hidden in the other states and could cover a
    // neighbour unseen.
    EXPECT_EQ(OverlappingItems(), std::vector<std::wstring>{});
    ClickLink(IDC_FAULT_STATUS_LINK);
    EXPECT_EQ(SelectedTreeItem(), kFaultStatusTreeItem);

    // The way back matters too: text, picture and link must all leave the faulted state on the
    // next refresh.
    ASSERT_TRUE(m_bench.Reset().Succeeded());
    Tick();
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), ResourceText(IDS_RUN_STOPPED));
    EXPECT_EQ(RunPictureColour(), kReadyBlue);
    EXPECT_FALSE(IsShown(IDC_FAULT_STATUS_LINK));
}

TEST_F(T61StatusTest, ATrippedStarterShowsFaultedAndItsLinkLeadsToTheFaultStatusPage) {
    GoOnline();
    Open();
    // Tripped before the first tick, so the refresh that shows the fault is also one that reads
    // the identity.
    ASSERT_TRUE(m_bench.Trip(2).Succeeded());
    Tick();
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), ResourceText(IDS_RUN_FAULTED));
    EXPECT_EQ(RunPictureColour(), kFaultedRed);
    EXPECT_EQ(OverlappingItems(), std::vector<std::wstring>{});
    ClickLink(IDC_FAULT_STATUS_LINK);
    EXPECT_EQ(SelectedTreeItem(), kFaultStatusTreeItem);
}

TEST_F(T65StatusTest, TheBrakeOptionShowsTheBrakesStateBesideTheRunStatus) {
    // The simulated drive has its brake option fitted (bit 2 of parameter 60).
    GoOnline();
    Open();
    EXPECT_TRUE(IsShown(IDC_T65_BRAKE_LABEL));
    EXPECT_EQ(Text(IDC_T65_BRAKE_STATE), L"Engaged");
    // The layout items mark where things go: with a brake, the run status and the output frequency
    // take the left edges of the brake layout's markers.
    EXPECT_EQ(ItemRect(IDC_RUN_STATUS_PICTURE).left, ItemRect(IDC_T65_BRAKE_LAYOUT_GROUP).left);
    EXPECT_EQ(ItemRect(IDC_T65_OUTPUT_FREQ).left, ItemRect(IDC_T65_BRAKE_LAYOUT_FREQ).left);
    EXPECT_EQ(ItemRect(IDC_RUN_STATUS_TEXT2).left, ItemRect(IDC_RUN_STATUS_TEXT).left);
    EXPECT_EQ(ItemRect(IDC_FAULT_STATUS_LINK).left, ItemRect(IDC_RUN_STATUS_TEXT).left);
    // A read-out between the run status and the output frequency, level with the frequency's label
    // and display.
    const RECT label = ItemRect(IDC_T65_BRAKE_LABEL);
    const RECT state = ItemRect(IDC_T65_BRAKE_STATE);
    const RECT frequency = ItemRect(IDC_T65_OUTPUT_FREQ);
    EXPECT_EQ(label.left, state.left);
    EXPECT_GT(label.left, ItemRect(IDC_RUN_STATUS_TEXT).right);
    EXPECT_LT(label.right, ItemRect(IDC_T65_OUTPUT_FREQ_LABEL).left);
    EXPECT_EQ(label.top, ItemRect(IDC_T65_OUTPUT_FREQ_LABEL).top);
    // Label and display may differ in height, so their middles are compared; halving whole pixels
    // can put them one apart.
    EXPECT_NEAR((state.top + state.bottom) / 2, (frequency.top + frequency.bottom) / 2, 1);

    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    m_bench.Advance(1000);
    Tick();
    EXPECT_EQ(Text(IDC_T65_BRAKE_STATE), L"Released");
    // A trip out of running brings up the link while the brake's read-out is there, the fullest
    // this row gets, so the overlap check comes last.
    ASSERT_TRUE(m_bench.Trip(1).Succeeded());
    Tick();
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), ResourceText(IDS_RUN_FAULTED));
    EXPECT_EQ(OverlappingItems(), std::vector<std::wstring>{});
}

TEST_F(T65StatusTest, ABrakeOptionThatGoesKeepsItsLayoutButItsStateIsNoLongerFollowed) {
    constexpr long kOptionStatus = 60;
    constexpr long kBrakeOptionBit = 0x0004;
    // Ticks up to the next that makes the slow reads, which read the option status.
    const auto tickToSlowReads = [this] {
        // Slow refreshes are twenty ticks apart, so twenty tries reach one from wherever the cycle
        // stands.
        for (int tick = 0; tick < 20; ++tick) {
            // Tells a slow refresh by its length, 20 reads against 15.
            if (TickReads().size() > kT65FastReads.size()) {
                return;
            }
        }
        ADD_FAILURE() << "no slow reads in 20 ticks";
    };
    GoOnline();
    Open();
    ASSERT_EQ(Text(IDC_T65_BRAKE_STATE), L"Engaged");
    // Kept whole so that the same value can be put back; clearing the brake bit leaves the other
    // options as they were.
    const long options = Starter().DeviceRaw(kOptionStatus);
    ASSERT_NE(options & kBrakeOptionBit, 0);
    const RECT picture = ItemRect(IDC_RUN_STATUS_PICTURE);

    SetOnDevice(kOptionStatus, options & ~kBrakeOptionBit);
    tickToSlowReads();
    // Starting the motor releases the brake, so a page that still followed it would now show
    // another state.
    ASSERT_TRUE(m_bench.StartMotor().Succeeded());
    m_bench.Advance(1000);
    Tick();
    EXPECT_EQ(Text(IDC_T65_BRAKE_STATE), L"Engaged") << "the state of a brake the drive no longer reports";
    EXPECT_TRUE(IsShown(IDC_T65_BRAKE_LABEL)) << "nothing is moved back";
    EXPECT_TRUE(IsShown(IDC_T65_BRAKE_STATE));
    RECT moved = ItemRect(IDC_RUN_STATUS_PICTURE);
    EXPECT_TRUE(::EqualRect(&picture, &moved));

    SetOnDevice(kOptionStatus, options);
    tickToSlowReads();
    // The motor has been running all along, so the first slow refresh that finds the option again
    // catches up with the brake.
    EXPECT_EQ(Text(IDC_T65_BRAKE_STATE), L"Released");
    moved = ItemRect(IDC_RUN_STATUS_PICTURE);
    EXPECT_TRUE(::EqualRect(&picture, &moved));
    EXPECT_EQ(OverlappingItems(), std::vector<std::wstring>{});
}

TEST_F(T65StatusTest, OfflineTheFirstLayoutAndNoDataWithoutADeviceRead) {
    ClearCalls();
    Open();
    EXPECT_TRUE(Reads().empty());
    EXPECT_FALSE(IsShown(IDC_T65_BRAKE_LABEL));
    // Without a device read the option is unknown, and the items stand at the markers of the plain
    // layout.
    EXPECT_EQ(ItemRect(IDC_RUN_STATUS_PICTURE).left, ItemRect(IDC_T65_PLAIN_LAYOUT_GROUP).left);
    EXPECT_EQ(ItemRect(IDC_T65_OUTPUT_FREQ).left, ItemRect(IDC_T65_PLAIN_LAYOUT_FREQ).left);
    EXPECT_EQ(OverlappingItems(), std::vector<std::wstring>{});
    EXPECT_EQ(Banner(), L"icon offline ");
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), L"??");
    EXPECT_EQ(Text(IDC_STATUS_ETHERNET_ADDRESS), L"??");
    // No timer was started, so there is nothing to tick.
    EXPECT_FALSE(Tick());
}

TEST_F(T65StatusTest, InTheModulesSpecialStateThePageReadsNothingAndOffersNoReport) {
    // Set before going online, so the page meets the state at its first activation. Unlike a page
    // that is merely offline, it disables the report too.
    m_host.Module().SetSpecialState(true);
    GoOnline();
    ClearCalls();
    Open();
    EXPECT_TRUE(Reads().empty());
    EXPECT_FALSE(IsEnabled(IDC_STATUS_REPORT));
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), L"??");
    EXPECT_FALSE(Tick());
}

TEST_F(T61StatusTest, GoingOfflineShowsTheOfflineNoticeAndStopsReading) {
    GoOnline();
    Open();
    Tick();
    // The open page hears of the change by itself, without being activated again: read-outs go
    // empty, while the run status shows question marks.
    SetControllerMode(kTarvelModeOffline);
    EXPECT_EQ(Banner(), L"icon offline ");
    EXPECT_EQ(Text(IDC_RUN_STATUS_TEXT), L"??");
    EXPECT_EQ(Text(IDC_T61_THERMAL_USED), L"");
    EXPECT_FALSE(Tick());
    // Offline the report describes the project.
    EXPECT_TRUE(IsEnabled(IDC_STATUS_REPORT));

    ClearCalls();
    GoOnline();
    EXPECT_EQ(Reads(), Joined(kT61FastReads, kIdentityReads));
    // The cycle starts over as after opening: the refresh on going online reads the identity, and
    // so does the first tick after it.
    EXPECT_EQ(TickReads(), Joined(kT61FastReads, kIdentityReads));
    EXPECT_EQ(Banner(), L"");
}

TEST_F(T65StatusTest, GoingOfflineAndOnlineAgainReadsAfreshWithTheIdentity) {
    GoOnline();
    Open();
    Tick();
    SetControllerMode(kTarvelModeOffline);
    EXPECT_EQ(Banner(), L"icon offline ");
    EXPECT_EQ(Text(IDC_T65_OUTPUT_FREQ), L"");
    EXPECT_FALSE(Tick());
    ClearCalls();
    GoOnline();
    // The slow reads include the option status, so the brake is looked up again as well as the
    // identity.
    EXPECT_EQ(Reads(), Joined(kT65FastReads, kT65SlowReads));
    EXPECT_EQ(Banner(), L"");
}

} // namespace
} // namespace vq::test
