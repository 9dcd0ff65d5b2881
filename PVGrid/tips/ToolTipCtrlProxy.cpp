#include "PVGrid/tips/ToolTipCtrlProxy.h"

#include "platform/gridkit/controls/GXControl.h"
#include "platform/gridkit/style/GXUserAttribute.h"
#include "platform/logger/QevLog.h"

#include <commctrl.h>

CToolTipCtrlProxy::CToolTipCtrlProxy(CGXGridCore* grid, CWnd* owner) : m_grid(grid), m_owner(owner) {}

CToolTipCtrlProxy::~CToolTipCtrlProxy() {
    if (m_toolTip.m_hWnd) {
        m_toolTip.DestroyWindow();
    }
}

BOOL CToolTipCtrlProxy::InitToolTip() {
    if (!m_grid) {
        QEV_LOG_ERROR(L"Error:  m_pGrid is NULL");
        return FALSE;
    }
    if (CWnd* gridWnd = m_grid->GridWnd()) {
        m_owner = gridWnd;
    }
    if (m_toolTip.m_hWnd) {
        return TRUE;
    }
    const CRect gridRect = m_grid->GetGridRect();
    if (!m_owner || !m_toolTip.Create(m_owner, TTS_ALWAYSTIP | TTS_NOPREFIX) ||
        !m_toolTip.AddTool(m_owner, LPSTR_TEXTCALLBACKW, &gridRect, kToolId)) {
        QEV_LOG_ERROR(L"Error: Failed to create tooltip - Tooltips will not work.");
        return FALSE;
    }
    m_toolTip.SetMaxTipWidth(500);
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, 32767);
    m_toolTip.Activate(FALSE);
    return TRUE;
}

void CToolTipCtrlProxy::RelayEvent(MSG* message) {
    if (m_toolTip.m_hWnd) {
        m_toolTip.RelayEvent(message);
    }
}

void CToolTipCtrlProxy::UpdateToolRect() {
    if (m_toolTip.m_hWnd && m_owner) {
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = m_owner->m_hWnd;
        info.uId = kToolId;
        info.rect = m_grid->GetGridRect();
        m_toolTip.SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
    }
    ResetTip();
}

void CToolTipCtrlProxy::ResetTip() {
    m_tipCell = CGXRange(GX_INVALID, GX_INVALID);
    UpdateTipText(CString());
}

void CToolTipCtrlProxy::UpdateTipText(const CString& text) {
    CString shown = text;
    if (shown.GetLength() > kMaxTipLength) {
        shown = shown.Left(kMaxTipLength - 4) + L"...";
        if (shown.GetLength() >= kMaxTipLength) {
            QEV_LOG_ERROR(L"Error: Failed to correct length of tooltip");
        }
    }
    m_shownText = shown;
    if (m_toolTip.m_hWnd && m_owner) {
        m_toolTip.UpdateTipText(shown, m_owner, kToolId);
        m_toolTip.Activate(!shown.IsEmpty());
    }
}

CString CToolTipCtrlProxy::GetTipText(ROWCOL row, ROWCOL col) {
    CGXStyle style;
    const BOOL previous = m_grid->m_bCompose;
    m_grid->m_bCompose = TRUE;
    m_grid->ComposeStyleRowCol(row, col, &style, TRUE);
    m_grid->m_bCompose = previous;
    return style.GetUserAttribute(kUserAttrToolTipText).GetValue();
}

BOOL CToolTipCtrlProxy::GetControlText(ROWCOL row, ROWCOL col, CString* text, CSize* size) {
    if (!text || !size) {
        QEV_LOG_ERROR(L"Invalid parameter.");
        return FALSE;
    }
    CGXControl* control = m_grid->GetControl(row, col);
    if (!control) {
        return FALSE;
    }
    CGXStyle style;
    m_grid->ComposeStyleRowCol(row, col, &style, TRUE);
    CString shown;
    if (!control->GetControlText(shown, row, col, nullptr, style)) {
        return FALSE;
    }
    HFONT font = m_grid->LoadFont(style);
    if (!font || !m_owner) {
        return FALSE;
    }
    HDC dc = ::GetDC(m_owner->m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, shown, shown.GetLength(), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_owner->m_hWnd, dc);
    *text = shown;
    *size = CSize(extent.cx, extent.cy);
    return TRUE;
}

BOOL CToolTipCtrlProxy::IsCellTextCut(ROWCOL row, ROWCOL col, CString* text) {
    if (text) {
        text->Empty();
    }
    CString shown;
    CSize size;
    if (!GetControlText(row, col, &shown, &size) || shown.IsEmpty()) {
        return FALSE;
    }
    if (text) {
        *text = shown;
    }
    CGXControl* control = m_grid->GetControl(row, col);
    const CRect cell = control->GetCellRect(row, col);
    return size.cx > cell.Width();
}

BOOL CToolTipCtrlProxy::UpdateTipForPoint(UINT flags, CPoint point) {
    (void)flags;
    ROWCOL row = GX_INVALID;
    ROWCOL col = GX_INVALID;
    const int hit = m_grid->HitTest(point, &row, &col);
    if ((hit != kHitHeader && hit != kHitCell) || row == GX_INVALID || col == GX_INVALID) {
        ResetTip();
        return TRUE;
    }
    CGXRange range;
    if (m_grid->GetCellRangeRowCol(row, col, range)) {
        row = range.top;
        col = range.left;
    }
    if (m_tipCell.top == row && m_tipCell.left == col) {
        return TRUE;
    }
    m_tipCell = CGXRange(row, col);
    CString text = GetTipText(row, col);
    if (text.IsEmpty()) {
        CString cut;
        if (IsCellTextCut(row, col, &cut)) {
            text = cut;
        }
    }
    UpdateTipText(text);
    return TRUE;
}

void CToolTipCtrlProxy::PositionTipWindow() {
    if (!m_toolTip.m_hWnd) {
        return;
    }
    CRect rect;
    m_toolTip.GetWindowRect(&rect);
    const int cursorWidth = ::GetSystemMetrics(SM_CXCURSOR);
    const DWORD pos = ::GetMessagePos();
    const POINT at{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
    if (rect.PtInRect(at)) {
        const int width = rect.Width();
        rect.left = at.x + cursorWidth;
        rect.right = rect.left + width;
        if (HMONITOR monitor = ::MonitorFromPoint(at, MONITOR_DEFAULTTONULL)) {
            MONITORINFO info{sizeof info, {}, {}, 0};
            if (::GetMonitorInfoW(monitor, &info) && rect.right > info.rcMonitor.right) {
                rect.left = at.x - width - cursorWidth;
                rect.right = rect.left + width;
            }
        }
    }
    m_toolTip.SetWindowPos(static_cast<HWND>(nullptr), rect.left, rect.top, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
