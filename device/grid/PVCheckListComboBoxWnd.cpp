#include "device/grid/PVCheckListComboBoxWnd.h"

#include "include/DirtyChain.h"
#include "platform/classlib/Dc.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/logger/QevLog.h"
#include "PVGrid/grid/CellControlIds.h"
#include "PVGrid/grid/GridLocks.h"
#include "PVGrid/grid/GridWnd.h"

#include <windowsx.h>

#include <algorithm>

GX_IMPLEMENT_CONTROL(CPVCheckListComboBoxWnd, CPVComboBoxWnd)

// The records as the DLL exports them, beside the class so that they link with it.
extern "C" const CGXControlClass* PVGridControlClass_CPVCheckListComboBoxWnd() {
    return CPVCheckListComboBoxWnd::_GetControlClassRecord();
}
extern "C" const CMessageMapRecord* PVGridMessageMap_CPVCheckListComboBoxWnd() {
    return CPVCheckListComboBoxWnd::GetThisMessageMap();
}

namespace {

constexpr wchar_t kReservedEntry[] = L"Reserved";
constexpr wchar_t kLsbMarker[] = L"     ( LSB )";
constexpr UINT kBitsPerValue = 32;

CPVCheckListComboBoxWnd* g_lastDropped = nullptr;

bool IsWindowInterior(const CGXStyle& style) {
    return (style.GetInterior() & 0x00FFFFFF) == (::GetSysColor(COLOR_WINDOW) & 0x00FFFFFF);
}

template <class TFace> TFace* CellFace(const CGXStyle& style) {
    auto* cell = static_cast<IUnknown*>(style.GetItemDataPtr());
    TFace* face = nullptr;
    if (!cell || FAILED(cell->QueryInterface(__uuidof(TFace), reinterpret_cast<void**>(&face)))) {
        return nullptr;
    }
    return face;
}

} // namespace

CPVCheckListComboBoxWnd::CPVCheckListComboBoxWnd(CGXGridCore* grid) : CPVComboBoxWnd(grid) {}

CPVCheckListComboBoxWnd::~CPVCheckListComboBoxWnd() {
    if (m_listHook.GetHookedWindow()) {
        m_listHook.HookWindow(nullptr);
    }
    if (g_lastDropped == this) {
        g_lastDropped = nullptr;
    }
}

HRESULT CPVCheckListComboBoxWnd::RegisterInGrid(CGridWnd* grid) {
    auto* bits = new CPVCheckListComboBoxWnd(grid);
    if (!bits->Create(kWindowStyle, pvgrid::kCtrlCheckListDropDown)) {
        delete bits;
        QEV_LOG_ERROR(L"Failed to allocate grid controls.");
        return E_OUTOFMEMORY;
    }
    grid->RegisterOwnedControl(pvgrid::kCtrlCheckListDropDown, bits);
    return S_OK;
}

CPVCheckListComboBoxWnd* CPVCheckListComboBoxWnd::GetLastDropped() {
    return g_lastDropped;
}

const CMessageMapRecord* CPVCheckListComboBoxWnd::GetThisMessageMap() {
    static constexpr CMessageMapEntry kEntries[] = {
        {WM_CTLCOLORLISTBOX, 0, FALSE, L"OnCtlColorListBox"},
        {WM_COMMAND, CBN_DROPDOWN, TRUE, L"OnDropDown"},
        {WM_KEYDOWN, 0, FALSE, L"OnKeyDown"},
        {0, 0, FALSE, nullptr},
    };
    static constexpr CMessageMapRecord kMap{&CPVComboBoxWnd::GetThisMessageMap, kEntries};
    return &kMap;
}

const CMessageMapRecord* CPVCheckListComboBoxWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

// --- Finding and hooking the list --------------------------------------------------------------------

HBRUSH CPVCheckListComboBoxWnd::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_LISTBOX && wnd) {
        OnCtlColorListBox(wnd->m_hWnd);
    }
    return CPVComboBoxWnd::OnCtlColor(dc, wnd, ctlColor);
}

void CPVCheckListComboBoxWnd::OnCtlColorListBox(HWND list) {
    if (!m_listHook.GetHookedWindow() && list && list != m_hWnd) {
        m_listHook.HookWindow(list);
    }
}

BOOL CPVCheckListComboBoxWnd::OnReflectCommand(UINT code) {
    if (code == CBN_DROPDOWN) {
        OnDropDown();
    }
    // The grid still hands the notification to the current cell's control.
    return FALSE;
}

void CPVCheckListComboBoxWnd::OnDropDown() {
    m_droppedRow = m_nRow;
    m_droppedCol = m_nCol;
    g_lastDropped = this;
}

LRESULT CPVCheckListComboBoxWnd::ListWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND list = m_listHook.GetHookedWindow();
    switch (message) {
    case WM_LBUTTONDOWN: {
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client{};
        ::GetClientRect(list, &client);
        const int height = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        if (::PtInRect(&client, point) && height > 0) {
            const int entry = static_cast<int>(::SendMessageW(list, LB_GETTOPINDEX, 0, 0)) + point.y / height;
            RECT item{};
            if (::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry),
                               reinterpret_cast<LPARAM>(&item)) != LB_ERR &&
                ::PtInRect(&item, point)) {
                ::InvalidateRect(list, &item, TRUE);
                ToggleItem(entry);
            }
        }
        return m_listHook.CallNext(message, wParam, lParam);
    }
    case WM_CHAR:
        if (wParam == L' ') {
            // This hook answers LB_GETCURSEL itself: the caret is the list's own answer.
            const int entry = static_cast<int>(m_listHook.CallOld(LB_GETCURSEL, 0, 0));
            RECT item{};
            if (entry >= 0 && ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry),
                                             reinterpret_cast<LPARAM>(&item)) != LB_ERR) {
                ::InvalidateRect(list, &item, TRUE);
                ToggleItem(entry);
            }
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        // The list stays open for the next flip.
        return 0;
    case LB_GETCURSEL:
        // No entry is ever the combo's selection: the entries are bits, not values.
        return -1;
    default:
        break;
    }
    return m_listHook.CallNext(message, wParam, lParam);
}

bool CPVCheckListComboBoxWnd::IsFixedEntry(const CString& text) {
    return text == kReservedEntry || text.Find(L'(') >= 0;
}

void CPVCheckListComboBoxWnd::ToggleItem(int entry) {
    if (!m_hWnd || entry < 0 || entry >= GetCount() || !IsInit()) {
        return;
    }
    CString text;
    GetLBText(entry, text);
    if (IsFixedEntry(text)) {
        return;
    }
    const ROWCOL row = m_nRow;
    const ROWCOL col = m_nCol;
    CGXStyle present;
    m_pGrid->ComposeStyleRowCol(row, col, &present, TRUE);
    if (!present.GetItemDataPtr()) {
        return;
    }
    if (IReadOnly* readOnly = CellFace<IReadOnly>(present)) {
        const bool locked = readOnly->IsReadOnly();
        readOnly->Release();
        if (locked) {
            return;
        }
    }
    // "??" holds no bits to flip: a value made from it would be written as if the user meant it.
    if (IUnknownValue* unknown = CellFace<IUnknownValue>(present)) {
        const BOOL isUnknown = unknown->IsUnknown();
        unknown->Release();
        if (isUnknown) {
            return;
        }
    }
    const unsigned bit = static_cast<unsigned>(entry) % kBitsPerValue;
    const auto old =
        static_cast<unsigned long>(present.GetUserAttribute(pvgrid::kAttrBitValue).GetLongValue());
    const long flipped = static_cast<long>(old ^ (1UL << bit));
    CGXStyle style;
    style.SetUserAttribute(pvgrid::kAttrBitValue, flipped);
    {
        CPVInhibitReadOnlyProtection unlock(m_pGrid);
        if (!m_pGrid->StoreStyleRowCol(row, col, &style, kStyleOverride, 0)) {
            QEV_LOG_ERROR(L"Error: Failed to store the bit field's value");
            return;
        }
    }
    NeedStyle();
    // The list that was clicked is this combo's: its own window tells the grid, whichever combo of
    // the process dropped down last.
    ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(m_hWnd));
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// --- Kit control ---------------------------------------------------------------------------------------

BOOL CPVCheckListComboBoxWnd::GetValue(CString& text) {
    if (!IsInit() || !m_pGrid) {
        return FALSE;
    }
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(m_nRow, m_nCol, &style, TRUE);
    text.Format(L"%d", static_cast<int>(style.GetUserAttribute(pvgrid::kAttrBitValue).GetLongValue()));
    return TRUE;
}

BOOL CPVCheckListComboBoxWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_hWnd && reinterpret_cast<HWND>(lParam) == m_hWnd && HIWORD(wParam) == CBN_SELCHANGE) {
        OnModifyCell();
    }
    return CPVComboBoxWnd::OnCommand(wParam, lParam);
}

void CPVCheckListComboBoxWnd::Draw(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                   const CGXStyle* standardStyle) {
    if ((IsInit(row, col) && IsActive()) || !dc || !dc->m_hDC) {
        CPVComboBoxWnd::Draw(dc, rect, row, col, style, standardStyle);
        return;
    }
    m_faceRow = row;
    m_faceCol = col;
    if (IUnknownValue* unknown = CellFace<IUnknownValue>(style)) {
        const BOOL isUnknown = unknown->IsUnknown();
        CString text;
        (void)unknown->GetUnknownText(&text);
        unknown->Release();
        if (isUnknown) {
            DrawUnknownValue(dc, rect, row, col, style, text);
            return;
        }
    }
    if (!m_hWnd || (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) == 0) {
        CGXStatic::Draw(dc, rect, row, col, style, standardStyle);
        return;
    }
    DrawBackground(dc, rect, style);
    bool readOnly = style.GetReadOnly() != FALSE;
    if (IReadOnly* face = CellFace<IReadOnly>(style)) {
        readOnly = readOnly || face->IsReadOnly();
        face->Release();
    }
    CRect button = rect;
    button.left = std::max<LONG>(rect.left, rect.right - m_nButtonWidth);
    ::DrawFrameControl(dc->m_hDC, &button, DFC_SCROLL,
                       DFCS_SCROLLCOMBOBOX | (style.GetEnabled() && !readOnly ? 0 : DFCS_INACTIVE));
    CRect text = rect;
    text.right = button.left;
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_COMBOBOX;
    draw.CtlID = static_cast<UINT>(::GetDlgCtrlID(m_hWnd));
    draw.itemID = static_cast<UINT>(-1);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = ODS_COMBOBOXEDIT;
    draw.hwndItem = m_hWnd;
    draw.hDC = dc->m_hDC;
    draw.rcItem = text;
    const HGDIOBJ oldFont = ::SelectObject(dc->m_hDC, m_pGrid->LoadFont(style));
    m_drawingFace = true;
    DrawItem(&draw);
    ::SelectObject(dc->m_hDC, oldFont);
}

void CPVCheckListComboBoxWnd::DrawUnknownValue(CDC* dc, CRect rect, ROWCOL row, ROWCOL col, const CGXStyle&,
                                               const CString& text) {
    CGXStyle cell;
    m_pGrid->ComposeStyleRowCol(row, col, &cell, TRUE);
    const HDC hdc = dc->m_hDC;
    const COLORREF oldBack = ::SetBkColor(hdc, cell.GetInterior() & 0x00FFFFFF);
    RECT area = rect;
    ::ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    const CString shown = L" " + text;
    const int mode = ::SetBkMode(hdc, TRANSPARENT);
    ::DrawTextW(hdc, shown.GetString(), shown.GetLength(), &area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::SetBkMode(hdc, mode);
    ::SetBkColor(hdc, oldBack);
}

// --- Owner drawing -----------------------------------------------------------------------------------

BOOL CPVCheckListComboBoxWnd::OnReflectMeasureItem(LPMEASUREITEMSTRUCT measure) {
    MeasureItem(measure);
    return TRUE;
}

BOOL CPVCheckListComboBoxWnd::OnReflectDrawItem(LPDRAWITEMSTRUCT draw) {
    DrawItem(draw);
    return TRUE;
}

void CPVCheckListComboBoxWnd::MeasureItem(LPMEASUREITEMSTRUCT measure) {
    if (!measure || !m_hWnd) {
        return;
    }
    const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    const HDC dc = ::GetDC(m_hWnd);
    const HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    if (old) {
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        const UINT height = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
        measure->itemHeight = height;
        if (!m_itemHeightSet) {
            m_itemHeightSet = TRUE;
            ::SendMessageW(m_hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), static_cast<LPARAM>(height));
        }
        ::SelectObject(dc, old);
    }
    ::ReleaseDC(m_hWnd, dc);
}

bool CPVCheckListComboBoxWnd::DrawnCell(const DRAWITEMSTRUCT& draw, ROWCOL& row, ROWCOL& col) {
    if (m_drawingFace) {
        row = m_faceRow;
        col = m_faceCol;
    } else if ((draw.itemState & ODS_COMBOBOXEDIT) != 0 || m_droppedRow == GX_INVALID) {
        // The combo's own face over the cell it edits.
        row = m_nRow;
        col = m_nCol;
    } else {
        row = m_droppedRow;
        col = m_droppedCol;
    }
    m_drawingFace = false;
    return row != GX_INVALID && col != GX_INVALID && m_pGrid && row <= m_pGrid->GetRowCount() &&
           col <= m_pGrid->GetColCount();
}

void CPVCheckListComboBoxWnd::DrawItem(LPDRAWITEMSTRUCT draw) {
    if (!draw || !draw->hDC) {
        return;
    }
    const bool face = static_cast<int>(draw->itemID) < 0 || (draw->itemState & ODS_COMBOBOXEDIT) != 0;
    const HWND list = m_listHook.GetHookedWindow();
    if (!face && list &&
        static_cast<int>(draw->itemID) < static_cast<int>(::SendMessageW(list, LB_GETTOPINDEX, 0, 0))) {
        m_drawingFace = false;
        return;
    }
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!DrawnCell(*draw, row, col)) {
        return;
    }
    CGXStyle style;
    m_pGrid->ComposeStyleRowCol(row, col, &style, TRUE);
    if (!style.GetEnabled()) {
        return;
    }
    const HDC dc = draw->hDC;
    const bool writableLook = IsWindowInterior(style);
    CString own;
    CString text;
    if (face) {
        text = style.GetUserAttribute(pvgrid::kAttrBitText).GetValue();
    } else {
        GetLBText(static_cast<int>(draw->itemID), own);
        text = own;
        if (draw->itemID == 0 && style.GetUserAttribute(pvgrid::kAttrBitLsbFirst).GetLongValue() != 0) {
            text += kLsbMarker;
        }
    }
    CRect area = draw->rcItem;
    if (!face) {
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        RECT box{area.left, area.top + 1, area.left + metrics.tmHeight + metrics.tmExternalLeading + 6,
                 area.bottom - 1};
        const auto bits =
            static_cast<unsigned long>(style.GetUserAttribute(pvgrid::kAttrBitValue).GetLongValue());
        UINT state = DFCS_BUTTONCHECK;
        if ((bits >> (draw->itemID % kBitsPerValue)) & 1UL) {
            state |= DFCS_CHECKED;
        }
        if (IsFixedEntry(own) || !writableLook) {
            state |= DFCS_INACTIVE;
        }
        ::DrawFrameControl(dc, &box, DFC_BUTTON, state);
        area.left = box.right;
    }
    const bool selected = !face && (draw->itemState & ODS_SELECTED) != 0;
    COLORREF back = style.GetInterior() & 0x00FFFFFF;
    COLORREF fore = ::GetSysColor(COLOR_WINDOWTEXT);
    if (selected) {
        back = ::GetSysColor(COLOR_HIGHLIGHT);
        fore = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (own == kReservedEntry && !writableLook) {
        fore = ::GetSysColor(COLOR_GRAYTEXT);
    }
    const COLORREF oldBack = ::SetBkColor(dc, back);
    const COLORREF oldFore = ::SetTextColor(dc, fore);
    RECT fill = area;
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &fill, nullptr, 0, nullptr);
    const CString shown = L" " + text;
    const int mode = ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, shown.GetString(), shown.GetLength(), &fill,
                DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::SetBkMode(dc, mode);
    if (selected) {
        ::DrawFocusRect(dc, &fill);
    }
    ::SetTextColor(dc, oldFore);
    ::SetBkColor(dc, oldBack);
}
