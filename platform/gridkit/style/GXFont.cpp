/*
 * Builds a font description from optional attributes and lays one description over another, in
 * either direction. Override lets the other font win, ApplyBase lets this one win, and both work
 * attribute by attribute. FillLogFont comes last: it reads through the getters, so whatever is
 * still open takes their defaults.
 */
#include "platform/gridkit/style/GXFont.h"

#include <cwchar>

CGXFont& CGXFont::SetBold(BOOL bold) {
    m_bold = bold ? TRUE : FALSE;
    return *this;
}

CGXFont& CGXFont::SetSize(int points) {
    m_size = points;
    return *this;
}

CGXFont& CGXFont::SetFaceName(LPCWSTR faceName) {
    m_faceName = CString(faceName ? faceName : L"");
    return *this;
}

BOOL CGXFont::IsEmpty() const {
    // Tests whether attributes are given, not their values: a font with bold set to FALSE is not
    // empty.
    return !m_bold && !m_italic && !m_underline && !m_size && !m_faceName;
}

namespace {
template <class T> void TakeIfGiven(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (theirs) {
        mine = theirs;
    }
}

template <class T> void TakeIfOpen(std::optional<T>& mine, const std::optional<T>& theirs) {
    if (!mine) {
        mine = theirs;
    }
}
} // namespace

void CGXFont::Override(const CGXFont& other) {
    TakeIfGiven(m_bold, other.m_bold);
    TakeIfGiven(m_italic, other.m_italic);
    TakeIfGiven(m_underline, other.m_underline);
    TakeIfGiven(m_size, other.m_size);
    TakeIfGiven(m_faceName, other.m_faceName);
}

void CGXFont::ApplyBase(const CGXFont& base) {
    TakeIfOpen(m_bold, base.m_bold);
    TakeIfOpen(m_italic, base.m_italic);
    TakeIfOpen(m_underline, base.m_underline);
    TakeIfOpen(m_size, base.m_size);
    TakeIfOpen(m_faceName, base.m_faceName);
}

void CGXFont::FillLogFont(LOGFONTW& logFont, int zoomPercent, int pixelsPerInch) const {
    logFont = LOGFONTW{};
    // Negative asks GDI for character height instead of cell height. 8 points at 100 percent and
    // 96 pixels per inch: 800 * 96 / 7200 = 10.67, rounded to -11.
    logFont.lfHeight = -MulDiv(GetSize() * zoomPercent, pixelsPerInch, 72 * 100);
    logFont.lfWeight = GetBold() ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = GetItalic() ? 1 : 0;
    logFont.lfUnderline = GetUnderline() ? 1 : 0;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = DEFAULT_QUALITY;
    const CString face = GetFaceName();
    // Copies at most 31 characters; the structure was zeroed above, so a longer name is cut and
    // still terminated.
    wcsncpy(logFont.lfFaceName, static_cast<LPCWSTR>(face), LF_FACESIZE - 1);
}

BOOL CGXFont::operator==(const CGXFont& other) const {
    return m_bold == other.m_bold && m_italic == other.m_italic && m_underline == other.m_underline &&
           m_size == other.m_size && m_faceName == other.m_faceName;
}
