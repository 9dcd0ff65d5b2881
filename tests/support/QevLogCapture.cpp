/*
 * Registers the object as the process's log sink for its lifetime and keeps a copy of each line
 * under a mutex, which the queries take too, so that other threads may log meanwhile.
 */
#include "tests/support/QevLogCapture.h"

namespace vq::test {

QevLogCapture::QevLogCapture() {
    QevSetLogSink(&QevLogCapture::Sink, this);
}

QevLogCapture::~QevLogCapture() {
    // Sets no sink rather than an earlier one, so two captures must not overlap.
    QevSetLogSink(nullptr, nullptr);
}

void __stdcall QevLogCapture::Sink(long level, const wchar_t* message, const wchar_t* file,
                                   const wchar_t* function, long line, void* context) {
    auto* self = static_cast<QevLogCapture*>(context);
    try {
        std::lock_guard lock(self->m_mutex);
        self->m_lines.push_back({level, message, file, function, line});
    } catch (...) {
        // Out of memory: the line is lost, but the logger's lock is not left held.
    }
}

bool QevLogCapture::Contains(const wchar_t* text) const {
    return Count(text) > 0;
}

std::size_t QevLogCapture::Count(const wchar_t* text) const {
    std::lock_guard lock(m_mutex);
    // Without text each line counts, so Contains(nullptr) asks whether anything was captured.
    if (!text)
        return m_lines.size();
    std::size_t count = 0;
    for (const auto& line : m_lines)
        count += line.message.find(text) != std::wstring::npos ? 1 : 0;
    return count;
}

std::vector<CapturedLogLine> QevLogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void QevLogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

} // namespace vq::test
