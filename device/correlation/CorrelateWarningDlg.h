// The differences between the project and the connected device, and the user's choice: upload the
// device's values to the project, download the project's to the device, or leave both as they are.
#pragma once

#include "device/correlation/PVCtrlParameterDiffsGrid.h"
#include "platform/classlib/Dialog.h"

class CorrelationDifferenceMap;

class CCorrelateWarningDlg : public CDialog {
public:
    // DoModal's answers besides IDCANCEL.
    static constexpr int kUpload = 4000;
    static constexpr int kDownload = 4001;
    // The Upload button's top stays this far below the grid, whatever the grid's height.
    static constexpr int kButtonGap = 40;
    // The grid starts this far below the message's last line, however many lines the message has.
    static constexpr int kMessageGap = 8;

    static constexpr wchar_t kResolveText[] =
        L"Resolve differences by uploading to project or downloading to Velquor.";
    static constexpr wchar_t kDownloadRefusedText[] =
        L"Differences were found between the project and the connected Velquor.\n\nDownload to the Velquor "
        L"not allowed.  Some parameters may not be modified while Velquor is running.";

    // Adapter and differences are borrowed and must outlive the dialog.
    CCorrelateWarningDlg(IPVVelquorParamAdapter* adapter, const CorrelationDifferenceMap* differences,
                         bool downloadAllowed, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    [[nodiscard]] CPVCtrlParameterDiffsGrid& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The message as tall as its lines, and the grid right under it.
    void FitToMessage();
    // Moves the buttons and the note under them to the grid's foot, and the dialog's bottom with them.
    void FitToGrid();

    CPVCtrlParameterDiffsGrid m_grid;
    bool m_downloadAllowed;
};
