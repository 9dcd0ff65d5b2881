// Validated edits and spin edits driven the way a user drives them: WM_CHAR, WM_PASTE with Unicode text
// on the clipboard, clicks on the up-down button and its UDN_DELTAPOS notification, focus changes.

#include "platform/classlib/Controls.h"
#include "pvconfigcomponents/edits/EditName.h"
#include "pvconfigcomponents/edits/IntegerDecimalSpin.h"
#include "pvconfigcomponents/edits/IntegerSpin.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "pvconfigcomponents/values/ConversionCodes.h"
#include "tests/edits/TestWindows.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using vq::test::CTestParent;
using vq::test::Select;
using vq::test::SetClipboardText;
using vq::test::Type;
using vq::test::WindowText;

constexpr UINT kEditId = 100;
constexpr UINT kSpinId = 101;
constexpr UINT kOtherId = 102;

template <class TSpin> class TCountingSpin : public TSpin {
public:
    TCountingSpin() : TSpin(kSpinId) {}
    void OnTextChanged() override { ++m_changes; }
    void OnSpinUpdate() override { ++m_updates; }
    bool IsKeyHeld(int virtualKey) const override { return m_held.count(virtualKey) != 0; }
    int m_changes = 0;
    int m_updates = 0;
    std::set<int> m_held;
};

class CTestName : public CEditName {
public:
    void OnTextChanged() override {}
};

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_editWindow = m_parent.AddChild(L"EDIT", kEditId, ES_AUTOHSCROLL | WS_TABSTOP, L"", 10, 10, 120, 24);
        m_spinWindow = m_parent.AddChild(UPDOWN_CLASSW, kSpinId, 0, L"", 130, 10, 20, 40);
        m_otherWindow = m_parent.AddChild(L"EDIT", kOtherId, WS_TABSTOP, L"", 10, 60, 120, 24);
        ::SetForegroundWindow(m_parent.m_hWnd);
    }

    template <class TEdit> void Attach(TEdit& edit) { ASSERT_TRUE(edit.SubclassDlgItem(kEditId, &m_parent)); }

    // A click on one arrow of the up-down button, as the mouse makes it.
    void Click(bool up) {
        RECT client = {};
        ::GetClientRect(m_spinWindow, &client);
        const LPARAM point = MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
        ::SendMessageW(m_spinWindow, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageW(m_spinWindow, WM_LBUTTONUP, 0, point);
    }

    // The button's notification with a step as the acceleration would make it.
    LRESULT Notch(int delta) {
        NMUPDOWN notify = {};
        notify.hdr.hwndFrom = m_spinWindow;
        notify.hdr.idFrom = kSpinId;
        notify.hdr.code = UDN_DELTAPOS;
        notify.iDelta = delta;
        return ::SendMessageW(m_parent.m_hWnd, WM_NOTIFY, kSpinId, reinterpret_cast<LPARAM>(&notify));
    }

    std::wstring Text() const { return WindowText(m_editWindow); }
    void SetText(const wchar_t* text) { ::SetWindowTextW(m_editWindow, text); }

    CTestParent m_parent;
    HWND m_editWindow = nullptr;
    HWND m_spinWindow = nullptr;
    HWND m_otherWindow = nullptr;
};

TEST_F(EditTest, TypedCharactersPassTheMask) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    spin.SetRange(0, 100);
    SetText(L"");
    Type(m_editWindow, L"-1a2.\u0663");
    EXPECT_EQ(L"12", Text());
    Type(m_editWindow, L"\b");
    EXPECT_EQ(L"1", Text());
    spin.SetRange(-5, 5);
    SetText(L"");
    Type(m_editWindow, L"-3-");
    EXPECT_EQ(L"-3", Text());
}

TEST_F(EditTest, PastesAreJudgedWholeAndAsPasted) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    spin.SetRange(-5, 5);

    SetText(L"-");
    Select(m_editWindow, 1, 1);
    SetClipboardText(m_parent.m_hWnd, L" 12 ");
    ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(L"-12", Text());

    SetText(L"5");
    Select(m_editWindow, 0, 0);
    SetClipboardText(m_parent.m_hWnd, L"-");
    ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(L"5", Text());

    SetText(L"123");
    Select(m_editWindow, 1, 2);
    for (const wchar_t* refused : {L"\uFF19", L"%n", L"1e5", L"1 -"}) {
        SetClipboardText(m_parent.m_hWnd, refused);
        ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
        EXPECT_EQ(L"123", Text()) << refused;
    }
    SetClipboardText(m_parent.m_hWnd, L"77");
    ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(L"1773", Text());

    // Without text on the clipboard, and into a read-only edit, the edit's own handling applies.
    SetClipboardText(m_parent.m_hWnd, nullptr);
    ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(L"1773", Text());
    ::SendMessageW(m_editWindow, EM_SETREADONLY, TRUE, 0);
    SetClipboardText(m_parent.m_hWnd, L"9");
    ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(L"1773", Text());
}

TEST_F(EditTest, CharactersTypedWithControlOrAltHeld) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    SetText(L"4711");
    Select(m_editWindow, 2, 2);
    spin.m_held = {VK_CONTROL};
    Type(m_editWindow, L"\x01");
    EXPECT_EQ(std::make_pair(0, 4), vq::test::Selection(m_editWindow));
    EXPECT_EQ(L"4711", Text());

    // Other characters with a modifier held are the edit's own business, unchecked.
    Select(m_editWindow, 4, 4);
    spin.m_held = {VK_CONTROL, VK_MENU};
    Type(m_editWindow, L"x");
    spin.m_held = {VK_MENU};
    Type(m_editWindow, L"y");
    spin.m_held = {};
    Type(m_editWindow, L"z\x01");
    EXPECT_EQ(L"4711xy", Text());
}

TEST_F(EditTest, TextChangesAreReportedOncePerChange) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    const int before = spin.m_changes;
    SetText(L"42");
    SetText(L"42");
    EXPECT_EQ(before + 1, spin.m_changes);
    Type(m_editWindow, L"x");
    EXPECT_EQ(before + 1, spin.m_changes);
    Type(m_editWindow, L"1");
    EXPECT_EQ(before + 2, spin.m_changes);
}

TEST_F(EditTest, NameEdit) {
    CTestName name;
    Attach(name);
    EXPECT_EQ(0U, name.GetStyle() & WS_BORDER);
    EXPECT_NE(0U, name.GetExStyle() & WS_EX_CLIENTEDGE);
    Type(m_editWindow, L"my drive-1");
    EXPECT_EQ(L"my_drive1", Text());
    SetText(L"");
    SetClipboardText(m_parent.m_hWnd, L"my drive-1");
    ::SendMessageW(m_editWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(L"my_drive1", Text());
    SetText(L"");
    Type(m_editWindow, std::wstring(41, L'a'));
    EXPECT_EQ(std::wstring(40, L'a'), Text());
    EXPECT_EQ(S_OK, name.ValidateName(CString(L"")));
    EXPECT_EQ(kCnvInvalidChar, name.ValidateName(CString(L"a b")));
}

TEST_F(EditTest, ReadOnlyEditPutsTheCaretAtTheEndOnFocus) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    SetText(L"12345");
    ::SendMessageW(m_editWindow, EM_SETREADONLY, TRUE, 0);
    Select(m_editWindow, 0, 3);
    ::SetFocus(m_otherWindow);
    ::SetFocus(m_editWindow);
    ASSERT_EQ(m_editWindow, ::GetFocus());
    EXPECT_EQ(std::make_pair(5, 5), vq::test::Selection(m_editWindow));
}

TEST_F(EditTest, ArrowStepsWrapOrStopAtTheEnds) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    EXPECT_EQ(L"0", Text());
    spin.SetRange(1, 254);
    spin.SetValue(254);
    Click(true);
    EXPECT_EQ(L"1", Text());
    Click(false);
    EXPECT_EQ(L"254", Text());
    EXPECT_EQ(254, spin.m_llCurrent);
    EXPECT_EQ(2, spin.m_updates);
    // The button's own position never moves.
    EXPECT_EQ(0, static_cast<int>(::SendMessageW(m_spinWindow, UDM_GETPOS32, 0, 0)));

    spin.m_bWrap = FALSE;
    Click(true);
    EXPECT_EQ(L"254", Text());
    spin.SetValue(1);
    Click(false);
    EXPECT_EQ(L"1", Text());
    EXPECT_EQ(1, Notch(1));
}

TEST_F(EditTest, BackwardsRangesAndSignFlags) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    spin.SetRange(10, 0);
    spin.SetValue(5);
    Click(true);
    EXPECT_EQ(L"4", Text());
    long a = 0;
    long b = 0;
    spin.GetRange(&a, &b);
    EXPECT_EQ(std::make_pair(10L, 0L), std::make_pair(a, b));
    EXPECT_EQ(IEditMask::kAllowPlus, spin.m_nSignFlags);

    spin.SetRange(-5, 5);
    EXPECT_EQ(IEditMask::kAllowPlus | IEditMask::kAllowMinus, spin.m_nSignFlags);
    SetText(L"");
    Type(m_editWindow, L"-2");
    EXPECT_EQ(L"-2", Text());

    spin.SetRange(7, 7);
    EXPECT_FALSE(::IsWindowEnabled(m_editWindow));
    EXPECT_FALSE(::IsWindowEnabled(m_spinWindow));
    spin.SetRange(0, 7);
    EXPECT_TRUE(::IsWindowEnabled(m_spinWindow));
    ::ShowWindow(m_editWindow, SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(m_spinWindow));
    ::ShowWindow(m_editWindow, SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(m_spinWindow));
}

TEST_F(EditTest, StepsAreLimitedAndSnapped) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    spin.SetRange(0, 1000);
    EXPECT_EQ(20, spin.m_llStep);
    spin.SetValue(500);
    Notch(50);
    EXPECT_EQ(L"520", Text());
    spin.SetRange(0, 100);
    spin.SetValue(50);
    Notch(-50);
    EXPECT_EQ(L"48", Text());

    spin.SetRange(0, 1000);
    spin.m_llUnit = 5;
    spin.m_bSnapToUnit = TRUE;
    spin.SetValue(12);
    Click(true);
    EXPECT_EQ(L"15", Text());
    spin.SetValue(12);
    Click(false);
    EXPECT_EQ(L"10", Text());
    Click(false);
    EXPECT_EQ(L"5", Text());
}

TEST_F(EditTest, UnreadableTextsShowTheFallback) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    spin.SetRange(3, 9);
    spin.SetValue(6);
    SetText(L"abc");
    Click(true);
    EXPECT_EQ(L"3", Text());
    spin.m_bKeepCurrent = TRUE;
    spin.SetValue(6);
    SetText(L"abc");
    Click(true);
    EXPECT_EQ(L"6", Text());
    SetText(L"99");
    Click(true);
    EXPECT_EQ(L"6", Text());
    // The largest 64-bit text steps past the maximum without overflowing, and wraps.
    SetText(L"9223372036854775807");
    spin.m_bKeepCurrent = FALSE;
    Click(true);
    EXPECT_EQ(L"3", Text());
}

TEST_F(EditTest, IntegerSpinValues) {
    TCountingSpin<CIntegerSpin> spin;
    Attach(spin);
    spin.SetRange(0, 500);
    ::SendMessageW(m_editWindow, EM_LIMITTEXT, 3, 0);
    spin.SetZeroPad(TRUE);
    spin.SetValue(7);
    EXPECT_EQ(L"007", Text());
    spin.m_bLimitOnSet = TRUE;
    spin.SetValue(9000);
    EXPECT_EQ(L"500", Text());

    SetText(L"0042");
    ::SetFocus(m_editWindow);
    ::SetFocus(m_otherWindow);
    EXPECT_EQ(L"042", Text());

    long value = 11;
    CPromptInfo prompt;
    SetText(L"");
    EXPECT_EQ(kPromptEmptyText, spin.GetValue(&value, &prompt));
    EXPECT_EQ(11, value);
    SetText(L" 00123 ");
    EXPECT_EQ(S_OK, spin.GetValue(&value, &prompt));
    EXPECT_EQ(123, value);
    EXPECT_EQ(L" 00123 ", Text());

    CString text(L"0099");
    EXPECT_EQ(S_OK, spin.NormalizeValueText(text));
    EXPECT_EQ(CString(L"99"), text);
}

TEST_F(EditTest, DecimalSpinValues) {
    TCountingSpin<CIntegerDecimalSpin> spin;
    Attach(spin);
    EXPECT_EQ(L"0.0", Text());
    spin.SetRange(500, -500);
    long a = 0;
    long b = 0;
    spin.GetRange(&a, &b);
    EXPECT_EQ(std::make_pair(500L, -500L), std::make_pair(a, b));
    spin.SetValue(125);
    EXPECT_EQ(L"12.5", Text());
    Click(true);
    EXPECT_EQ(L"12.4", Text());

    EXPECT_EQ(E_FAIL, spin.SetDecimalPlaces(6));
    EXPECT_EQ(E_FAIL, spin.SetDecimalPlaces(0));
    spin.SetValue(125);
    EXPECT_EQ(S_OK, spin.SetDecimalPlaces(2));
    EXPECT_EQ(L"1.25", Text());
    EXPECT_EQ(2, spin.GetDecimalPlaces());

    SetText(L"1.005");
    long value = 0;
    EXPECT_EQ(S_OK, spin.GetValue(&value, nullptr));
    EXPECT_EQ(101, value);
    EXPECT_EQ(L"1.01", Text());

    SetText(L"-2.5");
    ::SetFocus(m_editWindow);
    ::SetFocus(m_otherWindow);
    EXPECT_EQ(L"-2.50", Text());

    // A text that cannot be read does not keep the old places: the next value shows with the new ones.
    SetText(L"??");
    EXPECT_EQ(S_OK, spin.SetDecimalPlaces(3));
    EXPECT_EQ(L"??", Text());
    spin.SetValue(125);
    EXPECT_EQ(L"0.125", Text());

    value = 5;
    SetText(L"1.2.3");
    CPromptInfo prompt;
    EXPECT_EQ(kPromptInvalidDecimal, spin.GetValue(&value, &prompt));
    EXPECT_EQ(5, value);
}

} // namespace
