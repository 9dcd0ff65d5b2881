#include "bench/ListViewBaseline.h"

#include "bench/BenchSupport.h"

#include <commctrl.h>

double TimeListView(HWND parent, const RECT& rect, const CRowTexts& headers,
                    const std::vector<CRowTexts>& rows) {
    const CStopwatch clock;
    // Filled while hidden and shown once full, as a page is made and then shown.
    const HWND list = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_TABSTOP | LVS_REPORT, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
    if (!list) {
        return 0.0;
    }
    for (int col = 0; col < static_cast<int>(headers.size()); ++col) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(headers[col].c_str());
        column.iSubItem = col;
        ::SendMessageW(list, LVM_INSERTCOLUMNW, col, reinterpret_cast<LPARAM>(&column));
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(rows[row][0].c_str());
        const int index =
            static_cast<int>(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        for (int col = 1; col < static_cast<int>(headers.size()); ++col) {
            LVITEMW sub{};
            sub.iSubItem = col;
            sub.pszText = const_cast<wchar_t*>(rows[row][col].c_str());
            ::SendMessageW(list, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&sub));
        }
    }
    for (int col = 0; col < static_cast<int>(headers.size()); ++col) {
        ::SendMessageW(list, LVM_SETCOLUMNWIDTH, col, LVSCW_AUTOSIZE_USEHEADER);
    }
    ::ShowWindow(list, SW_SHOW);
    PaintNow(parent);
    const double elapsed = clock.Milliseconds();
    ::DestroyWindow(list);
    return elapsed;
}
