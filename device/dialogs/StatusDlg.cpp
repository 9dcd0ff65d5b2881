#include "device/dialogs/StatusDlg.h"

#include "device/config/ConfigResourceIds.h"
#include "platform/classlib/Controls.h"

#include <algorithm>

#include <commctrl.h>

BOOL CStatusDlg::Create(CWnd* parent) {
    if (!AfxInitCommonControls(ICC_PROGRESS_CLASS)) {
        return FALSE;
    }
    return CDialog::Create(IDD_STATUS, parent);
}

BOOL CStatusDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    SendDlgItemMessage(static_cast<int>(IDC_STATUS_PROGRESS), PBM_SETRANGE32, 0, kProgressMax);
    return result;
}

void CStatusDlg::SetStatusText(LPCWSTR text) {
    if (m_hWnd) {
        SetDlgItemText(static_cast<int>(IDC_STATUS_TEXT), text ? text : L"");
    }
}

void CStatusDlg::SetProgress(int percent) {
    if (m_hWnd) {
        SendDlgItemMessage(static_cast<int>(IDC_STATUS_PROGRESS), PBM_SETPOS,
                           static_cast<WPARAM>(std::clamp(percent, 0, kProgressMax)));
    }
}

int CStatusDlg::GetProgress() const {
    return m_hWnd ? static_cast<int>(SendDlgItemMessage(static_cast<int>(IDC_STATUS_PROGRESS), PBM_GETPOS))
                  : 0;
}
