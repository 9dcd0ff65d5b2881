// The parameter grid's value object of one parameter: host values to the grid's texts and back.

#include "tests/device/DeviceFixture.h"

#include "device/values/PVGetSetVelquorParam.h"
#include "platform/classlib/owners/Bstr.h"
#include "platform/classlib/String.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/ConversionCodes.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr long kRelayLevel = 156; // 0 to 9999, no choices of its own

// The name is more than a label: the text of a value refused by the host starts with it.
TComPtr<CPVGetSetVelquorParam> Bind(LPCWSTR name, long param, long kind, IPVVelquorParamAdapter* adapter) {
    return TComPtr<CPVGetSetVelquorParam>::Attach(new CPVGetSetVelquorParam(name, param, kind, adapter));
}

// Choices whose values are not their positions, which no simulated parameter has: 10 Low, 20 High.
class CTwoChoiceAdapter : public CPVVelquorParamAdapter {
public:
    using CPVVelquorParamAdapter::CPVVelquorParamAdapter;

    // Only the relay level gets the invented choices; other parameters keep the base behaviour, so
    // one adapter can serve both.
    long STDMETHODCALLTYPE GetNumParameterEnums(long param) override {
        return param == kRelayLevel ? 2 : CPVVelquorParamAdapter::GetNumParameterEnums(param);
    }
    HRESULT STDMETHODCALLTYPE GetParameterEnum(long param, long index, long* value, CString* text) override {
        if (param != kRelayLevel) {
            return CPVVelquorParamAdapter::GetParameterEnum(param, index, value, text);
        }
        // Checked before the outputs are touched, so a wrong index leaves value and text as they
        // were.
        if (index < 0 || index > 1) {
            return E_FAIL;
        }
        *value = index == 0 ? 10 : 20;
        *text = index == 0 ? L"Low" : L"High";
        return S_OK;
    }
};

// Doesn't go online by itself: a test that needs the device calls GoOnline first.
class DeviceBindingTest : public DeviceTest {};

// Each row types a text, checks the raw value it became and reads it back. Parameter 133 is held
// in tenths: 7.5 is stored as 75, and 2.25 typed with one place rounds to 23 and reads 2.3. Based
// numbers such as 16#12C are stored as 300 and shown in decimal.
TEST_F(DeviceBindingTest, TextToValueToTextForEachKindOfParameter) {
    GoOnline();
    struct Row {
        const wchar_t* name;
        long param;
        long binding;
        const wchar_t* typed;
        int writeKind;
        int places; // a decimal text when not negative
        long expectedRaw;
        int readKind;
        std::wstring expectedText;
    };
    const Row rows[] = {
        {L"scaled", 133, kBindingScaled, L"7.5", kValueKindDecimal, 1, 75, kValueKindDecimal, L"7.5"},
        {L"scaled, more places typed", 133, kBindingScaled, L"2.25", kValueKindDecimal, 1, 23,
         kValueKindDecimal, L"2.3"},
        {L"enumerated", 137, kBindingEnumeration, L"9", kValueKindInteger, -1, 9, kValueKindText,
         ChoiceText(137, 9)},
        {L"enumerated by position", 137, kBindingEnumeration, L"4", kValueKindInteger, -1, 4,
         kValueKindInteger, L"4"},
        {L"Hex", 76, kBindingWord, L"16#00FF", kValueKindDeviceInteger2, -1, 255, kValueKindDeviceInteger2,
         L"255"},
        {L"Hex, top bit set", 76, kBindingWord, L"16#FFFF", kValueKindDeviceInteger2, -1, 65535,
         kValueKindDeviceInteger2, L"65535"},
        {L"BOOL", 73, kBindingBool, L"1", kValueKindInteger, -1, 1, kValueKindBool, L"TRUE"},
        {L"BOOL as its choice", 73, kBindingBool, L"1", kValueKindInteger, -1, 1, kValueKindInteger, L"1"},
        {L"BOOL off", 73, kBindingBool, L"0", kValueKindInteger, -1, 0, kValueKindBool, L"FALSE"},
        {L"BOOL as free text", 73, kBindingBool, L"1", kValueKindInteger, -1, 1, kValueKindText,
         ChoiceText(73, 1)},
        {L"BOOL off as free text", 73, kBindingBool, L"0", kValueKindInteger, -1, 0, kValueKindText,
         ChoiceText(73, 0)},
        {L"WORD in binary", 24, kBindingWord, L"2#1111_1101_1011_1110", kValueKindDeviceInteger2, -1, 0xFDBE,
         kValueKindDeviceInteger2, L"64958"},
        {L"WORD in octal", 24, kBindingWord, L"8#17", kValueKindDeviceInteger2, -1, 15,
         kValueKindDeviceInteger2, L"15"},
        {L"integer in hexadecimal", 65, kBindingInteger, L"16#12C", kValueKindInteger, -1, 300,
         kValueKindInteger, L"300"},
    };
    for (const Row& row : rows) {
        auto value = Bind(row.name, row.param, row.binding, Adapter());
        // A negative places value selects the plain text call; the scaled rows pass the number of
        // decimals along.
        const HRESULT written =
            row.places >= 0 ? value->SetValueDecimalText(row.typed, row.places, row.writeKind, nullptr)
                            : value->SetValueText(row.typed, row.writeKind, nullptr);
        EXPECT_EQ(written, S_OK) << row.name;
        // Online, a write has to reach both the device and the committed project, so both are
        // compared with the same raw value.
        EXPECT_EQ(m_starter.DeviceRaw(row.param), row.expectedRaw) << row.name;
        EXPECT_EQ(m_starter.CommittedProjectRaw(row.param), row.expectedRaw) << row.name;
        CString shown;
        EXPECT_EQ(value->GetValueText(shown, row.readKind, nullptr), S_OK) << row.name;
        EXPECT_EQ(shown.str(), row.expectedText) << row.name;
    }
}

TEST_F(DeviceBindingTest, OtherReadFormsOfTheSameValues) {
    GoOnline();
    SetDevice(73, 1);
    // Raw 60 is 6.0 in tenths, the value that the text, float and 64-bit reads below must agree
    // on.
    SetDevice(133, 60);
    auto flag = Bind(L"PTC Enable", 73, kBindingBool, Adapter());
    BOOL on = 0;
    EXPECT_EQ(flag->GetValueBool(&on, nullptr), S_OK);
    // Code that uses this result has to test for nonzero; comparing it with TRUE, which is 1,
    // would fail.
    EXPECT_EQ(on, -1) << "VARIANT_TRUE widened with its sign";

    auto scaled = Bind(L"Current Limit 1", 133, kBindingScaled, Adapter());
    CString text;
    EXPECT_EQ(scaled->GetValueDecimalText(text, 2, kValueKindDecimal, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"6.00");
    float single = 0.0f;
    EXPECT_EQ(scaled->GetValueFloat(&single, nullptr), S_OK);
    EXPECT_FLOAT_EQ(single, 6.0f);
    LONGLONG whole = 0;
    EXPECT_EQ(scaled->GetValueInt64(&whole, nullptr), S_OK);
    EXPECT_EQ(whole, 6);
    EXPECT_EQ(scaled->GetMinValueInt64(&whole, nullptr), S_OK);
    EXPECT_EQ(whole, 0) << "0.1 rounds to 0";
    EXPECT_EQ(scaled->GetMaxValueInt64(&whole, nullptr), S_OK);
    EXPECT_EQ(whole, 8);
}

// Positions 0 and 1 stand for the values 10 and 20, so a mix-up of position and value shows. The
// same parameter is bound twice, as an enumeration and as an integer, to compare both readings of
// one device value.
TEST_F(DeviceBindingTest, EnumerationIsEditedByPositionOnlyWhenBoundAsOne) {
    GoOnline();
    auto* adapter = new CTwoChoiceAdapter(&m_owner, m_spInfo.Get());
    auto choice = Bind(L"Relay Out Level", kRelayLevel, kBindingEnumeration, adapter);
    auto number = Bind(L"Relay Out Level", kRelayLevel, kBindingInteger, adapter);
    // Gives up the test's own reference. From here on the two bindings must keep the adapter
    // alive.
    adapter->Release();

    SetDevice(kRelayLevel, 20);
    CString text;
    EXPECT_EQ(choice->GetValueText(text, kValueKindInteger, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"1");
    EXPECT_EQ(choice->GetValueText(text, kValueKindText, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"High");
    EXPECT_EQ(number->GetValueText(text, kValueKindInteger, nullptr), S_OK);
    EXPECT_EQ(text.str(), L"20") << "an integer binding shows the value itself";

    // Typed 0 is the first position and stores 10. The integer binding then stores the typed 1,
    // which is not the value of either choice.
    EXPECT_EQ(choice->SetValueText(L"0", kValueKindInteger, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kRelayLevel), 10);
    EXPECT_EQ(number->SetValueText(L"1", kValueKindInteger, nullptr), S_OK);
    EXPECT_EQ(m_starter.DeviceRaw(kRelayLevel), 1) << "and writes it as typed";

    // The count of two choices is enough to refuse position 2, for a write and for a test alike,
    // so no host call may appear. The device keeps the 1 written above.
    ClearCalls();
    EXPECT_EQ(choice->SetValueText(L"2", kValueKindInteger, nullptr), E_INVALIDARG) << "no third entry";
    CBstr two(L"2");
    EXPECT_EQ(choice->TestValue(two.Get(), kValueKindInteger, nullptr), E_INVALIDARG);
    EXPECT_THAT(Calls(), IsEmpty()) << "a position without an entry never reaches the host";
    EXPECT_EQ(m_starter.DeviceRaw(kRelayLevel), 1);

    ClearCalls();
    EXPECT_EQ(choice->GetValueText(text, kValueKindEnumStrings, nullptr), S_OK);
    // Here the line break only separates the choices; none follows the last one.
    EXPECT_EQ(text.str(), L"Low\nHigh");
    EXPECT_THAT(Calls(), IsEmpty());
}

// A failed read must return the host's own error and leave the caller's text alone, so the grid
// can't show a half-made or default value. The starting text "keep" makes a change visible.
TEST_F(DeviceBindingTest, AFailedReadIsNeverShownAsText) {
    auto value = Bind(L"Current Limit 1", 133, kBindingScaled, Adapter());
    // Relies on the kind constants being consecutive from kValueKindBool to kValueKindText; a kind
    // numbered outside that range needs a check of its own.
    for (int kind = kValueKindBool; kind <= kValueKindText; ++kind) {
        CString text = L"keep";
        m_starter.Calls().InjectFault(1, FaultKind::Fail);
        EXPECT_EQ(value->GetValueText(text, kind, nullptr), kResultInjectedFailure) << kind;
        EXPECT_EQ(text.str(), L"keep") << kind;
    }
    CString text = L"keep";
    m_starter.Calls().InjectFault(1, FaultKind::Fail);
    EXPECT_EQ(value->GetValueDecimalText(text, 1, kValueKindDecimal, nullptr), kResultInjectedFailure);
    EXPECT_EQ(text.str(), L"keep");
    // No fault is injected for this call, so E_FAIL comes from the kind itself.
    EXPECT_EQ(value->GetValueText(text, 7, nullptr), E_FAIL) << "an unknown kind";
}

// A typed text is parsed first and goes to the host only if that succeeds. So "abc", an empty text
// and "1.5" return a parse error without a host call, while 700 is a good integer that the host
// refuses as out of range. "1.5" is refused, not rounded.
TEST_F(DeviceBindingTest, TestingATypedTextReturnsTheFirstRefusal) {
    GoOnline();
    auto level = Bind(L"Jam Trip Level", 65, kBindingInteger, Adapter());
    struct Row {
        const wchar_t* typed;
        HRESULT expected;
        bool reachesHost;
    };
    const Row rows[] = {
        {L"300", S_OK, true},
        {L"700", kResultOutOfRange, true},
        {L"abc", kPromptInvalidInteger, false},
        {L"", kPromptEmptyText, false},
        {L"1.5", kPromptInvalidInteger, false},
    };
    for (const Row& row : rows) {
        ClearCalls();
        CPromptInfo prompt;
        CBstr typed(row.typed);
        EXPECT_EQ(level->TestValue(typed.Get(), kValueKindInteger, &prompt), row.expected) << row.typed;
        EXPECT_EQ(m_starter.Calls().Count(SimOperation::TestValue), row.reachesHost ? 1u : 0u) << row.typed;
        // Only a refusal by the host is checked for the name in front of the text; for a parse
        // error just the code is compared.
        if (row.reachesHost && FAILED(row.expected)) {
            EXPECT_THAT(prompt.m_text.str(), StartsWith(L"Jam Trip Level:  ")) << row.typed;
        }
    }
    EXPECT_EQ(m_starter.DeviceRaw(65), 250) << "a test writes nothing";

    auto scaled = Bind(L"Current Limit 1", 133, kBindingScaled, Adapter());
    CBstr tooLarge(L"9.5");
    CBstr notANumber(L"x");
    // With and without a number of decimals the range check must agree. As free text even "x"
    // passes, because nothing is parsed for that kind.
    EXPECT_EQ(scaled->TestValue(tooLarge.Get(), 1, kValueKindDecimal, nullptr), kResultOutOfRange);
    EXPECT_EQ(scaled->TestValue(tooLarge.Get(), kValueKindDecimal, nullptr), kResultOutOfRange);
    EXPECT_EQ(scaled->TestValue(notANumber.Get(), 1, kValueKindDecimal, nullptr), kPromptInvalidDecimal);
    EXPECT_EQ(scaled->TestValue(notANumber.Get(), kValueKindText, nullptr), S_OK)
        << "free text is not tested";
}

// The code tells what went wrong: a bad digit after 16# has its own, apart from a text that is no
// integer at all. The device must still hold 250 after the whole series, including the text write
// that returned S_OK.
TEST_F(DeviceBindingTest, RefusedWritesReturnTheirReason) {
    GoOnline();
    auto level = Bind(L"Jam Trip Level", 65, kBindingInteger, Adapter());
    EXPECT_EQ(level->SetValueText(L"abc", kValueKindInteger, nullptr), kPromptInvalidInteger);
    EXPECT_EQ(level->SetValueText(L"16#G", kValueKindInteger, nullptr), kPromptInvalidHexDigit);
    EXPECT_EQ(level->SetValueText(L"700", kValueKindInteger, nullptr), kResultOutOfRange);
    EXPECT_EQ(level->SetValueText(L"300", kValueKindText, nullptr), S_OK) << "text rows write nothing";
    EXPECT_EQ(m_starter.DeviceRaw(65), 250);
    CPromptInfo prompt;
    EXPECT_EQ(level->SetValueText(L"700", kValueKindInteger, &prompt), kResultOutOfRange);
    // Asked right after the refused write, the adapter must repeat the same code and supply a text
    // for it.
    EXPECT_EQ(Adapter()->GetLastErrorInfo(&prompt), kResultOutOfRange);
    EXPECT_FALSE(prompt.m_text.IsEmpty());
}

TEST_F(DeviceBindingTest, InterfacesAndTheMissingAdapter) {
    auto value = Bind(L"Stop Mode", 137, kBindingEnumeration, Adapter());
    TComPtr<IPVGetSetTestValue> test;
    EXPECT_EQ(value.QueryInto(test), S_OK);
    // Going from the test interface back to IPVGetSetValue must end at the same pointer; both
    // interfaces belong to one object.
    TComPtr<IPVGetSetValue> back;
    EXPECT_EQ(test.QueryInto(back), S_OK);
    EXPECT_EQ(back.Get(), static_cast<IPVGetSetValue*>(value.Get()));
    EXPECT_EQ(value->IsMemberName(L"Stop Mode"), S_OK);
    EXPECT_EQ(value->InitializationIsValid(), S_OK);

    // A null adapter is allowed at construction. The object then reports itself invalid, and the
    // reads and writes tried here return E_FAIL instead of using the null pointer.
    auto orphan = Bind(L"Stop Mode", 137, kBindingEnumeration, nullptr);
    CString text;
    EXPECT_EQ(orphan->InitializationIsValid(), E_FAIL);
    EXPECT_EQ(orphan->GetValueText(text, kValueKindInteger, nullptr), E_FAIL);
    EXPECT_EQ(orphan->SetValueText(L"1", kValueKindInteger, nullptr), E_FAIL);
    long number = 0;
    EXPECT_EQ(orphan->SetValueLong(1, nullptr), E_FAIL) << "not a form of this value object";
    EXPECT_EQ(orphan->GetValueLong(&number, nullptr), E_FAIL);
}

} // namespace
