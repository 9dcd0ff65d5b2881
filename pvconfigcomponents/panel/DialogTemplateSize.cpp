#include "pvconfigcomponents/panel/DialogTemplateSize.h"

#include <cwchar>

namespace {

constexpr WORD kExtendedSignature = 0xFFFF;
// The property sheet's page template in the common controls library.
constexpr WORD kPropertySheetTemplateId = 1006;

struct FontMetrics {
    int averageWidth = 0;
    int characterHeight = 0;
    int textHeight = 0;
};

bool IsExtended(const WORD* dialogTemplate) {
    return dialogTemplate[1] == kExtendedSignature;
}

// Skips a menu or class field: 0xFFFF and an ordinal, or a zero-terminated string.
const WORD* SkipOrdinalOrString(const WORD* p) {
    if (*p == 0xFFFF) {
        return p + 2;
    }
    while (*p) {
        ++p;
    }
    return p + 1;
}

FontMetrics DialogBaseUnitMetrics() {
    const LONG units = ::GetDialogBaseUnits();
    return {LOWORD(units), HIWORD(units), HIWORD(units)};
}

FontMetrics MeasureFont(const DialogFont* font) {
    if (!font || !font->faceName[0]) {
        return DialogBaseUnitMetrics();
    }
    const HDC screen = ::GetDC(nullptr);
    if (!screen) {
        return DialogBaseUnitMetrics();
    }
    const int height = -::MulDiv(font->pointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    const HFONT handle = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                       0, 0, font->faceName);
    if (!handle) {
        ::ReleaseDC(nullptr, screen);
        return DialogBaseUnitMetrics();
    }
    const HGDIOBJ previous = ::SelectObject(screen, handle);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(screen, &metrics);
    static constexpr wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent = {};
    ::GetTextExtentPoint32W(screen, kAlphabet, 52, &extent);
    ::SelectObject(screen, previous);
    ::DeleteObject(handle);
    ::ReleaseDC(nullptr, screen);
    return {(extent.cx + 26) / 52, metrics.tmHeight + metrics.tmExternalLeading, metrics.tmHeight};
}

bool ReadPropertySheetFont(DialogFont* font) {
    const HMODULE library = ::LoadLibraryW(L"COMCTL32.DLL");
    if (!library) {
        return false;
    }
    bool found = false;
    if (const HRSRC resource =
            ::FindResourceW(library, MAKEINTRESOURCEW(kPropertySheetTemplateId), RT_DIALOG)) {
        if (const HGLOBAL loaded = ::LoadResource(library, resource)) {
            if (const auto* dialogTemplate = static_cast<const WORD*>(::LockResource(loaded))) {
                found = ReadTemplateFont(dialogTemplate, font);
            }
        }
    }
    ::FreeLibrary(library);
    return found;
}

} // namespace

bool ReadTemplateFont(const WORD* dialogTemplate, DialogFont* font) {
    const bool extended = IsExtended(dialogTemplate);
    const auto* dwords = reinterpret_cast<const DWORD*>(dialogTemplate);
    const DWORD style = extended ? dwords[3] : dwords[0];
    if (!(style & DS_SETFONT)) {
        return false;
    }
    const WORD* p = dialogTemplate + (extended ? 13 : 9);
    p = SkipOrdinalOrString(p); // menu
    p = SkipOrdinalOrString(p); // window class
    while (*p) {                // title
        ++p;
    }
    ++p;
    font->pointSize = *p;
    p += extended ? 3 : 1;
    size_t length = 0;
    while (p[length] && length < 31) {
        font->faceName[length] = static_cast<wchar_t>(p[length]);
        ++length;
    }
    font->faceName[length] = L'\0';
    return true;
}

SIZE GetTemplateDialogUnits(const WORD* dialogTemplate) {
    const bool extended = IsExtended(dialogTemplate);
    const auto width = static_cast<short>(dialogTemplate[extended ? 11 : 7]);
    const auto height = static_cast<short>(dialogTemplate[extended ? 12 : 8]);
    return {width, height};
}

SIZE DialogTemplatePixelSize(const WORD* dialogTemplate) {
    const SIZE units = GetTemplateDialogUnits(dialogTemplate);
    DialogFont templateFont;
    const FontMetrics m1 =
        MeasureFont(ReadTemplateFont(dialogTemplate, &templateFont) ? &templateFont : nullptr);
    DialogFont sheetFont;
    if (ReadPropertySheetFont(&sheetFont)) {
        const FontMetrics m2 = MeasureFont(&sheetFont);
        const int height = ::MulDiv(::MulDiv(units.cy, m2.characterHeight, 8), m1.textHeight, m2.textHeight);
        return {::MulDiv(units.cx, m1.averageWidth, 4), height};
    }
    return {::MulDiv(units.cx, m1.averageWidth, 4), ::MulDiv(units.cy, m1.characterHeight, 8)};
}
