#include "platform/classlib/String.h"

#include "platform/classlib/ModuleState.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <cwctype>
#include <stdio.h>

namespace {

bool IsWhitespace(wchar_t ch) {
    return std::iswspace(ch) != 0;
}

} // namespace

int CString::Compare(const wchar_t* other) const noexcept {
    return std::wcscmp(m_text.c_str(), other ? other : L"");
}

int CString::CompareNoCase(const wchar_t* other) const noexcept {
    return ::_wcsicmp(m_text.c_str(), other ? other : L"");
}

CString CString::Left(int count) const {
    if (count <= 0) {
        return CString();
    }
    return CString(m_text.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    if (first < 0) {
        first = 0;
    }
    if (count <= 0 || first >= GetLength()) {
        return CString();
    }
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) {
        return CString();
    }
    if (count >= GetLength()) {
        return *this;
    }
    return CString(m_text.substr(m_text.size() - static_cast<std::size_t>(count)));
}

int CString::Find(wchar_t ch, int start) const noexcept {
    if (start < 0 || start >= GetLength()) {
        return -1;
    }
    const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const noexcept {
    if (!sub || start < 0 || start > GetLength()) {
        return -1;
    }
    const std::size_t at = m_text.find(sub, static_cast<std::size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const noexcept {
    const std::size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* chars) const noexcept {
    if (!chars || !*chars) {
        return -1;
    }
    const std::size_t at = m_text.find_first_of(chars);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::Trim(wchar_t ch) {
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const wchar_t* chars) {
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft() {
    std::size_t first = 0;
    while (first < m_text.size() && IsWhitespace(m_text[first])) {
        ++first;
    }
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
    const wchar_t chars[] = {ch, L'\0'};
    return TrimLeft(chars);
}

CString& CString::TrimLeft(const wchar_t* chars) {
    if (chars && *chars) {
        m_text.erase(0, std::min(m_text.find_first_not_of(chars), m_text.size()));
    }
    return *this;
}

CString& CString::TrimRight() {
    std::size_t end = m_text.size();
    while (end > 0 && IsWhitespace(m_text[end - 1])) {
        --end;
    }
    m_text.erase(end);
    return *this;
}

CString& CString::TrimRight(wchar_t ch) {
    const wchar_t chars[] = {ch, L'\0'};
    return TrimRight(chars);
}

CString& CString::TrimRight(const wchar_t* chars) {
    if (chars && *chars) {
        const std::size_t last = m_text.find_last_not_of(chars);
        m_text.erase(last == std::wstring::npos ? 0 : last + 1);
    }
    return *this;
}

CString& CString::MakeUpper() {
    if (!m_text.empty()) {
        ::CharUpperBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    }
    return *this;
}

CString& CString::MakeLower() {
    if (!m_text.empty()) {
        ::CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    }
    return *this;
}

int CString::Replace(wchar_t oldChar, wchar_t newChar) {
    int count = 0;
    for (wchar_t& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    if (!oldText || !*oldText) {
        return 0;
    }
    const std::size_t oldLength = std::wcslen(oldText);
    const std::wstring replacement = newText ? newText : L"";
    int count = 0;
    std::wstring result;
    std::size_t from = 0;
    for (std::size_t at = m_text.find(oldText); at != std::wstring::npos; at = m_text.find(oldText, from)) {
        result.append(m_text, from, at - from);
        result += replacement;
        from = at + oldLength;
        ++count;
    }
    if (count > 0) {
        result.append(m_text, from, std::wstring::npos);
        m_text = std::move(result);
    }
    return count;
}

int CString::Remove(wchar_t ch) {
    const std::size_t before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, wchar_t ch) {
    const wchar_t text[] = {ch, L'\0'};
    return Insert(index, text);
}

int CString::Insert(int index, const wchar_t* text) {
    if (index < 0) {
        index = 0;
    }
    if (index > GetLength()) {
        index = GetLength();
    }
    if (text) {
        m_text.insert(static_cast<std::size_t>(index), text);
    }
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) {
        index = 0;
    }
    if (count > 0 && index < GetLength()) {
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    }
    return GetLength();
}

wchar_t* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) {
        m_text.resize(static_cast<std::size_t>(minLength));
    }
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        newLength = static_cast<int>(::wcsnlen(m_text.c_str(), m_text.size()));
    }
    m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
}

void CString::FormatV(const wchar_t* format, va_list args) {
    m_text.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const wchar_t* format, va_list args) {
    if (!format) {
        return;
    }
    // swprintf reads %s as narrow here; the CRT's own function keeps the meaning our formats are written for.
    va_list counting;
    va_copy(counting, args);
    const int length = ::_vscwprintf(format, counting);
    va_end(counting);
    if (length <= 0) {
        return;
    }
    const std::size_t start = m_text.size();
    m_text.resize(start + static_cast<std::size_t>(length));
    const int written =
        ::_vsnwprintf(m_text.data() + start, static_cast<std::size_t>(length) + 1, format, args);
    m_text.resize(start + static_cast<std::size_t>(written < 0 ? 0 : written));
}

void CString::AppendFormatRaw(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

BOOL CString::FormatMessageV(const wchar_t* format, const DWORD_PTR* inserts, std::size_t count) {
    if (!format) {
        return FALSE;
    }
    // The message syntax knows %1 to %99, and each reads its slot of the array.
    std::array<DWORD_PTR, 99> arguments;
    arguments.fill(reinterpret_cast<DWORD_PTR>(L""));
    std::copy_n(inserts, std::min(count, arguments.size()), arguments.begin());
    LPWSTR buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_ARGUMENT_ARRAY, format,
        0, 0, reinterpret_cast<LPWSTR>(&buffer), 0, reinterpret_cast<va_list*>(arguments.data()));
    const BOOL formatted = length != 0 && buffer;
    if (formatted) {
        m_text.assign(buffer, length);
    }
    if (buffer) {
        ::LocalFree(buffer);
    }
    return formatted;
}

BOOL CString::LoadString(UINT id) {
    return LoadString(AfxGetResourceHandle(), id);
}

BOOL CString::LoadString(HINSTANCE module, UINT id) {
    m_text.clear();
    // With a zero buffer size the function answers a pointer into the resource itself.
    const wchar_t* resource = nullptr;
    const int length = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || !resource) {
        return FALSE;
    }
    m_text.assign(resource, static_cast<std::size_t>(length));
    return TRUE;
}

BSTR CString::AllocSysString() const {
    return ::SysAllocStringLen(m_text.c_str(), static_cast<UINT>(m_text.size()));
}

BSTR CString::SetSysString(BSTR* target) const {
    if (!target) {
        return nullptr;
    }
    ::SysReAllocStringLen(target, m_text.c_str(), static_cast<UINT>(m_text.size()));
    return *target;
}
