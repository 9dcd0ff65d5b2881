// A font description in a style; each attribute may be left open for a base style to give.
#pragma once

#include "platform/gridkit/GXClassLib.h"

#include <windows.h>

#include <optional>

class CGXFont {
public:
    CGXFont& SetBold(BOOL bold);
    // Points.
    CGXFont& SetSize(int points);
    CGXFont& SetFaceName(LPCWSTR faceName);

    [[nodiscard]] BOOL GetBold() const { return m_bold.value_or(FALSE); }
    [[nodiscard]] BOOL GetItalic() const { return m_italic.value_or(FALSE); }
    [[nodiscard]] BOOL GetUnderline() const { return m_underline.value_or(FALSE); }
    [[nodiscard]] int GetSize() const { return m_size.value_or(8); }
    [[nodiscard]] CString GetFaceName() const { return m_faceName.value_or(CString(L"Tahoma")); }
    [[nodiscard]] BOOL IsEmpty() const;

    // Attributes given here replace those of this font.
    void Override(const CGXFont& other);
    // Attributes this font leaves open are taken from the base.
    void ApplyBase(const CGXFont& base);

    // The description for CreateFontIndirect at the given zoom (percent) on a device with the
    // given pixels per inch.
    void FillLogFont(LOGFONTW& logFont, int zoomPercent, int pixelsPerInch) const;

    [[nodiscard]] BOOL operator==(const CGXFont& other) const;

private:
    std::optional<BOOL> m_bold;
    std::optional<BOOL> m_italic;
    std::optional<BOOL> m_underline;
    std::optional<int> m_size;
    std::optional<CString> m_faceName;
};
