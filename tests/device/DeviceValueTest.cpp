// The value objects of the configuration controls, through the get/set adapter to the simulated
// T65 starter.

#include "tests/device/DeviceFixture.h"

#include "device/values/PVGetPreloadedEnumStrings.h"
#include "device/values/PVGetSetBit2.h"
#include "device/values/PVGetSetEnum2Values.h"
#include "device/values/PVGetSetEnumKeypadMode.h"
#include "device/values/PVGetSetIntegerValue2.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

constexpr long kJamTripLevel = 65; // 150 to 600
constexpr long kScaled = 133;      // raw 1 to 80, one decimal place

template <class T, class... Args> TComPtr<T> Make(Args&&... args) {
    return TComPtr<T>::Attach(new T(std::forward<Args>(args)...));
}

// DeviceRaw can show a write only while the starter is reachable, so the constructor goes online
// before a test body runs.
class DeviceValueTest : public DeviceTest {
protected:
    DeviceValueTest() { GoOnline(); }
};

// Both limits belong to the range: 150 and 600 pass, 149 and 601 fail. The text begins with the
// member name and quotes the value with the limit it crossed.
TEST_F(DeviceValueTest, IntegerRangeTestNamesTheLimitItCrossed) {
    auto value = Make<CPVGetSetIntegerValue2>(L"65", GetSet());
    struct Row {
        long tested;
        HRESULT expected;
        const wchar_t* message;
    };
    const Row rows[] = {
        {149, E_FAIL, L"65: the value 149 is below the minimum of 150."},
        {150, S_OK, L""},
        {600, S_OK, L""},
        {601, E_FAIL, L"65: the value 601 is above the maximum of 600."},
    };
    for (const Row& row : rows) {
        CPromptInfo prompt;
        EXPECT_EQ(value->TestValueLong(row.tested, &prompt), row.expected) << row.tested;
        EXPECT_EQ(prompt.m_text.str(), row.message) << row.tested;
        EXPECT_EQ(value->TestValueLong(row.tested, nullptr), row.expected) << row.tested;
    }

    // From here the override of 500 stands in for the starter's 600. It is answered without a host
    // call, and 550, which lies within the starter's own range, is refused.
    value->SetMaxOverride(500);
    ClearCalls();
    long maximum = 0;
    EXPECT_EQ(value->GetMaxValueLong(&maximum, nullptr), S_OK);
    EXPECT_EQ(maximum, 500);
    EXPECT_THAT(Calls(), IsEmpty());
    CPromptInfo prompt;
    EXPECT_EQ(value->TestValueLong(550, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"65: the value 550 is above the maximum of 500.");

    EXPECT_EQ(value->SetValueLong(300, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kJamTripLevel), 300);
    long read = 0;
    EXPECT_EQ(value->GetValueLong(&read, nullptr), S_OK);
    EXPECT_EQ(read, 300);
}

// A negative reading is taken as the unsigned number with the same low 16 bits: -1 becomes 65536 -
// 1 = 65535 and -32768 becomes 32768. 0, 32767 and 40000 stay as they are.
TEST_F(DeviceValueTest, UnsignedSixteenBitReading) {
    auto value = Make<CPVGetSetQuenmarkUnsignedInt2>(L"156", GetSet());
    const std::pair<long, long> rows[] = {
        {-1, 65535}, {-32768, 32768}, {0, 0}, {32767, 32767}, {40000, 40000}};
    for (const auto& [device, shown] : rows) {
        EXPECT_EQ(value->ToUnsigned16(device), shown) << device;
    }
    SetDevice(156, 9999);
    long read = 0;
    EXPECT_EQ(value->GetValueLong(&read, nullptr), S_OK);
    EXPECT_EQ(read, 9999);
}

// The device holds an integer, and the last constructor argument says how many of its digits are
// decimals: with 1, raw 60 reads 6.0. Writing 7.59 stores 75, since the text is cut and not
// rounded to 76.
TEST_F(DeviceValueTest, ScaledIntegerAsDecimalText) {
    auto value = Make<CPVGetSetIntFloat>(L"133", GetSet(), 1);
    CString text;
    EXPECT_EQ(value->GetValueDecimalText(text, 1, kValueKindDecimal, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"6.0");
    EXPECT_EQ(value->SetValueDecimalText(L"7.59", 1, kValueKindDecimal, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 75) << "digits beyond the places are dropped";
    EXPECT_EQ(value->GetValueDecimalText(text, 1, kValueKindDecimal, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"7.5");
    EXPECT_EQ(value->SetValueDecimalText(L"7.5", 1, kValueKindInteger, nullptr), E_FAIL) << "kind 4 only";

    CPromptInfo prompt;
    EXPECT_EQ(value->TestValueLong(0, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"133: the value 0.0 is below the minimum of 0.1.");
    EXPECT_EQ(value->TestValueLong(81, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"133: the value 8.1 is above the maximum of 8.0.");
    EXPECT_EQ(value->TestValueLong(80, nullptr), S_OK);
    EXPECT_EQ(value->TestValueFloat(0.05f, &prompt), E_FAIL);
    EXPECT_EQ(value->TestValueFloat(8.0f, nullptr), S_OK);

    float limit = 0.0f;
    EXPECT_EQ(value->GetMinValueFloat(&limit, nullptr), S_OK);
    EXPECT_FLOAT_EQ(limit, 0.1f);
    // S_OK here does not mean that something was stored: 75 is still the number left by the text
    // 7.59 above.
    EXPECT_EQ(value->SetValueFloat(1.0f, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 75) << "a float is not written";

    auto fine = Make<CPVGetSetIntFloat>(L"133", GetSet(), 2);
    EXPECT_EQ(fine->TestValueLong(0, &prompt), E_FAIL);
    EXPECT_EQ(prompt.m_text.str(), L"133: the value 0.00 is below the minimum of 0.01.")
        << "limits are shown with the places of the value";
}

// Two objects share bit 5 of one word, mask 0x0020, and the third constructor argument turns the
// meaning round. A clear bit is FALSE for the plain object and TRUE for the inverted one, so
// writing FALSE sets the bit through the inverted object and clears it through the plain one.
TEST_F(DeviceValueTest, BitOfAFaultWord) {
    SetDevice(24, 0x0000);
    auto enabled = Make<CPVGetSetBit2>(L"24/5", GetSet(), FALSE);
    auto disabled = Make<CPVGetSetBit2>(L"24/5", GetSet(), TRUE);
    BOOL on = -1;
    EXPECT_EQ(enabled->GetValueBool(&on, nullptr), S_OK);
    EXPECT_EQ(on, FALSE);
    EXPECT_EQ(disabled->GetValueBool(&on, nullptr), S_OK);
    EXPECT_EQ(on, TRUE);
    EXPECT_EQ(disabled->SetValueBool(FALSE, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(24), 0x0020);
    EXPECT_EQ(enabled->SetValueBool(FALSE, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(24), 0x0000);
}

// Choice 0 clears both parameters, 1 clears the first and sets the second, 2 sets the first and
// does not touch the second. On reading, a set first parameter wins: with 1 and 1 the answer is 2.
TEST_F(DeviceValueTest, ThreeChoicesOverTwoParameters) {
    auto action = Make<CPVGetSetEnum2Values>(L"26", GetSet());
    ASSERT_TRUE(action->AddMemberName(L"26", 1));
    ASSERT_TRUE(action->AddMemberName(L"27", 2));
    struct Row {
        long choice;
        long first;
        long second;
    };
    // The rows run in order over one device state, so choice 2 finds 1 in the second parameter
    // after choice 1, and 0 after choice 0. Parameter 27 starts at 1 to give the first row
    // something to clear.
    SetDevice(27, 1);
    const Row rows[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 1}, {0, 0, 0}, {2, 1, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(action->SetValueLong(row.choice, nullptr), S_OK) << row.choice;
        EXPECT_EQ(m_starter.DeviceRaw(26), row.first) << row.choice;
        EXPECT_EQ(m_starter.DeviceRaw(27), row.second) << row.choice << ": choice 2 leaves the second";
        long read = -1;
        EXPECT_EQ(action->GetValueLong(&read, nullptr), S_OK);
        EXPECT_EQ(read, row.choice);
    }
    EXPECT_EQ(action->SetValueLong(3, nullptr), E_FAIL);
    long limit = 0;
    EXPECT_EQ(action->GetMinValueLong(&limit, nullptr), E_FAIL);
    EXPECT_EQ(action->GetMaxValueLong(&limit, nullptr), E_FAIL);
}

// Mode 0 sets parameter 46 and leaves 45 as it was; modes 1 and 2 clear 46 and store 0 or 1 in 45.
// With 46 set the reading is 0 even though 45 still holds 1.
TEST_F(DeviceValueTest, KeypadModeOverDisableAndMode) {
    auto keypad = Make<CPVGetSetEnumKeypadMode>(L"46", GetSet());
    ASSERT_TRUE(keypad->AddMemberName(L"46", 1));
    ASSERT_TRUE(keypad->AddMemberName(L"45", 2));
    struct Row {
        long mode;
        long disable;
        long momentaryOrMaintained;
    };
    SetDevice(45, 1);
    const Row rows[] = {{0, 1, 1}, {1, 0, 0}, {2, 0, 1}, {0, 1, 1}};
    for (const Row& row : rows) {
        EXPECT_EQ(keypad->SetValueLong(row.mode, nullptr), S_OK) << row.mode;
        EXPECT_EQ(m_starter.DeviceRaw(46), row.disable) << row.mode;
        EXPECT_EQ(m_starter.DeviceRaw(45), row.momentaryOrMaintained) << row.mode;
        long read = -1;
        EXPECT_EQ(keypad->GetValueLong(&read, nullptr), S_OK);
        EXPECT_EQ(read, row.mode);
    }
    EXPECT_EQ(keypad->SetValueLong(3, nullptr), E_FAIL);
    // The two kinds differ: decimal succeeds without touching the text, so the caller's old text
    // stays, and integer is refused.
    CString text = L"keep";
    EXPECT_EQ(keypad->GetValueText(text, kValueKindDecimal, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"keep");
    EXPECT_EQ(keypad->GetValueText(text, kValueKindInteger, nullptr), E_FAIL);
}

// The null adapter proves that the texts come from the constructor argument alone. The kind makes
// no difference, not even 42, and the line break after the last text is kept.
TEST_F(DeviceValueTest, PreloadedTextsNeedNoDevice) {
    auto texts = Make<CPVGetPreloadedEnumStrings>(L"26", nullptr, L"Off\nOn\nHold\n");
    for (int kind : {int{kValueKindInteger}, int{kValueKindEnumStrings}, 42}) {
        CString out;
        EXPECT_EQ(texts->GetValueText(out, kind, nullptr), S_OK);
        EXPECT_EQ(out.str(), L"Off\nOn\nHold\n");
    }
}

} // namespace
