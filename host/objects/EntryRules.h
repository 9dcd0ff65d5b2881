// The host's checks of what a user may enter as a module's name or address.
#pragma once

#include <string_view>

// Dotted IPv4 for a unicast host: four decimal parts 0 to 255 without leading zeros, the first
// part 1 to 223 and not 127.
[[nodiscard]] bool IsValidIPv4Address(std::wstring_view text);

// A host name by RFC 1123: dot-separated labels of 1 to 63 letters, digits and hyphens, no label
// beginning or ending with a hyphen, at most 253 characters, and not all digits in the last label.
[[nodiscard]] bool IsValidHostName(std::wstring_view text);

// The module's private network: 192.168.1.N with N from 1 to 254.
[[nodiscard]] bool IsValidPrivateNetworkAddress(std::wstring_view text);

// A module name: a letter or an underscore first, then letters, digits and underscores, at most 40
// characters, no two underscores in a row and none at the end.
[[nodiscard]] bool IsValidModuleName(std::wstring_view text);
