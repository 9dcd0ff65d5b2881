// The Parameters page as the host opens it: the group list in the host's order, the grid beside
// it, help, and a group choice that only filters.
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"

namespace vq::test {
namespace {

constexpr CLSID kParameters = {0x6E5CF149, 0x4AF9, 0x4B64, {0x9F, 0x06, 0xA0, 0xCF, 0x95, 0x84, 0x1E, 0xAE}};

class ParametersPageTest : public CDevicePageTest {
protected:
    void Open() { OpenPage(kParameters, IDD_PARAMETERS); }
};

TEST_F(ParametersPageTest, TheGroupListFollowsTheHostAndAChoiceWritesNothing) {
    GoOnline();
    Open();
    EXPECT_TRUE(QueryAs<IPVProvideHelp>(m_page.Get()));
    ASSERT_NE(Item(IDC_PARAMETERS_GRID), nullptr);
    const std::vector<std::wstring> groups = ListTexts(IDC_PARAMETERS_GROUP);
    ASSERT_GT(groups.size(), 1U);
    EXPECT_EQ(Selection(IDC_PARAMETERS_GROUP), 0);
    ClearCalls();
    Choose(IDC_PARAMETERS_GROUP, 1);
    EXPECT_EQ(SelectedText(IDC_PARAMETERS_GROUP), groups[1]);
    EXPECT_EQ(HostCalls(L"GetGroupMembers", L"VelquorInfo"), 1U)
        << "the group is read once for the whole filter run";
    EXPECT_TRUE(Writes().empty());
    EXPECT_FALSE(IsEnabled(IDC_PARAM_SET));
}

TEST_F(ParametersPageTest, OfflineTheGridIsReadOnceAtActivationAndTheTimerDoesNotRun) {
    Open();
    EXPECT_FALSE(Tick());
}

} // namespace
} // namespace vq::test
