// A module property that the host refused when a page wrote it. When a page's save fails on one, the
// host asks the page to show the error at the control that owns the property, as the real host does
// after it validated the module.
#pragma once

#include "host/core/HostState.h"

#include <oaidl.h>

#include <optional>
#include <string>
#include <utility>

struct IPVChild;

struct CValidationError {
    std::wstring property;
    HRESULT code;
};

class CValidationErrors {
public:
    // The latest refusal replaces an earlier one: only the one the save stopped at is shown.
    void Report(std::wstring property, HRESULT code) {
        m_pending = CValidationError{std::move(property), code};
    }
    [[nodiscard]] std::optional<CValidationError> Take() { return std::exchange(m_pending, std::nullopt); }
    void Clear() { m_pending.reset(); }

private:
    std::optional<CValidationError> m_pending;
};

// The error's text, help file and context for the language, as error information.
[[nodiscard]] HRESULT CreateValidationErrorInfo(const CValidationError& error, LCID lcid, IErrorInfo** info);

// Saves the page. A failure that comes from a refused property goes back to the page as a validation
// error; *shownAtControl tells whether a control of the page took it (and showed it).
[[nodiscard]] HRESULT SavePage(IPVChild& page, CHostState& state, CValidationErrors& errors,
                               bool* shownAtControl);
