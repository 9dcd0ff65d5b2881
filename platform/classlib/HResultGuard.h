// The boundaries where exceptions stop: a COM method answers an HRESULT, a window procedure 0. Expected
// failures are reported as HRESULTs in the first place; these catch what nobody expected.
#pragma once

#include "platform/logger/QevLog.h"

#include <windows.h>

#include <cwchar>
#include <exception>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace classlib::detail {

inline void LogEscaped(const char* what, const wchar_t* function) noexcept {
    wchar_t text[200] = L"exception stopped at a boundary: ";
    const std::size_t prefix = ::wcslen(text);
    std::size_t i = prefix;
    for (const char* p = what ? what : "unknown"; *p && i + 1 < std::size(text); ++p, ++i) {
        text[i] = static_cast<unsigned char>(*p);
    }
    text[i] = L'\0';
    ::QevLog(::qev::kLevelError, text, QEV_WFILE, function, 0);
}

} // namespace classlib::detail

// Runs f, which answers an HRESULT or nothing (S_OK); bad_alloc gives E_OUTOFMEMORY, anything else E_FAIL.
template <class F> [[nodiscard]] HRESULT GuardHResult(F&& f) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(std::forward<F>(f)())>) {
            std::forward<F>(f)();
            return S_OK;
        } else {
            return std::forward<F>(f)();
        }
    } catch (const std::bad_alloc&) {
        classlib::detail::LogEscaped("out of memory", QEV_WFUNCTION);
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        classlib::detail::LogEscaped(error.what(), QEV_WFUNCTION);
        return E_FAIL;
    } catch (...) {
        classlib::detail::LogEscaped(nullptr, QEV_WFUNCTION);
        return E_FAIL;
    }
}

// Runs f, which answers an LRESULT; any exception is logged and the message answers 0.
template <class F> [[nodiscard]] LRESULT GuardWndProc(F&& f) noexcept {
    try {
        return std::forward<F>(f)();
    } catch (const std::exception& error) {
        classlib::detail::LogEscaped(error.what(), QEV_WFUNCTION);
    } catch (...) {
        classlib::detail::LogEscaped(nullptr, QEV_WFUNCTION);
    }
    return 0;
}
