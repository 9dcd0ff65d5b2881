// host.exe's command line: --family T61|T65, --dll <path>, --tour <dir>, --lcid <n>, --address <text>,
// --trace <file>.
#pragma once

#include "host/core/Family.h"

#include <windows.h>

#include <optional>
#include <string>

struct CHostOptions {
    Family family = Family::T61;
    bool familyGiven = false; // a tour without a family visits both
    std::wstring dllPath;     // empty: PVVelquorT61E.dll beside host.exe
    std::wstring tourDir;     // empty: an interactive session
    LCID lcid = 1033;
    std::wstring address;   // empty: the module starts on its private network
    std::wstring tracePath; // empty: the calls that reach the host are not written out
};

// Nothing, with the reason in *error, when the line cannot be understood.
[[nodiscard]] std::optional<CHostOptions> ParseCommandLine(const wchar_t* commandLine, std::wstring* error);

inline constexpr const wchar_t* kUsage =
    L"Usage: host.exe [--family T61|T65] [--dll <path>] [--tour <folder>] [--lcid <number>] "
    L"[--address <IP address or host name>] [--trace <file>]";
