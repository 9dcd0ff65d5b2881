#include "PVGrid/controls/SortColHeaderWnd.h"

#include "platform/gridkit/core/GXGridCore.h"

#include <algorithm>
#include <cwchar>
#include <numeric>
#include <vector>

GX_IMPLEMENT_CONTROL(CPVSortColHeaderWnd, CGXHeader)

namespace {

// A whole text that reads as a number.
bool ReadNumber(const CString& text, double& number) {
    if (text.IsEmpty()) {
        return false;
    }
    wchar_t* end = nullptr;
    number = std::wcstod(text.GetString(), &end);
    return end && *end == L'\0';
}

// Numbers by their value, so that 9 comes before 10; anything else as text, case aside.
int CompareValues(const CString& a, const CString& b) {
    double x = 0;
    double y = 0;
    if (ReadNumber(a, x) && ReadNumber(b, y)) {
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) - CSTR_EQUAL;
}

} // namespace

CPVSortColHeaderWnd::CPVSortColHeaderWnd(CGXGridCore* grid) : CGXHeader(grid) {}

BOOL CPVSortColHeaderWnd::OnHeaderDblClk(ROWCOL row, ROWCOL col) {
    (void)row;
    const ROWCOL first = m_pGrid->GetHeaderRows() + 1;
    const ROWCOL last = m_pGrid->GetRowCount();
    if (col > m_pGrid->GetColCount() || first > last) {
        return FALSE;
    }
    // An edit that its cell refuses stays, and the rows stay where they are.
    if (!m_pGrid->TransferCurrentCell(TRUE, kUpdateNone)) {
        return TRUE;
    }
    m_descending = col == m_sortedCol && !m_descending;
    m_sortedCol = col;
    const ROWCOL count = last - first + 1;
    std::vector<CString> values;
    values.reserve(count);
    for (ROWCOL r = first; r <= last; ++r) {
        values.push_back(m_pGrid->GetValueRowCol(r, col));
    }
    std::vector<DWORD> order(count);
    std::iota(order.begin(), order.end(), DWORD{0});
    std::stable_sort(order.begin(), order.end(), [&](DWORD a, DWORD b) {
        const int compared = CompareValues(values[a], values[b]);
        return m_descending ? compared > 0 : compared < 0;
    });
    CDWordArray index;
    index.SetSize(static_cast<INT_PTR>(count));
    for (ROWCOL i = 0; i < count; ++i) {
        index.SetAt(static_cast<INT_PTR>(i), order[i]);
    }
    // The cells go with their rows; the current cell would name another row's cell afterwards.
    m_pGrid->ResetCurrentCell(kUpdateNone);
    m_pGrid->StoreMoveDataRows(CGXRange().SetRows(first, last), index);
    m_pGrid->Redraw(kUpdateNow);
    return TRUE;
}
