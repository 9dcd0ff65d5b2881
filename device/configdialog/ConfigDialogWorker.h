// The configuration dialog's worker thread. It paces the dialog's device reads but never makes one:
// each round it asks the dialog's window, by a posted message, to read on the thread that owns the
// dialog, its controls and the host's objects, and waits until that read is done or it is told to
// stop. It holds nothing of the dialog but the window handle it posts to, and it never waits for the
// user-interface thread, so stopping it cannot deadlock and it cannot touch a dialog that is gone.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>

class CConfigDialogWorker {
public:
    // The message that asks the window for one read; its answer is ReadDone().
    [[nodiscard]] static UINT ReadRequestMessage();
    // The longest time Stop waits for the thread.
    static constexpr DWORD kStopTimeoutMs = 8000;

    CConfigDialogWorker();
    ~CConfigDialogWorker();
    CConfigDialogWorker(const CConfigDialogWorker&) = delete;
    CConfigDialogWorker& operator=(const CConfigDialogWorker&) = delete;

    // Starts the rounds: a read request to the window, then a pause of pauseMs once it is done. False
    // when a thread already runs or none could be made.
    [[nodiscard]] bool Start(HWND window, DWORD pauseMs);
    // Clears the run flag, wakes the thread and waits up to kStopTimeoutMs for it. True when no
    // thread is left running.
    bool Stop();
    // Called by the window when the requested read has been made (or refused).
    void ReadDone();

    // The run flag: set from Start until Stop, read by both threads.
    [[nodiscard]] bool IsRunning() const;
    // Set by the thread while its loop runs.
    [[nodiscard]] bool IsThreadActive() const;
    [[nodiscard]] DWORD ThreadId() const { return m_threadId; }

private:
    struct CChannel;
    static DWORD WINAPI ThreadMain(LPVOID parameter);
    static void RunRounds(CChannel& channel);

    // Shared with the thread, which keeps it alive as long as it runs.
    std::shared_ptr<CChannel> m_channel;
    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
};
