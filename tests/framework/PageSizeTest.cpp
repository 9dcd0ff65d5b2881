// The page size that the host lays out from: worked out here from the template bytes of the resource
// DLL and the fonts they name, and compared with what the page answers.
#include "tests/framework/support/PageFixture.h"

#include <cwchar>
#include <string>

namespace vq::test {
namespace {

#pragma pack(push, 2)
struct ExtendedTemplateHeader {
    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
    WORD items;
    short x;
    short y;
    short cx;
    short cy;
};
#pragma pack(pop)

struct TemplateFacts {
    int cx = 0;
    int cy = 0;
    bool hasFont = false;
    int points = 0;
    std::wstring face;
};

const WORD* SkipNameOrOrdinal(const WORD* p) {
    if (*p == 0xFFFF) {
        return p + 2;
    }
    return p + std::wcslen(reinterpret_cast<const wchar_t*>(p)) + 1;
}

TemplateFacts ReadTemplate(const void* bytes) {
    TemplateFacts facts;
    const auto* words = static_cast<const WORD*>(bytes);
    const WORD* p = nullptr;
    DWORD style = 0;
    const bool extended = words[1] == 0xFFFF;
    if (extended) {
        const auto* header = static_cast<const ExtendedTemplateHeader*>(bytes);
        style = header->style;
        facts.cx = header->cx;
        facts.cy = header->cy;
        p = reinterpret_cast<const WORD*>(header + 1);
    } else {
        const auto* header = static_cast<const DLGTEMPLATE*>(bytes);
        style = header->style;
        facts.cx = header->cx;
        facts.cy = header->cy;
        p = reinterpret_cast<const WORD*>(header + 1);
    }
    p = SkipNameOrOrdinal(p); // menu
    p = SkipNameOrOrdinal(p); // class
    p = SkipNameOrOrdinal(p); // title
    if (style & DS_SETFONT) {
        facts.hasFont = true;
        facts.points = *p++;
        if (extended) {
            p += 2; // weight, italic and character set
        }
        facts.face = reinterpret_cast<const wchar_t*>(p);
    }
    return facts;
}

const void* FindTemplate(HMODULE module, UINT id) {
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
    return resource ? ::LockResource(::LoadResource(module, resource)) : nullptr;
}

struct FontFacts {
    int averageWidth;
    int characterHeight;
    int textHeight;
};

FontFacts MeasureFont(const TemplateFacts& facts) {
    if (!facts.hasFont) {
        const LONG units = ::GetDialogBaseUnits();
        return {LOWORD(units), HIWORD(units), HIWORD(units)};
    }
    const HDC screen = ::GetDC(nullptr);
    LOGFONTW logFont{};
    logFont.lfHeight = -::MulDiv(facts.points, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(logFont.lfFaceName, facts.face.c_str(), LF_FACESIZE - 1);
    const HFONT font = ::CreateFontIndirectW(&logFont);
    const HGDIOBJ previous = ::SelectObject(screen, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(screen, &metrics);
    SIZE alphabet{};
    ::GetTextExtentPoint32W(screen, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
    ::SelectObject(screen, previous);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, screen);
    return {(alphabet.cx + 26) / 52, metrics.tmHeight + metrics.tmExternalLeading, metrics.tmHeight};
}

// The property sheet's own page template names the font the host's frame uses.
bool PropertySheetFont(TemplateFacts* facts) {
    const HMODULE library = ::LoadLibraryW(L"comctl32.dll");
    const void* sheet = library ? FindTemplate(library, 1006) : nullptr;
    if (sheet) {
        *facts = ReadTemplate(sheet);
    }
    if (library) {
        ::FreeLibrary(library);
    }
    return sheet && facts->hasFont;
}

SIZE ExpectedSize(const TemplateFacts& page) {
    const FontFacts own = MeasureFont(page);
    TemplateFacts sheet;
    if (PropertySheetFont(&sheet)) {
        const FontFacts frame = MeasureFont(sheet);
        return {::MulDiv(page.cx, own.averageWidth, 4),
                ::MulDiv(::MulDiv(page.cy, frame.characterHeight, 8), own.textHeight, frame.textHeight)};
    }
    return {::MulDiv(page.cx, own.averageWidth, 4), ::MulDiv(page.cy, own.characterHeight, 8)};
}

INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// Windows' own conversion of the template's width, from a dialog made of the same bytes.
int WindowsWidth(const void* bytes, int cx, HWND parent) {
    const HWND dialog = ::CreateDialogIndirectParamW(nullptr, static_cast<const DLGTEMPLATE*>(bytes), parent,
                                                     IdleDialogProc, 0);
    if (!dialog) {
        return -1;
    }
    RECT rect{0, 0, cx, 0};
    ::MapDialogRect(dialog, &rect);
    ::DestroyWindow(dialog);
    return rect.right;
}

using PageSizeTest = CPageTest;

TEST_F(PageSizeTest, SizeComesFromTheTemplateAndItsFont) {
    const std::wstring resources = TestPagesDir() + L"PVTestPagesENU.dll";
    const HMODULE english = ::LoadLibraryExW(resources.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(english, nullptr);

    struct Case {
        const CLSID* clsid;
        UINT templateId;
        bool extended;
        bool hasFont;
    };
    for (const Case& c : {Case{&CLSID_TestPeriodicPage, IDD_TEST_PERIODIC, false, true},
                          Case{&CLSID_TestEnumPage, IDD_TEST_EXTENDED, true, true},
                          Case{&CLSID_TestPlainPage, IDD_TEST_NOFONT, false, false}}) {
        SCOPED_TRACE(c.templateId);
        const void* bytes = FindTemplate(english, c.templateId);
        ASSERT_NE(bytes, nullptr);
        ASSERT_EQ(static_cast<const WORD*>(bytes)[1] == 0xFFFF, c.extended);
        const TemplateFacts facts = ReadTemplate(bytes);
        ASSERT_EQ(facts.hasFont, c.hasFont);
        const SIZE expected = ExpectedSize(facts);

        TComPtr<IPVChild> page = CreatePage(*c.clsid);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->Init(m_parent.Get()), S_OK);
        SIZE size{-1, -1};
        // No window is needed: the size is the template's.
        ASSERT_EQ(Face<IPVPanel>(page.Get())->GetSize(&size), S_OK);
        EXPECT_EQ(size.cx, expected.cx);
        EXPECT_EQ(size.cy, expected.cy);
        EXPECT_EQ(size.cx, WindowsWidth(bytes, facts.cx, Frame()));
    }
    ::FreeLibrary(english);
}

} // namespace
} // namespace vq::test
