#pragma once
// The process-wide log of the product. QEVLogger2.dll is shared by every module that logs, so lines of
// the host and of the property pages arrive in one place and in order.

#include <cstddef>

extern "C" {

// level 0: error, 2: trace. file and function name the place that logs; either may be null.
void __stdcall QevLog(long level, const wchar_t* message, const wchar_t* file, const wchar_t* function,
                      long line);

// Tests install a sink to capture log lines; nullptr restores the default. The sink runs under the
// logger's lock, so once this returns, the previous sink is no longer being called.
using QevLogSink = void(__stdcall*)(long level, const wchar_t* message, const wchar_t* file,
                                    const wchar_t* function, long line, void* context);
void __stdcall QevSetLogSink(QevLogSink sink, void* context);
}

namespace qev {

inline constexpr long kLevelError = 0;
inline constexpr long kLevelTrace = 2;

// The file name without its folders, so that lines do not depend on where the tree was built.
constexpr const wchar_t* BaseName(const wchar_t* path) {
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        if (*p == L'/' || *p == L'\\')
            name = p + 1;
    }
    return name;
}

// GCC names a function only in narrow text, with its return type and parameters ("void CFoo::Bar(int)").
// This keeps the qualified name ("CFoo::Bar"), widened, in a buffer that lives as long as the statement.
class CFunctionName {
public:
    explicit CFunctionName(const char* pretty) noexcept;
    [[nodiscard]] const wchar_t* c_str() const noexcept { return m_text; }

private:
    static constexpr std::size_t kCapacity = 160;
    wchar_t m_text[kCapacity];
};

} // namespace qev

#include "platform/logger/FunctionName.inl"

#define QEV_WIDEN2(text) L##text
#define QEV_WIDEN(text) QEV_WIDEN2(text)
#define QEV_WFILE (::qev::BaseName(QEV_WIDEN(__FILE__)))
#define QEV_WFUNCTION (::qev::CFunctionName(__PRETTY_FUNCTION__).c_str())

#define QEV_LOG_ERROR(msg) ::QevLog(::qev::kLevelError, msg, QEV_WFILE, QEV_WFUNCTION, __LINE__)
#define QEV_LOG_TRACE(msg) ::QevLog(::qev::kLevelTrace, msg, QEV_WFILE, QEV_WFUNCTION, __LINE__)
