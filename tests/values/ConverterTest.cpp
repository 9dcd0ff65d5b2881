// The three converters: tables of the documented cases, exhaustive round trips, and seeded random and
// hostile texts checked against an independent reading of the same rules.

#include "host/services/HostServiceRegistration.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/CnvTextToBinHex.h"
#include "pvconfigcomponents/values/CnvTextToFloat.h"
#include "pvconfigcomponents/values/CnvTextToInteger.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

// The pointer from GetInstance is dereferenced without a check, here and in the two accessors
// below, so it must be non-null whenever a test calls them.
CCnvTextToInteger& Integer() {
    return *CCnvTextToInteger::GetInstance();
}
CCnvTextToFloat& Float() {
    return *CCnvTextToFloat::GetInstance();
}
CCnvTextToBinHex& BinHex() {
    return *CCnvTextToBinHex::GetInstance();
}

// Comparing the formatted strings instead of the raw codes makes a failed EXPECT_EQ print, for
// example, 0x80004005 for E_FAIL. The result is ten characters plus the terminator, so 16 elements
// are enough.
std::wstring Hex(HRESULT hr) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

// The prompt service of the stand-in host answers GetPromptInfo inside this process.
class ConverterTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so this is in place before the test body
    // runs and is torn down after it.
    CHostServices m_services{std::make_shared<CHostState>(Family::T61)};
};

// Restores the "C" locale however a test ends.
class CNumericLocale {
public:
    // setlocale returns null when the runtime does not know the name and then leaves the locale as
    // it was, so a test must check Ok() before it relies on the new locale.
    explicit CNumericLocale(const char* name) : m_ok(std::setlocale(LC_NUMERIC, name) != nullptr) {}
    // This sets "C", the locale a program starts with, rather than the one that was active at
    // construction. Nested objects would therefore not restore each other's locale.
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    [[nodiscard]] bool Ok() const { return m_ok; }

private:
    bool m_ok;
};

// The value field counts only when hr is a success code. For failing rows the test expects the
// output to keep its starting value instead.
struct IntegerCase {
    const wchar_t* text;
    HRESULT hr;
    LONGLONG value;
};

TEST_F(ConverterTest, IntegerTextToValue) {
    // The rows sit on both sides of each limit: 9223372036854775807 is read, and one more gives
    // E_FAIL rather than a prompt code. Blank text and a lone sign are also kept apart: the first
    // is an empty text, the second an invalid integer.
    const IntegerCase cases[] = {
        {L"+5", S_OK, 5},
        {L" 42 ", S_OK, 42},
        {L"\t-17\n", S_OK, -17},
        {L"007", S_OK, 7},
        {L"-9223372036854775808", S_OK, LLONG_MIN},
        {L"9223372036854775807", S_OK, LLONG_MAX},
        {L"-", kPromptInvalidInteger, 0},
        {L"+", kPromptInvalidInteger, 0},
        {L"5-", kPromptInvalidInteger, 0},
        {L"1.5", kPromptInvalidInteger, 0},
        {L"1 2", kPromptInvalidInteger, 0},
        {L"0x10", kPromptInvalidInteger, 0},
        {L"", kPromptEmptyText, 0},
        {L"   ", kPromptEmptyText, 0},
        {L"9223372036854775808", E_FAIL, 0},
        {L"-9223372036854775809", E_FAIL, 0},
    };
    for (const IntegerCase& c : cases) {
        // No row expects 12345, so a failing conversion that wrote to its output would show up
        // here.
        LONGLONG value = 12345;
        // The prompt argument is null, so the code must be right even when the caller wants no
        // message.
        EXPECT_EQ(Hex(c.hr), Hex(Integer().ConvertTextToValue(c.text, &value, nullptr))) << c.text;
        EXPECT_EQ(SUCCEEDED(c.hr) ? c.value : 12345, value) << c.text;
    }
}

TEST_F(ConverterTest, IntegerRangeLogsAndPrompts) {
    // The capture has to exist before the conversion that logs, or the message would not be
    // caught.
    vq::test::QevLogCapture log;
    LONGLONG wide = 0;
    EXPECT_EQ(E_FAIL, Integer().ConvertTextToValue(L"9223372036854775808", &wide, nullptr));
    EXPECT_TRUE(log.Contains(L"Error: Conversion of text 9223372036854775808 exceeded __int64 data type!"));

    CPromptInfo prompt;
    long value = 0;
    // A number that fits 64 bits but not a long gets its own prompt code and a message naming the
    // limit, unlike the 64-bit overflow above, which gives E_FAIL and a log entry. 2147483648 is
    // one more than LONG_MAX.
    EXPECT_EQ(kPromptValueTooLarge, Integer().ConvertTextToLong(L"2147483648", &value, &prompt));
    EXPECT_NE(-1, prompt.m_text.Find(L"2147483648 is too large"));
    EXPECT_NE(-1, prompt.m_text.Find(L"no greater than 2147483647"));
    EXPECT_EQ(kPromptValueTooSmall, Integer().ConvertTextToLong(L"-2147483649", &value, &prompt));
    EXPECT_NE(-1, prompt.m_text.Find(L"-2147483648"));
    EXPECT_EQ(kPromptInvalidInteger, Integer().ConvertTextToLong(L" 5- ", &value, &prompt));
    // The message quotes the text as typed, with its outer blanks, although trimmed text is what
    // gets judged.
    EXPECT_EQ(CString(L"' 5- ' is not a valid whole number."), prompt.m_text);
    EXPECT_EQ(kPromptEmptyText, Integer().ConvertTextToLong(L"", &value, &prompt));
    EXPECT_EQ(CString(L"Enter a value."), prompt.m_text);
    // The lower limit itself must be accepted; only -2147483649, one below it, is too small.
    EXPECT_EQ(S_OK, Integer().ConvertTextToLong(L"-2147483648", &value, &prompt));
    EXPECT_EQ(LONG_MIN, value);
}

// StripLeadingZeros edits the string in place and returns whether it changed. "000" keeps one
// zero, "0.5" loses its only integer digit because the point follows, and "-07" stays as it is
// because its first character is a sign.
TEST_F(ConverterTest, TextsAreStrippedAndChecked) {
    struct Case {
        const wchar_t* text;
        const wchar_t* stripped;
        BOOL changed;
    } const strips[] = {{L"007", L"7", TRUE},    {L"000", L"0", TRUE}, {L"0.5", L".5", TRUE},
                        {L"-07", L"-07", FALSE}, {L"0", L"0", FALSE},  {L"", L"", FALSE}};
    for (const Case& c : strips) {
        CString text(c.text);
        EXPECT_EQ(c.changed, CCnvTextToValue::StripLeadingZeros(text)) << c.text;
        EXPECT_EQ(CString(c.stripped), text);
    }
    // This text also has a sign in the wrong place, so the expected code fixes which finding wins:
    // the lack of digits.
    EXPECT_EQ(kCnvNoDigits, Float().ValidateText(L"+-."));
    EXPECT_EQ(kCnvMisplacedSign, Float().ValidateText(L"1+"));
    EXPECT_EQ(kCnvSecondDecimalPoint, Float().ValidateText(L"1.2.3"));
    // The same point that the float converter accepts once is an invalid character for the integer
    // converter.
    EXPECT_EQ(kCnvInvalidChar, Integer().ValidateText(L"1.5"));

    CString text;
    EXPECT_EQ(S_OK, Integer().ConvertValueToText(0, text));
    EXPECT_EQ(CString(L"0"), text);
    // The string still holds "0" from the call before, so this also checks that the output is
    // replaced and not appended to.
    EXPECT_EQ(S_OK, Integer().ConvertValueToText(-7, text));
    EXPECT_EQ(CString(L"-7"), text);
    EXPECT_EQ(S_OK, Integer().ConvertValueToText(LONG_MIN, text));
    EXPECT_EQ(CString(L"-2147483648"), text);
}

TEST_F(ConverterTest, FloatTextToValue) {
    float value = 0;
    EXPECT_EQ(S_OK, Float().ConvertTextToValue(CString(L" -.5 "), &value, nullptr));
    // -0.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(-0.5F, value);
    EXPECT_EQ(kPromptInvalidDecimal, Float().ConvertTextToValue(CString(L"1.2.3"), &value, nullptr));
    // The C runtime's own float parsing would take "1e5" and "inf". The converter must turn both
    // down and accept only a sign, digits and a point.
    EXPECT_EQ(kPromptInvalidDecimal, Float().ConvertTextToValue(CString(L"1e5"), &value, nullptr));
    EXPECT_EQ(kPromptInvalidDecimal, Float().ConvertTextToValue(CString(L"inf"), &value, nullptr));
    EXPECT_EQ(kPromptEmptyText, Float().ConvertTextToValue(CString(L""), &value, nullptr));

    CPromptInfo prompt;
    // The second CString repeats '0' 38 times, which makes 4 followed by 38 zeros, or 4e38. That
    // is just above the largest float, about 3.4e38.
    const CString huge = CString(L"4") + CString(L'0', 38);
    EXPECT_EQ(kPromptValueTooLarge, Float().ConvertTextToValue(huge, &value, &prompt));
    EXPECT_NE(-1, prompt.m_text.Find(L"no greater than 3.402823e+38"));
    EXPECT_EQ(kPromptValueTooSmall, Float().ConvertTextToValue(CString(L"-") + huge, &value, &prompt));
    EXPECT_NE(-1, prompt.m_text.Find(L"no less than -3.402823e+38"));
    // The value is still the one from the first conversion, so none of the failing calls in
    // between wrote to it.
    EXPECT_EQ(-0.5F, value);
}

// The expected value is the number times ten to the power of places, so "12.345" with 2 places is
// 1235 when rounded and 1234 when cut off.
struct ScaledCase {
    const wchar_t* text;
    int places;
    BOOL round;
    HRESULT hr;
    LONGLONG value;
};

TEST_F(ConverterTest, TextToScaledValue) {
    // Rounding goes by the first dropped digit and away from zero: "-0.05" with 1 place keeps 0,
    // the dropped 5 raises it to 1, and the sign makes it -1. The last row fits 64 bits as typed
    // but not after it is multiplied by 1000.
    const ScaledCase cases[] = {
        {L"12.345", 2, TRUE, S_OK, 1235},
        {L"12.345", 2, FALSE, S_OK, 1234},
        {L"-12.345", 2, TRUE, S_OK, -1235},
        {L"0.5", 2, TRUE, S_OK, 50},
        {L".5", 2, TRUE, S_OK, 50},
        {L"1", 2, TRUE, S_OK, 100},
        {L"2.25", 1, TRUE, S_OK, 23},
        {L"2.25", 1, FALSE, S_OK, 22},
        {L"2.2", 1, TRUE, S_OK, 22},
        {L"2", 1, TRUE, S_OK, 20},
        {L"-0.05", 1, TRUE, S_OK, -1},
        {L"1.999", 2, TRUE, S_OK, 200},
        {L"2.5", 0, TRUE, S_OK, 3},
        {L"2.5", 0, FALSE, S_OK, 2},
        {L"5.", 3, TRUE, S_OK, 5000},
        // The sign comes from the trimmed text, not from a blank in front of it.
        {L" -1.5", 1, TRUE, S_OK, -15},
        {L"\t-0.5 ", 2, TRUE, S_OK, -50},
        {L"abc", 2, TRUE, kPromptInvalidDecimal, 0},
        {L"9223372036854775808", 0, TRUE, E_FAIL, 0},
        {L"92233720368547758", 3, TRUE, E_FAIL, 0},
    };
    for (const ScaledCase& c : cases) {
        LONGLONG value = 777;
        // The scale is passed beside the number of places, so it is derived from the same c.places
        // to keep the two in agreement.
        const HRESULT hr = Float().TextToScaledValue(
            CString(c.text), c.places, CCnvTextToFloat::ScaleOf(c.places), c.round, &value, nullptr);
        EXPECT_EQ(Hex(c.hr), Hex(hr)) << c.text << L" " << c.places;
        EXPECT_EQ(SUCCEEDED(c.hr) ? c.value : 777, value) << c.text << L" " << c.places;
    }
}

// The text needs zeros after the point and one before it, so 5 with 2 places is "0.05" and 123
// with 5 places is "0.00123". LLONG_MIN is included because its magnitude does not fit a LONGLONG,
// so simply negating it would overflow.
TEST_F(ConverterTest, ScaledValuesToTextAndLong) {
    struct Case {
        LONGLONG value;
        int places;
        const wchar_t* text;
    } const cases[] = {{2345, 2, L"23.45"}, {5, 2, L"0.05"},     {-5, 2, L"-0.05"},
                       {1234, 0, L"1234"},  {0, 1, L"0.0"},      {LLONG_MIN, 0, L"-9223372036854775808"},
                       {-100, 2, L"-1.00"}, {123, 5, L"0.00123"}};
    for (const Case& c : cases) {
        CString text;
        EXPECT_EQ(S_OK, Float().ScaledValueToText(c.value, c.places, text));
        EXPECT_EQ(CString(c.text), text);
    }

    CPromptInfo prompt;
    long value = 0;
    EXPECT_EQ(kPromptValueTooLarge, Float().ScaledValueToLong(2147483648LL, &value, &prompt));
    EXPECT_NE(-1, prompt.m_text.Find(L"2147483648 is too large"));
    CString canonical;
    // The range applies to the scaled number, not the typed one: 214748364.8 with 1 place becomes
    // 2147483648, one more than a long can hold.
    EXPECT_EQ(kPromptValueTooLarge,
              Float().ConvertTextToScaledLong(CString(L"214748364.8"), 1, &value, canonical, nullptr));
    // This pins rounding on the decimal digits. As a double, 1.005 lies slightly below its written
    // value, so scaling and rounding it in binary could give 100 instead of 101. The canonical
    // text is written from the rounded value.
    EXPECT_EQ(S_OK, Float().ConvertTextToScaledLong(CString(L"1.005"), 2, &value, canonical, nullptr));
    EXPECT_EQ(101, value);
    EXPECT_EQ(CString(L"1.01"), canonical);
    // Truncation drops digits toward zero, so -1.009 becomes -100 and not -101.
    EXPECT_EQ(S_OK, Float().TruncateTextToScaledLong(CString(L"-1.009"), 2, &value, nullptr));
    EXPECT_EQ(-100, value);

    float number = 0;
    EXPECT_EQ(S_OK, Float().RoundTextToFloat(CString(L"2.25"), 1, &number, canonical, nullptr));
    EXPECT_EQ(CString(L"2.3"), canonical);
    // 2.3 has no exact binary form, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(2.3F, number);

    CString formatted(L"unchanged");
    Float().FormatFloat(1.25F, 1, formatted);
    EXPECT_EQ(CString(L"1.3"), formatted);
    // A negative number that rounds to zero must be shown without a minus sign.
    Float().FormatFloat(-0.004F, 2, formatted);
    EXPECT_EQ(CString(L"0.00"), formatted);
    formatted = L"unchanged";
    // 3.0e38 is a valid float, but two places would scale it to 3e40, far beyond 64 bits. The
    // output string is then expected to stay untouched.
    Float().FormatFloat(3.0e38F, 2, formatted);
    EXPECT_EQ(CString(L"unchanged"), formatted);
}

// Numbers are written with "." whatever the runtime's locale, and read back the same way: under a ","
// locale a value shown is still a value that can be typed and read.
TEST_F(ConverterTest, DecimalTextUsesAPointWhateverTheRuntimeLocale) {
    // The guard is a local object, so the locale is reset even when one of the ASSERT lines below
    // returns early.
    CNumericLocale german("German_Germany.1252");
    ASSERT_TRUE(german.Ok());
    wchar_t runtime[16] = {};
    // This proves that the comma locale is really in force. Without it the checks below could pass
    // simply because the runtime was still writing a point.
    std::swprintf(runtime, std::size(runtime), L"%.1f", 0.5);
    ASSERT_STREQ(L"0,5", runtime) << "the runtime writes the locale's decimal point";
    EXPECT_EQ(L'.', CCnvTextToValue::GetDecimalPoint());

    LONGLONG scaled = 0;
    CString canonical;
    EXPECT_EQ(S_OK, Float().ConvertTextToScaledValue(CString(L"-1.25"), 1, &scaled, canonical, nullptr));
    EXPECT_EQ(-13, scaled);
    EXPECT_EQ(CString(L"-1.3"), canonical);
    // The locale's own comma must be refused, not read as a decimal point.
    EXPECT_EQ(kPromptInvalidDecimal,
              Float().ConvertTextToScaledValue(CString(L"1,25"), 1, &scaled, canonical, nullptr));
    float number = 0;
    EXPECT_EQ(S_OK, Float().ConvertTextToValue(CString(L"0.5"), &number, nullptr));
    EXPECT_EQ(0.5F, number);
    EXPECT_EQ(kPromptInvalidDecimal, Float().ConvertTextToValue(CString(L"0,5"), &number, nullptr));
    EXPECT_EQ(S_OK, Float().RoundTextToFloat(CString(L"2.25"), 1, &number, canonical, nullptr));
    EXPECT_FLOAT_EQ(2.3F, number);
    EXPECT_EQ(CString(L"2.3"), canonical);

    CString formatted;
    Float().FormatFloat(1.25F, 1, formatted);
    EXPECT_EQ(CString(L"1.3"), formatted);
    // Each value is shown and read back with 0 to 3 places, for example -5 as "-5", "-0.5",
    // "-0.05" and "-0.005". The canonical text must equal the shown one, so normalizing a
    // displayed value changes nothing.
    for (const LONGLONG value : {-12345LL, -5LL, 0LL, 7LL, 99999LL}) {
        for (int places = 0; places <= 3; ++places) {
            CString shown;
            ASSERT_EQ(S_OK, Float().ScaledValueToText(value, places, shown));
            LONGLONG read = 0;
            EXPECT_EQ(S_OK, Float().ConvertTextToScaledValue(shown, places, &read, canonical, nullptr))
                << shown.GetString();
            EXPECT_EQ(value, read) << shown.GetString();
            EXPECT_EQ(shown, canonical);
        }
    }
}

// The type selects the width: the rows treat 1 as 8 bits, 2 as 16 and 3 as 32, and expect E_FAIL
// for 4.
struct RadixCase {
    const wchar_t* text;
    int type;
    HRESULT hr;
    long value;
};

TEST_F(ConverterTest, RadixTextToValue) {
    // Digits are read as an unsigned pattern of the chosen width and returned as a signed number:
    // "200" in 8 bits is 200 - 256 = -56, and "10#65535" in 16 bits is -1. Without a prefix the
    // text is decimal, so "FF" and "-1" fail on a decimal digit.
    const RadixCase cases[] = {
        {L"16#7FFF", 2, S_OK, 32767},
        {L"16#8000", 2, S_OK, -32768},
        {L"16#ff", 1, S_OK, -1},
        {L"200", 1, S_OK, -56},
        {L" 2 # 0000_0101 ", 1, S_OK, 5},
        {L"4294967295", 3, S_OK, -1},
        {L"8#00_000_000_377", 3, S_OK, 255},
        {L"10#65535", 2, S_OK, -1},
        {L"16#1_0000", 2, kPromptTooLargeForDataType, 0},
        {L"16#", 2, kPromptEmptyText, 0},
        {L"", 2, kPromptEmptyText, 0},
        {L"#12", 2, kPromptInvalidRadix, 0},
        {L"3#12", 2, kPromptInvalidRadix, 0},
        {L"1#0#1", 2, kPromptInvalidRadix, 0},
        {L"2#102", 2, kPromptInvalidBinaryDigit, 0},
        {L"8#8", 2, kPromptInvalidOctalDigit, 0},
        {L"16#G", 2, kPromptInvalidHexDigit, 0},
        {L"FF", 2, kPromptInvalidDecimalDigit, 0},
        {L"-1", 2, kPromptInvalidDecimalDigit, 0},
        {L"4294967296", 3, kPromptTooLargeForDataType, 0},
        {L"16#FFFF_FFFF_F", 3, kPromptTooLargeForDataType, 0},
        {L"1", 4, E_FAIL, 0},
    };
    for (const RadixCase& c : cases) {
        long value = 99;
        CString digits(L"x");
        int radix = 0;
        EXPECT_EQ(Hex(c.hr),
                  Hex(BinHex().ConvertTextToValue(c.text, c.type, &value, digits, &radix, nullptr)))
            << c.text;
        // On failure only the value is checked for being unchanged; digits and radix are left
        // open.
        EXPECT_EQ(SUCCEEDED(c.hr) ? c.value : 99, value) << c.text;
    }

    CPromptInfo prompt;
    long value = 0;
    CString digits;
    int radix = 0;
    EXPECT_EQ(kPromptTooLargeForDataType,
              BinHex().ConvertTextToValue(L"16#1_0000", 2, &value, digits, &radix, &prompt));
    // The limit in the message is written in the radix the user typed: 16#FFFF here, and
    // 2#1111_1111 for the 8-bit binary text below, which is 256 and so one too large.
    EXPECT_NE(-1, prompt.m_text.Find(L"The largest value is 16#FFFF."));
    EXPECT_EQ(kPromptTooLargeForDataType,
              BinHex().ConvertTextToValue(L"2#1_0000_0000", 1, &value, digits, &radix, &prompt));
    EXPECT_NE(-1, prompt.m_text.Find(L"2#1111_1111"));
    EXPECT_EQ(S_OK, BinHex().ConvertTextToValue(L"2#0000_0101", 1, &value, digits, &radix, nullptr));
    // The digits come back without prefix and separators but keep their leading zeros.
    EXPECT_EQ(CString(L"00000101"), digits);
    EXPECT_EQ(2, radix);
}

TEST_F(ConverterTest, RadixValueToTextAndHelpers) {
    // Values go in as signed numbers of the given width. That is why 200 fails for type 1,
    // although the text "200" can be read with that type, while -1 is written as 255. Digits are
    // padded to the full width except in decimal, which also has no prefix.
    struct Case {
        long value;
        int type;
        int radix;
        HRESULT hr;
        const wchar_t* text;
    } const cases[] = {
        {5, 1, 2, S_OK, L"2#0000_0101"},
        {-1, 1, 10, S_OK, L"255"},
        {200, 1, 16, E_FAIL, L""},
        {255, 2, 16, S_OK, L"16#00FF"},
        {-1, 3, 16, S_OK, L"16#FFFF_FFFF"},
        {255, 3, 8, S_OK, L"8#00_000_000_377"},
        {-1, 2, 10, S_OK, L"65535"},
        {1, 2, 3, E_FAIL, L""},
        {1, 2, 0, E_FAIL, L""},
        {1, 9, 10, E_FAIL, L""},
    };
    for (const Case& c : cases) {
        // A failing call must leave the old text in place.
        CString text(L"old");
        EXPECT_EQ(Hex(c.hr), Hex(BinHex().ConvertValueToText(c.value, c.type, c.radix, text))) << c.value;
        EXPECT_EQ(CString(SUCCEEDED(c.hr) ? c.text : L"old"), text) << c.value;
    }
    int width = 0;
    // The width is the prefix, the bits and one separator between groups of four: 2 + 8 + 1 = 11,
    // 2 + 16 + 3 = 21 and 2 + 32 + 7 = 41.
    const int widths[][2] = {{1, 11}, {2, 21}, {3, 41}};
    for (const auto& [type, expected] : widths) {
        EXPECT_EQ(S_OK, BinHex().GetBinaryDisplayWidth(type, &width));
        EXPECT_EQ(expected, width);
    }
    // ValidateString has its own code for a bad character; ConvertTextToValue reports the same
    // text as an invalid hex digit.
    EXPECT_EQ(kPromptInvalidRadixChar, BinHex().ValidateString(L"16#G", nullptr));
    EXPECT_EQ(S_OK, BinHex().ValidateString(L"16#00_ff", nullptr));

    CString out;
    long value = 0;
    EXPECT_EQ(S_OK, BinHex().NormalizeText(L"16#ff", 2, 10, out, &value, nullptr));
    EXPECT_EQ(CString(L"255"), out);
    EXPECT_EQ(kPromptInvalidHexDigit, BinHex().NormalizeText(L"16#fg", 2, 10, out, &value, nullptr));
    // After a failure the output holds the text that was passed in, not the "255" left from the
    // call before.
    EXPECT_EQ(CString(L"16#fg"), out);
}

// All 65536 values are tried in 4 radixes. The ASSERT macros end the test at the first mismatch,
// so one fault does not produce thousands of messages.
TEST_F(ConverterTest, EverySixteenBitValueRoundTripsInEveryRadix) {
    for (int radix : {2, 8, 10, 16}) {
        for (long value = -32768; value <= 32767; ++value) {
            CString text;
            ASSERT_EQ(S_OK, BinHex().ConvertValueToText(value, 2, radix, text)) << value;
            long back = 0;
            CString digits;
            int readRadix = 0;
            ASSERT_EQ(S_OK, BinHex().ConvertTextToValue(text, 2, &back, digits, &readRadix, nullptr))
                << text.GetString();
            ASSERT_EQ(value, back) << text.GetString();
            // The radix has to be recovered from the text alone, and for decimal from the lack of
            // a prefix.
            ASSERT_EQ(radix, readRadix);
            CString again;
            ASSERT_EQ(S_OK, BinHex().ConvertValueToText(back, 2, radix, again));
            ASSERT_EQ(text, again);
        }
    }
}

TEST_F(ConverterTest, ScaledValuesRoundTripWithZeroToFivePlaces) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(20261229);
    for (int places = 0; places <= 5; ++places) {
        // An ASSERT inside this lambda returns only from the lambda. After a failure the loops
        // below go on with the next value.
        auto check = [&](LONGLONG value) {
            CString text;
            ASSERT_EQ(S_OK, Float().ScaledValueToText(value, places, text));
            LONGLONG back = 0;
            CString canonical;
            ASSERT_EQ(S_OK, Float().ConvertTextToScaledValue(text, places, &back, canonical, nullptr))
                << text.GetString();
            ASSERT_EQ(value, back) << text.GetString();
            ASSERT_EQ(text, canonical);
            long narrow = 0;
            if (value >= LONG_MIN && value <= LONG_MAX) {
                ASSERT_EQ(S_OK, Float().ConvertTextToScaledLong(text, places, &narrow, canonical, nullptr));
                ASSERT_EQ(value, narrow);
            }
        };
        for (LONGLONG value = -32768; value <= 32767; ++value) {
            check(value);
        }
        // The remainder is below 1e18, so the cast to LONGLONG cannot overflow. Odd rounds give
        // positive numbers and even rounds negative ones.
        for (int i = 0; i < 2000; ++i) {
            // Up to 1e18, inside the range that every scaled value must keep.
            check(static_cast<LONGLONG>(random() % 1000000000000000000ULL) * (i % 2 ? 1 : -1));
        }
        // The two ends of long exercise the narrow conversion at its limits, which the loops above
        // are not sure to reach.
        check(LONG_MAX);
        check(LONG_MIN);
    }
}

// An independent reading of the integer rules: the trimmed text is an optional sign and ASCII digits.
std::optional<__int128> ReadPlainInteger(const std::wstring& trimmed) {
    // i is the index of the first digit. Empty text leaves it at 0 and a lone sign at 1; both
    // equal the size and so give nullopt.
    size_t i = trimmed.size() > 0 && (trimmed[0] == L'+' || trimmed[0] == L'-') ? 1 : 0;
    if (i == trimmed.size()) {
        return std::nullopt;
    }
    __int128 value = 0;
    for (size_t k = i; k < trimmed.size(); ++k) {
        if (trimmed[k] < L'0' || trimmed[k] > L'9') {
            return std::nullopt;
        }
        // Accumulation stops once the value reaches 2^100, so 100000 nines cannot overflow
        // __int128. The capped value is still far beyond 64 bits, which is all the caller needs,
        // and the remaining characters are still checked for being digits.
        if (value < (static_cast<__int128>(1) << 100)) {
            value = value * 10 + (trimmed[k] - L'0');
        }
    }
    return trimmed[0] == L'-' ? -value : value;
}

std::wstring Trim(const std::wstring& text) {
    size_t first = 0;
    size_t last = text.size();
    // iswspace depends on LC_CTYPE, which these tests leave alone. The random texts contain U+00A0
    // and U+3000, so the blanks recognized here have to match those the converters trim.
    while (first < last && std::iswspace(text[first])) {
        ++first;
    }
    while (last > first && std::iswspace(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// The exact scaled reading of a decimal text, rounded on the first dropped digit; nullopt when the text
// is not a plain decimal number.
std::optional<__int128> ReadPlainDecimal(const std::wstring& trimmed, int places) {
    const size_t point = trimmed.find(L'.');
    // Without a point, find returns npos and substr takes the whole text as the integer part. A
    // sign is removed only here, so the one in ".-1" stays in the fraction and fails the digit
    // check.
    std::wstring integer = trimmed.substr(0, point);
    std::wstring fraction = point == std::wstring::npos ? L"" : trimmed.substr(point + 1);
    bool negative = false;
    if (!integer.empty() && (integer[0] == L'+' || integer[0] == L'-')) {
        negative = integer[0] == L'-';
        integer.erase(0, 1);
    }
    if (integer.empty() && fraction.empty()) {
        return std::nullopt;
    }
    __int128 value = 0;
    // Joining the integer digits and the kept fraction digits gives the scaled number directly:
    // "12.345" with 2 places reads "1234", and the dropped 5 then raises it to 1235.
    for (wchar_t c : integer + fraction.substr(0, std::min<size_t>(fraction.size(), places))) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        value = value < (static_cast<__int128>(1) << 100) ? value * 10 + (c - L'0') : value;
    }
    // A short fraction is filled up with zeros, so "0.5" with 2 places becomes 50. With at most 5
    // places, even a value capped near 2^100 stays inside __int128.
    for (size_t k = fraction.size(); k < static_cast<size_t>(places); ++k) {
        value *= 10;
    }
    // Dropped digits do not change the size of the number, but a bad character among them still
    // makes the text invalid.
    for (size_t k = places; k < fraction.size(); ++k) {
        if (fraction[k] < L'0' || fraction[k] > L'9') {
            return std::nullopt;
        }
    }
    // Rounding happens on the magnitude, before the sign is applied, which makes it go away from
    // zero for negative numbers too.
    if (fraction.size() > static_cast<size_t>(places) && fraction[places] >= L'5') {
        ++value;
    }
    return negative ? -value : value;
}

// The pieces mix valid parts with format specifiers, digits and a minus sign from outside ASCII,
// and words such as "inf" that a runtime parser may accept. Up to 11 pieces are joined; zero
// pieces give an empty text.
std::wstring RandomText(std::mt19937& random) {
    static const std::wstring pieces[] = {
        L"0",      L"1",      L"5",      L"9",      L"7",      L"+",      L"-",  L".",        L",",   L" ",
        L"\t",     L"%n",     L"%s",     L"%1!s!",  L"#",      L"_",      L"e",  L"x",        L"16#", L"2#",
        L"\u0661", L"\uFF15", L"\u00B2", L"\u00A0", L"\u3000", L"\u2212", L"00", L"99999999", L"inf", L"nan",
    };
    std::wstring text;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
        text += pieces[random() % std::size(pieces)];
    }
    return text;
}

TEST_F(ConverterTest, RandomAndHostileTextsGiveAVerdictOrTheRightNumber) {
    std::mt19937 random(61);
    std::vector<std::wstring> texts = {
        L"",
        L"%n%n%n%n",
        L"%s%s%s",
        L"\u0661\u0662\u0663",
        L"\uFF11\uFF12",
        L"--1",
        L"+-1",
        L"-+1",
        L"1-",
        L"..",
        L"-.",
        L".-1",
        std::wstring(100000, L'9'),
        std::wstring(100000, L' '),
        L"-" + std::wstring(5000, L'0') + L"1",
        L"0." + std::wstring(5000, L'9'),
    };
    for (int i = 0; i < 20000; ++i) {
        texts.push_back(RandomText(random));
    }
    for (const std::wstring& text : texts) {
        const std::wstring trimmed = Trim(text);
        LONGLONG value = 0;
        // The converter gets the untrimmed text while the reference reads the trimmed one, so the
        // converter's own trimming is tested as well.
        const HRESULT hr = Integer().ConvertTextToValue(text.c_str(), &value, nullptr);
        const auto expected = ReadPlainInteger(trimmed);
        if (!expected) {
            EXPECT_EQ(Hex(trimmed.empty() ? kPromptEmptyText : kPromptInvalidInteger), Hex(hr)) << text;
        } else if (*expected > LLONG_MAX || *expected < LLONG_MIN) {
            EXPECT_EQ(E_FAIL, hr) << text;
        } else {
            EXPECT_EQ(S_OK, hr) << text;
            EXPECT_EQ(static_cast<LONGLONG>(*expected), value) << text;
        }

        for (int places = 0; places <= 5; ++places) {
            LONGLONG scaled = 0;
            CString canonical;
            const HRESULT scaledHr =
                Float().ConvertTextToScaledValue(CString(text.c_str()), places, &scaled, canonical, nullptr);
            const auto exact = ReadPlainDecimal(trimmed, places);
            if (!exact) {
                // Either code is accepted here, since the reference only knows that the text is
                // not a number. The continue is needed because exact holds nothing to compare
                // with.
                EXPECT_TRUE(scaledHr == kPromptEmptyText || scaledHr == kPromptInvalidDecimal) << text;
                continue;
            }
            if (SUCCEEDED(scaledHr)) {
                EXPECT_TRUE(*exact == scaled) << text << L" " << places;
            } else {
                // Only a value beyond the 64-bit range or the float range may be refused.
                const __int128 limit = static_cast<__int128>(9000000000000000000LL);
                // The limit lies a little below LLONG_MAX, which is about 9.22e18, so a refusal
                // between the two is tolerated. Values capped by the reference are far above it
                // and pass as well.
                EXPECT_TRUE(*exact > limit || *exact < -limit) << text << L" " << Hex(scaledHr);
                EXPECT_TRUE(scaledHr == E_FAIL || scaledHr == kPromptValueTooLarge ||
                            scaledHr == kPromptValueTooSmall)
                    << text;
            }
        }

        long radixValue = 0;
        CString digits;
        int radix = 0;
        const HRESULT radixHr =
            BinHex().ConvertTextToValue(text.c_str(), 2, &radixValue, digits, &radix, nullptr);
        // There is no reference verdict for which radix texts are valid. Only those that were read
        // are checked for their value, and the others for a plausible code.
        if (SUCCEEDED(radixHr)) {
            // A value that was read must be written back in its radix and read again as the same value.
            CString written;
            ASSERT_EQ(S_OK, BinHex().ConvertValueToText(radixValue, 2, radix, written)) << text;
            long again = 0;
            // This read stores into radix again. The reference below can still use it because the
            // text was written in that same radix.
            ASSERT_EQ(S_OK, BinHex().ConvertTextToValue(written, 2, &again, digits, &radix, nullptr));
            EXPECT_EQ(radixValue, again) << text;
            const std::wstring plain =
                text.substr(text.find(L'#') == std::wstring::npos ? 0 : text.find(L'#') + 1);
            unsigned long long reference = 0;
            for (wchar_t c : plain) {
                if (c != L'_' && c != L' ') {
                    // Setting bit 0x20 turns a capital letter into a small one, so 'F' and 'f'
                    // both give 102 - 97 + 10 = 15.
                    reference = reference * radix + (c <= L'9' ? c - L'0' : (c | 0x20) - L'a' + 10);
                }
            }
            // The casts reinterpret the low 16 bits as signed, as the converter does for type 2:
            // 65535 becomes -1.
            EXPECT_EQ(static_cast<long>(static_cast<short>(reference)), radixValue) << text;
        } else {
            // This treats the prompt codes as one numeric range, so a new radix code must be
            // numbered between these two to be accepted here.
            EXPECT_TRUE(radixHr == E_FAIL ||
                        (radixHr >= kPromptEmptyText && radixHr <= kPromptTooLargeForDataType))
                << text << L" " << Hex(radixHr);
        }
    }
}

} // namespace
