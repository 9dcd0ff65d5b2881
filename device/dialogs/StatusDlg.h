// The modeless progress window of a long operation: a bar from 0 to 100 and a line of text. Its caller
// creates it, sets title, text and position while it works, and destroys it at the end.
#pragma once

#include "platform/classlib/Controls.h"
#include "platform/classlib/Dialog.h"

class CStatusDlg : public CDialog {
public:
    static constexpr int kProgressMax = 100;

    // Creates the window from its template; FALSE when that failed.
    BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;

    void SetStatusText(LPCWSTR text);
    // Clamped to 0 to 100.
    void SetProgress(int percent);
    [[nodiscard]] int GetProgress() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CProgressCtrl m_progress;
};
