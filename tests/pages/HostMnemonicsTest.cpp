// The stand-in host's frame around the product's pages: Alt and a letter reaches the page's control,
// because no control of the frame shares a mnemonic with any page of either family.
#include "resources/resource.h"
#include "tests/pages/support/HostFrameTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <string>

namespace vq::test {
namespace {

// The letter that follows a single "&" in the window's text, upper-cased; 0 when the text has none
// or the control shows "&" as it is.
wchar_t MnemonicOf(HWND window) {
    wchar_t className[32] = {};
    ::GetClassNameW(window, className, static_cast<int>(std::size(className)));
    const LONG style = ::GetWindowLongW(window, GWL_STYLE);
    if (_wcsicmp(className, L"Static") == 0 && (style & SS_NOPREFIX) != 0) {
        return 0;
    }
    if (_wcsicmp(className, L"Static") != 0 && _wcsicmp(className, L"Button") != 0) {
        return 0;
    }
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    for (const wchar_t* c = text; *c && c[1]; ++c) {
        if (*c == L'&') {
            if (c[1] != L'&') {
                return static_cast<wchar_t>(std::towupper(c[1]));
            }
            ++c;
        }
    }
    return 0;
}

struct CMnemonics {
    HWND within = nullptr;  // only the descendants of this window
    HWND outside = nullptr; // none of the descendants of this window
    std::map<wchar_t, std::wstring> texts;
};

BOOL CALLBACK CollectMnemonic(HWND window, LPARAM context) {
    auto& found = *reinterpret_cast<CMnemonics*>(context);
    if ((found.within && !::IsChild(found.within, window)) ||
        (found.outside && (window == found.outside || ::IsChild(found.outside, window)))) {
        return TRUE;
    }
    if (const wchar_t letter = MnemonicOf(window)) {
        wchar_t text[256] = {};
        ::GetWindowTextW(window, text, static_cast<int>(std::size(text)));
        found.texts.emplace(letter, text);
    }
    return TRUE;
}

using HostMnemonicsTest = CHostFrameTest;

TEST_P(HostMnemonicsTest, NoControlOfTheFrameSharesALetterWithAPage) {
    CMnemonics host;
    host.outside = m_frame->PageArea();
    ::EnumChildWindows(m_frame->FrameWindow(), &CollectMnemonic, reinterpret_cast<LPARAM>(&host));
    ASSERT_GT(m_frame->PageCount(), 4U);
    size_t pagesWithMnemonics = 0;
    for (size_t i = 0; i < m_frame->PageCount(); ++i) {
        ASSERT_TRUE(m_frame->SelectPage(i));
        m_frame->Settle();
        CMnemonics page;
        page.within = ShownPage();
        ASSERT_NE(page.within, nullptr);
        ::EnumChildWindows(page.within, &CollectMnemonic, reinterpret_cast<LPARAM>(&page));
        pagesWithMnemonics += page.texts.empty() ? 0 : 1;
        for (const auto& [letter, text] : page.texts) {
            const auto clash = host.texts.find(letter);
            EXPECT_TRUE(clash == host.texts.end())
                << Narrow(m_frame->Page(i).Title()) << ": \"" << Narrow(text) << "\" and the frame's \""
                << Narrow(clash->second) << "\"";
        }
    }
    EXPECT_GT(pagesWithMnemonics, 4U) << "the pages' mnemonics were not found";
}

TEST_P(HostMnemonicsTest, AltAndALetterOfThePageMovesToItsControlAndPressesNoBenchButton) {
    ASSERT_TRUE(m_frame->SelectPage(PageTitled(L"Fault Configuration")));
    m_frame->Settle();
    const HWND page = ShownPage();
    ASSERT_NE(page, nullptr);
    const UINT tripReset = GetParam() == Family::T61 ? IDC_T61_TRIP_RESET_MODE : IDC_T65_TRIP_RESET_MODE;
    const HWND combo = ::GetDlgItem(page, static_cast<int>(tripReset));
    ASSERT_NE(combo, nullptr);
    // From the page's last control the dialog manager's search for the letter goes on past the page.
    const HWND first = ::GetNextDlgTabItem(page, nullptr, FALSE);
    const HWND focus = ::GetNextDlgTabItem(page, first, TRUE);
    ASSERT_TRUE(focus && focus != combo);
    ::SetFocus(focus);
    ASSERT_EQ(::GetFocus(), focus);
    constexpr LPARAM kAltDown = 1 | (1 << 29);
    ::PostMessageW(focus, WM_SYSKEYDOWN, 'R', kAltDown);
    ::PostMessageW(focus, WM_SYSCHAR, 'r', kAltDown);
    m_frame->Settle();
    EXPECT_EQ(::GetFocus(), combo) << "\"Trip &reset:\" leads to its list, not to "
                                   << ::GetDlgCtrlID(::GetFocus());
    EXPECT_EQ(m_host.Log().Count(L"Reset", L"Bench"), 0U);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, HostMnemonicsTest, testing::Values(Family::T61, Family::T65),
                         FamilyName);

} // namespace
} // namespace vq::test
