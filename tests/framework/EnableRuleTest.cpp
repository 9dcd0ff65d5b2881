// Whether a control may be edited: never on a secured safety module (unless the control ignores
// safety), never in a redundant state, never in controller modes 4 and 8. Read off the real control
// windows after the page passed a controller state change to its controls.
#include "tests/framework/support/PageFixture.h"
#include "tests/support/QevLogCapture.h"

namespace vq::test {
namespace {

struct SafetyCase {
    const char* name;
    bool applies;
    bool enabled;
    bool flag;
    // The module operation that fails from the start, or null.
    const wchar_t* failing;
    bool secured;
};

constexpr SafetyCase kSafetyCases[] = {
    {"feature does not apply", false, false, true, nullptr, false},
    {"feature off", true, false, false, nullptr, false},
    {"feature unreadable", true, true, false, L"GetFeatureState", false},
    {"feature on, safety flag false", true, true, false, nullptr, true},
    {"feature on, safety flag true", true, true, true, nullptr, false},
    {"feature on, safety flag unreadable", true, true, true, L"get_SafetyFlag", true},
};

constexpr long kRedundancyStates[] = {0, 1, 2};

bool ExpectedEnabled(long mode, long redundancy, bool secured, bool ignoresSafety) {
    return !(secured && !ignoresSafety) && redundancy != 1 && mode != 4 && mode != 8;
}

class EnableRuleTest : public CPageTest {
protected:
    void Configure(long mode, long redundancy, const SafetyCase& safety) {
        m_host.State()->SetTarvelMode(mode);
        m_host.State()->SetRedundancyState(redundancy);
        m_host.Module().SetSafety(safety.applies, safety.enabled, safety.flag);
        m_host.Log().Clear();
        if (safety.failing) {
            m_host.Log().FailCall(1, E_FAIL, FailMode::FromThenOn, safety.failing);
        } else {
            m_host.Log().ClearFailure();
        }
    }

    static bool Enabled(HWND page, UINT id) {
        return ::IsWindowEnabled(::GetDlgItem(page, static_cast<int>(id))) != FALSE;
    }
};

TEST_F(EnableRuleTest, ModesRedundancyAndSafety) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto events = Face<IPVEventHandler2>(page.Get());
    const HWND window = Dll().Probe(page.Get()).window;
    ASSERT_TRUE(::IsWindow(window));
    // The silent control's missing event face and the failing safety reads are logged on every round.
    const QevLogCapture quiet;

    for (long mode = 0; mode <= 8; ++mode) {
        for (long redundancy : kRedundancyStates) {
            for (const SafetyCase& safety : kSafetyCases) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << mode << ", redundancy " << redundancy << ", " << safety.name);
                Configure(mode, redundancy, safety);
                ASSERT_EQ(events->TarvelStateChanged(1), S_OK);
                EXPECT_EQ(Enabled(window, IDC_TEST_EDIT),
                          ExpectedEnabled(mode, redundancy, safety.secured, false));
                EXPECT_EQ(Enabled(window, IDC_TEST_BUTTON),
                          ExpectedEnabled(mode, redundancy, safety.secured, false));
                EXPECT_EQ(Enabled(window, IDC_TEST_STATIC),
                          ExpectedEnabled(mode, redundancy, safety.secured, true))
                    << "the static control ignores safety";
            }
        }
    }
    m_host.Log().ClearFailure();
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// A state that cannot be read counts as the one that disables.
TEST_F(EnableRuleTest, UnreadableControllerStateDisables) {
    TComPtr<IPVChild> page = OpenPage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    const auto events = Face<IPVEventHandler2>(page.Get());
    const HWND window = Dll().Probe(page.Get()).window;

    struct Case {
        const wchar_t* failing;
        const wchar_t* logged;
    };
    for (const Case& c : {Case{L"GetTarvelMode", L"Failed to retrieve Tarvel Mode"},
                          Case{L"GetRedundancyState", L"Failed to retrieve Redundancy State"}}) {
        SCOPED_TRACE(std::string(c.failing, c.failing + std::wcslen(c.failing)));
        Configure(kTarvelModeOffline, 0, kSafetyCases[0]);
        ASSERT_EQ(events->TarvelStateChanged(1), S_OK);
        ASSERT_TRUE(Enabled(window, IDC_TEST_EDIT));

        m_host.Log().FailCall(1, E_FAIL, FailMode::FromThenOn, c.failing);
        QevLogCapture log;
        EXPECT_EQ(events->TarvelStateChanged(1), S_OK);
        EXPECT_FALSE(Enabled(window, IDC_TEST_EDIT));
        EXPECT_FALSE(Enabled(window, IDC_TEST_STATIC));
        EXPECT_TRUE(log.Contains(c.logged));
        m_host.Log().ClearFailure();
    }
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// A page whose parent gave it no module cannot tell whether it is on a secured safety module: its
// controls stay read-only in a mode that would enable them, and only the one that ignores safety is
// enabled.
TEST_F(EnableRuleTest, WithoutAModuleOnlyTheControlThatIgnoresSafetyIsEnabled) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestEnumPage);
    ASSERT_TRUE(page);
    m_host.Log().FailCall(1, E_FAIL, FailMode::Once, L"GetIModule");
    const QevLogCapture quiet;
    ASSERT_EQ(page->Init(m_parent.Get()), E_UNEXPECTED);
    ASSERT_EQ(Face<IPVPanel>(page.Get())->Create(Frame()), S_OK);
    const HWND window = Dll().Probe(page.Get()).window;
    ASSERT_TRUE(::IsWindow(window));
    Configure(kTarvelModeOffline, 0, kSafetyCases[0]);
    ASSERT_EQ(Face<IPVEventHandler2>(page.Get())->TarvelStateChanged(1), S_OK);
    EXPECT_FALSE(Enabled(window, IDC_TEST_EDIT));
    EXPECT_FALSE(Enabled(window, IDC_TEST_BUTTON));
    EXPECT_TRUE(Enabled(window, IDC_TEST_STATIC)) << "the mode and the redundancy state enable";
    EXPECT_TRUE(quiet.Contains(L"Failed to retrieve Safety Secured State"));
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

// The rule already holds when the window appears: pre-initial activation applies it.
TEST_F(EnableRuleTest, AppliedWhenThePageIsCreated) {
    m_host.State()->SetTarvelMode(4);
    TComPtr<IPVChild> page = OpenPage(CLSID_TestPlainPage);
    ASSERT_TRUE(page);
    const HWND window = Dll().Probe(page.Get()).window;
    for (UINT id : kTestControlIds) {
        EXPECT_FALSE(Enabled(window, id)) << id;
    }
    EXPECT_EQ(Face<IPVPanel>(page.Get())->Destroy(), S_OK);
}

} // namespace
} // namespace vq::test
