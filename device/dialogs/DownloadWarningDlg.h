// Asks once more before the project's values are downloaded to the device; the caller goes on on IDOK.
#pragma once

#include "platform/classlib/Dialog.h"

class CDownloadWarningDlg : public CDialog {
public:
    explicit CDownloadWarningDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
};
