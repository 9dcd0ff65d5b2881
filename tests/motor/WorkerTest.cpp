// The configuration dialog's worker, which no dialog of the product starts: started here by the test,
// its reads run on the dialog's thread, it stops at once whatever it is waiting for, and it ends with
// the dialog that it reads for.
#include "CustomPages/advanced/PVPageT65SpeedLimitsAdv.h"
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "resources/resource.h"
#include "tests/motor/support/AdvancedDialogFixture.h"

#include <memory>

namespace vq::test {
namespace {

// Short enough that the worker's rounds follow each other quickly.
constexpr float kQuickPeriodSeconds = 0.01F;
// Far longer than a stop takes, far shorter than the stop's own limit.
constexpr ULONGLONG kPromptStopMs = 2000;
constexpr ULONGLONG kPatienceMs = 10000;

class WorkerTest : public AdvancedDialogTest {
protected:
    WorkerTest() {
        GoOnline();
        m_uiThread = ::GetCurrentThreadId();
        m_host.Log().SetObserver([this](const CCallRecord& record) {
            if (record.object == kDeviceObject) {
                ++m_deviceCalls;
                m_offThreadCalls += ::GetCurrentThreadId() != m_uiThread ? 1 : 0;
            }
            return S_OK;
        });
    }
    ~WorkerTest() override { m_host.Log().SetObserver(nullptr); }

    // Handles this thread's messages until the device has been called that often more.
    void PumpUntilReads(long more) {
        const long wanted = m_deviceCalls + more;
        const ULONGLONG deadline = ::GetTickCount64() + kPatienceMs;
        // One message at a time: the worker asks again as soon as a read is done, so on a slow machine
        // the queue is never empty, and a loop that drained it would never look at the count again.
        while (m_deviceCalls < wanted && ::GetTickCount64() < deadline) {
            MSG msg{};
            if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
                continue;
            }
            (void)::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
        ASSERT_GE(m_deviceCalls, wanted) << "the worker's reads did not come";
    }

    [[nodiscard]] std::unique_ptr<CPVPageT65SpeedLimitsAdv> MakeDialog() {
        return std::make_unique<CPVPageT65SpeedLimitsAdv>(&m_window, &m_page, &m_host.Module(),
                                                          m_spAdapter.Get(), kQuickPeriodSeconds);
    }

    static bool HasEnded(HANDLE thread) {
        return thread && ::WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    }

    DWORD m_uiThread = 0;
    long m_deviceCalls = 0;
    long m_offThreadCalls = 0;
};

TEST_F(WorkerTest, ItsReadsRunOnTheDialogsThreadAndCancelStopsItAtOnce) {
    const auto dialog = MakeDialog();
    HANDLE thread = nullptr;
    (void)RunModal(*dialog, [&](HWND shown) {
        dialog->StartThread();
        ASSERT_TRUE(dialog->IsRunFlagSet());
        const DWORD first = dialog->GetWorkerThreadId();
        dialog->StartThread();
        EXPECT_EQ(dialog->GetWorkerThreadId(), first) << "one worker at a time";
        thread = ::OpenThread(SYNCHRONIZE, FALSE, first);
        ASSERT_NE(thread, nullptr);
        PumpUntilReads(20);
        EXPECT_EQ(m_offThreadCalls, 0) << "the host's objects are called from their own thread only";
        const ULONGLONG start = ::GetTickCount64();
        (void)ClickAnswering(shown, IDCANCEL);
        EXPECT_LT(::GetTickCount64() - start, kPromptStopMs);
        EXPECT_TRUE(HasEnded(thread));
        EXPECT_FALSE(dialog->IsRunFlagSet());
    });
    EXPECT_FALSE(LeftOpen());
    EXPECT_FALSE(dialog->IsThreadActive());
    if (thread) {
        ::CloseHandle(thread);
    }
}

TEST_F(WorkerTest, StoppingWhileItsReadRequestWaitsInTheQueueNeitherWaitsNorReadsAfterwards) {
    const auto dialog = MakeDialog();
    (void)RunModal(*dialog, [&](HWND) {
        dialog->StartThread();
        // The request is posted to this thread, which does not take it before the stop.
        const ULONGLONG start = ::GetTickCount64();
        dialog->StopThread();
        EXPECT_LT(::GetTickCount64() - start, kPromptStopMs);
        EXPECT_FALSE(dialog->IsThreadActive());
        const long stopped = m_deviceCalls;
        MSG msg{};
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        EXPECT_EQ(m_deviceCalls, stopped) << "a request left behind reads nothing";
    });
}

TEST_F(WorkerTest, ItNeverOutlivesTheDialog) {
    auto dialog = MakeDialog();
    ASSERT_TRUE(dialog->Create(IDD_T65_SPEED_LIMITS_ADV, &m_window));
    dialog->ShowWindow(SW_SHOW);
    dialog->StartThread();
    const HANDLE thread = ::OpenThread(SYNCHRONIZE, FALSE, dialog->GetWorkerThreadId());
    ASSERT_NE(thread, nullptr);
    PumpUntilReads(10);
    const ULONGLONG start = ::GetTickCount64();
    dialog.reset();
    EXPECT_LT(::GetTickCount64() - start, kPromptStopMs);
    EXPECT_TRUE(HasEnded(thread)) << "the worker ended before its dialog was gone";
    ::CloseHandle(thread);
}

} // namespace
} // namespace vq::test
