// The prompt service's messages: FormatMessage syntax, %1 the text the user entered and %2 a limit.
#pragma once

#include <windows.h>

struct CPromptText {
    const wchar_t* text;
    const wchar_t* helpFile;
    DWORD helpContext;
};

// English for every language but German (LCID 1031, or any German sublanguage).
// Answers false for a code outside the prompt range.
[[nodiscard]] bool FindPromptText(HRESULT code, LCID lcid, CPromptText* prompt);
