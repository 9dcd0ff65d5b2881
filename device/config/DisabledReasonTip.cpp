/*
 * Create sets m_ready only once the tool has been added to the tooltip window; until then, and
 * again after Destroy, Show and Relay do nothing and Text gives an empty string.
 */
#include "device/config/DisabledReasonTip.h"

#include <iterator>

void CDisabledReasonTip::Create(CWnd* control, LPCWSTR reason) {
    // A tooltip window that already exists is kept, so a second call changes nothing.
    if (!control || !control->GetSafeHwnd() || m_tip.GetSafeHwnd()) {
        return;
    }
    if (!m_tip.Create(control, 0)) {
        return;
    }
    RECT client = {};
    control->GetClientRect(&client);
    m_ready = m_tip.AddTool(control, reason, &client, kToolId) != FALSE;
}

void CDisabledReasonTip::Show(CWnd* control, bool reasonHolds, LPCWSTR reason) {
    if (!m_ready) {
        return;
    }
    m_tip.UpdateTipText(reasonHolds ? reason : L"", control, kToolId);
    m_tip.Activate(reasonHolds ? TRUE : FALSE);
}

void CDisabledReasonTip::Relay(MSG* message) {
    if (m_ready && message) {
        m_tip.RelayEvent(message);
    }
}

CString CDisabledReasonTip::Text(CWnd* control) const {
    if (!m_ready || !control) {
        return CString();
    }
    wchar_t buffer[256] = {};
    TOOLINFOW info = {};
    info.cbSize = sizeof(info);
    info.hwnd = control->GetSafeHwnd();
    info.uId = kToolId;
    info.lpszText = buffer;
    // The buffer bounds the copy: a reason longer than 255 characters comes back cut.
    m_tip.SendMessage(TTM_GETTEXTW, static_cast<WPARAM>(std::size(buffer)), reinterpret_cast<LPARAM>(&info));
    return CString(buffer);
}

void CDisabledReasonTip::Destroy() {
    m_ready = false;
    if (m_tip.GetSafeHwnd()) {
        m_tip.DestroyWindow();
    }
}
