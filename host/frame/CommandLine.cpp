/*
 * Turns the process command line into a CHostOptions in one pass over name and value pairs. The
 * first problem ends the pass with a text in *error and an empty result, so the caller gets either
 * complete options or none; options that are not given keep the defaults of the struct.
 */
#include "host/frame/CommandLine.h"

#include "host/objects/EntryRules.h"

#include <shellapi.h>

#include <cwchar>
#include <memory>

std::optional<CHostOptions> ParseCommandLine(const wchar_t* commandLine, std::wstring* error) {
    int count = 0;
    // The argument array and its strings are one block that LocalFree releases; the options keep
    // their own copies.
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> arguments(::CommandLineToArgvW(commandLine, &count),
                                                                    &::LocalFree);
    if (!arguments) {
        *error = L"The command line cannot be read.";
        return std::nullopt;
    }
    CHostOptions options;
    LPWSTR* argv = arguments.get();
    // Index 0 is the program name.
    for (int i = 1; i < count; ++i) {
        const std::wstring name = argv[i];
        // This comes before the name is checked, so an unknown option at the end of the line is
        // reported as needing a value.
        if (i + 1 >= count) {
            *error = name + L" needs a value.";
            return std::nullopt;
        }
        const wchar_t* value = argv[++i];
        if (name == L"--family") {
            const auto family = ParseFamily(value);
            if (!family) {
                *error = L"Unknown family: " + std::wstring(value);
                return std::nullopt;
            }
            options.family = *family;
            options.familyGiven = true;
        } else if (name == L"--dll") {
            options.dllPath = value;
        } else if (name == L"--tour") {
            options.tourDir = value;
        } else if (name == L"--lcid") {
            wchar_t* end = nullptr;
            // Base 0 accepts decimal and hex: "1033" and "0x409" both give 1033. "1033x" stops at
            // the x and is refused; an empty value gives 0 and is refused too.
            const unsigned long lcid = std::wcstoul(value, &end, 0);
            if (!end || *end != L'\0' || lcid == 0) {
                *error = L"Not a locale number: " + std::wstring(value);
                return std::nullopt;
            }
            options.lcid = static_cast<LCID>(lcid);
        } else if (name == L"--address") {
            // The module's port would refuse anything else.
            if (!IsValidIPv4Address(value) && !IsValidHostName(value)) {
                *error = L"Not an IP address or a host name: " + std::wstring(value);
                return std::nullopt;
            }
            options.address = value;
        } else if (name == L"--trace") {
            options.tracePath = value;
        } else {
            *error = L"Unknown option: " + name;
            return std::nullopt;
        }
    }
    return options;
}
