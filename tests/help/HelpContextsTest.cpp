// Every help context that a page or a dialog asks for leads to a topic of the compiled help file. The
// file's own context map is read from VQ_HELP_CONTEXTS, written at build time from the built .chm.
#include "host/frame/PageCatalog.h"
#include "resources/resource.h"
#include "tests/pages/support/DevicePageTest.h"
#include "tests/support/DistDir.h"

#include "PVFrameworkInterfaces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vq::test {
namespace {

// A dialog resource asks for the topic of its id plus this (the page framework's rule).
constexpr DWORD kResourceHelpBase = 0x20000;

// context -> topic, from the lines "131072 /index.htm".
std::map<DWORD, std::string> ReadHelpMap() {
    std::map<DWORD, std::string> topics;
    const char* path = std::getenv("VQ_HELP_CONTEXTS");
    if (!path) {
        return topics;
    }
    std::ifstream file(path);
    DWORD context = 0;
    std::string topic;
    while (file >> context >> topic) {
        topics[context] = topic;
    }
    return topics;
}

const std::map<DWORD, std::string>& HelpMap() {
    static const std::map<DWORD, std::string> topics = ReadHelpMap();
    return topics;
}

// The template that each page of the host's catalog is made from.
struct CPageTemplate {
    Family family;
    const wchar_t* fileName;
    UINT templateId;
};

// clang-format off
constexpr CPageTemplate kPageTemplates[] = {
    {Family::T61, L"general",             IDD_GENERAL},
    {Family::T61, L"parameters",          IDD_PARAMETERS},
    {Family::T61, L"status",              IDD_T61_STATUS},
    {Family::T61, L"tag-configuration",   IDD_T61_TAG_CONFIGURATION},
    {Family::T61, L"fault-configuration", IDD_T61_FAULT_CONFIG},
    {Family::T61, L"motor-protection",    IDD_T61_MOTOR_PROTECTION},
    {Family::T61, L"fault-status",        IDD_FAULT_STATUS},
    {Family::T61, L"user-io",             IDD_USER_IO},
    {Family::T65, L"general",             IDD_GENERAL},
    {Family::T65, L"parameters",          IDD_PARAMETERS},
    {Family::T65, L"status",              IDD_T65_STATUS},
    {Family::T65, L"tag-configuration",   IDD_T65_TAG_CONFIGURATION},
    {Family::T65, L"fault-configuration", IDD_T65_FAULT_CONFIG},
    {Family::T65, L"motor-protection",    IDD_T65_MOTOR_PROTECTION},
    {Family::T65, L"speed-limits",        IDD_T65_SPEED_LIMITS},
    {Family::T65, L"starting",            IDD_T65_STARTING},
    {Family::T65, L"stopping",            IDD_T65_STOPPING},
    {Family::T65, L"fault-status",        IDD_FAULT_STATUS},
    {Family::T65, L"user-io",             IDD_USER_IO},
};
// clang-format on

const CPageTemplate* FindTemplate(Family family, const wchar_t* fileName) {
    for (const CPageTemplate& page : kPageTemplates) {
        if (page.family == family && std::wstring(page.fileName) == fileName) {
            return &page;
        }
    }
    return nullptr;
}

std::string Narrow(const wchar_t* text) {
    std::string narrow;
    for (; *text; ++text) {
        narrow += static_cast<char>(*text);
    }
    return narrow;
}

// Walks a dialog template (DIALOG or DIALOGEX) and answers whether it holds a control with the id.
class CTemplateReader {
public:
    CTemplateReader(const BYTE* data, DWORD size) : m_data(data), m_end(data + size) {}

    [[nodiscard]] bool HoldsControl(DWORD wanted) {
        const bool extended = Word(0) == 1 && Word(2) == 0xFFFF;
        DWORD style = 0;
        WORD count = 0;
        if (extended) {
            m_at = m_data + 12; // version, signature, help id, extended style
            style = Dword();
            count = NextWord();
        } else {
            style = Dword();
            m_at += 4; // extended style
            count = NextWord();
        }
        m_at += 8;           // x, y, cx, cy
        SkipNameOrOrdinal(); // menu
        SkipNameOrOrdinal(); // class
        SkipString();        // title
        if (style & DS_SETFONT) {
            m_at += extended ? 6 : 2; // point size; weight, italic, character set
            SkipString();
        }
        for (WORD item = 0; item < count && m_at < m_end; ++item) {
            Align();
            DWORD id = 0;
            if (extended) {
                m_at += 12 + 8; // help id, extended style, style; x, y, cx, cy
                id = Dword();
            } else {
                m_at += 8 + 8; // style, extended style; x, y, cx, cy
                id = NextWord();
            }
            if (id == wanted) {
                return true;
            }
            SkipNameOrOrdinal(); // class
            SkipNameOrOrdinal(); // title
            const WORD creationData = NextWord();
            m_at += creationData;
        }
        return false;
    }

private:
    [[nodiscard]] WORD Word(size_t offset) const {
        return m_data + offset + 2 <= m_end ? *reinterpret_cast<const WORD*>(m_data + offset) : 0;
    }
    WORD NextWord() {
        const WORD value = m_at + 2 <= m_end ? *reinterpret_cast<const WORD*>(m_at) : 0;
        m_at += 2;
        return value;
    }
    DWORD Dword() {
        const DWORD value = m_at + 4 <= m_end ? *reinterpret_cast<const DWORD*>(m_at) : 0;
        m_at += 4;
        return value;
    }
    void Align() { m_at = m_data + ((m_at - m_data + 3) & ~static_cast<ptrdiff_t>(3)); }
    void SkipString() {
        while (m_at + 2 <= m_end && NextWord() != 0) {
        }
    }
    void SkipNameOrOrdinal() {
        const WORD first = m_at + 2 <= m_end ? *reinterpret_cast<const WORD*>(m_at) : 0;
        if (first == 0xFFFF) {
            m_at += 4;
        } else {
            SkipString();
        }
    }

    const BYTE* m_data;
    const BYTE* m_end;
    const BYTE* m_at = nullptr;
};

BOOL CALLBACK CollectDialog(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
    if (IS_INTRESOURCE(name)) {
        reinterpret_cast<std::vector<UINT>*>(list)->push_back(
            static_cast<UINT>(reinterpret_cast<UINT_PTR>(name)));
    }
    return TRUE;
}

TEST(HelpContexts, TheHelpFileMapsContextsToTopics) {
    ASSERT_FALSE(HelpMap().empty()) << "no context map in VQ_HELP_CONTEXTS";
    EXPECT_EQ(HelpMap().count(kResourceHelpBase), 1u) << "the overview topic";
}

struct CPageCase {
    Family family;
    CPageEntry entry;
};

std::vector<CPageCase> CatalogPages() {
    std::vector<CPageCase> pages;
    for (Family family : {Family::T61, Family::T65}) {
        for (const CPageEntry& entry : PagesOf(family)) {
            pages.push_back({family, entry});
        }
    }
    return pages;
}

// A page tells whether it provides help once its window exists, as the host asks it.
class PageHelpTest : public CDevicePageTest, public testing::WithParamInterface<CPageCase> {
protected:
    PageHelpTest() : CDevicePageTest(GetParam().family) {}
};

TEST_P(PageHelpTest, APageThatProvidesHelpHasTheTopicOfItsTemplate) {
    const CPageTemplate* page = FindTemplate(GetParam().family, GetParam().entry.fileName);
    ASSERT_NE(page, nullptr) << "a page of the catalog without its template in this test";
    OpenPage(GetParam().entry.clsid, page->templateId);
    ASSERT_TRUE(m_page);
    if (!m_page.As<IPVProvideHelp>()) {
        GTEST_SKIP() << "the page provides no help";
    }
    const DWORD context = kResourceHelpBase + page->templateId;
    EXPECT_EQ(HelpMap().count(context), 1u) << "no topic for context 0x" << std::hex << context;
}

INSTANTIATE_TEST_SUITE_P(CatalogPages, PageHelpTest, testing::ValuesIn(CatalogPages()),
                         [](const testing::TestParamInfo<CPageCase>& info) {
                             std::string name = Narrow(FamilyName(info.param.family));
                             for (const wchar_t* c = info.param.entry.fileName; *c; ++c) {
                                 if (*c != L'-') {
                                     name += static_cast<char>(*c);
                                 }
                             }
                             return name;
                         });

// A dialog with a Help button asks for the topic of its template, so does F1 in it.
TEST(HelpContexts, EveryDialogWithAHelpButtonHasItsTopic) {
    const HMODULE resources = ::LoadLibraryExW(DistFile(L"PVVelquorT61EENU.dll").c_str(), nullptr,
                                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(resources, nullptr);
    std::vector<UINT> dialogs;
    ::EnumResourceNamesW(resources, RT_DIALOG, &CollectDialog, reinterpret_cast<LONG_PTR>(&dialogs));
    int withHelp = 0;
    for (const UINT id : dialogs) {
        const HRSRC found = ::FindResourceW(resources, MAKEINTRESOURCEW(id), RT_DIALOG);
        const HGLOBAL loaded = found ? ::LoadResource(resources, found) : nullptr;
        const auto* data = static_cast<const BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
        ASSERT_NE(data, nullptr) << "dialog " << id;
        if (!CTemplateReader(data, ::SizeofResource(resources, found)).HoldsControl(IDHELP)) {
            continue;
        }
        ++withHelp;
        const DWORD context = kResourceHelpBase + id;
        EXPECT_EQ(HelpMap().count(context), 1u)
            << "dialog " << id << ": no topic for context 0x" << std::hex << context;
    }
    ::FreeLibrary(resources);
    // The four Advanced dialogs and the differences dialog of the correlation at least.
    EXPECT_GE(withHelp, 5);
}

} // namespace
} // namespace vq::test
