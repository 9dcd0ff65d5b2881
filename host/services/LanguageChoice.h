// The services know two languages: English, and German as the test language.
#pragma once

#include <windows.h>

[[nodiscard]] constexpr bool IsGerman(LCID lcid) {
    return PRIMARYLANGID(LANGIDFROMLCID(lcid)) == LANG_GERMAN;
}
