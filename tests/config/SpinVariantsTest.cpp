// The integer spin's variants: one that shows the device value in a larger unit, and the brake level,
// whose range follows the brake mode chosen in its combo.
#include "device/config/ConfigResourceIds.h"
#include "device/config/PVCtrlConfigIntegerSpinXNR.h"
#include "tests/config/ConfigFixture.h"

namespace vq::test {
namespace {

// Checks how two integer spins derive their numbers: one divides the device value and its range by
// a scale and multiplies again on saving, the other picks its maximum from the selection of a
// linked combo. Each test creates its own windows on an online simulated starter. The range is
// read back through GetRange, after activation for the scaled spin and after UpdateRangeFromValue
// for the brake level.
constexpr UINT kEditId = 600;
constexpr UINT kSpinId = 601;
constexpr UINT kLabelId = 602;
constexpr UINT kModeComboId = 603;
// Parameter 30: a pulse time of 0 to 60000 ms, shown in seconds.
constexpr long kParamPulseTime = 30;

class SpinVariantsTest : public ConfigTest {
protected:
    void SetUp() override { GoOnline(); }
};

TEST_F(SpinVariantsTest, AScaledSpinShowsAndWritesWholeUnitsOfTheScale) {
    AddLabel(kLabelId, L"Pulse", 10, 12);
    AddSpin(kEditId, kSpinId, 130, 10);
    // With a scale of 1000, 1999 ms is 1.999 s and shows as 1. Rounding would give 2.
    SetDevice(kParamPulseTime, 1999);
    CPVCtrlConfigScaledIntegerSpinXNR spin(kEditId, kSpinId, kLabelId);
    spin.m_scale = 1000.0F;
    Attach(spin, spin, kEditId);
    ASSERT_EQ(spin.BindValue(L"Pulse", IntegerValue(kParamPulseTime).Get(), 2), S_OK);
    ASSERT_EQ(spin.OnActivate(), S_OK);
    EXPECT_EQ(Text(kEditId), L"1") << "truncated, not rounded";
    long low = 0;
    long high = 0;
    spin.GetRange(&low, &high);
    EXPECT_EQ(low, 0);
    // The range is scaled as well: 60000 divided by 1000.
    EXPECT_EQ(high, 60);

    ::SendMessageW(Item(kEditId), EM_SETSEL, 0, -1);
    Type(Item(kEditId), L"2");
    // The typed 2 is multiplied by the scale and written as 2000. The save succeeds without a
    // prompt object.
    ASSERT_EQ(static_cast<IXNRConfigCtrl&>(spin).Save(nullptr), S_OK);
    EXPECT_EQ(Device(kParamPulseTime), 2000);
}

TEST_F(SpinVariantsTest, TheBrakeLevelRangeFollowsTheBrakeMode) {
    AddLabel(IDC_RELAY_OUT_LEVEL_LABEL, L"Level", 10, 12);
    AddSpin(IDC_RELAY_OUT_LEVEL, IDC_RELAY_OUT_LEVEL_SPIN, 130, 10);
    AddLabel(IDC_RELAY_OUT_LEVEL_UNIT, L"%", 240, 12);
    const HWND modes = AddCombo(kModeComboId, 130, 50);
    // Each text equals its index, so the selections used below read like brake modes.
    for (const wchar_t* mode : {L"0", L"1", L"2", L"3", L"4"}) {
        ::SendMessageW(modes, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(mode));
    }
    CComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(kModeComboId, &m_parent));
    CPVCtrlRelayOutLevel level;
    level.m_maxForSelection2 = 400;
    level.m_maxForSelection3 = 180;
    Attach(level, level, IDC_RELAY_OUT_LEVEL);

    struct Case {
        int selection;
        long maximum;
    };
    // Only selections 2 and 3 have maxima of their own. The others, including no selection at all
    // (CB_ERR), fall back to 9999.
    constexpr Case kCases[] = {{CB_ERR, 9999}, {0, 9999}, {2, 400}, {3, 180}, {4, 9999}};
    for (bool linked : {false, true}) {
        // Without a linked combo the same selections must have no effect, and the maximum stays
        // 9999.
        level.m_pLinkedCombo = linked ? &combo : nullptr;
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message()
                         << (linked ? "linked" : "no combo") << ", selection " << c.selection);
            combo.SetCurSel(c.selection);
            ASSERT_EQ(level.UpdateRangeFromValue(), S_OK);
            // Starting at -1 shows that GetRange really fills in both ends, since neither is
            // expected to be negative.
            long low = -1;
            long high = -1;
            level.GetRange(&low, &high);
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, linked ? c.maximum : 9999);
        }
    }
}

} // namespace
} // namespace vq::test
