// The page's get/set adapter: member names to parameters and bits, typed values to VARIANTs.

#include "tests/device/DeviceFixture.h"

#include "platform/classlib/owners/SafeArray.h"
#include "platform/classlib/String.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr long kTripEnable = 24; // a WORD of fault bits, writable at any time
constexpr long kScaled = 133;    // Current Limit 1: raw 1 to 80, one decimal place
constexpr long kStopMode = 137;
constexpr long kPtcEnable = 73; // BOOL

class GetSetAdapterTest : public DeviceTest {};

// 0x0008 is bit 3 alone, so 24/3 reads TRUE and 24/2 FALSE, and the invert flag swaps the answer.
// Bit 31 is the highest number accepted.
TEST_F(GetSetAdapterTest, BitReadsTakeOneBitOfTheRawValue) {
    GoOnline();
    SetDevice(kTripEnable, 0x0008);
    struct Row {
        const wchar_t* member;
        BOOL invert;
        BOOL expected;
    };
    const Row rows[] = {{L"24/3", FALSE, TRUE},
                        {L"24/3", TRUE, FALSE},
                        {L"24/2", FALSE, FALSE},
                        {L"24/2", TRUE, TRUE},
                        {L"24/31", FALSE, FALSE}};
    for (const Row& row : rows) {
        BOOL value = -5;
        EXPECT_EQ(GetSet()->GetBool(row.member, &value, row.invert), S_OK) << row.member;
        EXPECT_EQ(value, row.expected) << row.member << " invert " << row.invert;
    }
}

// A bit write reads the word, changes one bit and writes the whole word back: setting bit 3 in
// 0x0011 gives 0x0011 + 0x0008 = 0x0019. With invert, TRUE clears the bit, so 24/0 goes from
// 0x0011 to 0x0010.
TEST_F(GetSetAdapterTest, BitWritesChangeOneBitAndKeepTheOthers) {
    GoOnline();
    struct Row {
        const wchar_t* member;
        BOOL value;
        BOOL invert;
        long before;
        long after;
    };
    const Row rows[] = {
        {L"24/3", TRUE, FALSE, 0x0011, 0x0019}, {L"24/3", FALSE, FALSE, 0x0019, 0x0011},
        {L"24/0", TRUE, TRUE, 0x0011, 0x0010},  {L"24/15", TRUE, FALSE, 0x0011, 0x8011},
        {L"24/4", TRUE, FALSE, 0x0011, 0x0011},
    };
    for (const Row& row : rows) {
        SetDevice(kTripEnable, row.before);
        EXPECT_EQ(GetSet()->SetBool(row.member, row.value, row.invert), S_OK) << row.member;
        EXPECT_EQ(m_starter.DeviceRaw(kTripEnable), row.after) << row.member;
        EXPECT_EQ(m_starter.CommittedProjectRaw(kTripEnable), row.after) << row.member;
    }
}

// The part after the slash must be a number from 0 to 31. 32 and -1 lie outside, an empty suffix
// and x have no digits, and 99999999999 does not fit in a 32-bit long.
TEST_F(GetSetAdapterTest, BitNumbersOutsideTheWordAreRefusedBeforeTheHostIsAsked) {
    for (const wchar_t* member : {L"24/32", L"24/-1", L"24/", L"24/x", L"24/99999999999"}) {
        ClearCalls();
        BOOL value = -5;
        EXPECT_EQ(GetSet()->GetBool(member, &value, FALSE), E_INVALIDARG) << member;
        EXPECT_EQ(GetSet()->SetBool(member, TRUE, FALSE), E_INVALIDARG) << member;
        EXPECT_EQ(value, -5);
        EXPECT_THAT(Calls(), IsEmpty()) << member;
    }
    // A name without a slash fails with another code than a bad bit number. SetBool, in contrast,
    // does take a whole parameter.
    BOOL value = -5;
    EXPECT_EQ(GetSet()->GetBool(L"24", &value, FALSE), E_FAIL) << "a whole parameter has no bit to read";
    EXPECT_EQ(GetSet()->GetBool(nullptr, &value, FALSE), E_POINTER);
}

// The read gets a null in place of a number. That must not pass for a word with bit 3 clear, so
// the call fails and the output keeps -5.
TEST_F(GetSetAdapterTest, BitReadOfAValueThatIsNoNumberFails) {
    m_starter.Calls().InjectFault(1, FaultKind::Null);
    BOOL value = -5;
    EXPECT_EQ(GetSet()->GetBool(L"24/3", &value, FALSE), E_FAIL);
    EXPECT_EQ(value, -5);
}

TEST_F(GetSetAdapterTest, BitWriteFailingAtEachCallWritesNothingAfterIt) {
    GoOnline();
    // The fault moves through the calls one at a time, and n recorded calls show that nothing ran
    // after the failing one. The device write is the third, so a fault at 1 to 3 leaves 0x0001,
    // while one at 4 or 5 finds bit 6 already set, 0x0041.
    constexpr unsigned kCallsOfABitWrite = 5; // read, write enabled, device, project, commit
    for (unsigned n = 1; n <= kCallsOfABitWrite; ++n) {
        SetDevice(kTripEnable, 0x0001);
        const long committed = m_starter.CommittedProjectRaw(kTripEnable);
        ClearCalls();
        m_starter.Calls().InjectFault(n, FaultKind::Fail);
        EXPECT_EQ(GetSet()->SetBool(L"24/6", TRUE, FALSE), kResultInjectedFailure) << n;
        EXPECT_EQ(Calls().size(), n) << n;
        EXPECT_EQ(m_starter.CommittedProjectRaw(kTripEnable), committed) << n;
        EXPECT_EQ(m_starter.DeviceRaw(kTripEnable), n <= 3 ? 0x0001 : 0x0041) << n;
        // A fault at the commit leaves the new word in the project uncommitted; dropping it keeps
        // the rounds independent.
        m_starter.RevertProject();
    }
}

// No read comes first, since a whole parameter has no neighbouring bits to keep. The host gets a
// boolean, not a number, and the device ends up with 1, or with 0 when invert is set.
TEST_F(GetSetAdapterTest, WholeParameterBoolWritesABoolean) {
    GoOnline();
    ClearCalls();
    EXPECT_EQ(GetSet()->SetBool(L"73", TRUE, FALSE), S_OK);
    EXPECT_THAT(Calls(), ElementsAre(L"IsDeviceWriteEnabled()", L"SetRawValue(73, \"Velquor\", true)",
                                     L"SetRawValue(73, \"ExtendedProperties\", true)", L"Commit()"));
    EXPECT_EQ(m_starter.DeviceRaw(kPtcEnable), 1);
    EXPECT_EQ(GetSet()->SetBool(L"73", TRUE, TRUE), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kPtcEnable), 0);
}

TEST_F(GetSetAdapterTest, EnumerationsByPositionAndText) {
    GoOnline();
    SetDevice(kStopMode, 9);
    long position = -1;
    CString text;
    EXPECT_EQ(GetSet()->GetEnum(L"137", &position), S_OK);
    EXPECT_EQ(position, 9);
    EXPECT_EQ(GetSet()->GetString(L"137", &text), S_OK);
    EXPECT_EQ(text.str(), ChoiceText(kStopMode, 9));

    // The entry's value and text are fetched before anything is written, so a position without an
    // entry fails while the device still holds its old choice. The ten choices are 0 to 9, which
    // makes 10 the first bad position.
    ClearCalls();
    EXPECT_EQ(GetSet()->SetEnum(L"137", 4), S_OK);
    EXPECT_THAT(Calls(), ElementsAre(L"GetParameterEnumValue(137, 4)", L"GetParameterEnumText(137, 4)",
                                     L"IsDeviceWriteEnabled()", L"SetValue(137, \"Velquor\", 4)",
                                     L"SetValue(137, \"ExtendedProperties\", 4)", L"Commit()"));
    EXPECT_EQ(m_starter.DeviceRaw(kStopMode), 4);
    EXPECT_EQ(GetSet()->SetEnum(L"137", 10), E_FAIL) << "no entry at that position";
    EXPECT_EQ(m_starter.DeviceRaw(kStopMode), 4);

    // Two ways to get no position: a null answer becomes E_INVALIDARG, whereas a failed host call
    // keeps its own code.
    m_starter.Calls().InjectFault(1, FaultKind::Null, FaultRepeat::Once, S_OK, SimOperation::GetCurrentValue);
    EXPECT_EQ(GetSet()->GetEnum(L"137", &position), E_INVALIDARG);
    m_starter.Calls().InjectFault(1, FaultKind::Fail, FaultRepeat::Once, kResultInjectedFailure,
                                  SimOperation::GetCurrentValue);
    EXPECT_EQ(GetSet()->GetEnum(L"137", &position), kResultInjectedFailure) << "a failed read is passed on";
    EXPECT_EQ(GetSet()->GetEnum(L"133", &position), E_INVALIDARG) << "no entries at all";
}

TEST_F(GetSetAdapterTest, EnumerationTextsAsAnArray) {
    CSafeArray texts;
    EXPECT_EQ(GetSet()->GetEnumStrings(L"137", texts.Put()), S_OK);
    LONG lower = -1;
    LONG upper = -1;
    ASSERT_TRUE(texts.GetBounds(&lower, &upper));
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 9);
    // SafeArrayGetElement hands out a copy of the string, which the caller has to free.
    BSTR text = nullptr;
    LONG four = 4;
    ASSERT_EQ(::SafeArrayGetElement(texts.Get(), &four, &text), S_OK);
    EXPECT_EQ(std::wstring(text), ChoiceText(kStopMode, 4));
    ::SysFreeString(text);

    // A parameter without choices gives S_OK and an array of no elements, so only the bounds tell
    // that there are none.
    EXPECT_EQ(GetSet()->GetEnumStrings(L"133", texts.Put()), S_OK);
    ASSERT_TRUE(texts.GetBounds(&lower, &upper));
    EXPECT_EQ(upper - lower + 1, 0);
    EXPECT_EQ(GetSet()->GetEnumStrings(nullptr, texts.Put()), E_POINTER);
    EXPECT_EQ(GetSet()->GetEnumStrings(L"137", nullptr), E_POINTER);
}

// The long calls give raw numbers and the float limits give scaled ones: raw 1 and 80 with one
// decimal place are 0.1 and 8.0.
TEST_F(GetSetAdapterTest, RawNumbersAndLimits) {
    long value = -1;
    EXPECT_EQ(GetSet()->GetLong(L"133", &value), S_OK);
    EXPECT_EQ(value, 60);
    EXPECT_EQ(GetSet()->GetMinLong(L"133", &value), S_OK);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(GetSet()->GetMaxLong(L"133", &value), S_OK);
    EXPECT_EQ(value, 80);

    float limit = -1.0f;
    EXPECT_EQ(GetSet()->GetMinFloat(L"133", &limit), S_OK);
    EXPECT_FLOAT_EQ(limit, 0.1f);
    EXPECT_EQ(GetSet()->GetMaxFloat(L"133", &limit), S_OK);
    EXPECT_FLOAT_EQ(limit, 8.0f);

    // Raw values are 32-bit integers: anything else is not taken for one.
    value = -1;
    m_starter.Calls().InjectFault(1, FaultKind::WrongType);
    EXPECT_EQ(GetSet()->GetLong(L"133", &value), E_FAIL);
    EXPECT_EQ(value, -1);
    float single = -1.0f;
    EXPECT_EQ(GetSet()->GetFloat(L"133", &single), E_FAIL);
    EXPECT_EQ(single, -1.0f);

    ClearCalls();
    EXPECT_TRUE(FAILED(GetSet()->GetLong(L"abc", &value))) << "the starter has no parameter 0";
    EXPECT_THAT(Calls(), ElementsAre(L"GetCurrentRawValue(0)")) << "a name without digits names parameter 0";
}

// The three types write the raw number as given, with no scaling: 7.0 stores raw 7, which stands
// for 0.7, and the text 12 stores raw 12. 81 is one above the raw maximum, and the refusal leaves
// the device at 12.
TEST_F(GetSetAdapterTest, RawWritesOfEachType) {
    GoOnline();
    EXPECT_EQ(GetSet()->SetLong(L"133", 75), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 75);
    EXPECT_EQ(GetSet()->SetFloat(L"133", 7.0f), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 7);
    EXPECT_EQ(GetSet()->SetString(L"133", L"12"), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 12);
    EXPECT_EQ(m_starter.CommittedProjectRaw(kScaled), 12);
    EXPECT_EQ(GetSet()->SetLong(L"133", 81), kResultOutOfRange);
    EXPECT_EQ(m_starter.DeviceRaw(kScaled), 12);
}

// The get/set adapter adds its own reference to the one that new leaves, so the first Release
// returns 1 and the parameter adapter lives on for the read that follows.
TEST_F(GetSetAdapterTest, HoldsItsParameterAdapter) {
    auto* adapter = new CPVVelquorParamAdapter(&m_owner, m_spInfo.Get());
    auto* getSet = new CPVVelquorGetSetAdapter(adapter);
    EXPECT_EQ(adapter->Release(), 1u);
    long value = 0;
    EXPECT_EQ(getSet->GetLong(L"133", &value), S_OK);
    // The successful query adds a reference, which the next Release gives back. The failing query
    // must reset the pointer: asked still holds the earlier address, so the null check would catch
    // a call that leaves it alone.
    void* asked = nullptr;
    EXPECT_EQ(getSet->QueryInterface(__uuidof(IPVGetSetAdapter), &asked), S_OK);
    EXPECT_EQ(getSet->Release(), 1u);
    EXPECT_EQ(getSet->QueryInterface(__uuidof(IPVGetSetValue), &asked), E_NOINTERFACE);
    EXPECT_EQ(asked, nullptr);
    EXPECT_EQ(getSet->Release(), 0u);

    CPVVelquorGetSetAdapter empty(nullptr);
    EXPECT_EQ(empty.GetLong(L"133", &value), E_FAIL);
    EXPECT_EQ(empty.SetLong(L"133", 1), E_FAIL);
    EXPECT_EQ(empty.GetEnum(L"137", &value), E_FAIL);
    EXPECT_EQ(empty.SetEnum(L"137", 1), E_FAIL);
}

} // namespace
