// The Stopping page's brake: each pair of brake mode and stop mode is written as the two value objects
// combine them or refused with its message; the page's rows follow the brake mode without a gap or an
// overlap; the relay modes keep a level each; a save that fails says so.
#include "host/core/CallLog.h"
#include "host/simulator/Outcome.h"
#include "platform/classlib/owners/Variant.h"
#include "resources/resource.h"
#include "tests/motor2/support/T65PageTest.h"

#include <commctrl.h>

namespace vq::test {
namespace {

constexpr long kParamStopMode = 137;
constexpr long kParamInput3Function = 153;
constexpr long kParamBrakeSource = 155;
constexpr long kParamBrakeLevel = 156;
constexpr long kInputBrakeRelease = 27;
// A brake source that no brake mode stands for: the brake-mode combo then shows its extra item.
constexpr long kRelayReady = 0;
// The messages of the refusals (the resource DLL's strings of the value objects).
constexpr UINT kStopModeNeedsRampStop = 5105;
constexpr UINT kBrakeReleaseNeedsRampStop = 5103;
constexpr UINT kInputHoldsBrakeRelease = 5104;

enum class Outcome { Written, Refused };

struct PairCase {
    int brakeMode;
    int stopItem; // -1: the stop mode is left as the page shows it
    long stopModeBefore;
    bool input3ReleasesBrake;
    Outcome outcome;
    // Written: the device afterwards and the parameters written. Refused: the message.
    long stopModeAfter;
    long brakeSourceAfter;
    std::set<long> written;
    UINT refusal;
    const wchar_t* refusalInsert;
};

std::vector<PairCase> PairCases() {
    std::vector<PairCase> cases;
    for (int stop = 0; stop < 8; ++stop) {
        const long before = stop == 1 ? 2 : 1;
        const bool rampStop = stop == 0 || stop == 4;
        // No motor brake: the relay on the network with level 0, the stop mode as chosen.
        cases.push_back({0, stop, before, false, Outcome::Written, stop, 24, {137, 155, 156}, 0, nullptr});
        // The drive's brake: only the ramp stops, which are written as their brake forms.
        if (rampStop) {
            cases.push_back(
                {1, stop, before, false, Outcome::Written, stop == 0 ? 8 : 9, 22, {137, 155}, 0, nullptr});
        } else {
            cases.push_back(
                {1, stop, before, false, Outcome::Refused, 0, 0, {}, kStopModeNeedsRampStop, nullptr});
        }
        // The relay modes: the brake source alone changes besides the stop mode.
        cases.push_back({2, stop, before, false, Outcome::Written, stop, 6, {137, 155}, 0, nullptr});
        cases.push_back({3, stop, before, false, Outcome::Written, stop, 7, {137, 155}, 0, nullptr});
    }
    // The brake release chosen while the device's stop mode is not a ramp stop.
    cases.push_back({1, -1, 2, false, Outcome::Refused, 0, 0, {}, kBrakeReleaseNeedsRampStop, nullptr});
    // An input that releases the brake holds the brake mode at the drive's brake.
    for (int brake : {0, 2, 3}) {
        cases.push_back({brake, 0, 1, true, Outcome::Refused, 0, 0, {}, kInputHoldsBrakeRelease, L"3"});
    }
    // ... and with it the stop mode is written as chosen, then made the brake form by the brake mode.
    cases.push_back({1, 4, 1, true, Outcome::Written, 9, 22, {137, 155}, 0, nullptr});
    return cases;
}

class StoppingBrakeTest : public CT65PageTest {
protected:
    void Open() { OpenPage(kT65Stopping, IDD_T65_STOPPING); }

    // The device's values of a brake mode.
    void SetBrakeModeOnDevice(int mode) {
        switch (mode) {
        case 0:
            SetOnDevice(kParamBrakeSource, 24);
            SetOnDevice(kParamBrakeLevel, 0);
            break;
        case 1:
            SetOnDevice(kParamStopMode, 8);
            SetOnDevice(kParamBrakeSource, 22);
            break;
        case 2:
            SetOnDevice(kParamBrakeSource, 6);
            break;
        case 3:
            SetOnDevice(kParamBrakeSource, 7);
            break;
        }
    }

    void SetLevelInProject(const wchar_t* property, const wchar_t* level) {
        EXPECT_TRUE(Starter().SetExtendedProperty(property, CVariant::FromString(level).Get()).Succeeded());
        Starter().Commit();
    }

    [[nodiscard]] std::wstring ProjectLevel(const wchar_t* property) {
        CVariant value;
        if (!Starter().GetCommittedExtendedProperty(property, value).Succeeded() || value.Type() != VT_BSTR) {
            return L"(none)";
        }
        return value.Get().bstrVal;
    }

    // The level's top, as its spin button finds it: one notch up from the top goes no higher.
    void ExpectLevelTop(int top) {
        const auto stepUpFrom = [this](int value) {
            Type(IDC_STOPPING_BRAKE_LEVEL, std::to_wstring(value).c_str());
            NMUPDOWN notify{};
            notify.hdr.hwndFrom = Item(IDC_STOPPING_BRAKE_LEVEL_SPIN);
            notify.hdr.idFrom = IDC_STOPPING_BRAKE_LEVEL_SPIN;
            notify.hdr.code = UDN_DELTAPOS;
            notify.iDelta = 1;
            ::SendMessageW(Page(), WM_NOTIFY, IDC_STOPPING_BRAKE_LEVEL_SPIN,
                           reinterpret_cast<LPARAM>(&notify));
            return std::wcstol(Text(IDC_STOPPING_BRAKE_LEVEL).c_str(), nullptr, 10);
        };
        EXPECT_EQ(stepUpFrom(top - 1), top);
        EXPECT_LE(stepUpFrom(top), top);
    }
};

TEST_F(StoppingBrakeTest, EveryBrakeModeAndStopModePairIsWrittenAsTheyCombineOrRefused) {
    GoOnline();
    for (const PairCase& pair : PairCases()) {
        SCOPED_TRACE(testing::Message() << "brake mode " << pair.brakeMode << ", stop item " << pair.stopItem
                                        << (pair.input3ReleasesBrake ? ", input 3 releases the brake" : ""));
        SetOnDevice(kParamStopMode, pair.stopModeBefore);
        SetOnDevice(kParamBrakeSource, kRelayReady);
        SetOnDevice(kParamBrakeLevel, 5);
        SetOnDevice(kParamInput3Function, pair.input3ReleasesBrake ? kInputBrakeRelease : 8);
        Open();
        if (HasFatalFailure()) {
            return;
        }
        Choose(IDC_STOPPING_BRAKE_MODE, pair.brakeMode);
        if (pair.stopItem >= 0) {
            Choose(IDC_STOPPING_STOP_MODE, pair.stopItem);
        }
        ClearCalls();
        EXPECT_EQ(PressSet(IDOK), 1);
        if (pair.outcome == Outcome::Written) {
            EXPECT_TRUE(Errors().empty());
            EXPECT_EQ(WrittenParameters(), pair.written);
            EXPECT_EQ(Starter().DeviceRaw(kParamStopMode), pair.stopModeAfter);
            EXPECT_EQ(Starter().DeviceRaw(kParamBrakeSource), pair.brakeSourceAfter);
            EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
        } else {
            EXPECT_TRUE(Writes().empty());
            std::wstring message = ResourceText(pair.refusal);
            if (pair.refusalInsert) {
                message = message.substr(0, message.find(L"%1")) + pair.refusalInsert;
            }
            EXPECT_TRUE(ShowedError(message)) << testing::PrintToString(Errors());
            EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
        }
        ClosePage();
    }
}

TEST_F(StoppingBrakeTest, TheRowsFollowTheBrakeModeWithoutGapOrOverlap) {
    const struct {
        int mode;
        bool level;
        bool delays;
        UINT anchor;
        UINT lastRow;
    } layouts[] = {
        {0, false, false, IDC_STOPPING_DC_ANCHOR_NO_ROW, IDC_STOPPING_BRAKE_MODE},
        {1, false, true, IDC_STOPPING_DC_ANCHOR_TWO_ROWS, IDC_STOPPING_SET_DELAY},
        {2, true, false, IDC_STOPPING_DC_ANCHOR_ONE_ROW, IDC_STOPPING_BRAKE_LEVEL},
        {3, true, false, IDC_STOPPING_DC_ANCHOR_ONE_ROW, IDC_STOPPING_BRAKE_LEVEL},
        {0, false, false, IDC_STOPPING_DC_ANCHOR_NO_ROW, IDC_STOPPING_BRAKE_MODE},
    };
    GoOnline();
    Open();
    for (const bool byUser : {false, true}) {
        for (const auto& layout : layouts) {
            SCOPED_TRACE(testing::Message()
                         << "brake mode " << layout.mode << (byUser ? " chosen" : " read"));
            if (byUser) {
                Choose(IDC_STOPPING_BRAKE_MODE, layout.mode);
            } else {
                SetBrakeModeOnDevice(layout.mode);
                Tick();
            }
            EXPECT_EQ(Selection(IDC_STOPPING_BRAKE_MODE), layout.mode);
            for (UINT id : {IDC_STOPPING_BRAKE_LEVEL, IDC_STOPPING_BRAKE_LEVEL_LABEL,
                            IDC_STOPPING_BRAKE_LEVEL_UNIT, IDC_STOPPING_BRAKE_LEVEL_SPIN}) {
                EXPECT_EQ(IsShown(id), layout.level) << id;
            }
            for (UINT id : {IDC_STOPPING_LIFT_DELAY, IDC_STOPPING_LIFT_DELAY_LABEL, IDC_STOPPING_SET_DELAY,
                            IDC_STOPPING_SET_DELAY_UNIT}) {
                EXPECT_EQ(IsShown(id), layout.delays) << id;
            }
            EXPECT_EQ(ItemRect(IDC_STOPPING_BRAKE_HEADING).top, ItemRect(layout.anchor).top);
            EXPECT_GT(ItemRect(IDC_STOPPING_BRAKE_HEADING).top, ItemRect(layout.lastRow).bottom);
            EXPECT_GT(ItemRect(IDC_STOPPING_DC_TIME).top, ItemRect(IDC_STOPPING_DC_LINE).bottom);
            EXPECT_GT(ItemRect(IDC_STOPPING_DC_LEVEL).top, ItemRect(IDC_STOPPING_DC_TIME).bottom);
            EXPECT_EQ(OverlappingItems(), std::vector<std::wstring>{});
        }
    }
}

TEST_F(StoppingBrakeTest, EachRelayModeBringsBackItsOwnLevelInItsOwnUnit) {
    m_host.Module().Identity().moduleCode = 370;
    SetLevelInProject(L"ID_157f", L"120");
    SetLevelInProject(L"ID_157c", L"50");
    GoOnline();
    SetBrakeModeOnDevice(0);
    Open();

    Choose(IDC_STOPPING_BRAKE_MODE, 3);
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL), L"50");
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL_UNIT), L"% Drive Rated Amps ( 0.70 A )");
    ExpectLevelTop(180);
    Type(IDC_STOPPING_BRAKE_LEVEL, L"100");
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL_UNIT), L"% Drive Rated Amps ( 1.40 A )");
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(WrittenParameters(), (std::set<long>{kParamBrakeSource, kParamBrakeLevel}));
    EXPECT_EQ(Starter().DeviceRaw(kParamBrakeLevel), 100);
    EXPECT_EQ(ProjectLevel(L"ID_157c"), L"100");
    EXPECT_EQ(ProjectLevel(L"ID_157f"), L"120") << "the other mode keeps its level";

    Choose(IDC_STOPPING_BRAKE_MODE, 2);
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL), L"120");
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL_UNIT), ResourceText(IDS_BRAKE_LEVEL_HERTZ));
    ExpectLevelTop(400);
    Type(IDC_STOPPING_BRAKE_LEVEL, L"90");
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL_UNIT), ResourceText(IDS_BRAKE_LEVEL_HERTZ));
    Choose(IDC_STOPPING_BRAKE_MODE, 3);
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL), L"100");
}

TEST_F(StoppingBrakeTest, TheDrivesRatingLimitsTheCurrentLevelAndAModeWithoutALevelKeepsTheOneShown) {
    const struct {
        long moduleCode;
        int limit;
        const wchar_t* unitAt50;
    } ratings[] = {
        {376, 130, L"% Drive Rated Amps ( 5.25 A )"},
        {372, 180, L"% Drive Rated Amps ( 1.15 A )"},
        {0x6504, 180, L"% Drive Rated Amps ( 0.00 A )"}, // a code that the page does not know
    };
    GoOnline();
    for (const auto& rating : ratings) {
        SCOPED_TRACE(rating.moduleCode);
        m_host.Module().Identity().moduleCode = rating.moduleCode;
        SetBrakeModeOnDevice(0);
        SetOnDevice(kParamBrakeLevel, 50);
        Open();
        Choose(IDC_STOPPING_BRAKE_MODE, 3);
        EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL), L"50");
        EXPECT_EQ(Text(IDC_STOPPING_BRAKE_LEVEL_UNIT), rating.unitAt50);
        ExpectLevelTop(rating.limit);
        Type(IDC_STOPPING_BRAKE_LEVEL, std::to_wstring(rating.limit + 1).c_str());
        ClearCalls();
        EXPECT_EQ(PressSet(IDOK), 1);
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ(Errors().size(), 1U);
        ClosePage();
    }
}

TEST_F(StoppingBrakeTest, TheModuleIsAskedForItsNameAndThenForItsCode) {
    ClearCalls();
    Open();
    std::vector<std::wstring> asked;
    for (const CCallRecord& record : m_host.State()->Log().Records()) {
        if (record.object == L"Module" &&
            (record.operation == L"get_UserName" || record.operation == L"get_ModuleCode")) {
            asked.push_back(record.operation);
        }
    }
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"get_UserName", L"get_ModuleCode"}));
}

TEST_F(StoppingBrakeTest, ALevelEditedForARelayModeIsWrittenUnlessTheModeWithoutABrakeSetsIt) {
    const struct {
        int mode;
        long levelAfter;
    } cases[] = {{0, 0}, {1, 80}};
    SetLevelInProject(L"ID_157f", L"120");
    GoOnline();
    for (const auto& step : cases) {
        SCOPED_TRACE(step.mode);
        SetOnDevice(kParamStopMode, 0);
        SetBrakeModeOnDevice(0);
        Open();
        Choose(IDC_STOPPING_BRAKE_MODE, 2);
        Type(IDC_STOPPING_BRAKE_LEVEL, L"80");
        Choose(IDC_STOPPING_BRAKE_MODE, step.mode);
        ClearCalls();
        EXPECT_EQ(PressSet(IDOK), 1);
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(Starter().DeviceRaw(kParamBrakeLevel), step.levelAfter);
        EXPECT_EQ(Starter().CommittedProjectRaw(kParamBrakeLevel), step.levelAfter);
        EXPECT_EQ(Selection(IDC_STOPPING_BRAKE_MODE), step.mode);
        EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
        // Neither mode keeps a level of its own.
        EXPECT_EQ(ProjectLevel(L"ID_157f"), L"120");
        EXPECT_EQ(ProjectLevel(L"ID_157c"), L"(none)");
        ClosePage();
    }
}

TEST_F(StoppingBrakeTest, TheBrakeFormsOfTheRampStopsShowAsTheRampStops) {
    GoOnline();
    SetOnDevice(kParamBrakeSource, 22);
    for (const auto& [device, item] : {std::pair{8L, 0}, std::pair{9L, 4}}) {
        SetOnDevice(kParamStopMode, device);
        Open();
        EXPECT_EQ(Selection(IDC_STOPPING_STOP_MODE), item) << device;
        EXPECT_EQ(Selection(IDC_STOPPING_BRAKE_MODE), 1);
        ClosePage();
    }
}

TEST_F(StoppingBrakeTest, ASaveThatFailsAnswersAFailureAndKeepsTheEdit) {
    GoOnline();
    SetOnDevice(kParamStopMode, 0);
    SetBrakeModeOnDevice(0);
    Open();
    // The device's stop mode changes after the page read it: the brake release can no longer be set,
    // and the refusal comes from the value object before any write.
    Choose(IDC_STOPPING_BRAKE_MODE, 1);
    SetOnDevice(kParamStopMode, 2);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(ShowedError(L"Unable to set specified Brake Release mode."))
        << testing::PrintToString(Errors());
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(Text(IDC_STOPPING_BRAKE_MODE_LABEL).back(), L'*');
    EXPECT_EQ(HostCalls(L"ReportResult", nullptr), 1U);

    // A write that the device refuses.
    SetOnDevice(kParamStopMode, 0);
    ClosePage();
    Open();
    Type(IDC_STOPPING_DC_TIME, L"2.0");
    m_host.Log().FailCall(1, kResultDeviceUnavailable, FailMode::Once, L"SetRawValue");
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Errors().size(), 1U);
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(HostCalls(L"ReportResult", nullptr), 1U);
}

} // namespace
} // namespace vq::test
