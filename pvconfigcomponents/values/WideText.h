// The converters work on standard wide strings inside and hand the framework's string class out.
#pragma once

#include "platform/classlib/String.h"

#include <cwchar>
#include <cwctype>
#include <string>

[[nodiscard]] inline std::wstring ToWide(const CString& text) {
    return text.str();
}

// A null pointer becomes an empty string, because std::wstring must not be built from null.
[[nodiscard]] inline std::wstring ToWide(LPCWSTR text) {
    return text ? std::wstring(text) : std::wstring();
}

[[nodiscard]] inline CString ToCString(const std::wstring& text) {
    return CString(text);
}

// For "  12 " first stops at 2 and last at 4, giving "12". Text of blanks alone leaves first equal
// to last, giving an empty string.
[[nodiscard]] inline std::wstring TrimmedWide(const std::wstring& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::iswspace(text[first])) {
        ++first;
    }
    while (last > first && std::iswspace(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

[[nodiscard]] inline std::wstring WithoutChars(std::wstring text, const wchar_t* removed) {
    // wcschr also finds the terminator of removed, so the extra test keeps embedded null
    // characters in the text.
    std::erase_if(text, [removed](wchar_t c) { return std::wcschr(removed, c) != nullptr && c != L'\0'; });
    return text;
}
