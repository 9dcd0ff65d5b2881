// The masks' verdicts on keystrokes against the text and selection of a real edit window, on pastes and
// on finished texts.

#include "host/services/HostServiceRegistration.h"
#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/edits/EditIntegerMask2.h"
#include "pvconfigcomponents/edits/EditNumberMasks.h"
#include "pvconfigcomponents/edits/EditTextMask.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "tests/edits/TestWindows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vq::test::CTestParent;

constexpr UINT kEditId = 100;
constexpr wchar_t kBackspace = 8;

std::wstring Hex(HRESULT hr) {
    wchar_t text[16];
    std::swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(hr));
    return text;
}

class MaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_edit.SubclassWindow(m_parent.AddChild(L"EDIT", kEditId, ES_AUTOHSCROLL)));
    }

    HRESULT Key(IEditMask& mask, const wchar_t* text, int start, int end, wchar_t c, int flags) {
        m_edit.SetWindowText(text);
        vq::test::Select(m_edit.m_hWnd, start, end);
        return mask.ValidateChar(&m_edit, c, flags);
    }

    CHostServices m_services{std::make_shared<CHostState>(Family::T61)};
    CTestParent m_parent;
    CEdit m_edit;
};

struct KeyCase {
    IEditMask* mask;
    const wchar_t* text;
    int start;
    int end;
    wchar_t c;
    int flags;
    HRESULT hr;
};

TEST_F(MaskTest, KeystrokesAgainstTextAndSelection) {
    IEditMask* integer = CEditIntegerMask::GetInstance();
    IEditMask* decimal = CEditFloatMask::GetInstance();
    const KeyCase cases[] = {
        {integer, L"", 0, 0, L'-', 1, kMaskMinusNotAllowed},
        {integer, L"", 0, 0, L'-', 3, S_OK},
        {integer, L"", 0, 0, L'+', 2, kMaskPlusNotAllowed},
        {integer, L"-", 0, 0, L'-', 3, kCnvMisplacedSign},
        {integer, L"-5", 0, 1, L'+', 3, S_OK},
        {integer, L"5", 1, 1, L'-', 3, kCnvMisplacedSign},
        {integer, L"-5", 0, 0, L'7', 3, kCnvInvalidChar},
        {integer, L"-5", 1, 1, L'7', 3, S_OK},
        {integer, L"-5", 0, 2, L'7', 3, S_OK},
        {integer, L"5-", 2, 2, L'1', 3, kCnvInvalidChar},
        {integer, L"12", 2, 2, L'a', 3, kCnvInvalidChar},
        {integer, L"12", 2, 2, L'.', 3, kCnvInvalidChar},
        {integer, L"12", 2, 2, L'\u0661', 3, kCnvInvalidChar},
        {integer, L"-", 0, 0, kBackspace, 1, S_OK},
        {decimal, L"12", 2, 2, L'.', 1, S_OK},
        {decimal, L"1.2", 3, 3, L'.', 1, kCnvMisplacedDecimalPoint},
        {decimal, L"1.2", 1, 2, L'.', 1, S_OK},
        {decimal, L"-5", 0, 0, L'.', 3, kCnvMisplacedDecimalPoint},
        {decimal, L"-5", 1, 1, L'.', 3, S_OK},
        {decimal, L"-5", 2, 2, L',', 3, kCnvInvalidChar},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(Hex(c.hr), Hex(Key(*c.mask, c.text, c.start, c.end, c.c, c.flags)))
            << c.text << L" [" << c.start << L"," << c.end << L"] " << static_cast<int>(c.c);
    }
}

TEST_F(MaskTest, TextAndRadixMasksJudgeCharacters) {
    CEditTextMask& text = *CEditTextMask::GetInstance();
    EXPECT_EQ(kCnvInvalidChar, Key(text, L"", 0, 0, 127, 0));
    EXPECT_EQ(S_OK, Key(text, L"", 0, 0, L'\u00E9', 0));
    EXPECT_EQ(kCnvInvalidChar, Key(text, L"", 0, 0, L'\u0100', 0));
    EXPECT_EQ(S_OK, Key(text, L"", 0, 0, kBackspace, 0));
    EXPECT_EQ(E_FAIL, Key(text, L"", 0, 0, L'a', 1));
    EXPECT_EQ(S_OK, text.ValidateText(CString(L"")));
    EXPECT_EQ(kCnvInvalidChar, text.ValidateText(CString(L"a\bc")));

    CEditIntegerMask2& radix = *CEditIntegerMask2::GetInstance();
    radix.SetDataType(2);
    radix.SetRadix(16);
    for (wchar_t c : {L'f', L'F', L'9', L'+', L'-'}) {
        EXPECT_EQ(S_OK, radix.IsValidChar(c)) << static_cast<int>(c);
    }
    for (wchar_t c : {L'G', L'#', L'_', L' '}) {
        EXPECT_EQ(E_FAIL, radix.IsValidChar(c)) << static_cast<int>(c);
    }
    radix.SetRadix(2);
    EXPECT_EQ(E_FAIL, Key(radix, L"1", 1, 1, L'2', 3));
    EXPECT_EQ(S_OK, Key(radix, L"1", 0, 0, L'-', 3));
    EXPECT_EQ(S_OK, Key(radix, L"1", 1, 1, kBackspace, 3));
    radix.SetRadix(7);
    EXPECT_EQ(E_FAIL, radix.IsValidChar(L'1'));
    EXPECT_EQ(S_OK, radix.IsValidChar(L'+'));
}

struct PasteCase {
    IEditMask* mask;
    const wchar_t* newText;
    const wchar_t* paste;
    int flags;
    HRESULT hr;
    const wchar_t* pasteAfter;
};

TEST_F(MaskTest, Pastes) {
    IEditMask* integer = CEditIntegerMask::GetInstance();
    IEditMask* decimal = CEditFloatMask::GetInstance();
    IEditMask* text = CEditTextMask::GetInstance();
    const PasteCase cases[] = {
        {integer, L"-12", L"12", 3, S_OK, L"12"},
        {integer, L"-5", L"-", 3, kCnvNoDigits, L"-"},
        {integer, L"-5", L"-5", 1, kMaskMinusNotAllowed, L"-5"},
        {integer, L"+5", L"+5", 2, kMaskPlusNotAllowed, L"+5"},
        {integer, L" 1 2 ", L" 12\t", 1, S_OK, L"12"},
        {integer, L"1%n", L"%n", 1, kCnvInvalidChar, L"%n"},
        {integer, L"\uFF11\uFF12", L"\uFF11\uFF12", 1, kCnvInvalidChar, L"\uFF11\uFF12"},
        {decimal, L"1.5.", L".", 1, kCnvSecondDecimalPoint, L"."},
        {decimal, L"-1.5", L"1.5", 3, S_OK, L"1.5"},
        {text, L"ab\x7F", L"\x7F", 0, kCnvInvalidChar, L"\x7F"},
        {text, L"ab", L"b", 1, E_FAIL, L"b"},
        {text, L" a b ", L" a b ", 0, S_OK, L" a b "},
    };
    for (const PasteCase& c : cases) {
        CString paste(c.paste);
        EXPECT_EQ(Hex(c.hr), Hex(c.mask->ValidateInsertText(CString(c.newText), paste, c.flags)))
            << c.newText;
        EXPECT_EQ(CString(c.pasteAfter), paste) << c.newText;
    }
}

TEST_F(MaskTest, FinishedTexts) {
    struct Case {
        IEditMask* mask;
        const wchar_t* text;
        HRESULT hr;
        const wchar_t* after;
        BOOL changed;
    };
    CEditIntegerMask2& radix = *CEditIntegerMask2::GetInstance();
    const Case cases[] = {
        {CEditIntegerMask::GetInstance(), L"007", S_OK, L"7", TRUE},
        {CEditIntegerMask::GetInstance(), L"12.5", kPromptInvalidInteger, L"12.5", FALSE},
        {CEditFloatMask::GetInstance(), L"0.5", S_OK, L".5", TRUE},
        {CEditFloatMask::GetInstance(), L"1.2.3", kPromptInvalidDecimal, L"1.2.3", FALSE},
        {CEditTextMask::GetInstance(), L"abc", S_OK, L"abc", FALSE},
        {&radix, L"FF", S_OK, L"FF", FALSE},
        {&radix, L"00FF", S_OK, L"FF", TRUE},
        {&radix, L"16#00FF", S_OK, L"16#00FF", FALSE},
        {&radix, L"1_0000", kPromptTooLargeForDataType, L"1_0000", FALSE},
    };
    radix.SetRadix(16);
    radix.SetDataType(2);
    for (const Case& c : cases) {
        CString text(c.text);
        BOOL changed = 7;
        EXPECT_EQ(Hex(c.hr), Hex(c.mask->NormalizeValueText(text, &changed, nullptr))) << c.text;
        EXPECT_EQ(CString(c.after), text) << c.text;
        EXPECT_EQ(c.changed, changed) << c.text;
    }

    CPromptInfo prompt;
    BOOL changed = FALSE;
    CString text(L"12x");
    EXPECT_EQ(kPromptInvalidInteger,
              CEditIntegerMask::GetInstance()->NormalizeValueText(text, &changed, &prompt));
    EXPECT_EQ(CString(L"'12x' is not a valid whole number."), prompt.m_text);

    EXPECT_EQ(kPromptInvalidDecimalDigit, radix.ValidateText(CString(L"FF")));
    EXPECT_EQ(S_OK, radix.ValidateText(CString(L"16#FF")));
    CString out;
    radix.ConvertToRadixText(L"ff", &out);
    EXPECT_EQ(CString(L"16#00FF"), out);
    radix.ConvertToRadixText(L"xyz", &out);
    EXPECT_EQ(CString(L"xyz"), out);
    radix.SetRadix(2);
    radix.SetDataType(1);
    radix.ConvertToRadixText(L"101", &out);
    EXPECT_EQ(CString(L"2#0000_0101"), out);
}

} // namespace
