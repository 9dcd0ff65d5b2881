// For every n, the n-th host call of the General page's resolution fails, from the host's request to
// the page's report of the outcome: the host hears of success only when the device and the project
// really hold the same values, and no progress window or wait cursor is left behind.
#include "device/correlation/CorrelationIds.h"
#include "host/core/CallLog.h"
#include "host/objects/HostCorrelation.h"
#include "host/simulator/CallRecorder.h"
#include "platform/classlib/owners/Variant.h"
#include "tests/correlation/support/DialogSteps.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/pages/support/PageClassIds.h"
#include "tests/pages/support/ProductDll.h"

#include <string>
#include <vector>

namespace vq::test {
namespace {

enum class Choice { Upload, Download };

// Each resolution's calls are spread over kParts cases (n = part + 1, part + 1 + kParts, ...), so that
// no case runs long; each part ends with the first n that no call reaches, a run without a fault.
constexpr unsigned kParts = 3;

struct CChoiceCase {
    Choice choice;
    Family family;
    unsigned part;
};

std::string CaseName(const testing::TestParamInfo<CChoiceCase>& info) {
    return std::string(info.param.choice == Choice::Upload ? "Upload" : "Download") +
           (info.param.family == Family::T61 ? "T61" : "T65") + "Part" + std::to_string(info.param.part + 1);
}

std::vector<CChoiceCase> AllCases() {
    std::vector<CChoiceCase> cases;
    for (const Family family : {Family::T61, Family::T65}) {
        for (const Choice choice : {Choice::Upload, Choice::Download}) {
            for (unsigned part = 0; part < kParts; ++part) {
                cases.push_back({choice, family, part});
            }
        }
    }
    return cases;
}

// A host of its own for each run, so that no run starts from what an earlier one left, with the
// General page of the built DLL given its parent as the host gives it.
struct CRun {
    CRun(Family family, HWND area) : host(family) {
        host.SetInteractive(false);
        TComPtr<IClassFactory> factory;
        EXPECT_EQ(S_OK, CProductDll::Get().GetClassObject(kGeneral, IID_IClassFactory, factory.PutVoid()));
        if (factory) {
            EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, __uuidof(IPVChild), page.PutVoid()));
        }
        if (page) {
            EXPECT_EQ(S_OK, page->Init(parent.Get()));
            EXPECT_EQ(S_OK, QueryAs<IPVPanel>(page.Get())->Create(area));
        }
    }
    ~CRun() {
        if (page) {
            (void)QueryAs<IPVPanel>(page.Get())->Destroy();
        }
    }

    CHostEnvironment host;
    TComPtr<CHostParent> parent = host.CreateParent();
    TComPtr<IPVChild> page;
};

class FailingCallsTest : public CDevicePageTest, public testing::WithParamInterface<CChoiceCase> {
protected:
    FailingCallsTest() : CDevicePageTest(GetParam().family) {}
};

TEST_P(FailingCallsTest, SuccessIsReportedOnlyWhenBothSidesAreEqual) {
    const CChoiceCase c = GetParam();
    unsigned successes = 0;
    unsigned failures = 0;
    for (unsigned n = c.part + 1;; n += kParts) {
        CRun run(c.family, PageArea());
        ASSERT_TRUE(run.page);
        ASSERT_EQ(S_OK, run.host.ChangeTarvelMode(kTarvelModeOnline));
        const ParameterDefinition* first = nullptr;
        for (const ParameterDefinition& d : run.host.Starter().Family().parameters) {
            if (d.IsWritable() && d.IsWritableWhileRunning() && !d.HasChoices() && !first) {
                first = &d;
            }
        }
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(run.host.Starter().SetDeviceValue(first->number, first->minRaw + 1).Succeeded());
        CDialogSteps steps;
        if (c.choice == Choice::Upload) {
            steps.Click(DialogKind::Differences, CorrelationId::kUpload);
        } else {
            steps.Click(DialogKind::Differences, CorrelationId::kDownload);
            steps.Click(DialogKind::DownloadWarning, IDOK);
        }
        run.host.Log().Clear();
        run.host.Log().FailCall(n, kResultInjectedFailure, FailMode::Once);
        // The host's request, through the sink that the page advised at Init.
        (void)run.host.Module().Correlation().FireGetAndResolveDifferences();
        run.host.Log().ClearFailure();

        bool injected = false;
        for (const CCallRecord& record : run.host.Log().Records()) {
            injected = injected || record.fault != FaultKind::None;
        }
        const CCallRecord* report = run.host.Log().Last(L"ReportResult", L"Correlation");
        const bool reportedSuccess =
            report && report->injected == S_OK && report->arguments.find(L"0x40900") != std::wstring::npos;
        bool equal = true;
        for (const ParameterDefinition& d : run.host.Starter().Family().parameters) {
            if (d.IsWritable() &&
                run.host.Starter().DeviceRaw(d.number) != run.host.Starter().CommittedProjectRaw(d.number)) {
                equal = false;
            }
        }
        CVariant setup;
        const bool setUp = run.host.Starter().GetCommittedExtendedProperty(L"VelquorSetup", setup) &&
                           setup.Type() == VT_BSTR && std::wstring(setup.Get().bstrVal) == L"TRUE";
        if (reportedSuccess) {
            ++successes;
            EXPECT_TRUE(equal) << "call " << n << ": success reported, but the sides differ";
            EXPECT_TRUE(setUp) << "call " << n;
        } else {
            ++failures;
            EXPECT_FALSE(setUp && !equal) << "call " << n << ": set up, yet the sides differ";
            if (report && report->injected == S_OK) {
                EXPECT_NE(std::wstring::npos, report->arguments.find(L"0x8"))
                    << "call " << n << ": " << report->ToString().c_str();
                EXPECT_FALSE(setUp) << "call " << n << ": a failure reported, yet the project is set up";
            }
        }
        EXPECT_FALSE(ProgressWindowOpen()) << "call " << n;
        EXPECT_FALSE(WaitCursorShown()) << "call " << n;
        if (!injected) {
            EXPECT_TRUE(reportedSuccess) << "without a failure the resolution succeeds";
            break;
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(failures, 10u);
    EXPECT_GE(successes, 1u);
}

INSTANTIATE_TEST_SUITE_P(Choices, FailingCallsTest, testing::ValuesIn(AllCases()), CaseName);

} // namespace
} // namespace vq::test
