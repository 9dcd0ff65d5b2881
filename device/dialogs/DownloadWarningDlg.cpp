#include "device/dialogs/DownloadWarningDlg.h"

#include "device/config/ConfigResourceIds.h"

CDownloadWarningDlg::CDownloadWarningDlg(CWnd* parent) : CDialog(IDD_DOWNLOAD_WARNING, parent) {}

BOOL CDownloadWarningDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    const HICON icon = ::LoadIconW(nullptr, IDI_WARNING);
    SendDlgItemMessage(static_cast<int>(IDC_DOWNLOAD_WARNING_ICON), STM_SETICON,
                       reinterpret_cast<WPARAM>(icon));
    SendDlgItemMessage(static_cast<int>(IDC_DOWNLOAD_WARNING_ICON2), STM_SETICON,
                       reinterpret_cast<WPARAM>(icon));
    return result;
}
