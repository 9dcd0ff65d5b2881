/*
 * Builds the context menu of an edit and finds the place to open it. Commands start grayed and are
 * enabled from the edit's current selection, text, undo state and the clipboard, so the menu has
 * to be built anew each time it is shown.
 */
#include "PVGrid/controls/EditMenu.h"

#include "pvconfigcomponents/prompts/PromptServices.h"
#include "PVGrid/controls/EditControl.h"

#include <iterator>

namespace pvgrid {

namespace {

constexpr UINT kEditCommandIds[] = {kCmdEditUndo,  0, kCmdEditCut,      kCmdEditCopy, kCmdEditPaste,
                                    kCmdEditClear, 0, kCmdEditSelectAll};
// Runs parallel to kEditCommandIds, with 0 at the separators: index 2 pairs kCmdEditCut with text
// 2. A change to one array needs the same change in the other.
constexpr long kEditTextNumbers[] = {1, 0, 2, 3, 4, 5, 0, 6};

struct RadixItem {
    long text;
    UINT command;
};
constexpr RadixItem kRadixItems[] = {
    {7, kCmdRadixDecimal}, {8, kCmdRadixBinary}, {9, kCmdRadixOctal}, {10, kCmdRadixHex}};

} // namespace

POINT MenuPoint(HWND window, POINT point) {
    // A context menu opened from the keyboard comes with -1, -1. It then opens seven eighths
    // across and down the window: from 100 to 180, that is 170.
    if (point.x != -1 && point.y != -1) {
        return point;
    }
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return POINT{rect.left + (rect.right - rect.left) * 7 / 8, rect.top + (rect.bottom - rect.top) * 7 / 8};
}

// The caller destroys the returned menu, and gets null when the strings cannot be reached.
HMENU BuildEditMenu(CEditControl& edit, bool radixItems) {
    CStringServerWrapper strings;
    if (FAILED(strings.Connect(kGridStringService))) {
        return nullptr;
    }
    strings.SetOption(true);
    HMENU menu = ::CreatePopupMenu();
    for (size_t i = 0; i < std::size(kEditCommandIds); ++i) {
        if (kEditCommandIds[i] == 0) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            ::AppendMenuW(menu, MF_STRING | MF_GRAYED, kEditCommandIds[i],
                          strings.GetString(kEditTextNumbers[i]));
        }
    }
    const HWND hwnd = edit.m_hWnd;
    DWORD start = 0;
    DWORD stop = 0;
    ::SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    const int length = ::GetWindowTextLengthW(hwnd);
    const BOOL editable = edit.CanEditText();
    const auto enable = [menu](UINT command) {
        ::EnableMenuItem(menu, command, MF_BYCOMMAND | MF_ENABLED);
    };
    if (::SendMessageW(hwnd, EM_CANUNDO, 0, 0)) {
        enable(kCmdEditUndo);
    }
    if (start != stop) {
        enable(kCmdEditCopy);
        if (editable) {
            enable(kCmdEditCut);
            enable(kCmdEditClear);
        }
    }
    if (editable && ::IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        enable(kCmdEditPaste);
    }
    // Grayed when there is no text or all of it is already selected, such as 0 to 5 of 5
    // characters.
    if (length > 0 && !(start == 0 && static_cast<int>(stop) == length)) {
        enable(kCmdEditSelectAll);
    }
    if (radixItems) {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        for (const RadixItem& item : kRadixItems) {
            ::AppendMenuW(menu, MF_STRING, item.command, strings.GetString(item.text));
        }
    }
    return menu;
}

} // namespace pvgrid
