// Unicode text from clipboard memory blocks: Wine's clipboard puts a zero in the last character of
// every text it hands over, so a block without one is made here and read directly.
#include "platform/classlib/Clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A block of the characters (their zero included), cut back to its first bytes: the bytes beyond
// its end are still there, as the memory after any block holds something.
HGLOBAL Block(const std::wstring& characters, size_t bytes) {
    const size_t written = (characters.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, written);
    if (!block) {
        return nullptr;
    }
    std::memcpy(::GlobalLock(block), characters.c_str(), written);
    ::GlobalUnlock(block);
    if (bytes < written && ::GlobalReAlloc(block, bytes, 0) != block) {
        ::GlobalFree(block);
        return nullptr;
    }
    return block;
}

TEST(Clipboard, ATextEndsAtItsZeroOrWhereItsBlockEnds) {
    const struct {
        const wchar_t* characters;
        size_t bytes;
        const wchar_t* text;
    } cases[] = {
        {L"ab\0cd", 6 * sizeof(wchar_t), L"ab"},
        {L"abcd", 2 * sizeof(wchar_t), L"ab"},
        {L"abcd", 2 * sizeof(wchar_t) + 1, L"ab"},
        {L"abcd", 1, L""},
    };
    for (const auto& c : cases) {
        const std::wstring characters(c.characters, 5);
        HGLOBAL block = Block(characters, c.bytes);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(::GlobalSize(block), c.bytes);
        CString text(L"old");
        EXPECT_TRUE(ReadUnicodeTextBlock(block, text));
        EXPECT_EQ(text, CString(c.text)) << c.bytes << " bytes";
        ::GlobalFree(block);
    }
    CString text(L"old");
    EXPECT_FALSE(ReadUnicodeTextBlock(nullptr, text));
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace
