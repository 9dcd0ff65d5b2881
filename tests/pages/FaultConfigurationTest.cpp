// The Fault Configuration pages: one check box per bit of the trip enable word, the fault actions as
// three-choice combos over two parameters, and the T65's software current trip.
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

namespace vq::test {
namespace {

constexpr long kParamTripEnable = 24;
constexpr long kParamNetFaultState = 26;
constexpr long kParamNetFaultValue = 27;
constexpr long kParamCurrentTrip = 198;

// Ties a check box to its bit in the trip enable word. The editable flag says whether the box is
// enabled when the controller mode allows edits; otherwise the box only displays the bit.
struct BitBox {
    UINT id;
    int bit;
    bool editable;
};

// On the T61, bits 2 and 8 can be switched and have _EDIT ids of their own; on the T65 the same
// bits are display only.
constexpr BitBox kT61Boxes[] = {
    {IDC_TRIP_ENABLE_BIT0, 0, false},     {IDC_TRIP_ENABLE_BIT1, 1, false},
    {IDC_TRIP_ENABLE_BIT2_EDIT, 2, true}, {IDC_TRIP_ENABLE_BIT5, 5, true},
    {IDC_TRIP_ENABLE_BIT6, 6, true},      {IDC_TRIP_ENABLE_BIT7, 7, false},
    {IDC_TRIP_ENABLE_BIT8_EDIT, 8, true}, {IDC_TRIP_ENABLE_BIT9, 9, true},
    {IDC_TRIP_ENABLE_BIT12, 12, false},   {IDC_TRIP_ENABLE_BIT13, 13, false},
};

constexpr BitBox kT65Boxes[] = {
    {IDC_TRIP_ENABLE_BIT0, 0, false},   {IDC_TRIP_ENABLE_BIT1, 1, false},
    {IDC_TRIP_ENABLE_BIT2, 2, false},   {IDC_TRIP_ENABLE_BIT3, 3, false},
    {IDC_TRIP_ENABLE_BIT4, 4, false},   {IDC_TRIP_ENABLE_BIT5, 5, true},
    {IDC_TRIP_ENABLE_BIT6, 6, true},    {IDC_TRIP_ENABLE_BIT7, 7, false},
    {IDC_TRIP_ENABLE_BIT8, 8, false},   {IDC_TRIP_ENABLE_BIT9, 9, true},
    {IDC_TRIP_ENABLE_BIT10, 10, false}, {IDC_TRIP_ENABLE_BIT11, 11, false},
    {IDC_TRIP_ENABLE_BIT12, 12, false}, {IDC_TRIP_ENABLE_BIT13, 13, false},
    {IDC_TRIP_ENABLE_BIT14, 14, false}, {IDC_TRIP_ENABLE_BIT15, 15, false},
};

// The T61 and T65 combos of the fault actions and their parameters.
struct ActionCombo {
    UINT id;
    long state;
    // The text of the list's third entry, after the common Off and On.
    const wchar_t* third;
};

constexpr ActionCombo kT61Actions[] = {
    {IDC_T61_NET_FAULT_ACTION, 26, L"Hold"},     {IDC_T61_NET_IDLE_ACTION, 28, L"Hold"},
    {IDC_OUTA_PROTECTION_ACTION, 33, L"Ignore"}, {IDC_OUTA_NET_FAULT_ACTION, 35, L"Hold"},
    {IDC_OUTA_NET_IDLE_ACTION, 37, L"Hold"},     {IDC_OUTB_PROTECTION_ACTION, 39, L"Ignore"},
    {IDC_OUTB_NET_FAULT_ACTION, 41, L"Hold"},    {IDC_OUTB_NET_IDLE_ACTION, 43, L"Hold"},
};

constexpr ActionCombo kT65ExtraActions[] = {
    {IDC_OUTC_PROTECTION_ACTION, 49, L"Ignore"},
    {IDC_OUTC_NET_FAULT_ACTION, 51, L"Hold"},
    {IDC_OUTC_NET_IDLE_ACTION, 53, L"Hold"},
};

class T61FaultConfigTest : public CDevicePageTest {
protected:
    void Open() { OpenPage(kT61FaultConfig, IDD_T61_FAULT_CONFIG); }
};

TEST_F(T61FaultConfigTest, EachBoxShowsItsBitAndOnlyTheSwitchableOnesAreEnabled) {
    // The word is 0x2181. It mixes the cases: bit 8 is set and editable, bit 2 clear and editable,
    // bit 0 set and locked, bit 1 clear and locked. A box enabled merely because its bit is set
    // would be noticed.
    const long word = (1L << 0) | (1L << 7) | (1L << 8) | (1L << 13);
    // The device gets the word before the page opens, so this checks the first display and not a
    // later update.
    SetOnDevice(kParamTripEnable, word);
    GoOnline();
    Open();
    for (const BitBox& box : kT61Boxes) {
        EXPECT_EQ(CheckState(box.id), (word >> box.bit) & 1 ? BST_CHECKED : BST_UNCHECKED)
            << "bit " << box.bit;
        EXPECT_EQ(IsEnabled(box.id), box.editable) << "bit " << box.bit;
    }
    EXPECT_FALSE(QueryAs<IPVProvideHelp>(m_page.Get()));
}

TEST_F(T61FaultConfigTest, ControlsFollowTheControllerModeAndTheDisplayBoxesNeverEnable) {
    // Locked and editable modes alternate, so from the second step on the controls have to change
    // from what the previous step left.
    const struct {
        long mode;
        bool editable;
    } cases[] = {{4, false}, {1, true}, {8, false}, {2, true}};
    GoOnline();
    Open();
    for (const auto& step : cases) {
        SetControllerMode(step.mode);
        Tick();
        for (const BitBox& box : kT61Boxes) {
            // Both conditions must hold: a display box stays disabled even in a mode that allows
            // edits.
            EXPECT_EQ(IsEnabled(box.id), step.editable && box.editable)
                << "mode " << step.mode << ", bit " << box.bit;
        }
        EXPECT_EQ(IsEnabled(IDC_T61_TRIP_RESET_MODE), step.editable) << "mode " << step.mode;
    }
}

TEST_F(T61FaultConfigTest, OneCheckBoxChangesOneBit) {
    GoOnline();
    Open();
    // The starting word is read from the device, so the expectations hold whatever the simulated
    // default is.
    const long before = Starter().DeviceRaw(kParamTripEnable);
    Click(IDC_TRIP_ENABLE_BIT6);
    // The box flips on the click itself, before Set sends anything to the device.
    EXPECT_EQ(CheckState(IDC_TRIP_ENABLE_BIT6), (before >> 6) & 1 ? BST_UNCHECKED : BST_CHECKED);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // XOR flips bit 6 and keeps the rest: a word of 0 becomes 64, and a word of 65 becomes 1.
    const long after = before ^ (1L << 6);
    EXPECT_EQ(Starter().DeviceRaw(kParamTripEnable), after);
    // The word is written whole, as raw value, with the other bits as the device holds them.
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{
                            L"SetRawValue(24, \"Velquor\", " + std::to_wstring(after) + L")",
                            L"SetRawValue(24, \"ExtendedProperties\", " + std::to_wstring(after) + L")"}));
}

TEST_F(T61FaultConfigTest, AFaultActionShowsItsPairAsOffOnOrTheThirdChoice) {
    // The value counts only while the state is 0. With state 1 the combo shows the third choice
    // for either value, which is why Hold appears twice.
    const struct {
        long state;
        long value;
        const wchar_t* shown;
    } cases[] = {{0, 0, L"Off"}, {0, 1, L"On"}, {1, 0, L"Hold"}, {1, 1, L"Hold"}};
    GoOnline();
    Open();
    for (const ActionCombo& action : kT61Actions) {
        EXPECT_EQ(ListTexts(action.id), (std::vector<std::wstring>{L"Off", L"On", action.third}))
            << action.id;
    }
    for (const auto& step : cases) {
        // Both halves of the pair are set before the one tick, so the page is checked against a
        // complete pair.
        SetOnDevice(kParamNetFaultState, step.state);
        SetOnDevice(kParamNetFaultValue, step.value);
        Tick();
        EXPECT_EQ(SelectedText(IDC_T61_NET_FAULT_ACTION), step.shown) << step.state << ", " << step.value;
    }
}

TEST_F(T61FaultConfigTest, TheThirdChoiceWritesTheStateOnlyAndOnWritesStateThenValue) {
    // The pair 0, 0 shows as Off, so choosing Hold below is a real change that Set has to write.
    SetOnDevice(kParamNetFaultState, 0);
    SetOnDevice(kParamNetFaultValue, 0);
    GoOnline();
    Open();
    // The index counts from 0 in the list Off, On, Hold, so 2 is Hold and 1 is On.
    Choose(IDC_T61_NET_FAULT_ACTION, 2);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // Parameter 27 is missing from the writes because its value has no effect once state 26 is 1.
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetValue(26, \"Velquor\", 1)",
                                                   L"SetValue(26, \"ExtendedProperties\", 1)"}));
    Choose(IDC_T61_NET_FAULT_ACTION, 1);
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // Coming back from Hold takes both parameters: state 26 returns to 0, which makes the value
    // count again, and then 27 becomes 1 for On. The comparison is of an ordered list, so a
    // swapped order fails too.
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{
                            L"SetValue(26, \"Velquor\", 0)", L"SetValue(26, \"ExtendedProperties\", 0)",
                            L"SetValue(27, \"Velquor\", 1)", L"SetValue(27, \"ExtendedProperties\", 1)"}));
}

TEST_F(T61FaultConfigTest, WithoutDeviceDataEveryBoxIsIndeterminate) {
    GoOnline();
    Open();
    // The cable is pulled after the page has shown real states, so the boxes have to give up what
    // they displayed.
    PullCable();
    Tick();
    for (const BitBox& box : kT61Boxes) {
        EXPECT_EQ(CheckState(box.id), BST_INDETERMINATE) << "bit " << box.bit;
        // This holds for the editable boxes as well: with no known word to start from, flipping
        // one bit would have no base.
        EXPECT_FALSE(IsEnabled(box.id)) << "bit " << box.bit;
    }
}

class T65FaultConfigTest : public CDevicePageTest {
protected:
    T65FaultConfigTest() : CDevicePageTest(Family::T65) {}
    void Open() { OpenPage(kT65FaultConfig, IDD_T65_FAULT_CONFIG); }
};

TEST_F(T65FaultConfigTest, SixteenBoxesElevenActionsBoldTitlesAndHelp) {
    // 0x5A5A sets bits 1, 3, 4, 6, 9, 11, 12 and 14. Of the three editable boxes, 6 and 9 are
    // therefore checked and 5 is clear.
    const long word = 0x5A5A;
    SetOnDevice(kParamTripEnable, word);
    GoOnline();
    Open();
    for (const BitBox& box : kT65Boxes) {
        EXPECT_EQ(CheckState(box.id), (word >> box.bit) & 1 ? BST_CHECKED : BST_UNCHECKED)
            << "bit " << box.bit;
        EXPECT_EQ(IsEnabled(box.id), box.editable) << "bit " << box.bit;
    }
    for (const ActionCombo& action : kT65ExtraActions) {
        EXPECT_EQ(ListTexts(action.id), (std::vector<std::wstring>{L"Off", L"On", action.third}))
            << action.id;
    }
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
    for (UINT title : {IDC_PAGE_HEADING, IDC_PAGE_SUBHEADING}) {
        // WM_GETFONT returns null for a control that uses the system font, so the assertion below
        // also demands that a font was set on the title.
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(Item(title), WM_GETFONT, 0, 0));
        LOGFONTW description{};
        ASSERT_TRUE(font && ::GetObjectW(font, sizeof description, &description));
        EXPECT_EQ(description.lfWeight, FW_BOLD) << title;
    }
}

TEST_F(T65FaultConfigTest, TheCurrentTripBoxShowsWhetherALevelIsSet) {
    // The device holds the level in tenths, so 12 shows as 1.2. A level of 0 means that the trip
    // is off: the box is clear and the level is disabled.
    const struct {
        long device;
        int check;
        const wchar_t* level;
        bool spinEnabled;
    } cases[] = {
        {0, BST_UNCHECKED, L"0.0", false}, {12, BST_CHECKED, L"1.2", true}, {80, BST_CHECKED, L"8.0", true}};
    GoOnline();
    Open();
    for (const auto& step : cases) {
        SetOnDevice(kParamCurrentTrip, step.device);
        Tick();
        EXPECT_EQ(CheckState(IDC_SW_CURRENT_TRIP_ENABLE), step.check) << step.device;
        EXPECT_EQ(Text(IDC_SW_CURRENT_TRIP_LEVEL), step.level) << step.device;
        EXPECT_EQ(IsEnabled(IDC_SW_CURRENT_TRIP_LEVEL), step.spinEnabled) << step.device;
        // The box stays enabled at level 0 too; otherwise a trip that is off could not be switched
        // on from the page.
        EXPECT_TRUE(IsEnabled(IDC_SW_CURRENT_TRIP_ENABLE)) << step.device;
    }
}

TEST_F(T65FaultConfigTest, ClearingTheBoxSwitchesTheTripOffThroughTheLevel) {
    SetOnDevice(kParamCurrentTrip, 12);
    GoOnline();
    Open();
    Click(IDC_SW_CURRENT_TRIP_ENABLE);
    EXPECT_EQ(CheckState(IDC_SW_CURRENT_TRIP_ENABLE), BST_UNCHECKED);
    EXPECT_EQ(Text(IDC_SW_CURRENT_TRIP_LEVEL), L"0.0");
    EXPECT_FALSE(IsEnabled(IDC_SW_CURRENT_TRIP_LEVEL));
    EXPECT_TRUE(IsEnabled(IDC_SW_CURRENT_TRIP_ENABLE)) << "the box is the spin's label and stays usable";
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // There is no separate switch parameter: off is saved as level 0 in parameter 198, and that is
    // the only parameter written.
    EXPECT_EQ(Writes(), (std::vector<std::wstring>{L"SetRawValue(198, \"Velquor\", 0)",
                                                   L"SetRawValue(198, \"ExtendedProperties\", 0)"}));
    EXPECT_EQ(Starter().DeviceRaw(kParamCurrentTrip), 0);

    // Checked again, the level may be typed and is written as tenths.
    Click(IDC_SW_CURRENT_TRIP_ENABLE);
    EXPECT_TRUE(IsEnabled(IDC_SW_CURRENT_TRIP_LEVEL));
    Type(IDC_SW_CURRENT_TRIP_LEVEL, L"2.5");
    ClearCalls();
    EXPECT_EQ(PressSet(IDOK), 1);
    // 2.5 typed becomes 25 on the device, the reverse of 12 being shown as 1.2.
    EXPECT_EQ(Starter().DeviceRaw(kParamCurrentTrip), 25);
}

TEST_F(T65FaultConfigTest, WithoutDeviceDataTheBoxesAndTheTripSwitchAreIndeterminate) {
    GoOnline();
    Open();
    PullCable();
    Tick();
    for (const BitBox& box : kT65Boxes) {
        EXPECT_EQ(CheckState(box.id), BST_INDETERMINATE) << "bit " << box.bit;
    }
    // Without a level the page cannot tell on from off, so the switch must not look cleared, which
    // would read as level 0.
    EXPECT_EQ(CheckState(IDC_SW_CURRENT_TRIP_ENABLE), BST_INDETERMINATE);
}

} // namespace
} // namespace vq::test
