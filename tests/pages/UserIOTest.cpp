// The User I/O page: pulse times shown and typed in seconds of the device's milliseconds, and the
// input filter time with the device's texts.
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

namespace vq::test {
namespace {

constexpr long kParamOutAPulse = 30;
constexpr long kParamOutBPulse = 31;

constexpr long kParamInputFilter = 32;

class UserIOTest : public CDevicePageTest {
protected:
    // The default lets the TEST_F cases construct the fixture without arguments, while the derived
    // fixture passes a family of its own.
    explicit UserIOTest(Family family = Family::T61) : CDevicePageTest(family) {}
    void Open() { OpenPage(kUserIO, IDD_USER_IO); }
};

class UserIOFamilyTest : public UserIOTest, public testing::WithParamInterface<Family> {
protected:
    // GetParam() may be called while the base class is being constructed, because GoogleTest sets
    // the parameter before it creates the fixture.
    UserIOFamilyTest() : UserIOTest(GetParam()) {}
};

TEST_F(UserIOTest, PulseTimesShowInWholeSeconds) {
    // The milliseconds are cut, not rounded: 1999 must show 1 and 2500 must show 2.
    const struct {
        long device;
        const wchar_t* shown;
    } cases[] = {{0, L"0"}, {2500, L"2"}, {1999, L"1"}, {60000, L"60"}};
    GoOnline();
    Open();
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
    for (const auto& step : cases) {
        SetOnDevice(kParamOutAPulse, step.device);
        Tick();
        EXPECT_EQ(Text(IDC_OUTA_PULSE_TIME), step.shown) << step.device;
    }
}

TEST_F(UserIOTest, ATypedTimeIsWrittenInMilliseconds) {
    // The device starts at 2500, which shows as 2. Typing 3 must write exactly 3000, with nothing
    // left of the 500 ms that the display hides.
    SetOnDevice(kParamOutBPulse, 2500);
    GoOnline();
    Open();
    Type(IDC_OUTB_PULSE_TIME, L"3");
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(Text(IDC_OUTB_PULSE_TIME_LABEL).back(), L'*');
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetRawValue(31, \"Velquor\", 3000)",
                                                   L"SetRawValue(31, \"ExtendedProperties\", 3000)"}));
    EXPECT_EQ(Starter().DeviceRaw(kParamOutBPulse), 3000);
}

TEST_F(UserIOTest, AnOutOfRangeTimeShowsTheMessagePutsTheFocusThereAndWritesNothing) {
    GoOnline();
    Open();
    // 99 has two characters and so passes the limit on typing; it is the check during the save
    // that has to refuse it.
    Type(IDC_OUTA_PULSE_TIME, L"99");
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_TRUE(Writes().empty());
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_EQ(::GetFocus(), Item(IDC_OUTA_PULSE_TIME));
    EXPECT_TRUE(IsEnabled(IDC_PARAM_SET));
    EXPECT_EQ(Text(IDC_OUTA_PULSE_TIME), L"99") << "the edit stays for the user to correct";
}

TEST_F(UserIOTest, NoMoreThanTwoCharactersCanBeTyped) {
    GoOnline();
    Open();
    // The length limit of an edit control acts on typed characters and not on text set by a
    // program, which is why Type sends them one by one. The third one is dropped.
    Type(IDC_OUTA_PULSE_TIME, L"123");
    EXPECT_EQ(Text(IDC_OUTA_PULSE_TIME), L"12");
}

// The device's filter times are its values (1, 2, 4, ... ms), not their places in the list: the list
// shows the place of the device's value, and a choice writes the value of the chosen place.
TEST_P(UserIOFamilyTest, TheFilterTimeListsTheDevicesTextsAndWritesTheChosenValue) {
    SetOnDevice(kParamInputFilter, 8);
    GoOnline();
    Open();
    EXPECT_EQ(ListTexts(IDC_INPUT_FILTER_TIME),
              (std::vector<std::wstring>{L"1 ms", L"2 ms", L"4 ms", L"8 ms", L"16 ms", L"32 ms"}));
    EXPECT_EQ(SelectedText(IDC_INPUT_FILTER_TIME), L"8 ms");
    // The device's 8 stands at position 3; position 4 is "16 ms", so a page that wrote the
    // position would send 4 instead of 16.
    Choose(IDC_INPUT_FILTER_TIME, 4);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(32, \"Velquor\", 16)",
                                                   L"SetValue(32, \"ExtendedProperties\", 16)"}));
    EXPECT_EQ(Starter().DeviceRaw(kParamInputFilter), 16);
    EXPECT_EQ(Starter().ProjectRaw(kParamInputFilter), 16);
}

// Runs the filter test once for each of the two families; the lambda supplies the ending of the
// test name.
INSTANTIATE_TEST_SUITE_P(Families, UserIOFamilyTest, testing::Values(Family::T61, Family::T65),
                         [](const testing::TestParamInfo<Family>& info) {
                             return std::string(info.param == Family::T61 ? "T61" : "T65");
                         });

} // namespace
} // namespace vq::test
