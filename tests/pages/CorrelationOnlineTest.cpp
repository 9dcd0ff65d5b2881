// Going online through the built DLL: the General page is asked to resolve the differences between
// project and device, the user decides in its dialog, and the device pages show live data only once
// the resolution has succeeded.
#include "host/core/CallLog.h"
#include "host/objects/HostCorrelation.h"
#include "resources/resource.h"
#include "tests/correlation/support/DialogSteps.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"

namespace vq::test {
namespace {

// A setting that both families have and that may be changed at any time.
constexpr long kOverloadWarningLevel = 22;

class CorrelationOnlineTest : public CDevicePageTest, public testing::WithParamInterface<Family> {
protected:
    CorrelationOnlineTest() : CDevicePageTest(GetParam()) {}
};

TEST_P(CorrelationOnlineTest, GoingOnlineResolvesOnTheGeneralPageAndLiveDataWaitsForIt) {
    struct CCase {
        const char* what;
        UINT button;
        const wchar_t* reported;
        bool live;
    };
    const CCase cases[] = {
        {"upload", IDC_CORRELATE_UPLOAD, L"0x40900", true},
        {"cancel", IDCANCEL, L"0x80040902", false},
    };
    for (const CCase& c : cases) {
        OpenPage(kGeneral, IDD_GENERAL);
        SetOnDevice(kOverloadWarningLevel, Starter().ProjectRaw(kOverloadWarningLevel) + 1);
        CDialogSteps steps;
        steps.Click(DialogKind::Differences, c.button);
        ClearCalls();
        GoOnline();
        EXPECT_EQ(std::vector<DialogKind>{DialogKind::Differences}, steps.Seen()) << c.what;
        const CCallRecord* report = m_host.Log().Last(L"ReportResult", L"Correlation");
        ASSERT_NE(report, nullptr) << c.what;
        EXPECT_NE(std::wstring::npos, report->arguments.find(c.reported))
            << c.what << " " << report->ToString().c_str();
        EXPECT_EQ(c.live, Starter().DeviceRaw(kOverloadWarningLevel) ==
                              Starter().CommittedProjectRaw(kOverloadWarningLevel))
            << c.what;

        ClosePage();
        OpenPage(kUserIO, IDD_USER_IO);
        EXPECT_EQ(c.live, Tick()) << c.what << ": live data only after a resolution";
        ClosePage();
        SetControllerMode(kTarvelModeOffline);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CorrelationOnlineTest, testing::Values(Family::T61, Family::T65),
                         [](const testing::TestParamInfo<Family>& info) {
                             return std::string(info.param == Family::T61 ? "T61" : "T65");
                         });

} // namespace
} // namespace vq::test
