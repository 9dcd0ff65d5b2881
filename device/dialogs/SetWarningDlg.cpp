#include "device/dialogs/SetWarningDlg.h"

#include "device/config/ConfigResourceIds.h"
#include "platform/classlib/String.h"

namespace {

struct SetWarningTexts {
    int mode;
    UINT question;
};

constexpr SetWarningTexts kForms[] = {
    {CSetWarningDlg::kModeDefault, IDS_SET_WARNING_QUESTION},
    {CSetWarningDlg::kModeMotion, IDS_SET_WARNING_QUESTION_MOTION},
    {CSetWarningDlg::kModeReset, IDS_SET_WARNING_QUESTION_RESET},
};

CString LoadText(UINT id) {
    CString text;
    static_cast<void>(text.LoadString(id));
    return text;
}

} // namespace

CSetWarningDlg::CSetWarningDlg(CWnd* parent) : CDialog(IDD_SET_WARNING, parent) {}

BOOL CSetWarningDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    const SetWarningTexts* form = nullptr;
    for (const SetWarningTexts& candidate : kForms) {
        if (candidate.mode == m_mode) {
            form = &candidate;
        }
    }
    const HICON icon = form ? ::LoadIconW(nullptr, IDI_WARNING) : nullptr;
    SendDlgItemMessage(static_cast<int>(IDC_SET_WARNING_ICON), STM_SETICON, reinterpret_cast<WPARAM>(icon));
    SendDlgItemMessage(static_cast<int>(IDC_SET_WARNING_ICON2), STM_SETICON, reinterpret_cast<WPARAM>(icon));
    SetDlgItemText(static_cast<int>(IDC_SET_WARNING_HEADING), form ? LoadText(IDS_SET_WARNING_HEADING) : L"");
    SetDlgItemText(static_cast<int>(IDC_SET_WARNING_DETAIL), form ? LoadText(IDS_SET_WARNING_DETAIL) : L"");
    SetDlgItemText(static_cast<int>(IDC_SET_WARNING_QUESTION), form ? LoadText(form->question) : L"");
    return result;
}
