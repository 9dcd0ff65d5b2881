/*
 * Copies Unicode text out of a global memory block into a CString; the clipboard reader passes its
 * block handle to the general one.
 */
#include "platform/classlib/Clipboard.h"

#include <string>

bool ReadUnicodeTextBlock(HANDLE block, CString& text) {
    text.Empty();
    const auto* chars = block ? static_cast<const wchar_t*>(::GlobalLock(block)) : nullptr;
    if (!chars) {
        return false;
    }
    // GlobalSize counts bytes, so a block of 7 bytes yields 3 whole characters.
    const size_t capacity = ::GlobalSize(block) / sizeof(wchar_t);
    size_t length = 0;
    while (length < capacity && chars[length] != L'\0') {
        ++length;
    }
    text = CString(std::wstring(chars, length));
    ::GlobalUnlock(block);
    return true;
}

bool GetClipboardUnicodeText(CString& text) {
    return ReadUnicodeTextBlock(::GetClipboardData(CF_UNICODETEXT), text);
}
