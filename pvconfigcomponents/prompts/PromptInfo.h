// A user-visible message: its text and the help topic that explains it.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CPromptInfo {
public:
    CPromptInfo() = default;
    CPromptInfo(const CString& text, const CString& helpFile, DWORD helpContext)
        : m_text(text), m_helpFile(helpFile), m_helpContext(helpContext) {}
    virtual ~CPromptInfo() = default;

    void Clear() {
        m_text.Empty();
        m_helpFile.Empty();
        m_helpContext = 0;
    }

    CString m_text;
    CString m_helpFile;
    DWORD m_helpContext = 0;
};

// Failures in this range carry a message for the user, held by the host's prompt service.
constexpr HRESULT kFirstPromptCode = static_cast<HRESULT>(0x80040200);
constexpr HRESULT kLastPromptCode = static_cast<HRESULT>(0x80040228);

[[nodiscard]] inline bool IsPromptCode(HRESULT hr) {
    return static_cast<unsigned long>(hr) >= static_cast<unsigned long>(kFirstPromptCode) &&
           static_cast<unsigned long>(hr) <= static_cast<unsigned long>(kLastPromptCode);
}

// Fills the record from the host's prompt service.
[[nodiscard]] HRESULT GetPromptInfo(HRESULT code, CPromptInfo* prompt);
// As above; the prompt's text is then formatted with the inserts as %1 and %2.
[[nodiscard]] HRESULT GetPromptInfo(HRESULT code, LPCWSTR insert1, CPromptInfo* prompt);
[[nodiscard]] HRESULT GetPromptInfo(HRESULT code, LPCWSTR insert1, LPCWSTR insert2, CPromptInfo* prompt);

// Puts "label:  " in front of the prompt's text.
void PrefixPromptText(CPromptInfo* prompt, LPCWSTR label);
