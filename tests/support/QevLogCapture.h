#pragma once

#include "platform/logger/QevLog.h"

#include <mutex>
#include <string>
#include <vector>

namespace vq::test {

struct CapturedLogLine {
    long level;
    std::wstring message;
    std::wstring file;
    std::wstring function;
    long line;
};

// While it lives, every QevLog call of the process lands here instead of the debugger and stderr.
class QevLogCapture {
public:
    QevLogCapture();
    ~QevLogCapture();
    QevLogCapture(const QevLogCapture&) = delete;
    QevLogCapture& operator=(const QevLogCapture&) = delete;

    // Whether a captured message contains text.
    [[nodiscard]] bool Contains(const wchar_t* text) const;
    // Lines captured; with text, those whose message contains it.
    [[nodiscard]] std::size_t Count(const wchar_t* text = nullptr) const;
    [[nodiscard]] std::vector<CapturedLogLine> Lines() const;
    void Clear();

private:
    static void __stdcall Sink(long level, const wchar_t* message, const wchar_t* file,
                               const wchar_t* function, long line, void* context);

    mutable std::mutex m_mutex;
    std::vector<CapturedLogLine> m_lines;
};

} // namespace vq::test
