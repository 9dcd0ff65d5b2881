// The periodic page's one-shot timer: refresh on activation, one refresh a tick, re-armed only after a
// refresh that succeeded. Ticks are WM_TIMER messages sent by the test; no test waits for a real timer.
#include "tests/framework/support/PageFixture.h"
#include "tests/support/QevLogCapture.h"

namespace vq::test {
namespace {

constexpr HRESULT kPrompt = static_cast<HRESULT>(0x80040205);
constexpr UINT_PTR kTimerId = IDD_TEST_PERIODIC;

class PeriodicRefreshTest : public CPageTest {
protected:
    void SetUp() override {
        CPageTest::SetUp();
        m_page = OpenPage(CLSID_TestPeriodicPage);
        ASSERT_TRUE(m_page);
        m_window = Dll().Probe(m_page.Get()).window;
        ASSERT_TRUE(::IsWindow(m_window));
    }
    void TearDown() override {
        if (m_page) {
            (void)Face<IPVPanel>(m_page.Get())->Destroy();
            m_page.Reset();
        }
        CPageTest::TearDown();
    }

    [[nodiscard]] bool Armed() const { return Dll().Probe(m_page.Get()).timerArmed != FALSE; }
    [[nodiscard]] long Refreshes() const { return Dll().Bench().refreshCount; }
    void Tick(UINT_PTR id) const { ::SendMessageW(m_window, WM_TIMER, id, 0); }

    TComPtr<IPVChild> m_page;
    HWND m_window = nullptr;
};

TEST_F(PeriodicRefreshTest, ActivationRefreshesAndArmsOnlyAfterSuccess) {
    struct Case {
        const char* name;
        HRESULT refresh;
        HRESULT control;
        bool armed;
    };
    for (const Case& c :
         {Case{"refresh succeeds", S_OK, S_OK, true}, Case{"refresh fails", E_FAIL, S_OK, false},
          Case{"a control fails activation", S_OK, E_ACCESSDENIED, true},
          Case{"both fail", E_FAIL, E_ACCESSDENIED, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(m_page->OnDeactivate(), S_OK);
        Dll().ResetBench();
        TestBench& bench = Dll().Bench();
        bench.refreshResult = c.refresh;
        bench.scripted[kEditControl][kOpOnActivate] = TRUE;
        bench.results[kEditControl][kOpOnActivate] = c.control;
        QevLogCapture log;
        // The answer is the page's own, whatever the refresh did.
        EXPECT_EQ(m_page->OnActivate(), c.control);
        EXPECT_EQ(Refreshes(), 1);
        EXPECT_EQ(Armed(), c.armed);
        EXPECT_EQ(log.Contains(L"Error: BaseClass OnActivate failed"), FAILED(c.control));
    }
}

TEST_F(PeriodicRefreshTest, TicksRefreshAndRearmUntilARefreshFails) {
    ASSERT_EQ(m_page->OnActivate(), S_OK);
    ASSERT_TRUE(Armed());
    ASSERT_EQ(Refreshes(), 1);

    Tick(kTimerId + 1);
    EXPECT_EQ(Refreshes(), 1) << "a foreign timer is not ours";
    EXPECT_TRUE(Armed());

    Tick(kTimerId);
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_TRUE(Armed());

    Dll().Bench().refreshResult = E_FAIL;
    Tick(kTimerId);
    EXPECT_EQ(Refreshes(), 3);
    EXPECT_FALSE(Armed());
    EXPECT_FALSE(::KillTimer(m_window, kTimerId)) << "the failed tick left no timer behind";

    Tick(kTimerId);
    EXPECT_EQ(Refreshes(), 3) << "no timer, no refresh";

    Dll().Bench().refreshResult = S_OK;
    EXPECT_EQ(Dll().StartPeriodic(m_page.Get(), false), S_OK);
    EXPECT_EQ(Refreshes(), 3) << "armed again without a refresh";
    EXPECT_TRUE(Armed());
    EXPECT_EQ(Dll().StartPeriodic(m_page.Get(), true), S_OK);
    EXPECT_EQ(Refreshes(), 4);

    Dll().Bench().refreshResult = E_ABORT;
    ASSERT_EQ(m_page->OnDeactivate(), S_OK);
    EXPECT_EQ(Dll().StartPeriodic(m_page.Get(), true), E_ABORT);
    EXPECT_FALSE(Armed());
}

// A page on the periodic template never refuses to be left; a control's refusal is logged unless it is
// a prompt code, whose message the user has had.
TEST_F(PeriodicRefreshTest, DeactivationDisarmsAndAlwaysSucceeds) {
    for (HRESULT control : {S_OK, kPrompt, E_FAIL}) {
        SCOPED_TRACE(control);
        ASSERT_EQ(m_page->OnActivate(), S_OK);
        ASSERT_TRUE(Armed());
        Dll().ResetBench();
        TestBench& bench = Dll().Bench();
        bench.scripted[kEditControl][kOpOnDeactivate] = TRUE;
        bench.results[kEditControl][kOpOnDeactivate] = control;
        QevLogCapture log;
        EXPECT_EQ(m_page->OnDeactivate(), S_OK);
        EXPECT_FALSE(Armed());
        EXPECT_FALSE(::KillTimer(m_window, kTimerId));
        EXPECT_EQ(log.Contains(L"Error: BaseClass OnDeactivate failed"), control == E_FAIL);
        EXPECT_EQ(DescribeCalls(bench), FAILED(control) ? L"edit:OnDeactivate"
                                                        : L"edit:OnDeactivate static:OnDeactivate "
                                                          L"button:OnDeactivate silent:OnDeactivate");
    }
}

TEST_F(PeriodicRefreshTest, DestroyingTheWindowDisarms) {
    ASSERT_EQ(m_page->OnActivate(), S_OK);
    ASSERT_TRUE(Armed());
    QevLogCapture log;
    EXPECT_EQ(Face<IPVPanel>(m_page.Get())->Destroy(), S_OK);
    EXPECT_FALSE(Armed());
    EXPECT_EQ(m_page.Detach()->Release(), 0u);
    EXPECT_FALSE(log.Contains(L"Timer should have been cleaned up")) << "the destructor found a timer";
}

// Between Init and Create the page has no window. A timer set then would be the thread's: never killed,
// and in the way of the page's own. The timer is armed only once the window is there.
using PeriodicPageWithoutWindowTest = CPageTest;

TEST_F(PeriodicPageWithoutWindowTest, ArmsNoTimerUntilTheWindowExists) {
    TComPtr<IPVChild> page = CreatePage(CLSID_TestPeriodicPage);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
    Dll().ResetBench();
    EXPECT_EQ(page->OnActivate(), S_OK);
    EXPECT_EQ(Dll().Bench().refreshCount, 1);
    EXPECT_FALSE(Dll().Probe(page.Get()).timerArmed);
    EXPECT_EQ(Dll().StartPeriodic(page.Get(), false), S_OK);
    EXPECT_FALSE(Dll().Probe(page.Get()).timerArmed);

    const auto panel = Face<IPVPanel>(page.Get());
    ASSERT_EQ(panel->Create(Frame()), S_OK);
    EXPECT_EQ(Dll().StartPeriodic(page.Get(), false), S_OK);
    EXPECT_TRUE(Dll().Probe(page.Get()).timerArmed);
    ::SendMessageW(Dll().Probe(page.Get()).window, WM_TIMER, kTimerId, 0);
    EXPECT_EQ(Dll().Bench().refreshCount, 2) << "the page's own timer ticks";
    EXPECT_EQ(panel->Destroy(), S_OK);
}

} // namespace
} // namespace vq::test
