#include "device/configdialog/ConfigDialogWorker.h"

#include "platform/logger/QevLog.h"

#include <new>

struct CConfigDialogWorker::CChannel {
    CChannel(HWND target, DWORD pause)
        : stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          done(::CreateEventW(nullptr, FALSE, FALSE, nullptr)), window(target), pauseMs(pause) {}
    ~CChannel() {
        for (HANDLE event : {stop, done}) {
            if (event) {
                ::CloseHandle(event);
            }
        }
    }
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;

    std::atomic<bool> run{false};
    std::atomic<bool> active{false};
    HANDLE stop;
    HANDLE done;
    HWND window;
    DWORD pauseMs;
};

UINT CConfigDialogWorker::ReadRequestMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"VqConfigDialogReadRequest");
    return message;
}

CConfigDialogWorker::CConfigDialogWorker() = default;

CConfigDialogWorker::~CConfigDialogWorker() {
    (void)Stop();
}

bool CConfigDialogWorker::Start(HWND window, DWORD pauseMs) {
    if (m_thread) {
        // A thread whose loop ended by itself (its window went away) makes room for a new one.
        if (::WaitForSingleObject(m_thread, 0) != WAIT_OBJECT_0) {
            return false;
        }
        (void)Stop();
    }
    auto channel = std::make_shared<CChannel>(window, pauseMs);
    if (!channel->stop || !channel->done) {
        QEV_LOG_ERROR(L"Error: The worker's events could not be made.");
        return false;
    }
    channel->run = true;
    auto* handedOver = new (std::nothrow) std::shared_ptr<CChannel>(channel);
    if (!handedOver) {
        return false;
    }
    DWORD threadId = 0;
    const HANDLE thread = ::CreateThread(nullptr, 0, &ThreadMain, handedOver, 0, &threadId);
    if (!thread) {
        delete handedOver;
        QEV_LOG_ERROR(L"Error: The worker thread could not be started.");
        return false;
    }
    m_channel = std::move(channel);
    m_thread = thread;
    m_threadId = threadId;
    return true;
}

bool CConfigDialogWorker::Stop() {
    if (!m_channel) {
        return true;
    }
    m_channel->run = false;
    ::SetEvent(m_channel->stop);
    bool ended = true;
    if (m_thread) {
        ended = ::WaitForSingleObject(m_thread, kStopTimeoutMs) == WAIT_OBJECT_0;
        if (!ended) {
            // It holds only its own channel and a window handle, so it may finish on its own.
            QEV_LOG_ERROR(L"Error: The worker thread did not end in time.");
        }
        ::CloseHandle(m_thread);
        m_thread = nullptr;
    }
    m_channel.reset();
    return ended;
}

void CConfigDialogWorker::ReadDone() {
    if (m_channel) {
        ::SetEvent(m_channel->done);
    }
}

bool CConfigDialogWorker::IsRunning() const {
    return m_channel && m_channel->run;
}

bool CConfigDialogWorker::IsThreadActive() const {
    return m_channel && m_channel->active;
}

DWORD WINAPI CConfigDialogWorker::ThreadMain(LPVOID parameter) {
    const std::unique_ptr<std::shared_ptr<CChannel>> owned(
        static_cast<std::shared_ptr<CChannel>*>(parameter));
    CChannel& channel = **owned;
    try {
        RunRounds(channel);
    } catch (...) {
        QEV_LOG_ERROR(L"Error: The worker thread failed.");
    }
    channel.active = false;
    return 0;
}

void CConfigDialogWorker::RunRounds(CChannel& channel) {
    channel.active = true;
    const HANDLE wakers[] = {channel.stop, channel.done};
    while (channel.run) {
        // A read refused after the last wait must not count for this round.
        ::ResetEvent(channel.done);
        if (!::PostMessageW(channel.window, ReadRequestMessage(), 0, 0)) {
            break;
        }
        if (::WaitForMultipleObjects(2, wakers, FALSE, INFINITE) != WAIT_OBJECT_0 + 1 || !channel.run) {
            break;
        }
        // Without a pause the requests would keep the window's queue full ahead of the user's input.
        if (::WaitForSingleObject(channel.stop, channel.pauseMs) != WAIT_TIMEOUT) {
            break;
        }
    }
}
