#pragma once
// Inline part of QevLog.h: every module that logs carries it, and the DLL's interface stays plain C.

#include <cstring>

namespace qev {

namespace detail {

inline std::size_t Find(const char* text, std::size_t length, const char* word) noexcept {
    const std::size_t wordLength = std::strlen(word);
    for (std::size_t i = 0; i + wordLength <= length; ++i) {
        if (std::memcmp(text + i, word, wordLength) == 0)
            return i;
    }
    return length;
}

inline std::size_t FindLast(const char* text, std::size_t length, const char* word) noexcept {
    const std::size_t wordLength = std::strlen(word);
    for (std::size_t i = length; i >= wordLength; --i) {
        if (std::memcmp(text + i - wordLength, word, wordLength) == 0)
            return i - wordLength;
    }
    return length;
}

} // namespace detail

inline CFunctionName::CFunctionName(const char* pretty) noexcept : m_text{} {
    if (!pretty)
        return;
    std::size_t end = std::strlen(pretty);
    end = detail::Find(pretty, end, " [with "); // template arguments
    const std::size_t lambda = detail::Find(pretty, end, "::<lambda");
    const bool inLambda = lambda < end;
    if (inLambda)
        end = lambda;

    // The parameter list is the parenthesis that closes last; the name stands before it.
    std::size_t nameEnd = end;
    std::size_t close = end;
    while (close > 0 && pretty[close - 1] != ')')
        --close;
    if (close > 0) {
        int depth = 0;
        for (std::size_t i = close; i > 0; --i) {
            const char c = pretty[i - 1];
            depth += c == ')' ? 1 : c == '(' ? -1 : 0;
            if (depth == 0) {
                nameEnd = i - 1;
                break;
            }
        }
    }

    // The return type ends at the last space outside template brackets; an operator's own '<' or '>'
    // must not count as a bracket.
    std::size_t scanFrom = nameEnd;
    const std::size_t op = detail::FindLast(pretty, nameEnd, "operator");
    if (op < nameEnd)
        scanFrom = op;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = scanFrom; i > 0; --i) {
        const char c = pretty[i - 1];
        depth += c == '>' ? 1 : c == '<' ? -1 : 0;
        if (c == ' ' && depth == 0) {
            start = i;
            break;
        }
    }

    std::size_t out = 0;
    auto append = [&](const char* from, std::size_t count) {
        for (std::size_t i = 0; i < count && out + 1 < kCapacity; ++i)
            m_text[out++] = static_cast<wchar_t>(static_cast<unsigned char>(from[i]));
    };
    append(pretty + start, nameEnd - start);
    if (inLambda)
        append("::<lambda>", 10);
    m_text[out] = L'\0';
}

} // namespace qev
