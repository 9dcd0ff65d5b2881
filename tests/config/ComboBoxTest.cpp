// The parameter-bound drop-down list, chosen from by keyboard (the list opens, the arrow moves, Enter
// takes the item) and by the page's own calls, against the simulated starter.
#include "device/config/PVCtrlConfigComboBoxXNR.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"
#include "tests/config/ConfigFixture.h"
#include "tests/config/WindowPixels.h"

namespace vq::test {
namespace {

constexpr UINT kComboId = 400;
// A drop-down list has no caption to mark, so the " *" of a pending edit goes on this label.
constexpr UINT kLabelId = 401;

class ComboBoxTest : public ConfigTest {
protected:
    void SetUp() override {
        GoOnline();
        AddLabel(kLabelId, L"Reset mode", 10, 12);
        AddCombo(kComboId, 130, 10);
    }

    // Parameter 23 with the device's own texts: 0 Manual, 1 Automatic.
    void OpenResetMode(CPVCtrlConfigComboBoxXNR& combo) {
        // Activation already reads the device: the tests see the right selection and an unlocked
        // combo without calling Refresh. A test that needs a given start value must therefore call
        // SetDevice before this helper.
        Attach(combo, combo, kComboId);
        ASSERT_EQ(combo.BindValue(EnumValue(kParamResetMode).Get(), EnumTexts(kParamResetMode).Get()), S_OK);
        ASSERT_EQ(combo.OnActivate(), S_OK);
    }
    // Parameter 22 read as a plain number, listed with fixed texts.
    void OpenFixedList(CPVCtrlConfigComboBoxXNR& combo, TComPtr<IPVGetSetValue> value) {
        // The list is filled by BindValue, so the extra item's string id has to be set first, and
        // so does any ExcludeValue call. The combo is not activated here, and the tests call
        // Refresh themselves to read the device.
        Attach(combo, combo, kComboId);
        combo.m_extraItemStringId = IDS_TEST_EXTRA_ITEM;
        ASSERT_EQ(combo.BindValue(value.Get(), FixedTexts(kParamWarnLevel, L"Off\nOn\nHold\n").Get()), S_OK);
    }

    // The key goes straight to the combo's window procedure, so neither the keyboard focus nor a
    // message loop matters. The 1 is the repeat count.
    void Key(UINT key) { ::SendMessageW(Item(kComboId), WM_KEYDOWN, key, 1); }
    // Gives CB_ERR when nothing is selected, which several tests expect as a valid result.
    [[nodiscard]] int Selection() const {
        return static_cast<int>(::SendMessageW(Item(kComboId), CB_GETCURSEL, 0, 0));
    }
    [[nodiscard]] bool Dropped() const {
        return ::SendMessageW(Item(kComboId), CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    // Reads the texts from the window in list order, so a position in this vector is the index
    // that Selection reports.
    [[nodiscard]] std::vector<std::wstring> Items() const {
        std::vector<std::wstring> items;
        const int count = static_cast<int>(::SendMessageW(Item(kComboId), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[64] = {};
            ::SendMessageW(Item(kComboId), CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        return items;
    }
};

TEST_F(ComboBoxTest, ShowsTheDeviceValueAndAChoiceByKeyboardIsOneEdit) {
    SetDevice(kParamResetMode, 0);
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenResetMode(combo);
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Manual", L"Automatic"}));
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(Text(kLabelId), L"Reset mode");
    EXPECT_FALSE(combo.IsLocked());

    // A key on the closed combo opens the list first; Enter takes the item.
    Key(VK_DOWN);
    EXPECT_TRUE(Dropped());
    EXPECT_TRUE(m_page.m_modified.empty()) << "nothing chosen yet";
    // The one Down key opened the list and moved from Manual (0) to Automatic (1). Enter makes
    // that the choice.
    Key(VK_RETURN);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(Text(kLabelId), L"Reset mode *");
    EXPECT_TRUE(combo.IsModified());
    EXPECT_EQ(ModifiedReports(kComboId), 1U);

    // The page's refresh keeps the choice.
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), S_OK);
    // The device still holds 0, so a refresh that overwrote the choice would show Manual.
    EXPECT_EQ(Selection(), 1);

    ClearCalls();
    CPromptInfo prompt;
    ASSERT_EQ(combo.Validate(&prompt), S_OK);
    ASSERT_EQ(combo.Save(&prompt), S_OK);
    EXPECT_EQ(Device(kParamResetMode), 1);
    EXPECT_FALSE(Writes().empty());
    EXPECT_EQ(WritesBesides(kParamResetMode), std::vector<std::wstring>{});
    EXPECT_EQ(Text(kLabelId), L"Reset mode");
    EXPECT_FALSE(combo.IsModified());
}

TEST_F(ComboBoxTest, OpeningAndClosingWithoutAChoiceIsNoEdit) {
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenResetMode(combo);
    // A letter opens the list just as an arrow key does. Escape closes it without taking an item,
    // and so does closing it by message.
    Key(L'A');
    EXPECT_TRUE(Dropped());
    Key(VK_ESCAPE);
    EXPECT_FALSE(Dropped());
    ::SendMessageW(Item(kComboId), CB_SHOWDROPDOWN, TRUE, 0);
    ::SendMessageW(Item(kComboId), CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_TRUE(m_page.m_modified.empty());
    EXPECT_FALSE(combo.IsModified());
    EXPECT_EQ(Text(kLabelId), L"Reset mode");

    const int before = Selection();
    // On a closed list Windows would normally step the selection with these keys. The combo
    // swallows them, so no value changes without the list being open.
    Key(VK_LEFT);
    Key(VK_RIGHT);
    EXPECT_FALSE(Dropped());
    EXPECT_EQ(Selection(), before);
}

TEST_F(ComboBoxTest, AFixedSelectionComboReturnsToItsSelection) {
    ::SetWindowLongPtrW(Item(kComboId), GWL_STYLE,
                        ::GetWindowLongPtrW(Item(kComboId), GWL_STYLE) |
                            static_cast<LONG_PTR>(CPVCtrlConfigComboBoxXNR::kFixedSelectionStyle));
    // The style bit is set on the window above, before the combo attaches to it. The keys that
    // choose Automatic in the first test then leave Manual selected and no edit behind.
    SetDevice(kParamResetMode, 0);
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenResetMode(combo);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(Selection(), 0);
    EXPECT_FALSE(combo.IsModified());
}

TEST_F(ComboBoxTest, ExcludedValuesAndTheExtraItem) {
    struct Case {
        long device;
        int selection;
    };
    // Items: Off (0), Hold (2), the extra item; 1 is excluded and shows as the extra item, and 7, which
    // no item's data matches, selects nothing.
    constexpr Case kCases[] = {{0, 0}, {2, 1}, {7, CB_ERR}, {1, 2}};
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    // The exclusion must come before the binding, which fills the list.
    combo.ExcludeValue(1);
    OpenFixedList(combo, IntegerValue(kParamWarnLevel));
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Off", L"Hold", L"(other value)"}));
    // The order of the cases matters: the last one leaves the device at 1 and the extra item
    // selected, and the steps after the loop start from there.
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device);
        SetDevice(kParamWarnLevel, c.device);
        ASSERT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), S_OK);
        // Device value 2 gives index 1: with On left out, Hold moves up one place but keeps its
        // value.
        EXPECT_EQ(Selection(), c.selection);
        EXPECT_FALSE(combo.IsLocked());
    }

    // The extra item leaves the open list and comes back when it closes without a choice.
    ::SendMessageW(Item(kComboId), CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Off", L"Hold"}));
    ::SendMessageW(Item(kComboId), CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(Items().size(), 3U);
    EXPECT_EQ(Selection(), 2);

    // A choice writes the item's value, not its position.
    Key(VK_DOWN);
    ::SendMessageW(Item(kComboId), CB_SETCURSEL, 1, 0);
    ::SendMessageW(m_parent.m_hWnd, WM_COMMAND, MAKEWPARAM(kComboId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(Item(kComboId)));
    // CB_SETCURSEL sends no notification, so the message above reports the move to Hold as a
    // user's move would. Enter then takes the item.
    Key(VK_RETURN);
    ASSERT_TRUE(combo.IsModified());
    ASSERT_EQ(combo.Save(nullptr), S_OK);
    // Hold sits at index 1 and carries the value 2. Writing the position would have stored 1, the
    // excluded value.
    EXPECT_EQ(Device(kParamWarnLevel), 2);
}

TEST_F(ComboBoxTest, WithoutExclusionsAValueIsItsItemsIndexAndOneBeyondTheListSelectsNothing) {
    // Items: Off (0), On (1), Hold (2), the extra item (3).
    constexpr struct {
        long device;
        int selection;
    } kCases[] = {{1, 1}, {3, 3}, {7, CB_ERR}, {2, 2}, {4, CB_ERR}};
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenFixedList(combo, IntegerValue(kParamWarnLevel));
    ASSERT_EQ(Items().size(), 4U);
    // The value 3 has no fixed text but equals the extra item's index, so it selects that item,
    // while 4 is the first index past the end. Value 2 after 7 shows that a selection returns
    // after there was none.
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device);
        SetDevice(kParamWarnLevel, c.device);
        ASSERT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), S_OK);
        EXPECT_EQ(Selection(), c.selection);
        // A value without an item is still a successful read, so the combo stays usable.
        EXPECT_FALSE(combo.IsLocked());
    }
}

TEST_F(ComboBoxTest, NoSelectionAndTheExtraItemWriteNothing) {
    SetDevice(kParamWarnLevel, 7);
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenFixedList(combo, IntegerValue(kParamWarnLevel));
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), S_OK);
    // The extra item is the last one: four items, index 3.
    const int extra = static_cast<int>(Items().size()) - 1;
    for (int selection : {CB_ERR, extra}) {
        SCOPED_TRACE(testing::Message() << "selection " << selection);
        // The value 7 already shows as no selection, so choosing CB_ERR straight away would change
        // nothing. Moving to item 0 first makes the next call a real change in both rounds.
        combo.SelectItem(0);
        combo.SelectItem(selection);
        ASSERT_TRUE(combo.IsModified());
        ClearCalls();
        // The save succeeds and ends the edit although there is no value to write, so the device
        // keeps its 7.
        EXPECT_TRUE(SUCCEEDED(combo.Save(nullptr)));
        EXPECT_TRUE(Writes().empty());
        EXPECT_FALSE(combo.IsModified());
        EXPECT_EQ(Device(kParamWarnLevel), 7);
    }
}

TEST_F(ComboBoxTest, AValueTheListCannotShow) {
    // Parameter 22 has no choices: reading it by choice is refused as matching none.
    SetDevice(kParamWarnLevel, 5);
    {
        // The inner block destroys this combo before the second one below subclasses the same
        // window.
        CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
        OpenFixedList(combo, EnumValue(kParamWarnLevel));
        ASSERT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), S_OK);
        EXPECT_EQ(Selection(), 3) << "the extra item";
        EXPECT_FALSE(combo.IsLocked());
    }
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    Attach(combo, combo, kComboId);
    ASSERT_EQ(
        combo.BindValue(EnumValue(kParamWarnLevel).Get(), FixedTexts(kParamWarnLevel, L"Off\nOn\n").Get()),
        S_OK);
    // This list has no extra item to fall back on, so the same refused read now fails the refresh
    // and locks the combo.
    EXPECT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), E_FAIL);
    EXPECT_TRUE(combo.IsLocked());
    EXPECT_FALSE(Enabled(kComboId));
}

TEST_F(ComboBoxTest, APendingChoiceSurvivesLockAndUnlockAndTheLockShowsQuestionMarks) {
    SetDevice(kParamResetMode, 0);
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenResetMode(combo);
    // Taken before the lock, so that the locked picture can be shown to differ from it as well as
    // to match the expected one.
    const std::vector<COLORREF> unlocked = CaptureClient(Item(kComboId));
    Key(VK_DOWN);
    Key(VK_RETURN);
    ASSERT_EQ(Selection(), 1);

    combo.SetLocked(TRUE);
    combo.SetLocked(TRUE);
    EXPECT_FALSE(Enabled(kComboId));
    EXPECT_TRUE(Enabled(kLabelId)) << "the label keeps its state while locked";
    // Unlike the check box, whose caption keeps its marker through a lock, the label loses it here
    // and gets it back when the refresh restores the choice.
    EXPECT_EQ(Text(kLabelId), L"Reset mode");
    EXPECT_FALSE(combo.IsModified());
    const std::vector<COLORREF> locked = CaptureClient(Item(kComboId));
    EXPECT_NE(locked, unlocked);
    EXPECT_EQ(locked, RenderLockedLook(Item(kComboId)));

    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(combo).Refresh(), S_OK);
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(Text(kLabelId), L"Reset mode *");
    EXPECT_TRUE(combo.IsModified());
    EXPECT_TRUE(Enabled(kComboId));
    EXPECT_EQ(Device(kParamResetMode), 0);
}

TEST_F(ComboBoxTest, TheLabelFollowsVisibilityAndTheEnableRule) {
    CPVCtrlConfigComboBoxXNR combo(kComboId, kLabelId);
    OpenResetMode(combo);
    ::ShowWindow(Item(kComboId), SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(Item(kLabelId)));
    ::ShowWindow(Item(kComboId), SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(Item(kLabelId)));
    m_page.m_tarvelMode = 8;
    ASSERT_EQ(combo.TarvelStateChanged(1), S_OK);
    EXPECT_FALSE(Enabled(kComboId));
    EXPECT_FALSE(Enabled(kLabelId));
    m_page.m_tarvelMode = 1;
    ASSERT_EQ(combo.TarvelStateChanged(1), S_OK);
    // Unlike the check box, the combo is enabled again by the event once the mode allows it, and
    // its label follows.
    EXPECT_TRUE(Enabled(kComboId));
    EXPECT_TRUE(Enabled(kLabelId));
    // A locked combo stays disabled whatever the controller does.
    combo.SetLocked(TRUE);
    // Mode 1 is still set and would enable an unlocked combo, but the lock takes precedence.
    ASSERT_EQ(combo.TarvelStateChanged(1), S_OK);
    EXPECT_FALSE(Enabled(kComboId));
}

} // namespace
} // namespace vq::test
