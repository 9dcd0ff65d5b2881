#include "platform/classlib/Controls.h"

#include <atomic>

BOOL AfxInitCommonControls(DWORD classes) noexcept {
    static std::atomic<DWORD> registered{0};
    if ((registered.load() & classes) == classes) {
        return TRUE;
    }
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), classes};
    if (!::InitCommonControlsEx(&init)) {
        return FALSE;
    }
    registered.fetch_or(classes);
    return TRUE;
}

void CComboBox::GetLBText(int index, CString& text) const {
    const int length = GetLBTextLen(index);
    if (length == CB_ERR) {
        text.Empty();
        return;
    }
    GetLBText(index, text.GetBufferSetLength(length));
    text.ReleaseBuffer(-1);
}

void CListBox::GetText(int index, CString& text) const {
    const int length = GetTextLen(index);
    if (length == LB_ERR) {
        text.Empty();
        return;
    }
    GetText(index, text.GetBufferSetLength(length));
    text.ReleaseBuffer(-1);
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!AfxInitCommonControls(ICC_UPDOWN_CLASS)) {
        return FALSE;
    }
    return CWnd::Create(UPDOWN_CLASSW, nullptr, style, rect, parent, id);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    if (!AfxInitCommonControls(ICC_WIN95_CLASSES)) {
        return FALSE;
    }
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->m_hWnd : nullptr, nullptr);
}

void CToolTipCtrl::FillToolInfo(TOOLINFOW& info, CWnd* wnd, UINT_PTR toolId) const {
    info = TOOLINFOW{};
    info.cbSize = sizeof(TOOLINFOW);
    const HWND tool = wnd ? wnd->m_hWnd : nullptr;
    if (toolId == 0) {
        info.uFlags = TTF_IDISHWND;
        info.hwnd = ::GetParent(tool) ? ::GetParent(tool) : tool;
        info.uId = reinterpret_cast<UINT_PTR>(tool);
    } else {
        info.hwnd = tool;
        info.uId = toolId;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCWSTR text, const RECT* toolRect, UINT_PTR toolId) {
    TOOLINFOW info;
    FillToolInfo(info, wnd, toolId);
    if (toolRect) {
        info.rect = *toolRect;
    } else if (toolId != 0 && wnd) {
        ::GetClientRect(wnd->m_hWnd, &info.rect);
    }
    info.lpszText = const_cast<LPWSTR>(text ? text : LPSTR_TEXTCALLBACKW);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, const RECT* toolRect, UINT_PTR toolId) {
    CString text;
    if (!text.LoadString(textId)) {
        return FALSE;
    }
    // The control copies the text, so it need not outlive the call.
    return AddTool(wnd, text.GetString(), toolRect, toolId);
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* wnd, UINT_PTR toolId) {
    TOOLINFOW info;
    FillToolInfo(info, wnd, toolId);
    info.lpszText = const_cast<LPWSTR>(text ? text : LPSTR_TEXTCALLBACKW);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
