// The framework dialog: it tells the host's dialog manager when it opens and closes, and its live data
// follow the same one-shot timer as the pages'.
#include "tests/framework/support/PageFixture.h"
#include "tests/support/QevLogCapture.h"

#include <algorithm>

namespace vq::test {
namespace {

// The dialog's timer carries the dialog's resource id; TickRefreshes has to send WM_TIMER with the
// same id.
constexpr UINT_PTR kTimerId = IDD_TEST_NOFONT;

// One dialog of PVTestPages.dll, destroyed with the object.
class CTestDialog {
public:
    // Makes the dialog only when every export was found. Otherwise m_dialog stays null and the
    // destructor calls nothing, but the other methods do not check, so a test asserts Made()
    // first.
    explicit CTestDialog(float periodSeconds) {
        const HMODULE dll = CTestPagesDll::Get().Module();
        m_init = LoadExport<TestPagesInitDialogFn>(dll, "TestPagesInitDialog");
        m_create = LoadExport<TestPagesCreateDialogFn>(dll, "TestPagesCreateDialog");
        m_events = LoadExport<TestPagesDialogEventsFn>(dll, "TestPagesDialogEvents");
        m_period = LoadExport<TestPagesDialogPeriodFn>(dll, "TestPagesDialogPeriod");
        m_delete = LoadExport<TestPagesDeleteDialogFn>(dll, "TestPagesDeleteDialog");
        const auto make = LoadExport<TestPagesNewDialogFn>(dll, "TestPagesNewDialog");
        if (make && m_init && m_create && m_events && m_period && m_delete) {
            m_dialog = make(periodSeconds);
        }
    }
    ~CTestDialog() {
        if (m_dialog) {
            m_delete(m_dialog);
        }
    }
    // A copy would delete the same dialog a second time.
    CTestDialog(const CTestDialog&) = delete;
    CTestDialog& operator=(const CTestDialog&) = delete;

    [[nodiscard]] bool Made() const { return m_dialog != nullptr; }
    HRESULT Init(IPVDialogManager* manager) { return m_init(m_dialog, manager); }
    HWND Create(HWND parent) { return m_window = m_create(m_dialog, parent); }
    HRESULT Start() { return m_events(m_dialog, TRUE); }
    HRESULT Stop() { return m_events(m_dialog, FALSE); }
    [[nodiscard]] UINT PeriodMs() const { return m_period(m_dialog); }
    // Clearing the pointer keeps the destructor from deleting the dialog again.
    void Close() {
        m_delete(m_dialog);
        m_dialog = nullptr;
    }
    // Whether a tick of the dialog's timer refreshes: it does only while the timer is set.
    [[nodiscard]] bool TickRefreshes() const {
        // SendMessageW returns after the dialog has handled the tick, so comparing the bench's
        // counter before and after needs no waiting for a real timer.
        const long before = CTestPagesDll::Get().Bench().refreshCount;
        ::SendMessageW(m_window, WM_TIMER, kTimerId, 0);
        return CTestPagesDll::Get().Bench().refreshCount > before;
    }

private:
    void* m_dialog = nullptr;
    HWND m_window = nullptr;
    TestPagesInitDialogFn m_init = nullptr;
    TestPagesCreateDialogFn m_create = nullptr;
    TestPagesDialogEventsFn m_events = nullptr;
    TestPagesDialogPeriodFn m_period = nullptr;
    TestPagesDeleteDialogFn m_delete = nullptr;
};

using DialogRefreshTest = CPageTest;

TEST_F(DialogRefreshTest, DialogManagerHearsOfOpeningAndClosing) {
    CTestDialog dialog(1.0f);
    ASSERT_TRUE(dialog.Made());
    IPVDialogManager* manager = &m_host.DialogManager();
    // A refused null does not count as initializing: the next Init succeeds, and only the one
    // after it is too many.
    EXPECT_EQ(dialog.Init(nullptr), E_INVALIDARG);
    EXPECT_EQ(dialog.Init(manager), S_OK);
    EXPECT_EQ(dialog.Init(manager), E_UNEXPECTED);
    const HWND window = dialog.Create(Frame());
    ASSERT_NE(window, nullptr);
    // A reference to the manager's list, so the search after Close sees the list as it is then.
    const auto& open = m_host.DialogManager().OpenDialogs();
    EXPECT_NE(std::find(open.begin(), open.end(), window), open.end());
    dialog.Close();
    EXPECT_EQ(std::find(open.begin(), open.end(), window), open.end());
}

TEST_F(DialogRefreshTest, DialogWithoutManagerSaysSoAndTellsNobody) {
    CTestDialog dialog(1.0f);
    ASSERT_TRUE(dialog.Made());
    QevLogCapture log;
    ASSERT_NE(dialog.Create(Frame()), nullptr);
    // One message for opening and one more for closing, which makes two. The host's log has no
    // entry for either, as the dialog has nobody to tell.
    EXPECT_EQ(log.Count(L"CPVDialog has not been initialized."), 1u);
    dialog.Close();
    EXPECT_EQ(log.Count(L"CPVDialog has not been initialized."), 2u);
    EXPECT_EQ(m_host.Log().Count(L"DialogCreated"), 0u);
    EXPECT_EQ(m_host.Log().Count(L"DialogDestroyed"), 0u);
}

TEST_F(DialogRefreshTest, PeriodInSecondsBecomesWholeMilliseconds) {
    struct Case {
        float seconds;
        UINT milliseconds;
    };
    // The fraction is cut off, not rounded: 0.0015 seconds are 1.5 milliseconds and become 1.
    for (const Case& c : {Case{1.0f, 1000}, Case{0.5f, 500}, Case{2.5f, 2500}, Case{0.0015f, 1}}) {
        CTestDialog dialog(c.seconds);
        ASSERT_TRUE(dialog.Made());
        EXPECT_EQ(dialog.PeriodMs(), c.milliseconds) << c.seconds;
    }
}

TEST_F(DialogRefreshTest, LiveDataRefreshWhileStartedAndSucceeding) {
    // Long enough that no real tick comes.
    CTestDialog dialog(600.0f);
    ASSERT_TRUE(dialog.Made());
    ASSERT_EQ(dialog.Init(&m_host.DialogManager()), S_OK);
    ASSERT_NE(dialog.Create(Frame()), nullptr);
    TestBench& bench = Dll().Bench();
    EXPECT_FALSE(dialog.TickRefreshes()) << "not started";

    // The bench's result is what the next refresh returns. Start refreshes at once, so the count
    // is 1 even though the failure leaves the timer unset.
    bench.refreshResult = E_FAIL;
    EXPECT_EQ(dialog.Start(), S_OK) << "a failed first refresh is not the caller's failure";
    EXPECT_EQ(bench.refreshCount, 1);
    EXPECT_FALSE(dialog.TickRefreshes()) << "a failed refresh arms nothing";

    bench.refreshResult = S_OK;
    EXPECT_EQ(dialog.Start(), S_OK);
    EXPECT_TRUE(dialog.TickRefreshes());
    EXPECT_TRUE(dialog.TickRefreshes()) << "each good tick arms the next";
    // The timer is still set by the tick before, so one more tick refreshes; its failure sets no
    // new timer and the tick after it does nothing.
    bench.refreshResult = E_ABORT;
    EXPECT_TRUE(dialog.TickRefreshes());
    EXPECT_FALSE(dialog.TickRefreshes()) << "the failed tick ended the cycle";

    bench.refreshResult = S_OK;
    EXPECT_EQ(dialog.Start(), S_OK);
    EXPECT_EQ(dialog.Stop(), S_OK);
    EXPECT_FALSE(dialog.TickRefreshes());
    EXPECT_EQ(dialog.Stop(), S_OK) << "stopping twice";

    // Started again so that the timer is set when Close destroys the window.
    EXPECT_EQ(dialog.Start(), S_OK);
    QevLogCapture log;
    dialog.Close();
    EXPECT_FALSE(log.Contains(L"Timer should have been cleaned up")) << "destroying the window disarms";
}

} // namespace
} // namespace vq::test
