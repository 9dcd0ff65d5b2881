/*
 * Judges typed text as an address, a host name or a module name by comparing characters alone,
 * without a network lookup or a locale. Both address checks let ParseDotted settle the syntax and
 * then narrow the four numbers it returns. The functions keep no state and can be called in any
 * order.
 */
#include "host/objects/EntryRules.h"

#include <array>
#include <optional>

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// The four parts of a dotted address, or nothing when the syntax is wrong.
std::optional<std::array<int, 4>> ParseDotted(std::wstring_view text) {
    std::array<int, 4> parts{};
    size_t part = 0;
    size_t digits = 0;
    int value = 0;
    // The index runs one step past the text, so that its end closes the last part just as a dot
    // closes the others.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == L'.') {
            // An empty part, as in "1..2.3", stops here, and so does a fifth one before it is
            // written past the array.
            if (digits == 0 || part == parts.size()) {
                return std::nullopt;
            }
            parts[part++] = value;
            digits = 0;
            value = 0;
            continue;
        }
        // A zero may stand alone but takes no further digit: "10" passes, "01" is refused at the
        // 1.
        if (!IsDigit(text[i]) || digits == 3 || (digits == 1 && value == 0)) {
            return std::nullopt; // not a digit, too long, or a leading zero
        }
        value = value * 10 + (text[i] - L'0');
        ++digits;
        if (value > 255) {
            return std::nullopt;
        }
    }
    if (part != parts.size()) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

bool IsValidIPv4Address(std::wstring_view text) {
    const auto parts = ParseDotted(text);
    return parts && (*parts)[0] >= 1 && (*parts)[0] <= 223 && (*parts)[0] != 127;
}

bool IsValidHostName(std::wstring_view text) {
    if (text.empty() || text.size() > 253) {
        return false;
    }
    size_t start = 0;
    bool lastLabelAllDigits = false;
    // The bound includes the size, so a trailing dot is seen: in "plc." the last pass starts at 4,
    // finds an empty label and refuses it.
    while (start <= text.size()) {
        size_t end = text.find(L'.', start);
        if (end == std::wstring_view::npos) {
            end = text.size();
        }
        const std::wstring_view label = text.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == L'-' || label.back() == L'-') {
            return false;
        }
        lastLabelAllDigits = true;
        for (wchar_t c : label) {
            if (!IsLetter(c) && !IsDigit(c) && c != L'-') {
                return false;
            }
            lastLabelAllDigits = lastLabelAllDigits && IsDigit(c);
        }
        start = end + 1;
    }
    return !lastLabelAllDigits;
}

bool IsValidPrivateNetworkAddress(std::wstring_view text) {
    const auto parts = ParseDotted(text);
    return parts && (*parts)[0] == 192 && (*parts)[1] == 168 && (*parts)[2] == 1 && (*parts)[3] >= 1 &&
           (*parts)[3] <= 254;
}

bool IsValidModuleName(std::wstring_view text) {
    if (text.empty() || text.size() > 40 || IsDigit(text.front()) || text.back() == L'_' ||
        text.find(L"__") != std::wstring_view::npos) {
        return false;
    }
    for (wchar_t c : text) {
        if (!IsLetter(c) && !IsDigit(c) && c != L'_') {
            return false;
        }
    }
    return true;
}
