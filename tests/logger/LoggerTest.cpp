/*
 * Runs the logging macros and QevLog itself against a QevLogCapture, which collects the lines
 * while it lives, and compares the collected fields with fixed expectations. With no capture alive
 * a line takes the default way to stderr, which StderrPipe redirects into a pipe so that the bytes
 * can be read back. The last test loads the built DLL and looks at its exports by name and by
 * ordinal. A capture or pipe must exist before the call whose output it is to receive.
 */
#include "platform/logger/QevLog.h"
#include "tests/support/DistDir.h"
#include "tests/support/QevLogCapture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using vq::test::QevLogCapture;

// Logs a different text from each kind of member, so a captured line can be matched to the
// function form that the macro ran in.
struct CSample {
    void Method(int) { QEV_LOG_TRACE(L"from a method"); }
    static void Static() { QEV_LOG_ERROR(L"from a static member"); }
    CSample() { QEV_LOG_TRACE(L"from a constructor"); }
    void operator()() const { QEV_LOG_TRACE(L"from a call operator"); }
    template <class T> T Template(T value) {
        QEV_LOG_TRACE(L"from a template");
        return value;
    }
    void WithLambda() {
        auto log = [] {
            QEV_LOG_TRACE(L"from a lambda");
        };
        log();
    }
};

bool operator<(const CSample&, const CSample&) {
    QEV_LOG_TRACE(L"from an operator");
    return false;
}

TEST(Logger, MacrosNameTheFileTheQualifiedFunctionAndTheLine) {
    QevLogCapture capture;
    CSample sample;
    sample.Method(1);
    CSample::Static();
    sample();
    (void)sample.Template(2);
    sample.WithLambda();
    (void)(sample < sample);
    // The macro must stay on the line directly below this one: the sum names that line, and the
    // last captured line is compared with it.
    const long line = __LINE__ + 1;
    QEV_LOG_ERROR(L"from a free function");

    struct Expected {
        const wchar_t* message;
        long level;
        const wchar_t* function;
    };
    // The rows follow the order of the calls above. The constructor comes first because the sample
    // is built after the capture. Trace lines carry level 2, error lines level 0.
    const Expected expected[] = {
        {L"from a constructor", 2, L"{anonymous}::CSample::CSample"},
        {L"from a method", 2, L"{anonymous}::CSample::Method"},
        {L"from a static member", 0, L"{anonymous}::CSample::Static"},
        {L"from a call operator", 2, L"{anonymous}::CSample::operator()"},
        {L"from a template", 2, L"{anonymous}::CSample::Template"},
        {L"from a lambda", 2, L"{anonymous}::CSample::WithLambda::<lambda>"},
        {L"from an operator", 2, L"{anonymous}::operator<"},
        {L"from a free function", 0,
         L"{anonymous}::Logger_MacrosNameTheFileTheQualifiedFunctionAndTheLine_Test::TestBody"},
    };
    const auto lines = capture.Lines();
    // Stops the test on a difference, since the loop runs to the number of captured lines and
    // would index past the table.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].message, expected[i].message);
        EXPECT_EQ(lines[i].level, expected[i].level);
        EXPECT_EQ(lines[i].function, expected[i].function);
        EXPECT_EQ(lines[i].file, L"LoggerTest.cpp");
    }
    EXPECT_EQ(lines.back().line, line);
}

TEST(Logger, NullArgumentsReachTheSinkAsEmptyTexts) {
    QevLogCapture capture;
    QevLog(2, nullptr, nullptr, nullptr, 7);
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, L"");
    EXPECT_EQ(lines[0].file, L"");
    EXPECT_EQ(lines[0].function, L"");
    EXPECT_EQ(lines[0].line, 7);
}

TEST(Logger, LinesFromManyThreadsAllArriveWhole) {
    QevLogCapture capture;
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // With eight threads the numbers have one digit, so no thread's text is contained in
            // another's.
            const std::wstring text = L"thread " + std::to_wstring(t);
            for (int i = 0; i < kLinesEach; ++i)
                QevLog(2, text.c_str(), L"f", L"g", i);
        });
    }
    // Joining first makes the counts final: 8 threads with 500 lines give 4000.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(capture.Count(), static_cast<std::size_t>(kThreads * kLinesEach));
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(capture.Count((L"thread " + std::to_wstring(t)).c_str()),
                  static_cast<std::size_t>(kLinesEach));
}

// Reads what the default output writes to stderr, through a pipe put in its place.
class StderrPipe {
public:
    // The pipe's buffer is asked for 64 KB, so a short line can be written before anything reads
    // it.
    StderrPipe() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        EXPECT_TRUE(CreatePipe(&m_read, &m_write, &inherit, 1 << 16));
        m_saved = GetStdHandle(STD_ERROR_HANDLE);
        SetStdHandle(STD_ERROR_HANDLE, m_write);
    }
    ~StderrPipe() {
        SetStdHandle(STD_ERROR_HANDLE, m_saved);
        CloseHandle(m_write);
        CloseHandle(m_read);
    }
    std::string Read() {
        // The write end is closed before the loop because ReadFile reports the end of a pipe only
        // when no writer is left; otherwise it would wait for more after the last byte.
        SetStdHandle(STD_ERROR_HANDLE, m_saved);
        CloseHandle(m_write);
        m_write = nullptr;
        std::string text;
        char buffer[512];
        DWORD got = 0;
        while (ReadFile(m_read, buffer, sizeof buffer, &got, nullptr) && got > 0)
            text.append(buffer, got);
        return text;
    }

private:
    HANDLE m_read = nullptr;
    HANDLE m_write = nullptr;
    HANDLE m_saved = nullptr;
};

TEST(Logger, WithoutSinkALineGoesToStderr) {
    {
        QevLogCapture capture; // installing and removing a sink must bring the default back
    }
    StderrPipe pipe;
    QevLog(0, L"motor \u00e9tat", L"Page.cpp", L"CPage::Apply", 42);
    // The accented letter goes in as one wide character and comes out as the two UTF-8 bytes c3
    // a9.
    EXPECT_EQ(pipe.Read(), "0 Page.cpp CPage::Apply(42): motor \xc3\xa9tat\n");
}

TEST(Logger, DllExportsUndecoratedNames) {
    HMODULE logger = LoadLibraryW(vq::test::DistFile(L"QEVLogger2.dll").c_str());
    ASSERT_NE(logger, nullptr);
    EXPECT_NE(GetProcAddress(logger, "QevLog"), nullptr);
    EXPECT_NE(GetProcAddress(logger, "QevSetLogSink"), nullptr);
    // Ordinal 1 must lead to the same function as the name, for callers that import by number.
    EXPECT_EQ(GetProcAddress(logger, MAKEINTRESOURCEA(1)), GetProcAddress(logger, "QevLog"));
    FreeLibrary(logger);
}

} // namespace
