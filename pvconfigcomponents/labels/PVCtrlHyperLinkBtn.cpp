#include "pvconfigcomponents/labels/PVCtrlHyperLinkBtn.h"

#include "platform/classlib/Dc.h"
#include "platform/logger/QevLog.h"

#include <string>

CPVCtrlHyperLinkBtn::CPVCtrlHyperLinkBtn(UINT controlId) : CPVCtrl(controlId) {}

CPVCtrlHyperLinkBtn::~CPVCtrlHyperLinkBtn() {
    if (m_bOwnsCursor && m_hHandCursor) {
        ::DestroyCursor(m_hHandCursor);
    }
}

BOOL CPVCtrlHyperLinkBtn::IsEnabled() {
    return TRUE;
}

void CPVCtrlHyperLinkBtn::PreSubclassWindow() {
    ModifyStyle(0, SS_NOTIFY);
    LOGFONTW description = {};
    const auto current = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (current && ::GetObjectW(current, sizeof description, &description)) {
        description.lfUnderline = m_bUnderline ? TRUE : FALSE;
        m_font.DeleteObject();
        if (m_font.CreateFontIndirect(&description)) {
            SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
        }
    }
    m_brush.DeleteObject();
    m_brush.CreateSysColorBrush(COLOR_BTNFACE);
    if (!m_hHandCursor) {
        LoadHandCursor();
    }
    CStatic::PreSubclassWindow();
}

void CPVCtrlHyperLinkBtn::LoadHandCursor() {
    wchar_t directory[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return;
    }
    const std::wstring path = std::wstring(directory) + L"\\winhlp32.exe";
    const HMODULE viewer = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!viewer) {
        return;
    }
    if (const HCURSOR cursor = ::LoadCursorW(viewer, MAKEINTRESOURCEW(kHandCursorResource))) {
        // The copy outlives the viewer's module.
        m_hHandCursor = static_cast<HCURSOR>(::CopyImage(cursor, IMAGE_CURSOR, 0, 0, 0));
        m_bOwnsCursor = m_hHandCursor != nullptr;
        ::DestroyCursor(cursor);
    }
    ::FreeLibrary(viewer);
}

BOOL CPVCtrlHyperLinkBtn::OnSetCursor(CWnd* wnd, UINT /*hitTest*/, UINT /*message*/) {
    if (!wnd) {
        QEV_LOG_ERROR(L"The pointer pWnd is NULL.");
        return FALSE;
    }
    if (!m_hHandCursor) {
        return FALSE;
    }
    ::SetCursor(m_hHandCursor);
    return TRUE;
}

HBRUSH CPVCtrlHyperLinkBtn::OnReflectCtlColor(CDC* dc, UINT ctlColor) {
    if (ctlColor != CTLCOLOR_STATIC) {
        QEV_LOG_ERROR(L"ID of color control is not equal to static color control.");
        return nullptr;
    }
    if (!dc) {
        QEV_LOG_ERROR(L"Pointer pDC is NULL.");
        return nullptr;
    }
    ::SetTextColor(dc->GetSafeHdc(), m_bVisited ? m_crVisited : m_crLink);
    ::SetBkMode(dc->GetSafeHdc(), TRANSPARENT);
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

void CPVCtrlHyperLinkBtn::DrawFocusFrame() {
    CRect frame;
    GetWindowRect(&frame);
    ::InflateRect(&frame, 1, 1);
    ScreenToClient(&frame);
    CDC* dc = GetDC();
    if (!dc) {
        QEV_LOG_ERROR(L"The pointer dcParent is NULL.");
        return;
    }
    dc->DrawFocusRect(&frame);
    ReleaseDC(dc);
}

void CPVCtrlHyperLinkBtn::OnSetFocus(CWnd* oldFocus) {
    CStatic::OnSetFocus(oldFocus);
    DrawFocusFrame();
    m_bFocusDrawn = TRUE;
}

void CPVCtrlHyperLinkBtn::OnKillFocus(CWnd* newFocus) {
    CStatic::OnKillFocus(newFocus);
    if (m_bFocusDrawn) {
        DrawFocusFrame();
    }
    m_bFocusDrawn = FALSE;
}

BOOL CPVCtrlHyperLinkBtn::OnReflectCommand(UINT code) {
    if (code == STN_CLICKED) {
        OnClicked();
        return TRUE;
    }
    return CStatic::OnReflectCommand(code);
}

void CPVCtrlHyperLinkBtn::OnClicked() {
    if (m_bFocusDrawn) {
        DrawFocusFrame();
        m_bFocusDrawn = FALSE;
    }
    m_bVisited = TRUE;
    if (GetSafeHwnd()) {
        Invalidate();
    }
    if (IPVPropPageEnum* page = GetIPVPropPageEnum()) {
        static_cast<void>(page->CtrlModified(this, GetCtrlId(), VARIANT_TRUE));
    }
}
