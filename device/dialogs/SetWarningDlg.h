// Asks before values are written while the controller is online. The callers write only on IDOK.
#pragma once

#include "platform/classlib/Dialog.h"

class CSetWarningDlg : public CDialog {
public:
    // The forms of the warning: each shows the same heading and detail with its own question.
    static constexpr int kModeDefault = 1;
    static constexpr int kModeMotion = 2;
    static constexpr int kModeReset = 3;

    explicit CSetWarningDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // Set before DoModal; a mode of none of the forms shows an empty warning without icons.
    int m_mode = kModeDefault;
};
