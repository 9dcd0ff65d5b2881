#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/Wnd.h"
#include "tests/classlib/TestResources.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

namespace {

constexpr UINT kOuter = WM_APP + 10;
constexpr UINT kInner = WM_APP + 11;

// Records the current message as the handler, a scope inside it, and a nested message see it.
class CMessageWatcher : public CWnd {
public:
    std::vector<UINT> m_seen;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kOuter) {
            m_seen.push_back(AfxGetCurrentMessage()->message);
            {
                AFX_MANAGE_STATE_SCOPE();
                m_seen.push_back(AfxGetCurrentMessage()->message);
                EXPECT_EQ(AfxGetStaticModuleState(), AfxGetModuleState());
            }
            ::SendMessageW(m_hWnd, kInner, 0, 0);
            m_seen.push_back(AfxGetCurrentMessage()->message);
            EXPECT_EQ(wParam, AfxGetCurrentMessage()->wParam);
            return 0;
        }
        if (message == kInner) {
            m_seen.push_back(AfxGetCurrentMessage()->message);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ModuleState, CurrentMessageIsRestoredAfterNestingAndScopes) {
    CMessageWatcher wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"watcher", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr));
    ::SendMessageW(wnd.m_hWnd, kOuter, 42, 0);
    EXPECT_EQ((std::vector<UINT>{kOuter, 0, kInner, kOuter}), wnd.m_seen);
    EXPECT_EQ(0u, AfxGetCurrentMessage()->message) << "outside any window procedure";
}

class CTestApp : public CWinApp {
public:
    BOOL m_succeed = TRUE;
    int m_inits = 0;
    int m_exits = 0;
    BOOL InitInstance() override {
        ++m_inits;
        EXPECT_EQ(::GetModuleHandleW(nullptr), AfxGetInstanceHandle());
        return m_succeed;
    }
    int ExitInstance() override {
        ++m_exits;
        return 0;
    }
};

TEST(ModuleState, ProcessAttachStartsTheApplicationAndDetachEndsIt) {
    const HINSTANCE self = ::GetModuleHandleW(nullptr);
    {
        CTestApp app;
        EXPECT_EQ(&app, AfxGetApp());
        app.m_succeed = FALSE;
        EXPECT_FALSE(AfxDllProcessAttach(self)) << "a failed InitInstance fails the load";
        EXPECT_EQ(1, app.m_inits);
        EXPECT_EQ(1, app.m_exits);
    }
    EXPECT_EQ(nullptr, AfxGetApp());

    CTestApp app;
    app.EnableHtmlHelp();
    ASSERT_TRUE(AfxDllProcessAttach(self));
    EXPECT_EQ(self, app.m_hInstance);
    EXPECT_EQ(self, AfxGetInstanceHandle());
    EXPECT_EQ(self, AfxGetResourceHandle());
    ASSERT_NE(nullptr, app.m_pszHelpFilePath);
    const std::size_t length = std::wcslen(app.m_pszHelpFilePath);
    ASSERT_GT(length, 4u);
    EXPECT_STREQ(L".chm", app.m_pszHelpFilePath + length - 4);

    const LPCWSTR name = AfxRegisterWndClass(CS_DBLCLKS);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(name, AfxRegisterWndClass(CS_DBLCLKS)) << "registered once";
    WNDCLASSW info{};
    EXPECT_TRUE(::GetClassInfoW(self, name, &info));
    const std::wstring kept = name;

    AfxDllProcessDetach();
    EXPECT_EQ(1, app.m_exits);
    EXPECT_FALSE(::GetClassInfoW(self, kept.c_str(), &info)) << "window classes must not outlive the module";

    // Creating a window afterwards registers the class again.
    CWnd wnd;
    EXPECT_TRUE(wnd.CreateEx(0, nullptr, L"again", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
}

TEST(ModuleState, AResourceMissingFromTheResourceModuleIsFoundInThisModule) {
    const HINSTANCE self = ::GetModuleHandleW(nullptr);
    const HINSTANCE other = ::GetModuleHandleW(L"kernel32.dll");
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(other);
    EXPECT_EQ(self, AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_DATA), RT_DIALOG));
    EXPECT_EQ(other, AfxFindResourceHandle(MAKEINTRESOURCEW(1), RT_VERSION)) << "the resource module has it";
    AfxSetResourceHandle(previous);
}

} // namespace
