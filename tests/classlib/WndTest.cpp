#include "platform/classlib/Wnd.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/Dc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kProbe = WM_APP + 1;
constexpr int kButtonId = 10;

std::vector<std::wstring> g_log;

const wchar_t* const kPlainClass = L"VqClassLibTestPlain";

LRESULT CALLBACK PlainProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbe) {
        g_log.push_back(L"original");
        return 1;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreatePlainWindow() {
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &PlainProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kPlainClass;
        return ::RegisterClassW(&windowClass);
    }();
    EXPECT_NE(0, registered);
    return ::CreateWindowExW(0, kPlainClass, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

WNDPROC g_foreignSuper = nullptr;

LRESULT CALLBACK ForeignProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbe) {
        g_log.push_back(L"foreign");
    }
    return ::CallWindowProcW(g_foreignSuper, hWnd, message, wParam, lParam);
}

class CProbeWnd : public CWnd {
public:
    explicit CProbeWnd(const wchar_t* name = L"object") : m_name(name) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kProbe) {
            g_log.push_back(m_name);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    const wchar_t* m_name;
};

std::vector<std::wstring> Probe(HWND hWnd) {
    g_log.clear();
    ::SendMessageW(hWnd, kProbe, 0, 0);
    return g_log;
}

using Log = std::vector<std::wstring>;

TEST(CWnd, SubclassingChainsAndUnsubclassingRestoresInOrder) {
    const HWND hWnd = CreatePlainWindow();
    ASSERT_TRUE(hWnd);
    CProbeWnd object;
    ASSERT_TRUE(object.SubclassWindow(hWnd));
    EXPECT_EQ(&object, CWnd::FromHandlePermanent(hWnd));
    EXPECT_FALSE(CProbeWnd().SubclassWindow(hWnd)) << "one object per window and module";
    EXPECT_EQ((Log{L"object", L"original"}), Probe(hWnd));

    g_foreignSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc)));
    EXPECT_EQ((Log{L"foreign", L"object", L"original"}), Probe(hWnd));

    // Taking ours out from under the foreign procedure would cut the chain: refused.
    EXPECT_EQ(nullptr, object.UnsubclassWindow());
    EXPECT_EQ((Log{L"foreign", L"object", L"original"}), Probe(hWnd));

    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_foreignSuper));
    EXPECT_EQ(hWnd, object.UnsubclassWindow());
    EXPECT_EQ(nullptr, object.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&PlainProc), ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    EXPECT_EQ((Log{L"original"}), Probe(hWnd));

    // An object that goes while a foreign procedure sits on top leaves ours as a pass-through.
    {
        CProbeWnd shortLived(L"short-lived");
        ASSERT_TRUE(shortLived.SubclassWindow(hWnd));
        g_foreignSuper = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc)));
    }
    EXPECT_EQ((Log{L"foreign", L"original"}), Probe(hWnd));
    EXPECT_TRUE(::IsWindow(hWnd)) << "a subclassed window is not the object's to destroy";
    ::DestroyWindow(hWnd);
}

class CLifecycleWnd : public CWnd {
public:
    int m_createResult = 0;
    bool* m_postNcDestroy = nullptr;
    bool m_deleteSelf = false;
    Log m_seen;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCCREATE || message == WM_CREATE || message == WM_DESTROY ||
            message == WM_NCDESTROY) {
            m_seen.push_back(std::to_wstring(message));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int OnCreate(LPCREATESTRUCT create) override {
        const int result = CWnd::OnCreate(create);
        return m_createResult != 0 ? m_createResult : result;
    }
    void OnDestroy() override {
        EXPECT_TRUE(FromHandlePermanent(m_hWnd) == this);
        CWnd::OnDestroy();
    }

protected:
    void PostNcDestroy() override {
        if (m_postNcDestroy) {
            *m_postNcDestroy = true;
        }
        if (m_deleteSelf) {
            delete this;
        }
    }
};

TEST(CWnd, CreateExSeesEveryMessageAndNcDestroyDetaches) {
    CLifecycleWnd wnd;
    bool postNcDestroy = false;
    wnd.m_postNcDestroy = &postNcDestroy;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"life", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    const HWND hWnd = wnd.m_hWnd;
    ASSERT_TRUE(hWnd);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_TRUE(postNcDestroy);
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ((Log{std::to_wstring(WM_NCCREATE), std::to_wstring(WM_CREATE), std::to_wstring(WM_DESTROY),
                   std::to_wstring(WM_NCDESTROY)}),
              wnd.m_seen);

    // A heap object ends itself in PostNcDestroy; a failed WM_CREATE goes the same way.
    auto* failing = new CLifecycleWnd();
    bool failedPostNcDestroy = false;
    failing->m_createResult = -1;
    failing->m_deleteSelf = true;
    failing->m_postNcDestroy = &failedPostNcDestroy;
    EXPECT_FALSE(failing->CreateEx(0, nullptr, L"fails", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_TRUE(failedPostNcDestroy);

    // An object that made its window destroys it when it goes first.
    HWND orphan = nullptr;
    {
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, L"scoped", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
        orphan = owner.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(orphan));
}

// Records what the typed handlers were given; the rest goes to the original procedure.
class CHandlerWnd : public CWnd {
public:
    std::wstring m_last;

    void OnSize(UINT type, int cx, int cy) override {
        m_last = L"size " + std::to_wstring(type) + L" " + std::to_wstring(cx) + L"x" + std::to_wstring(cy);
    }
    void OnLButtonDown(UINT flags, CPoint point) override {
        m_last = L"ldown " + std::to_wstring(flags) + L" " + std::to_wstring(point.x) + L"," +
                 std::to_wstring(point.y);
    }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override {
        m_last = L"wheel " + std::to_wstring(flags) + L" " + std::to_wstring(delta) + L" " +
                 std::to_wstring(point.x);
        return TRUE;
    }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override {
        m_last = L"keydown " + std::to_wstring(key) + L" " + std::to_wstring(repeat) + L" " +
                 std::to_wstring(flags);
    }
    void OnTimer(UINT_PTR id) override { m_last = L"timer " + std::to_wstring(id); }
    void OnSetFocus(CWnd* old) override {
        m_last = std::wstring(L"setfocus ") + (old ? L"from window" : L"from none");
    }
    UINT OnGetDlgCode() override {
        m_last = L"dlgcode";
        return DLGC_WANTALLKEYS;
    }
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override {
        m_last = L"setcursor " + std::to_wstring(wnd == this) + L" " + std::to_wstring(hitTest) + L" " +
                 std::to_wstring(message);
        return TRUE;
    }
    void OnContextMenu(CWnd*, CPoint point) override {
        m_last = L"context " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y);
    }
    void OnEnable(BOOL enable) override { m_last = L"enable " + std::to_wstring(enable); }
};

TEST(CWnd, TypedHandlersGetTheMessagesArguments) {
    CHandlerWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"handlers", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    struct CCase {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const wchar_t* expected;
        LRESULT result;
    };
    const CCase cases[] = {
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 40), L"size 0 30x40", 0},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7), L"ldown 1 -5,7", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(11, 12), L"wheel 4 -120 11", TRUE},
        {WM_KEYDOWN, VK_F2, MAKELPARAM(3, 0x3c), L"keydown 113 3 60", 0},
        {WM_TIMER, 77, 0, L"timer 77", 0},
        {WM_SETFOCUS, 0, 0, L"setfocus from none", 0},
        {WM_GETDLGCODE, 0, 0, L"dlgcode", DLGC_WANTALLKEYS},
        {WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), L"context -1,-1", 0},
        {WM_ENABLE, TRUE, 0, L"enable 1", 0},
    };
    for (const CCase& c : cases) {
        wnd.m_last.clear();
        EXPECT_EQ(c.result, ::SendMessageW(wnd.m_hWnd, c.message, c.wParam, c.lParam)) << c.expected;
        EXPECT_EQ(c.expected, wnd.m_last);
    }
    wnd.m_last.clear();
    EXPECT_EQ(TRUE, ::SendMessageW(wnd.m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd.m_hWnd),
                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(L"setcursor 1 1 512", wnd.m_last);
}

// Swallows digits; everything else goes on to the edit control through Default().
class CLettersEdit : public CEdit {
public:
    void OnChar(UINT ch, UINT repeat, UINT flags) override {
        if (ch >= L'0' && ch <= L'9') {
            return;
        }
        CEdit::OnChar(ch, repeat, flags);
    }
};

TEST(CWnd, DefaultGivesTheMessageToTheOriginalProcedure) {
    const HWND hWnd = ::CreateWindowExW(0, L"Edit", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
    CLettersEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hWnd));
    for (const wchar_t ch : std::wstring(L"a1b2c")) {
        ::SendMessageW(hWnd, WM_CHAR, ch, 1);
    }
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(L"abc", text);
    EXPECT_EQ(3, edit.GetWindowTextLength());
    ASSERT_TRUE(edit.DestroyWindow());
    EXPECT_EQ(nullptr, edit.m_hWnd) << "a subclassed window detaches in WM_NCDESTROY";
}

class CReflectButton : public CButton {
public:
    BOOL m_takes = FALSE;
    HBRUSH m_brush = nullptr;

    BOOL OnReflectCommand(UINT code) override {
        g_log.push_back(L"child command " + std::to_wstring(code));
        return m_takes;
    }
    BOOL OnReflectNotify(NMHDR* header, LRESULT* result) override {
        g_log.push_back(L"child notify " + std::to_wstring(header->idFrom));
        if (m_takes) {
            *result = 5;
        }
        return m_takes;
    }
    HBRUSH OnReflectCtlColor(CDC* dc, UINT ctlColor) override {
        g_log.push_back(L"child color " + std::to_wstring(ctlColor) + (dc->m_hDC ? L" dc" : L" no dc"));
        return m_takes ? m_brush : nullptr;
    }
};

class CReflectParent : public CWnd {
public:
    HBRUSH m_brush = nullptr;

    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        g_log.push_back(L"parent command " + std::to_wstring(LOWORD(wParam)));
        return TRUE;
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        g_log.push_back(L"parent notify " + std::to_wstring(reinterpret_cast<NMHDR*>(lParam)->idFrom));
        *result = 9;
        return TRUE;
    }
    HBRUSH OnCtlColor(CDC*, CWnd* wnd, UINT ctlColor) override {
        g_log.push_back(L"parent color " + std::to_wstring(ctlColor) + (wnd ? L" for child" : L""));
        return m_brush;
    }
};

TEST(CWnd, ChildNotificationsReachTheChildFirst) {
    CReflectParent parent;
    parent.m_brush = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    CReflectButton button;
    button.m_brush = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    ASSERT_TRUE(
        button.Create(L"go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, kButtonId));

    const HDC dc = ::GetDC(parent.m_hWnd);
    NMHDR header{button.m_hWnd, kButtonId, NM_CLICK};
    struct CCase {
        BOOL childTakes;
        UINT message;
        Log expected;
        LRESULT result;
    };
    const CCase cases[] = {
        {TRUE, WM_COMMAND, {L"child command 0"}, 0},
        {FALSE, WM_COMMAND, {L"child command 0", L"parent command 10"}, 0},
        {TRUE, WM_NOTIFY, {L"child notify 10"}, 5},
        {FALSE, WM_NOTIFY, {L"child notify 10", L"parent notify 10"}, 9},
        {TRUE, WM_CTLCOLORBTN, {L"child color 3 dc"}, reinterpret_cast<LRESULT>(button.m_brush)},
        {FALSE,
         WM_CTLCOLORBTN,
         {L"child color 3 dc", L"parent color 3 for child"},
         reinterpret_cast<LRESULT>(parent.m_brush)},
    };
    for (const CCase& c : cases) {
        button.m_takes = c.childTakes;
        g_log.clear();
        LRESULT result = 0;
        switch (c.message) {
        case WM_COMMAND:
            // A real click: the button itself sends BN_CLICKED to its parent.
            result = ::SendMessageW(button.m_hWnd, BM_CLICK, 0, 0);
            break;
        case WM_NOTIFY:
            result = ::SendMessageW(parent.m_hWnd, WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header));
            break;
        default:
            result = ::SendMessageW(parent.m_hWnd, c.message, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(button.m_hWnd));
            break;
        }
        EXPECT_EQ(c.expected, g_log) << c.message << " child takes " << c.childTakes;
        EXPECT_EQ(c.result, result) << c.message << " child takes " << c.childTakes;
    }
    ::ReleaseDC(parent.m_hWnd, dc);

    // Without an object of ours on the child, the parent alone sees it.
    const HWND plain = ::CreateWindowExW(0, L"Button", L"plain", WS_CHILD | BS_PUSHBUTTON, 0, 30, 50, 20,
                                         parent.m_hWnd, reinterpret_cast<HMENU>(11), nullptr, nullptr);
    g_log.clear();
    ::SendMessageW(plain, BM_CLICK, 0, 0);
    EXPECT_EQ((Log{L"parent command 11"}), g_log);
}

class CPreTranslateWnd : public CWnd {
public:
    explicit CPreTranslateWnd(const wchar_t* name) : m_name(name) {}
    BOOL m_takes = FALSE;
    BOOL PreTranslateMessage(MSG* msg) override {
        g_log.push_back(m_name + L" " + std::to_wstring(msg->message));
        return m_takes;
    }

private:
    std::wstring m_name;
};

TEST(CWnd, PreTranslateWalksFromTheTargetUpToTheStop) {
    CPreTranslateWnd top(L"top");
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    CPreTranslateWnd middle(L"middle");
    ASSERT_TRUE(middle.Create(nullptr, L"middle", WS_CHILD, CRect(0, 0, 100, 100), &top, 1));
    // The leaf has no object of ours and is passed over.
    const HWND leaf = ::CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, middle.m_hWnd, nullptr,
                                        nullptr, nullptr);
    struct CCase {
        BOOL middleTakes;
        HWND stopAt;
        BOOL expected;
        Log log;
    };
    const std::wstring key = std::to_wstring(WM_KEYDOWN);
    const CCase cases[] = {
        {FALSE, top.m_hWnd, FALSE, {L"middle " + key, L"top " + key}},
        {FALSE, nullptr, FALSE, {L"middle " + key, L"top " + key}},
        {FALSE, middle.m_hWnd, FALSE, {L"middle " + key}},
        {TRUE, top.m_hWnd, TRUE, {L"middle " + key}},
    };
    for (const CCase& c : cases) {
        middle.m_takes = c.middleTakes;
        g_log.clear();
        MSG msg{leaf, WM_KEYDOWN, VK_TAB, 0, 0, {}};
        EXPECT_EQ(c.expected, WalkPreTranslateTree(c.stopAt, &msg));
        EXPECT_EQ(c.log, g_log);
    }
}

TEST(CWnd, TemporaryWrappersStandInForForeignWindows) {
    const HWND foreign = CreatePlainWindow();
    CWnd* wrapper = CWnd::FromHandle(foreign);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(foreign, wrapper->m_hWnd);
    EXPECT_EQ(wrapper, CWnd::FromHandle(foreign));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));

    CWnd attached;
    ASSERT_TRUE(attached.Attach(foreign));
    EXPECT_EQ(&attached, CWnd::FromHandle(foreign));
    EXPECT_EQ((Log{L"original"}), Probe(foreign)) << "attaching does not route messages";
    EXPECT_EQ(foreign, attached.Detach());
    CWnd::DeleteTempMap();
    EXPECT_TRUE(::IsWindow(foreign)) << "wrappers never destroy what they wrap";
    ::DestroyWindow(foreign);
}

} // namespace
