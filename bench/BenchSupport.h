// What every measurement of the benchmark shares: a clock, the median of repetitions, and painting
// done before the clock stops.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

class CStopwatch {
public:
    CStopwatch() { ::QueryPerformanceCounter(&m_start); }
    [[nodiscard]] double Milliseconds() const {
        LARGE_INTEGER now;
        LARGE_INTEGER frequency;
        ::QueryPerformanceCounter(&now);
        ::QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(now.QuadPart - m_start.QuadPart) /
               static_cast<double>(frequency.QuadPart);
    }

private:
    LARGE_INTEGER m_start;
};

[[nodiscard]] inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Runs what the last step posted, then paints whatever of the window and its children is invalid,
// synchronously, so that the painting is part of the measurement. Timer messages stay queued: a
// refresh happens only when the benchmark sends one.
inline void PaintNow(HWND window) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           ::PeekMessageW(&message, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::GdiFlush();
}
