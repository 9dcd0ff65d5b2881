#include "platform/gridkit/plugins/GXCellTip.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/core/GXGridCore.h"
#include "platform/gridkit/style/GXSysData.h"

#include <algorithm>

namespace {
constexpr LPCWSTR kTipClass = L"GXCellTip";

void RegisterTipClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (::GetClassInfoExW(::GetModuleHandleW(nullptr), kTipClass, &wc)) {
        return;
    }
    wc.cbSize = sizeof(wc);
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kTipClass;
    ::RegisterClassExW(&wc);
}
} // namespace

CGXCellTipWnd::~CGXCellTipWnd() {
    if (m_hWnd) {
        ::DestroyWindow(m_hWnd);
    }
}

LRESULT CALLBACK CGXCellTipWnd::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CGXCellTipWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(hwnd, &paint);
        self->Paint(dc);
        ::EndPaint(hwnd, &paint);
        return 0;
    }
    if (message == WM_NCHITTEST) {
        return HTTRANSPARENT;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void CGXCellTipWnd::Paint(HDC dc) {
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    HBRUSH back = ::CreateSolidBrush(GXGetSysData()->GetSysColor(COLOR_INFOBK));
    ::FillRect(dc, &rect, back);
    ::DeleteObject(back);
    ::FrameRect(dc, &rect, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    HGDIOBJ old = ::SelectObject(dc, m_font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_textColor);
    rect.InflateRect(-3, -1);
    ::DrawTextW(dc, m_text, -1, &rect, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    ::SelectObject(dc, old);
}

BOOL CGXCellTipWnd::Initialize(const CString& text, const CRect& cellRect, HFONT font, COLORREF textColor) {
    RegisterTipClass();
    if (!m_hWnd) {
        m_hWnd =
            ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kTipClass, L"", WS_POPUP,
                              0, 0, 0, 0, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        if (!m_hWnd) {
            return FALSE;
        }
        ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CGXCellTipWnd::WndProc));
    }
    m_text = text;
    m_font = font;
    m_textColor = textColor & 0x00FFFFFF;
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, font);
    CRect measured(0, 0, 0, 0);
    ::DrawTextW(dc, text, -1, &measured, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    const int width = std::max<int>(cellRect.Width(), measured.Width() + 8);
    const int height = std::max<int>(cellRect.Height(), measured.Height() + 2);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, cellRect.left, cellRect.top, width, height, SWP_NOACTIVATE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return TRUE;
}

void CGXCellTipWnd::Show() {
    if (m_hWnd) {
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    }
}

void CGXCellTipWnd::Hide() {
    if (m_hWnd) {
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

BOOL CGXCellTipWnd::IsVisible() const {
    return m_hWnd && ::IsWindowVisible(m_hWnd);
}

CGXCellTipWnd* CGXCellTipWndFactory::GetTipWnd(UINT tipId) {
    if (tipId != kCellTipText) {
        return nullptr;
    }
    auto& window = m_windows[tipId];
    if (!window) {
        window = std::make_unique<CGXCellTipWnd>();
    }
    return window.get();
}

CGXCellTipPlugin::CGXCellTipPlugin(CGXGridCore* grid, CGXCellTipWndFactory* factory, BOOL showAlways,
                                   BOOL reserved, UINT delay)
    : CGXPluginComponent(grid), m_pFactory(factory ? factory : new CGXCellTipWndFactory),
      m_showAlways(showAlways), m_delay(delay) {
    (void)reserved;
}

CGXCellTipPlugin::~CGXCellTipPlugin() {
    StopTimer();
}

BOOL CGXCellTipPlugin::NeedShowCellTip(CGXControl* control) {
    if (!control || !control->IsCellTipsImplemented() || m_nRow == GX_INVALID) {
        return FALSE;
    }
    return m_showAlways || m_pGrid->IsCellTextCut(m_nRow, m_nCol);
}

UINT CGXCellTipPlugin::GetCellTipID(CGXControl* control) {
    return control && control->IsCellTipsImplemented() ? kCellTipText : kCellTipNone;
}

BOOL CGXCellTipPlugin::InitializeCellTip(CGXControl* control, CGXCellTipWnd* window) {
    if (!control || !window || m_nRow == GX_INVALID) {
        return FALSE;
    }
    const CGXStyle& style = m_pGrid->LookupStyleRowCol(m_nRow, m_nCol);
    CString text;
    control->GetControlText(text, m_nRow, m_nCol, style.GetValue(), style);
    CRect cell = m_pGrid->CalcRectFromRowColEx(m_nRow, m_nCol);
    ::MapWindowPoints(m_pGrid->GetGridHwnd(), nullptr, reinterpret_cast<POINT*>(&cell), 2);
    return window->Initialize(text, cell, m_pGrid->LoadFont(style), style.GetTextColor());
}

void CGXCellTipPlugin::ShowCellTip() {
    if (m_nRow == GX_INVALID || m_nRow > m_pGrid->GetRowCount() || m_nCol > m_pGrid->GetColCount()) {
        return;
    }
    CGXControl* control = m_pGrid->GetControl(m_nRow, m_nCol);
    if (!control || !NeedShowCellTip(control)) {
        return;
    }
    m_nTipID = GetCellTipID(control);
    if (m_nTipID == kCellTipNone) {
        return;
    }
    if (CGXCellTipWnd* window = m_pFactory->GetTipWnd(m_nTipID);
        window && InitializeCellTip(control, window)) {
        window->Show();
    }
    StartTimer();
}

void CGXCellTipPlugin::HideCellTip() {
    StopTimer();
    if (m_nTipID != kCellTipNone) {
        if (CGXCellTipWnd* window = m_pFactory->GetTipWnd(m_nTipID)) {
            window->Hide();
        }
        m_nTipID = kCellTipNone;
    }
}

void CGXCellTipPlugin::StartTimer() {
    if (HWND hwnd = m_pGrid->GetGridHwnd()) {
        ::SetTimer(hwnd, kCellTipTimer, m_delay, nullptr);
        m_timerRunning = TRUE;
    }
}

void CGXCellTipPlugin::StopTimer() {
    if (m_timerRunning) {
        if (HWND hwnd = m_pGrid->GetGridHwnd()) {
            ::KillTimer(hwnd, kCellTipTimer);
        }
        m_timerRunning = FALSE;
    }
}

BOOL CGXCellTipPlugin::OnMouseMove(UINT flags, CPoint point) {
    (void)flags;
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = m_pGrid->HitTest(point, &row, &col);
    if (hit != kHitCell && hit != kHitHeader) {
        row = col = GX_INVALID;
    }
    if (row != m_nRow || col != m_nCol) {
        HideCellTip();
        m_nRow = row;
        m_nCol = col;
        if (row != GX_INVALID) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_pGrid->GetGridHwnd(), 0};
            ::TrackMouseEvent(&track);
            StartTimer();
        }
    }
    return FALSE;
}

BOOL CGXCellTipPlugin::OnTimer(UINT_PTR id) {
    if (id != kCellTipTimer) {
        return FALSE;
    }
    StopTimer();
    if (m_nTipID == kCellTipNone) {
        ShowCellTip();
    }
    return TRUE;
}

BOOL CGXCellTipPlugin::OnMouseLeave() {
    HideCellTip();
    m_nRow = m_nCol = GX_INVALID;
    return FALSE;
}

BOOL CGXCellTipPlugin::OnLButtonDown(UINT flags, CPoint point) {
    (void)flags;
    (void)point;
    HideCellTip();
    return FALSE;
}

BOOL CGXCellTipPlugin::OnMButtonDown(UINT flags, CPoint point) {
    return OnLButtonDown(flags, point);
}

BOOL CGXCellTipPlugin::OnRButtonDown(UINT flags, CPoint point) {
    return OnLButtonDown(flags, point);
}

BOOL CGXCellTipPlugin::OnChar(UINT ch, UINT repeat, UINT flags) {
    (void)ch;
    (void)repeat;
    (void)flags;
    HideCellTip();
    return FALSE;
}

BOOL CGXCellTipPlugin::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    return OnChar(key, repeat, flags);
}
