// The Fault Status page through the built DLL against the simulated starters: what one refresh reads
// from the device, a trip shown and reset at the device, and the page without device data.
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"

#include <string>
#include <vector>

namespace vq::test {
namespace {

inline constexpr CLSID kFaultStatus = {
    0xE3074163, 0x13C0, 0x4CD0, {0xB7, 0x21, 0x1C, 0xA2, 0x0E, 0x12, 0x77, 0x0A}};

constexpr wchar_t kStatusWordRead[] = L"ReadAttribute(15, 5, 1, 0, \"WORD\")";
constexpr wchar_t kActiveTripRead[] = L"ReadAttribute(151, 0, 4, 0, \"UINT\")";
constexpr wchar_t kTripCountRead[] = L"ReadAttribute(151, 0, 6, 0, \"UINT\")";
constexpr long kJamTrip = 6;
constexpr long kDNetPowerTrip = 21;

std::vector<std::wstring> TripHistoryReads(long count) {
    std::vector<std::wstring> reads{kTripCountRead};
    for (long n = 1; n <= count; ++n) {
        reads.push_back(L"ReadAttribute(151, " + std::to_wstring(n) + L", 0, 0, \"BYTEARRAY\")");
        reads.push_back(L"ReadAttribute(151, " + std::to_wstring(n) + L", 3, 0, \"STRING\")");
    }
    return reads;
}

template <class... Parts> std::vector<std::wstring> Joined(const Parts&... parts) {
    std::vector<std::wstring> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

class FaultStatusPageTest : public CDevicePageTest {
protected:
    explicit FaultStatusPageTest(Family family = Family::T61) : CDevicePageTest(family) {}

    void Open() { OpenPage(kFaultStatus, IDD_FAULT_STATUS); }

    // The device calls since the last ClearCalls, as "ReadAttribute(15, 5, 1, 0, "WORD")".
    [[nodiscard]] std::vector<std::wstring> DeviceCalls() {
        std::vector<std::wstring> calls;
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (record.object == kDeviceObject) {
                calls.push_back(record.ToString());
            }
        }
        return calls;
    }
    // The messages the page showed through the host since the last ClearCalls.
    [[nodiscard]] std::vector<std::wstring> Messages() {
        std::vector<std::wstring> messages;
        for (const CCallRecord& record : m_host.Log().Records()) {
            if (record.object == L"Parent" && record.operation == L"HostRequest") {
                messages.push_back(record.arguments.substr(record.arguments.find(L", ") + 2));
            }
        }
        return messages;
    }
    [[nodiscard]] long TripCount() { return static_cast<long>(Starter().TripHistory().size()); }
};

class FaultStatusT65PageTest : public FaultStatusPageTest {
protected:
    FaultStatusT65PageTest() : FaultStatusPageTest(Family::T65) {}
};

TEST_F(FaultStatusPageTest, ARefreshReadsTheStatusWordAndTheHistoryOnlyOnEveryTwentiethOrWhileFaulted) {
    GoOnline();
    ClearCalls();
    Open();
    const long trips = TripCount();
    EXPECT_EQ(Joined(std::vector<std::wstring>{kStatusWordRead}, TripHistoryReads(trips)), DeviceCalls())
        << "the refresh at activation is the first after it";
    // The activation's refresh was the first: ticks 1 to 19 are refreshes 2 to 20, tick 20 the 21st.
    for (int tick = 1; tick <= 20; ++tick) {
        ClearCalls();
        ASSERT_TRUE(Tick()) << tick;
        if (tick == 20) {
            EXPECT_EQ(Joined(std::vector<std::wstring>{kStatusWordRead}, TripHistoryReads(trips)),
                      DeviceCalls());
        } else {
            EXPECT_EQ(std::vector<std::wstring>{kStatusWordRead}, DeviceCalls()) << tick;
        }
    }
    EXPECT_FALSE(IsEnabled(IDC_FAULT_RESET));

    // While faulted every refresh reads the active trip and the history, which now holds one more.
    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    for (int tick = 0; tick < 2; ++tick) {
        ClearCalls();
        ASSERT_TRUE(Tick());
        EXPECT_EQ(Joined(std::vector<std::wstring>{kStatusWordRead, kActiveTripRead},
                         TripHistoryReads(TripCount())),
                  DeviceCalls());
    }
}

TEST_F(FaultStatusPageTest, ATripShowsWithItsDescriptionAndFaultResetClearsItAtTheDevice) {
    GoOnline();
    Open();
    EXPECT_EQ(L"Ready", Text(IDC_RUN_STATUS_TEXT));
    EXPECT_EQ(L"", Text(IDC_RUN_STATUS_TEXT2));

    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    Tick();
    EXPECT_EQ(L"Faulted, Jam", Text(IDC_RUN_STATUS_TEXT));
    EXPECT_EQ(L"The motor current stayed above the jam trip level while running.",
              Text(IDC_RUN_STATUS_TEXT2));
    EXPECT_TRUE(IsEnabled(IDC_FAULT_RESET));

    ClearCalls();
    Click(IDC_FAULT_RESET);
    EXPECT_EQ(std::vector<std::wstring>{L"WriteAttribute(15, 25, 1, \"BOOL\", 1)"}, DeviceCalls())
        << "no confirmation, no refresh: the write alone";
    EXPECT_FALSE(Starter().IsTripped()) << "the device was reset";
    EXPECT_EQ(std::vector<std::wstring>{L"\"Velquor Fault Reset performed successfully.\", 0x40, 0, 0"},
              Messages());
    EXPECT_EQ(L"Faulted, Jam", Text(IDC_RUN_STATUS_TEXT)) << "the next refresh shows the new state";

    Tick();
    EXPECT_EQ(L"Ready", Text(IDC_RUN_STATUS_TEXT));
    EXPECT_EQ(L"", Text(IDC_RUN_STATUS_TEXT2));
    EXPECT_FALSE(IsEnabled(IDC_FAULT_RESET));
}

TEST_F(FaultStatusPageTest, TheTripDescriptionLiesClearOfTheFaultResetNote) {
    // Drawn over the note, a description left part of it behind once the trip was reset.
    GoOnline();
    Open();
    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    Tick();
    const auto rectOf = [&](UINT id) {
        RECT rect{};
        ::GetWindowRect(Item(id), &rect);
        return rect;
    };
    RECT both{};
    for (const UINT id : {IDC_RUN_STATUS_TEXT, IDC_RUN_STATUS_TEXT2, IDC_FAULT_RESET}) {
        const RECT note = rectOf(IDC_FAULT_STATUS_NOTES);
        const RECT other = rectOf(id);
        EXPECT_FALSE(::IntersectRect(&both, &note, &other)) << id;
    }
}

TEST_F(FaultStatusPageTest, ARefusedFaultResetSaysSoAndChangesNothing) {
    GoOnline();
    Open();
    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    Tick();
    Starter().Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::WriteAttribute);
    ClearCalls();
    Click(IDC_FAULT_RESET);
    EXPECT_TRUE(Starter().IsTripped());
    EXPECT_EQ(std::vector<std::wstring>{L"\"Velquor Fault Reset failed.\", 0x30, 0, 0"}, Messages());
    EXPECT_TRUE(IsEnabled(IDC_FAULT_RESET));
}

TEST_F(FaultStatusPageTest, TheUnswitchedPowerTripIsNamedForTheUnswitchedSupply) {
    GoOnline();
    Open();
    ASSERT_TRUE(Starter().Trip(kDNetPowerTrip).Succeeded());
    Tick();
    EXPECT_EQ(L"Faulted, Unswitched Power Loss", Text(IDC_RUN_STATUS_TEXT));
    EXPECT_EQ(L"Loss of Unswitched (A3) power on the A3 connector.", Text(IDC_RUN_STATUS_TEXT2));
}

TEST_F(FaultStatusPageTest, AFailedReadWhileFaultedShowsNoDataAndStopsTheRefresh) {
    GoOnline();
    Open();
    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    Tick();
    // The status word is read, the active trip is not.
    Starter().Calls().InjectFault(2, FaultKind::Fail);
    Tick();
    EXPECT_EQ(L"??", Text(IDC_RUN_STATUS_TEXT));
    EXPECT_EQ(L"??", Text(IDC_RUN_STATUS_TEXT2));
    EXPECT_TRUE(IsShown(IDC_COMM_ERROR_TEXT));
    EXPECT_FALSE(Text(IDC_COMM_ERROR_TEXT).empty()) << "the banner says why";
    EXPECT_TRUE(IsShown(IDC_COMM_RETRY_LINK));
    EXPECT_FALSE(Tick()) << "the timer stopped";
}

// An answer of another type than the page relies on (an integer, an array of bytes, a text) is no
// answer: the refresh fails as it would on a failed read, instead of showing the state of a status
// word read as 0.
TEST_F(FaultStatusPageTest, AnAnswerOfTheWrongTypeFailsTheRefresh) {
    struct CCase {
        const char* what;
        unsigned read; // while faulted: status word, active trip, trip count, record 1, description 1
        FaultKind fault;
    };
    const CCase cases[] = {
        {"status word, a text", 1, FaultKind::WrongType},   {"status word, a null", 1, FaultKind::Null},
        {"active trip, a text", 2, FaultKind::WrongType},   {"trip count, a null", 3, FaultKind::Null},
        {"trip record, a number", 4, FaultKind::WrongType}, {"trip record, a null array", 4, FaultKind::Null},
        {"description, a number", 5, FaultKind::WrongType},
    };
    GoOnline();
    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    for (const CCase& c : cases) {
        Open();
        ASSERT_NE(L"??", Text(IDC_RUN_STATUS_TEXT)) << c.what;
        Starter().Calls().InjectFault(c.read, c.fault);
        Tick();
        EXPECT_EQ(L"??", Text(IDC_RUN_STATUS_TEXT)) << c.what;
        EXPECT_TRUE(IsShown(IDC_COMM_ERROR_TEXT)) << c.what;
        EXPECT_FALSE(Tick()) << c.what << ": the timer stopped";
        ClosePage();
    }
}

TEST_F(FaultStatusPageTest, OfflineThePageReadsNothingAndShowsNoData) {
    ClearCalls();
    Open();
    EXPECT_TRUE(DeviceCalls().empty());
    EXPECT_EQ(L"??", Text(IDC_RUN_STATUS_TEXT));
    EXPECT_EQ(L"??", Text(IDC_RUN_STATUS_TEXT2));
    EXPECT_TRUE(IsShown(IDC_BANNER_OFFLINE_TEXT));
    EXPECT_FALSE(Tick()) << "no timer offline";
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
}

// Counts the texts set on the page's statics while it lives.
class CSetTextCounter {
public:
    CSetTextCounter() {
        s_count = 0;
        m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &Count, nullptr, ::GetCurrentThreadId());
    }
    ~CSetTextCounter() { ::UnhookWindowsHookEx(m_hook); }
    CSetTextCounter(const CSetTextCounter&) = delete;
    CSetTextCounter& operator=(const CSetTextCounter&) = delete;
    [[nodiscard]] int Count() const { return s_count; }

private:
    static LRESULT CALLBACK Count(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->message == WM_SETTEXT) {
            const int id = ::GetDlgCtrlID(message->hwnd);
            s_count += id == IDC_RUN_STATUS_TEXT || id == IDC_RUN_STATUS_TEXT2 ? 1 : 0;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline int s_count = 0;
    HHOOK m_hook = nullptr;
};

TEST_F(FaultStatusPageTest, AnUnchangedRefreshSetsNoTextAndRepaintsNoPicture) {
    GoOnline();
    Open();
    ASSERT_TRUE(Starter().Trip(kJamTrip).Succeeded());
    Tick();
    ::UpdateWindow(Page());
    const CSetTextCounter texts;
    Tick();
    EXPECT_EQ(0, texts.Count());
    RECT dirty = {};
    EXPECT_FALSE(::GetUpdateRect(Page(), &dirty, FALSE)) << "the picture is not invalidated";
    ASSERT_TRUE(Starter().Reset().Succeeded());
    Tick();
    EXPECT_EQ(2, texts.Count()) << "the state and the trip's description";
    EXPECT_TRUE(::GetUpdateRect(Page(), &dirty, FALSE)) << "the new picture is painted";
}

TEST_F(FaultStatusT65PageTest, TheT65ShowsAWarningOfAStoppedDriveWithItsStoppedState) {
    GoOnline();
    Open();
    EXPECT_EQ(L"Ready", Text(IDC_RUN_STATUS_TEXT));
    Starter().Warn(0);
    Tick();
    EXPECT_EQ(L"Warning Present,\nReady", Text(IDC_RUN_STATUS_TEXT)) << "not the running state of before";
    ASSERT_TRUE(Starter().Start().Succeeded());
    Starter().Advance(5000);
    Tick();
    EXPECT_EQ(L"Warning Present,\nRunning Forward", Text(IDC_RUN_STATUS_TEXT));
}

} // namespace
} // namespace vq::test
