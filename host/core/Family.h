// The two starter families that the host can show.
#pragma once

#include <optional>
#include <string_view>

enum class Family { T61, T65 };

[[nodiscard]] constexpr const wchar_t* FamilyName(Family family) {
    return family == Family::T61 ? L"T61" : L"T65";
}

[[nodiscard]] inline std::optional<Family> ParseFamily(std::wstring_view text) {
    if (text == L"T61") {
        return Family::T61;
    }
    if (text == L"T65") {
        return Family::T65;
    }
    return std::nullopt;
}
