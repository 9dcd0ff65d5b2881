// A grid in a real window of its own, and the keyboard and mouse input that tests send it.
#pragma once

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXGridWnd.h"
#include "platform/gridkit/GXInit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gridkit_test {

// Tests do their arithmetic with these: 300 pixels hold the header and 14 data rows of 20, and 400
// pixels hold the row header, five full columns of 60 and 40 pixels of the sixth.
constexpr int kRowHeight = 20;
constexpr int kColWidth = 60;
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Records what the grid tells its program.
class CTestGrid : public CGXGridWnd {
public:
    // The call is recorded before the answer is given, so a vetoed attempt shows in the list too.
    BOOL OnValidateCell(ROWCOL row, ROWCOL col) override {
        events.push_back(L"validate " + std::to_wstring(row) + L"," + std::to_wstring(col));
        return acceptEdits;
    }
    void OnModifyCell(ROWCOL row, ROWCOL col) override {
        // Modify events in a row become one, so typing "ab" gives a single entry. Only the prefix
        // is compared, not the cell.
        if (events.empty() || events.back().rfind(L"modify", 0) != 0) {
            events.push_back(L"modify " + std::to_wstring(row) + L"," + std::to_wstring(col));
        }
    }
    BOOL OnEndEditing(ROWCOL row, ROWCOL col) override {
        events.push_back(L"end " + std::to_wstring(row) + L"," + std::to_wstring(col));
        return TRUE;
    }
    void OnClickedButtonRowCol(ROWCOL row, ROWCOL col) override {
        events.push_back(L"clicked " + std::to_wstring(row) + L"," + std::to_wstring(col));
    }

    BOOL acceptEdits = TRUE;
    std::vector<std::wstring> events;
};

class GridWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GXInit(0x0A00));
        // The class stays registered for the life of the process, so from the second test on
        // registering it again fails. That result is ignored, and the check on the window below
        // covers both cases.
        WNDCLASSW wc{};
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"GridKitTestFrame";
        ::RegisterClassW(&wc);
        m_frame = ::CreateWindowExW(0, L"GridKitTestFrame", L"grid", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 50,
                                    kHeight + 50, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(m_frame);
        CWnd* frame = CWnd::FromHandle(m_frame);
        ASSERT_TRUE(m_grid.Create(WS_VISIBLE, CRect(0, 0, kWidth, kHeight), frame, 100));
        m_grid.Initialize();
        // Without scroll bars the client area is the full 400 by 300 pixels that the tests count
        // on.
        m_grid.SetScrollBarMode(SB_BOTH, kScrollBarHidden, FALSE);
        Build(50, 6);
        ::SetFocus(m_grid.m_hWnd);
    }

    void TearDown() override {
        // The grid's window goes before the frame that is its parent, and the library is shut down
        // last.
        m_grid.DestroyWindow();
        ::DestroyWindow(m_frame);
        GXForceTerminate();
    }

    void Build(ROWCOL rows, ROWCOL cols) {
        m_grid.LockUpdate(TRUE);
        m_grid.SetRowCount(rows, kUpdateNone);
        m_grid.SetColCount(cols, kUpdateNone);
        m_grid.SetRowHeight(0, rows, kRowHeight, nullptr, kUpdateNone);
        m_grid.SetColWidth(0, cols, kColWidth, nullptr, kUpdateNone);
        // Values stop at row 60, so a grid of 100000 rows is built quickly; the rows below have
        // none.
        for (ROWCOL r = 1; r <= std::min<ROWCOL>(rows, 60); ++r) {
            for (ROWCOL c = 1; c <= cols; ++c) {
                m_grid.SetValueRange(CGXRange(r, c), Cell(r, c).c_str(), kStyleOverride, 0, kUpdateNone);
            }
        }
        m_grid.LockUpdate(FALSE);
        m_grid.Redraw(kUpdateNow);
    }

    static std::wstring Cell(ROWCOL r, ROWCOL c) { return std::to_wstring(r) + L"," + std::to_wstring(c); }
    std::wstring Value(ROWCOL r, ROWCOL c) { return std::wstring(m_grid.GetValueRowCol(r, c).GetString()); }

    // Without a window given, the focus is looked up for each message. If the key down moves the
    // focus, as Enter does when it ends an edit, the key up goes to the new window.
    void Key(UINT key, HWND to = nullptr) {
        ::SendMessageW(to ? to : ::GetFocus(), WM_KEYDOWN, key, 1);
        ::SendMessageW(to ? to : ::GetFocus(), WM_KEYUP, key, 0xC0000001);
    }
    void Chars(const wchar_t* text) {
        // The focus is looked up for each character: in "ab" the "a" reaches the grid and opens
        // the editor, and the "b" goes to the editor.
        for (; *text; ++text) {
            ::SendMessageW(::GetFocus(), WM_CHAR, *text, 1);
        }
    }
    // As TranslateMessage makes them: the key, and for the edit window its control character.
    void ControlKey(UINT key) {
        // Sent messages do not change the keyboard state, so Ctrl is marked as held by hand for
        // code that asks for it.
        BYTE state[256]{};
        ::GetKeyboardState(state);
        state[VK_CONTROL] = 0x80;
        ::SetKeyboardState(state);
        HWND focus = ::GetFocus();
        ::SendMessageW(focus, WM_KEYDOWN, key, 1);
        // Ctrl with a letter makes the character of its place in the alphabet: 'V' gives 22.
        if (focus != m_grid.m_hWnd) {
            ::SendMessageW(focus, WM_CHAR, key - 'A' + 1, 1);
        }
        state[VK_CONTROL] = 0;
        ::SetKeyboardState(state);
    }
    // Centre of the cell on screen, in client coordinates.
    CPoint Centre(ROWCOL r, ROWCOL c) { return m_grid.CalcRectFromRowColEx(r, c).CenterPoint(); }
    void Click(CPoint point) {
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        ::SendMessageW(m_grid.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    std::pair<ROWCOL, ROWCOL> Current() {
        // These stay in the result if GetCurrentCell sets nothing.
        ROWCOL r = GX_INVALID;
        ROWCOL c = GX_INVALID;
        m_grid.GetCurrentCell(r, c);
        return {r, c};
    }

    HWND m_frame = nullptr;
    CTestGrid m_grid;
};

} // namespace gridkit_test
