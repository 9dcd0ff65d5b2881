// The framework's string list, the path arithmetic that finds the files beside a DLL, and the small
// conversions every part shares.
#include "pvconfigcomponents/app/FilePath.h"
#include "pvconfigcomponents/util/FrameworkUtil.h"
#include "pvconfigcomponents/util/Strings.h"
#include "tests/framework/testpages/resources/TestPagesResource.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vq::test {
namespace {

std::vector<std::wstring> Entries(const CStrings& list) {
    std::vector<std::wstring> entries;
    for (UINT i = 0; i < list.GetSize(); ++i) {
        CString text;
        EXPECT_TRUE(list.GetAt(i, text));
        entries.emplace_back(text.GetString());
    }
    return entries;
}

CStrings MakeList(std::initializer_list<const wchar_t*> texts) {
    CStrings list;
    for (const wchar_t* text : texts) {
        EXPECT_EQ(list.Add(text), S_OK);
    }
    return list;
}

TEST(StringsTest, AddRefusesAnEqualEntryOnly) {
    CStrings list = MakeList({L"ABC", L"def"});
    EXPECT_EQ(list.Add(L"ABC"), E_INVALIDARG);
    EXPECT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list.Add(L"abc"), S_OK) << "the comparison is case-sensitive";
    EXPECT_TRUE(list.Contains(L"def"));
    EXPECT_FALSE(list.Contains(L"DEF"));
    EXPECT_FALSE(list.Contains(L"de"));
    EXPECT_TRUE(list.IsKindOf(&CStrings::classCStrings));
    EXPECT_STREQ(list.GetRuntimeClass()->m_lpszClassName, L"CStrings");
}

TEST(StringsTest, InsertAtPutsTheTextAtTheIndex) {
    struct Case {
        UINT index;
        std::vector<std::wstring> expected;
    };
    for (const Case& c : {Case{0, {L"x", L"a", L"b"}}, Case{1, {L"a", L"x", L"b"}},
                          Case{2, {L"a", L"b", L"x"}}, Case{7, {L"a", L"b", L"x"}}}) {
        CStrings list = MakeList({L"a", L"b"});
        EXPECT_TRUE(list.InsertAt(L"x", c.index));
        EXPECT_EQ(Entries(list), c.expected) << "index " << c.index;
    }
    // The list itself allows equal entries.
    CStrings list = MakeList({L"a"});
    EXPECT_TRUE(list.InsertAt(L"a", 0));
    EXPECT_EQ(list.GetSize(), 2u);
}

TEST(StringsTest, GetAtOutOfRangeLogsAndLeavesTheOutputAlone) {
    const CStrings list = MakeList({L"a", L"b"});
    CString text(L"unchanged");
    QevLogCapture log;
    EXPECT_FALSE(list.GetAt(2, text));
    EXPECT_FALSE(list.GetAt(0xFFFFFFFFu, text));
    EXPECT_EQ(std::wstring(text.GetString()), L"unchanged");
    EXPECT_EQ(log.Count(L"Index out of range."), 2u);
    EXPECT_EQ(log.Lines().at(0).level, 0);
}

TEST(FilePathTest, DirectoryTitleAndExtension) {
    struct Case {
        const wchar_t* path;
        const wchar_t* directory;
        const wchar_t* title;
        const wchar_t* titleWithExtension;
        const wchar_t* extension;
    };
    const Case cases[] = {
        {L"C:\\one\\two\\three\\Module.dll", L"C:\\one\\two\\three", L"Module", L"Module.dll", L"dll"},
        {L"C:\\one\\noext", L"C:\\one", L"noext", L"noext", L""},
        {L"C:\\one.two\\file", L"C:\\one.two", L"file", L"file", L""},
        {L"Module.tar.gz", L"", L"Module.tar", L"Module.tar.gz", L"gz"},
        {L"C:\\dir\\", L"C:\\dir", L"", L"", L""},
        {L"", L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        const CFilePath path{CString(c.path)};
        EXPECT_EQ(std::wstring(path.GetDirectory().GetString()), c.directory) << c.path;
        EXPECT_EQ(std::wstring(path.GetFileTitle(false).GetString()), c.title) << c.path;
        EXPECT_EQ(std::wstring(path.GetFileTitle(true).GetString()), c.titleWithExtension) << c.path;
        EXPECT_EQ(std::wstring(path.GetExtension().GetString()), c.extension) << c.path;
    }
}

TEST(FilePathTest, ModulePathAndExistence) {
    wchar_t own[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, own, MAX_PATH);
    wchar_t longForm[MAX_PATH] = {};
    ::GetLongPathNameW(own, longForm, MAX_PATH);
    const CFilePath module(::GetModuleHandleW(nullptr));
    EXPECT_EQ(std::wstring(module.GetPath().GetString()), longForm);
    EXPECT_TRUE(module.Exists());
    EXPECT_FALSE(CFilePath(CString(L"")).Exists());
    EXPECT_FALSE(
        CFilePath(CString(std::wstring(module.GetPath().GetString()).append(L".missing").c_str())).Exists());
}

TEST(FilePathTest, LocaleFileNamesUseTheLanguageAbbreviation) {
    // Wine's locale data must give the names the resource DLLs are built under.
    wchar_t german[4] = {};
    ASSERT_GT(::GetLocaleInfoW(1031, LOCALE_SABBREVLANGNAME, german, 4), 0);
    EXPECT_STREQ(german, L"DEU");
    EXPECT_EQ(std::wstring(GetLanguageAbbreviation(1033).GetString()), L"ENU");
    EXPECT_EQ(std::wstring(GetLanguageAbbreviation(1031).GetString()), L"DEU");
    EXPECT_EQ(std::wstring(GetLanguageAbbreviation(0x0FFF).GetString()), L"")
        << "a locale Windows does not know";

    const CFilePath module(::GetModuleHandleW(nullptr));
    const std::wstring expected = std::wstring(module.GetDirectory().GetString()) + L"\\" +
                                  module.GetFileTitle(false).GetString() + L"DEU.chm";
    EXPECT_EQ(std::wstring(GetLocaleFileName(::GetModuleHandleW(nullptr), 1031, L"chm").GetString()),
              expected);
}

TEST(FrameworkUtilTest, SharedConversions) {
    struct Seconds {
        float seconds;
        int milliseconds;
    };
    for (const Seconds& c : {Seconds{0.0015f, 1}, Seconds{2.5f, 2500}, Seconds{1.0f, 1000},
                             Seconds{0.5f, 500}, Seconds{0.0f, 0}, Seconds{0.0009f, 0}}) {
        EXPECT_EQ(SecondsToMilliseconds(c.seconds), c.milliseconds) << c.seconds;
    }
    EXPECT_EQ(MakeResourceHelpId(100), 0x20064u);
    EXPECT_EQ(MakeResourceHelpId(IDD_TEST_PERIODIC), 0x20834u)
        << "the help context of the test page's help file";
    EXPECT_FALSE(VariantBoolToBool(1));
    EXPECT_TRUE(VariantBoolToBool(VARIANT_TRUE));
    EXPECT_EQ(BoolToVariantBool(5), VARIANT_TRUE);
    EXPECT_EQ(BoolToVariantBool(FALSE), VARIANT_FALSE);
    for (long mode = -1; mode <= 9; ++mode) {
        EXPECT_EQ(IsOnlineTarvelMode(mode), mode >= 1 && mode <= 6) << mode;
    }
    EXPECT_EQ(std::wstring(GetUnknownValueText().GetString()), L"??");
    QevLogCapture log;
    EXPECT_FALSE(InterfaceIsValid(nullptr));
    EXPECT_TRUE(log.Contains(L"Error: Interface pointer check failed!"));
}

} // namespace
} // namespace vq::test
