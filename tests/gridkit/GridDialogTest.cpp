// A grid placed in a dialog template that another module holds, as the resource DLLs hold the
// pages' templates: the dialog finds the grid's window class, and the grid takes over the item.
#include "tests/gridkit/GridFixture.h"

#include <vector>

namespace {

using namespace gridkit_test;

constexpr WORD kGridItemId = 1001;

// A dialog of one item of the grid's class, as the resource compiler lays it out.
std::vector<WORD> GridDialogTemplate() {
    std::vector<WORD> words;
    auto dword = [&](DWORD value) {
        words.push_back(LOWORD(value));
        words.push_back(HIWORD(value));
    };
    auto text = [&](LPCWSTR value) {
        for (; *value; ++value) {
            words.push_back(*value);
        }
        words.push_back(0);
    };
    dword(WS_POPUP | WS_VISIBLE);
    dword(0);
    words.push_back(1); // items
    words.insert(words.end(), {0, 0, 200, 120});
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    text(L"grid dialog");
    if (words.size() % 2) {
        words.push_back(0); // items start on a DWORD
    }
    dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    dword(0);
    words.insert(words.end(), {5, 5, 180, 100, kGridItemId});
    text(GX_GRID_WNDCLASS);
    text(L"");
    words.push_back(0); // no creation data
    return words;
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

TEST_F(GridWindow, AGridInADialogTemplateOfAnotherModuleIsCreatedAndTakenOver) {
    // Any module but the one that registered the class.
    HINSTANCE other = ::GetModuleHandleW(L"kernel32.dll");
    ASSERT_TRUE(other);
    ASSERT_NE(other, ::GetModuleHandleW(nullptr));
    const std::vector<WORD> dialogTemplate = GridDialogTemplate();
    HWND dialog = ::CreateDialogIndirectParamW(
        other, reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()), m_frame, PlainDialogProc, 0);
    ASSERT_TRUE(dialog) << "error " << ::GetLastError();

    CTestGrid grid;
    ASSERT_TRUE(grid.SubclassDlgItem(kGridItemId, CWnd::FromHandle(dialog)));
    grid.Initialize();
    grid.SetRowCount(5);
    grid.SetColCount(3);
    grid.SetValueRange(CGXRange(2, 2), L"in the dialog");
    EXPECT_TRUE(grid.GetStyle() & WS_CLIPCHILDREN) << "its controls' windows are not painted over";
    ::SetFocus(grid.m_hWnd);
    ASSERT_TRUE(grid.SetCurrentCell(1, 2));
    Key(VK_DOWN, grid.m_hWnd);
    ROWCOL row = 0;
    ROWCOL col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(ROWCOL{2}, ROWCOL{2}));
    EXPECT_STREQ(grid.GetValueRowCol(row, col), L"in the dialog");
    grid.DestroyWindow();
    ::DestroyWindow(dialog);
}

} // namespace
