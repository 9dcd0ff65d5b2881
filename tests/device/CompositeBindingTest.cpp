// The T65 brake-source, stop-mode, input-function and relay-level values over several parameters.

#include "tests/device/DeviceFixture.h"
#include "tests/device/TestCombo.h"

#include "device/values/PVGetSetDriveFuncEnumValues.h"
#include "device/values/PVGetSetEmBrakeMode.h"
#include "device/values/PVGetSetIntRelayOutLevel.h"
#include "device/values/PVGetSetStopMode.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <gmock/gmock.h>

namespace {

// The first four are parameter numbers. The last two are raw values: 27 is held by an input such
// as 153, and 22 by the brake source 155.
constexpr long kStopMode = 137;
constexpr long kInput3 = 153;
constexpr long kBrakeSource = 155;
constexpr long kCompanion = 156;
constexpr long kBrakeRelease = 27;
constexpr long kEmBrakeControl = 22;

template <class T, class... Args> TComPtr<T> Make(Args&&... args) {
    return TComPtr<T>::Attach(new T(std::forward<Args>(args)...));
}

class CompositeBindingTest : public DeviceTest {
protected:
    // Tests of this fixture start online, so they don't call GoOnline themselves.
    CompositeBindingTest() { GoOnline(); }

    // Parameter 156 is not among the arguments, yet the tests expect the object to read it and,
    // for selection 0, to clear it.
    [[nodiscard]] TComPtr<CPVGetSetEmBrakeMode> BrakeMode() {
        return Make<CPVGetSetEmBrakeMode>(m_stopCombo.Combo(), L"155", L"151", L"137", Adapter());
    }
    // Counts both ways of writing, so a test that expects no write can't miss one that took the
    // other call.
    [[nodiscard]] std::size_t Writes() const {
        auto& calls = const_cast<CSimulatedStarter&>(m_starter).Calls();
        return calls.Count(SimOperation::SetValue) + calls.Count(SimOperation::SetRawValue);
    }

    CTestCombo m_stopCombo;
    CTestCombo m_brakeCombo{4};
    CTestCombo m_modeCombo{6};
};

// The selection is derived from three parameters together. Source 22 gives 1 with stop mode 8 or
// 9, but 5 with stop mode 1. Source 24 gives 0 while the companion is 0, and 5 once it is 5.
// Source 10 gives 5 as well, so 5 stands for combinations that match no other selection.
TEST_F(CompositeBindingTest, BrakeModeReadsFromSourceCompanionAndStopMode) {
    struct Row {
        long source;
        long companion;
        long stopMode;
        long selection;
    };
    const Row rows[] = {
        {22, 0, 9, 1}, {22, 0, 8, 1}, {22, 0, 1, 5}, {6, 0, 1, 2},
        {7, 3, 0, 3},  {24, 0, 0, 0}, {24, 5, 0, 5}, {10, 0, 0, 5},
    };
    auto brake = BrakeMode();
    for (const Row& row : rows) {
        SetDevice(kBrakeSource, row.source);
        SetDevice(kCompanion, row.companion);
        SetDevice(kStopMode, row.stopMode);
        // Starts at a value outside 0 to 5, so a read that returns S_OK without filling the output
        // is caught.
        long selection = -1;
        EXPECT_EQ(brake->GetValueLong(&selection, nullptr), S_OK);
        EXPECT_EQ(selection, row.selection) << row.source << "/" << row.companion << "/" << row.stopMode;
    }
    long limit = -1;
    EXPECT_EQ(brake->GetMinValueLong(&limit, nullptr), S_OK);
    EXPECT_EQ(limit, 0);
    EXPECT_EQ(brake->GetMaxValueLong(&limit, nullptr), S_OK);
    EXPECT_EQ(limit, 5);
    EXPECT_EQ(brake->GetDefaultValueLong(&limit, nullptr), S_OK);
    EXPECT_EQ(limit, 1);
}

// Stop modes come in pairs, 4 with 9 and 0 with 8. Selection 1 moves the stop mode to the second
// of its pair, so 4 becomes 9; selections 0, 2 and 3 move it back, so 9 becomes 4. A mode outside
// the pairs stays as it is under selection 2: 3 remains 3.
TEST_F(CompositeBindingTest, BrakeModeWritesTheStopModeCounterparts) {
    struct Row {
        long selection;
        long stopBefore;
        long sourceAfter;
        long stopAfter;
    };
    const Row rows[] = {{1, 4, 22, 9}, {1, 0, 22, 8}, {2, 9, 6, 4},
                        {3, 8, 7, 0},  {0, 9, 24, 4}, {2, 3, 6, 3}};
    auto brake = BrakeMode();
    for (const Row& row : rows) {
        // A nonzero companion before each write lets the last check tell a reset from no write:
        // selection 0 must leave 0, the others 7.
        SetDevice(kCompanion, 7);
        SetDevice(kStopMode, row.stopBefore);
        EXPECT_EQ(brake->SetValueLong(row.selection, nullptr), S_OK) << row.selection;
        EXPECT_EQ(m_starter.DeviceRaw(kBrakeSource), row.sourceAfter) << row.selection;
        EXPECT_EQ(m_starter.DeviceRaw(kStopMode), row.stopAfter)
            << row.selection << " from " << row.stopBefore;
        EXPECT_EQ(m_starter.DeviceRaw(kCompanion), row.selection == 0 ? 0 : 7);
    }
}

// Stop mode 2 has no counterpart for brake release, so selection 1 must be refused before the
// first write; otherwise the source could change while the stop mode did not. Selection 4 is
// refused with a text of its own, although it lies within the limits of 0 to 5.
TEST_F(CompositeBindingTest, BrakeReleaseWithoutARampStopWritesNothing) {
    auto brake = BrakeMode();
    SetDevice(kBrakeSource, 6);
    SetDevice(kStopMode, 2);
    // Cleared after the setup, so that the counts below cover the refused writes alone.
    ClearCalls();
    CPromptInfo prompt;
    EXPECT_EQ(brake->SetValueLong(1, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"Unable to set specified Brake Release mode.  Stop mode must be set to\n"
                                   L"\"Ramp To Stop\" or \"Ramp To Stop, Clear Fault\".");
    EXPECT_EQ(Writes(), 0u);
    EXPECT_EQ(brake->SetValueLong(4, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"Invalid Source Brake Control setting.");
    EXPECT_EQ(Writes(), 0u);
    EXPECT_EQ(m_starter.DeviceRaw(kBrakeSource), 6);
}

TEST_F(CompositeBindingTest, BrakeModeTestsTheStopComboAndTheInputs) {
    auto brake = BrakeMode();
    CPromptInfo prompt;
    // The test goes by the stop mode chosen in the combo, while SetValueLong goes by the device:
    // parameter 137 is not touched in this test. Combo positions 0 and 4 pass, 2 does not.
    m_stopCombo.Select(2);
    EXPECT_EQ(brake->TestValueLong(1, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"Brake release needs a ramp stop.");
    for (int rampStop : {0, 4}) {
        m_stopCombo.Select(rampStop);
        EXPECT_EQ(brake->TestValueLong(1, nullptr), S_OK) << rampStop;
    }
    EXPECT_EQ(brake->TestValueLong(2, nullptr), S_OK);
    // The combo still stands at 4 and selection 2 passed a moment ago, so the refusal comes from
    // the input's value 27 alone.
    SetDevice(kInput3, kBrakeRelease);
    EXPECT_EQ(brake->TestValueLong(2, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"Input 3 releases the brake.");

    // Without a usable combo the stop mode can't be known, so selection 1 is refused, not assumed
    // to be fine.
    auto blind = Make<CPVGetSetEmBrakeMode>(m_stopCombo.NotACombo(), L"155", L"151", L"137", Adapter());
    EXPECT_EQ(blind->TestValueLong(1, nullptr), E_FAIL);
    // A parameter number of "0" counts as not set: the object reports itself invalid and its reads
    // fail too.
    auto incomplete = Make<CPVGetSetEmBrakeMode>(m_stopCombo.Combo(), L"155", L"0", L"137", Adapter());
    EXPECT_EQ(incomplete->InitializationIsValid(), E_FAIL);
    long selection = 0;
    EXPECT_EQ(incomplete->GetValueLong(&selection, nullptr), E_FAIL);
}

// The other side of the pairing: while the brake combo stands at 1, a ramp stop is written as its
// counterpart, 4 as 9 and 0 as 8. A 9 is already the counterpart and stays 9. With the brake at 0
// or 2 the value is written unchanged, even 8. Reading gives back what the device holds, not what
// was asked for.
TEST_F(CompositeBindingTest, StopModeFollowsTheBrakeCombo) {
    auto stop = Make<CPVGetSetStopMode>(m_brakeCombo.Combo(), Adapter());
    EXPECT_EQ(stop->InitializationIsValid(), S_OK);
    struct Row {
        int brakeSelection;
        long written;
        long expected;
    };
    const Row rows[] = {{1, 4, 9}, {1, 0, 8}, {1, 9, 9}, {0, 4, 4}, {0, 8, 8}, {2, 1, 1}};
    for (const Row& row : rows) {
        m_brakeCombo.Select(row.brakeSelection);
        EXPECT_EQ(stop->SetValueLong(row.written, nullptr), S_OK);
        EXPECT_EQ(m_starter.DeviceRaw(kStopMode), row.expected)
            << row.written << " with brake " << row.brakeSelection;
        long position = -1;
        EXPECT_EQ(stop->GetValueLong(&position, nullptr), S_OK);
        EXPECT_EQ(position, row.expected);
    }

    // An input that releases the brake: the value is a position and is written as it is.
    SetDevice(kInput3, kBrakeRelease);
    // Brake selection 1 would turn 4 into 9, as in the first row above. Input 3 now holds 27, and
    // the 4 must arrive unconverted and without a raw write.
    m_brakeCombo.Select(1);
    ClearCalls();
    EXPECT_EQ(stop->SetValueLong(4, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kStopMode), 4);
    EXPECT_EQ(m_starter.Calls().Count(SimOperation::SetRawValue), 0u);

    CPromptInfo prompt;
    EXPECT_EQ(stop->TestValueLong(2, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"Stop mode must be a ramp stop.");
    EXPECT_EQ(stop->TestValueLong(4, nullptr), S_OK);
    // The input still holds 27, so moving the brake combo off 1 is enough to let stop mode 2 pass.
    m_brakeCombo.Select(0);
    EXPECT_EQ(stop->TestValueLong(2, nullptr), S_OK);

    CString texts;
    EXPECT_EQ(stop->GetValueText(texts, kValueKindEnumStrings, nullptr), S_OK);
    std::wstring expected;
    // Each choice is followed by a line break, the last one included.
    for (std::size_t i = 0; i < m_starter.FindParameter(kStopMode)->enumeration.size(); ++i) {
        expected += ChoiceText(kStopMode, i) + L"\n";
    }
    EXPECT_EQ(texts.str(), expected);

    auto blind = Make<CPVGetSetStopMode>(nullptr, Adapter());
    EXPECT_EQ(blind->InitializationIsValid(), E_POINTER);
}

TEST_F(CompositeBindingTest, InputFunctionIsAListPosition) {
    auto input = Make<CPVGetSetDriveFuncEnumValues>(3, L"153", L"155", GetSet());
    // Pairs of list position and device value: position 1 stands for 3, position 2 for 27. A
    // device value outside the map, such as 8, reads as 3, one past the last position, so the
    // caller can tell it from a listed choice.
    input->SetValueMap({{0, 0}, {1, 3}, {2, kBrakeRelease}});
    struct Row {
        long device;
        long position;
    };
    for (const Row& row : {Row{0, 0}, Row{3, 1}, Row{kBrakeRelease, 2}, Row{8, 3}}) {
        SetDevice(kInput3, row.device);
        long position = -1;
        EXPECT_EQ(input->GetValueLong(&position, nullptr), S_OK);
        EXPECT_EQ(position, row.position) << row.device;
    }
    EXPECT_EQ(input->SetValueLong(1, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kInput3), 3);
    // There is no position 5, so the write fails and the 3 written before must survive.
    EXPECT_EQ(input->SetValueLong(5, nullptr), E_FAIL);
    EXPECT_EQ(m_starter.DeviceRaw(kInput3), 3);

    CPromptInfo prompt;
    // Position 2 means value 27, which is accepted only while the brake source holds 22. Position
    // 1 has no such condition and passes with source 6.
    SetDevice(kBrakeSource, 6);
    EXPECT_EQ(input->TestValueLong(2, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"Input 3 needs the brake control source.");
    EXPECT_EQ(input->TestValueLong(1, nullptr), S_OK);
    SetDevice(kBrakeSource, kEmBrakeControl);
    EXPECT_EQ(input->TestValueLong(2, nullptr), S_OK);

    CString texts;
    EXPECT_EQ(input->GetValueText(texts, kValueKindEnumStrings, nullptr), S_OK);
    // Only mapped choices are listed, in map order. ChoiceText takes a position in the parameter's
    // own list, so the device values 3 and 27 serve as positions here.
    EXPECT_EQ(texts.str(), ChoiceText(kInput3, 0) + L"\n" + ChoiceText(kInput3, 3) + L"\n" +
                               ChoiceText(kInput3, kBrakeRelease) + L"\n");
    EXPECT_EQ(input->GetValueText(texts, kValueKindInteger, nullptr), E_FAIL);
}

// The mode picks the limit: 2 checks against the first of SetLimits, 100, and 3 against the
// second, 250, both inclusive and with a minimum of 0. Modes 0 and 1 check nothing, so 9000 and -5
// pass. Mode 4 fails without a text.
TEST_F(CompositeBindingTest, RelayLevelLimitDependsOnTheMode) {
    auto level = Make<CPVGetSetIntRelayOutLevel>(L"156", GetSet());
    level->SetLimits(100, 250);
    EXPECT_EQ(level->TestValueLong(5, nullptr), E_FAIL) << "no mode combo yet";
    level->SetModeCombo(m_modeCombo.Combo());
    struct Row {
        int mode;
        long tested;
        HRESULT expected;
        const wchar_t* message;
    };
    const Row rows[] = {
        {0, 9000, S_OK, L""},
        {1, -5, S_OK, L""},
        {2, 100, S_OK, L""},
        {2, 101, E_FAIL, L"156: the value 101 is above the maximum of 100."},
        {3, 250, S_OK, L""},
        {3, 251, E_FAIL, L"156: the value 251 is above the maximum of 250."},
        {3, -1, E_FAIL, L"156: the value -1 is below the minimum of 0."},
        {4, 0, E_FAIL, L""},
    };
    for (const Row& row : rows) {
        m_modeCombo.Select(row.mode);
        // A new prompt for each row, since a text left by an earlier refusal would break the rows
        // that expect none.
        CPromptInfo prompt;
        EXPECT_EQ(level->TestValueLong(row.tested, &prompt), row.expected) << row.mode << "/" << row.tested;
        EXPECT_EQ(prompt.m_text.str(), row.message);
    }
}

} // namespace
