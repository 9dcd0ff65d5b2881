// A wide text with value semantics and the usual CString members.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdarg>
#include <functional>
#include <string>
#include <type_traits>

class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(const wchar_t* text, int length)
        : m_text(text && length > 0 ? std::wstring(text, length) : std::wstring()) {}
    explicit CString(wchar_t ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}
    explicit CString(std::wstring text) noexcept : m_text(std::move(text)) {}

    CString& operator=(const wchar_t* text) {
        m_text = text ? text : L"";
        return *this;
    }
    CString& operator=(wchar_t ch) {
        m_text.assign(1, ch);
        return *this;
    }

    operator LPCWSTR() const noexcept { return m_text.c_str(); }
    LPCWSTR GetString() const noexcept { return m_text.c_str(); }
    const std::wstring& str() const noexcept { return m_text; }
    int GetLength() const noexcept { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const noexcept { return m_text.empty(); }
    void Empty() noexcept { m_text.clear(); }

    wchar_t GetAt(int index) const { return m_text.at(Index(index)); }
    wchar_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, wchar_t ch) { m_text.at(Index(index)) = ch; }

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const wchar_t* text) {
        if (text) {
            m_text += text;
        }
        return *this;
    }
    CString& operator+=(wchar_t ch) {
        m_text += ch;
        return *this;
    }

    // Ordinal comparison: negative, zero or positive.
    [[nodiscard]] int Compare(const wchar_t* other) const noexcept;
    [[nodiscard]] int CompareNoCase(const wchar_t* other) const noexcept;

    [[nodiscard]] CString Left(int count) const;
    [[nodiscard]] CString Mid(int first) const;
    [[nodiscard]] CString Mid(int first, int count) const;
    [[nodiscard]] CString Right(int count) const;

    // Zero-based index of the first match at or after start, or -1.
    [[nodiscard]] int Find(wchar_t ch, int start = 0) const noexcept;
    [[nodiscard]] int Find(const wchar_t* sub, int start = 0) const noexcept;
    [[nodiscard]] int ReverseFind(wchar_t ch) const noexcept;
    [[nodiscard]] int FindOneOf(const wchar_t* chars) const noexcept;

    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    CString& MakeUpper();
    CString& MakeLower();

    // Each answers the number of replacements or removals.
    int Replace(wchar_t oldChar, wchar_t newChar);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    // Each answers the new length.
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    // A writable buffer of at least minLength characters plus the terminator; ReleaseBuffer(-1) takes the
    // length from the terminator, another value sets it.
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Microsoft's conversions: %s and %c take wide arguments, %S and %C narrow ones. A CString argument
    // is passed as its text.
    template <class... Args> void Format(const wchar_t* format, const Args&... args) {
        m_text.clear();
        AppendFormatRaw(format, FormatArg(args)...);
    }
    template <class... Args> void AppendFormat(const wchar_t* format, const Args&... args) {
        AppendFormatRaw(format, FormatArg(args)...);
    }
    // The format comes from the string table of the current resource handle.
    template <class... Args> BOOL Format(UINT formatId, const Args&... args) {
        CString format;
        if (!format.LoadString(formatId)) {
            return FALSE;
        }
        Format(format.GetString(), args...);
        return TRUE;
    }
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormatV(const wchar_t* format, va_list args);

    // The message syntax of Windows ("%1", "%2!d!"); each insert is a text (null reads as empty) or an
    // integer. Inserts that the format names beyond those given read as empty texts, never as whatever
    // lies beyond them. FALSE, and the text unchanged, when the format cannot be formatted.
    template <class... Args> BOOL FormatMessage(const wchar_t* format, const Args&... args) {
        const DWORD_PTR inserts[] = {MessageInsert(args)..., 0};
        return FormatMessageV(format, inserts, sizeof...(Args));
    }
    BOOL FormatMessageV(const wchar_t* format, const DWORD_PTR* inserts, std::size_t count);

    // From the string table of the module's current resource handle; empty and FALSE when missing.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE module, UINT id);

    // A new BSTR that the caller frees.
    [[nodiscard]] BSTR AllocSysString() const;
    // Reallocates *target to this text and answers it.
    BSTR SetSysString(BSTR* target) const;

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a) += b; }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString(a) += b; }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a) += b; }
    friend CString operator+(wchar_t a, const CString& b) { return CString(a) += b; }

    friend bool operator==(const CString& a, const CString& b) noexcept { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) == 0; }
    friend bool operator==(const wchar_t* a, const CString& b) noexcept { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) noexcept { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) noexcept { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) noexcept { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) noexcept { return a.Compare(b) < 0; }
    friend bool operator<(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) < 0; }
    friend bool operator<(const wchar_t* a, const CString& b) noexcept { return b.Compare(a) > 0; }
    friend bool operator>(const CString& a, const CString& b) noexcept { return a.Compare(b) > 0; }
    friend bool operator<=(const CString& a, const CString& b) noexcept { return a.Compare(b) <= 0; }
    friend bool operator>=(const CString& a, const CString& b) noexcept { return a.Compare(b) >= 0; }

private:
    static const wchar_t* FormatArg(const CString& text) noexcept { return text.GetString(); }
    template <class T> static const T& FormatArg(const T& value) noexcept {
        static_assert(std::is_trivially_copyable_v<T>, "only plain values and texts can be formatted");
        return value;
    }
    void AppendFormatRaw(const wchar_t* format, ...);
    static DWORD_PTR MessageInsert(const CString& text) noexcept {
        return reinterpret_cast<DWORD_PTR>(text.GetString());
    }
    static DWORD_PTR MessageInsert(const wchar_t* text) noexcept {
        return reinterpret_cast<DWORD_PTR>(text ? text : L"");
    }
    template <class T>
    requires std::is_integral_v<T>
    static DWORD_PTR MessageInsert(T value) noexcept { return static_cast<DWORD_PTR>(value); }
    std::size_t Index(int index) const { return index < 0 ? m_text.size() : static_cast<std::size_t>(index); }

    std::wstring m_text;
};

template <> struct std::hash<CString> {
    std::size_t operator()(const CString& text) const noexcept {
        return std::hash<std::wstring>()(text.str());
    }
};
