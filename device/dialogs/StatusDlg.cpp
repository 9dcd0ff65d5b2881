#include "device/dialogs/StatusDlg.h"

#include "device/config/ConfigResourceIds.h"
#include "platform/classlib/DataExchange.h"

#include <algorithm>

#include <commctrl.h>

BOOL CStatusDlg::Create(CWnd* parent) {
    if (!AfxInitCommonControls(ICC_PROGRESS_CLASS)) {
        return FALSE;
    }
    return CDialog::Create(IDD_STATUS, parent);
}

void CStatusDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_STATUS_PROGRESS), m_progress);
}

BOOL CStatusDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    m_progress.SetRange32(0, kProgressMax);
    return result;
}

void CStatusDlg::SetStatusText(LPCWSTR text) {
    if (m_hWnd) {
        SetDlgItemText(static_cast<int>(IDC_STATUS_TEXT), text ? text : L"");
    }
}

void CStatusDlg::SetProgress(int percent) {
    if (m_progress.GetSafeHwnd()) {
        m_progress.SetPos(std::clamp(percent, 0, kProgressMax));
    }
}

int CStatusDlg::GetProgress() const {
    return m_progress.GetSafeHwnd() ? m_progress.GetPos() : 0;
}
