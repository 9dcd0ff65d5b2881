// The texts of the host's string services, addressed by number.
#pragma once

#include <windows.h>

#include <span>

struct CNumberedText {
    long number;
    const wchar_t* english;
    const wchar_t* german;
};

struct CStringTable {
    const CLSID* clsid;
    const wchar_t* name; // names the service in the call log
    std::span<const CNumberedText> texts;
};

[[nodiscard]] std::span<const CStringTable> StringTables();
