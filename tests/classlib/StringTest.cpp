#include "platform/classlib/String.h"
#include "platform/classlib/ModuleState.h"
#include "platform/classlib/owners/Bstr.h"
#include "tests/classlib/TestResources.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(CString, FormatsWithMicrosoftsMeaningOfPercentS) {
    const CString name(L"Motor");
    // Longer than any first guess at the buffer size.
    static const std::wstring longText(600, L'z');
    struct CCase {
        std::function<void(CString&)> format;
        const wchar_t* expected;
    };
    const CCase cases[] = {
        {[](CString& s) { s.Format(L"%s", L"abc"); }, L"abc"},
        {[](CString& s) { s.Format(L"[%5s|%-4s]", L"ab", L"c"); }, L"[   ab|c   ]"},
        {[](CString& s) { s.Format(L"%ls and %S", L"wide", "narrow"); }, L"wide and narrow"},
        {[](CString& s) { s.Format(L"%d %u %x %05d", -12, 7u, 255, 42); }, L"-12 7 ff 00042"},
        {[](CString& s) { s.Format(L"%.2f|%.0f|%8.3f", 3.14159, 2.4, -1.0); }, L"3.14|2|  -1.000"},
        {[](CString& s) { s.Format(L"%c%c", L'x', L'y'); }, L"xy"},
        {[&](CString& s) { s.Format(L"<%s>", name); }, L"<Motor>"},
        {[&](CString& s) {
             s = L"a";
             s.AppendFormat(L"%s=%d", name, 3);
         },
         L"aMotor=3"},
        {[](CString& s) { s.Format(L"100%%"); }, L"100%"},
        {[](CString& s) { s.Format(L"%s", longText.c_str()); }, longText.c_str()},
    };
    for (const CCase& c : cases) {
        CString text(L"old");
        c.format(text);
        EXPECT_STREQ(c.expected, text) << c.expected;
    }
}

TEST(CString, FormatsMessagesWithoutReadingPastTheInserts) {
    const CString name(L"Motor");
    const wchar_t* none = nullptr;
    struct CCase {
        std::function<BOOL(CString&)> format;
        BOOL formatted;
        const wchar_t* expected;
    };
    const CCase cases[] = {
        {[&](CString& s) { return s.FormatMessage(L"%1 of %2!s!", name, L"T65"); }, TRUE, L"Motor of T65"},
        {[](CString& s) { return s.FormatMessage(L"C%1!d!, %2!d!", 7u, -3); }, TRUE, L"C7, -3"},
        // Inserts the text names beyond those given, and a null text, read as empty texts.
        {[&](CString& s) { return s.FormatMessage(L"[%1|%2|%9|%99]", none); }, TRUE, L"[|||]"},
        {[](CString& s) { return s.FormatMessage(L"no inserts"); }, TRUE, L"no inserts"},
        {[](CString& s) { return s.FormatMessage(L""); }, FALSE, L"old"},
        {[](CString& s) { return s.FormatMessage(nullptr); }, FALSE, L"old"},
    };
    for (const CCase& c : cases) {
        CString text(L"old");
        EXPECT_EQ(c.formatted, c.format(text)) << c.expected;
        EXPECT_STREQ(c.expected, text) << c.expected;
    }
}

TEST(CString, EditsAndSearches) {
    struct CCase {
        const wchar_t* input;
        std::function<CString(CString)> edit;
        const wchar_t* expected;
    };
    const CCase cases[] = {
        {L"  \t pad \r\n", [](CString s) { return s.Trim(); }, L"pad"},
        {L"xxpadxx", [](CString s) { return s.Trim(L'x'); }, L"pad"},
        {L"-+pad+-", [](CString s) { return s.TrimLeft(L"+-"); }, L"pad+-"},
        {L"-+pad+-", [](CString s) { return s.TrimRight(L"+-"); }, L"-+pad"},
        {L"----", [](CString s) { return s.Trim(L'-'); }, L""},
        {L"Hello", [](CString s) { return s.Left(2); }, L"He"},
        {L"Hello", [](CString s) { return s.Left(-1); }, L""},
        {L"Hello", [](CString s) { return s.Mid(1, 3); }, L"ell"},
        {L"Hello", [](CString s) { return s.Mid(3); }, L"lo"},
        {L"Hello", [](CString s) { return s.Mid(9); }, L""},
        {L"Hello", [](CString s) { return s.Right(3); }, L"llo"},
        {L"Hello", [](CString s) { return s.Right(10); }, L"Hello"},
        {L"MiXeD", [](CString s) { return s.MakeUpper(); }, L"MIXED"},
        {L"MiXeD", [](CString s) { return s.MakeLower(); }, L"mixed"},
        {L"a.b.c",
         [](CString s) {
             s.Replace(L'.', L'/');
             return s;
         },
         L"a/b/c"},
        {L"one two one",
         [](CString s) {
             s.Replace(L"one", L"three");
             return s;
         },
         L"three two three"},
        {L"aXbXc",
         [](CString s) {
             s.Remove(L'X');
             return s;
         },
         L"abc"},
        {L"ac",
         [](CString s) {
             s.Insert(1, L'b');
             return s;
         },
         L"abc"},
        {L"ad",
         [](CString s) {
             s.Insert(1, L"bc");
             return s;
         },
         L"abcd"},
        {L"ad",
         [](CString s) {
             s.Insert(99, L"!");
             return s;
         },
         L"ad!"},
        {L"abcdef",
         [](CString s) {
             s.Delete(1, 2);
             return s;
         },
         L"adef"},
        {L"abc",
         [](CString s) {
             s.SetAt(1, L'X');
             return s;
         },
         L"aXc"},
        {L"ab", [](CString s) { return s + L"cd" + L'e' + CString(L"f"); }, L"abcdef"},
        {L"b", [](CString s) { return L"a" + s; }, L"ab"},
    };
    for (const CCase& c : cases) {
        EXPECT_STREQ(c.expected, c.edit(CString(c.input))) << c.input << L" -> " << c.expected;
    }

    const CString path(L"C:\\dir\\file.ext");
    EXPECT_EQ(2, path.Find(L'\\'));
    EXPECT_EQ(6, path.Find(L'\\', 3));
    EXPECT_EQ(-1, path.Find(L'\\', 7));
    EXPECT_EQ(7, path.Find(L"file"));
    EXPECT_EQ(-1, path.Find(L"file", 8));
    EXPECT_EQ(6, path.ReverseFind(L'\\'));
    EXPECT_EQ(-1, path.ReverseFind(L'/'));
    EXPECT_EQ(L'f', path[7]);
    EXPECT_EQ(L'f', path.GetAt(7));
}

TEST(CString, ComparesAndConstructs) {
    EXPECT_TRUE(CString(nullptr).IsEmpty());
    EXPECT_STREQ(L"ab", CString(L"abc", 2));
    EXPECT_STREQ(L"zzz", CString(L'z', 3));
    EXPECT_TRUE(CString(L"abc") == L"abc");
    EXPECT_TRUE(L"abc" == CString(L"abc"));
    EXPECT_TRUE(CString(L"abc") != CString(L"abd"));
    EXPECT_TRUE(CString(L"abc") < CString(L"abd"));
    EXPECT_LT(CString(L"ABC").Compare(L"abc"), 0);
    EXPECT_EQ(0, CString(L"ABC").CompareNoCase(L"abc"));
    CString text(L"x");
    text.Empty();
    EXPECT_EQ(0, text.GetLength());
}

TEST(CString, BufferAccessLikeTheWin32CallsUseIt) {
    CString text;
    // The buffer has room for the length asked for and a terminator.
    ::lstrcpynW(text.GetBuffer(10), L"hello", 11);
    text.ReleaseBuffer();
    EXPECT_EQ(5, text.GetLength());
    EXPECT_STREQ(L"hello", text);

    ::lstrcpyW(text.GetBufferSetLength(3), L"abc");
    text.ReleaseBuffer(2);
    EXPECT_STREQ(L"ab", text);
}

TEST(CString, SysStringsAreOwnedByTheCaller) {
    const CString text(L"with\0nul", 8);
    CBstr owned = CBstr::Attach(text.AllocSysString());
    EXPECT_EQ(8u, owned.Length());

    BSTR target = ::SysAllocString(L"previous");
    EXPECT_EQ(target, CString(L"new").SetSysString(&target));
    EXPECT_STREQ(L"new", target);
    ::SysFreeString(target);
}

TEST(CString, LoadsFromTheCurrentResourceHandle) {
    const HINSTANCE own = AfxGetResourceHandle();
    CString text;
    ASSERT_TRUE(text.LoadString(IDS_GREETING));
    EXPECT_STREQ(L"Hello from the table", text);

    ASSERT_TRUE(text.Format(IDS_FORMAT, L"List", 3));
    EXPECT_STREQ(L"List has 3 items", text);

    // Another module's resources do not have our strings.
    AfxSetResourceHandle(::GetModuleHandleW(L"kernel32.dll"));
    EXPECT_FALSE(text.LoadString(IDS_GREETING));
    EXPECT_TRUE(text.IsEmpty());
    AfxSetResourceHandle(own);
    EXPECT_TRUE(text.LoadString(IDS_GREETING));
}

} // namespace
