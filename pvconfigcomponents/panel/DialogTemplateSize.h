// The pixel size of a page from its dialog template, as the host's property sheet lays it out.
#pragma once

#include <windows.h>

struct DialogFont {
    wchar_t faceName[32] = {};
    WORD pointSize = 0;
};

// The font that a template names; false when it names none.
[[nodiscard]] bool ReadTemplateFont(const WORD* dialogTemplate, DialogFont* font);

// Dialog units of a template (words 7 and 8, or 11 and 12 of an extended template).
[[nodiscard]] SIZE GetTemplateDialogUnits(const WORD* dialogTemplate);

// Converts the template's dialog units to pixels with the template font and the property
// sheet's own font.
[[nodiscard]] SIZE DialogTemplatePixelSize(const WORD* dialogTemplate);
