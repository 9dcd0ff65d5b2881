// The tour: selects every page in turn, and opens the dialogs listed in TourDialogs(), and writes a
// picture of each into a folder: <family>-<nn>-<name>.bmp. It runs a resolution of differences, then
// takes every page again online, with the motor running (<name>-online). Then the frame closes.
#pragma once

#include "host/core/Family.h"

#include <windows.h>

#include <string>
#include <vector>

class CPropertyFrame;

// A dialog that a page opens from one of its controls. To add one to the tour, add one entry.
struct CTourDialog {
    Family family;
    const wchar_t* pageFileName; // the page's tour name in the page catalog
    UINT control;                // the button on the page that opens the dialog
    const wchar_t* fileName;
};

[[nodiscard]] const std::vector<CTourDialog>& TourDialogs();

class CTour {
public:
    CTour(CPropertyFrame& frame, std::wstring folder, Family family);

    // The registered message that drives the tour through the frame's message loop, so that a
    // modal dialog's own loop drives it as well.
    [[nodiscard]] static UINT Message();
    void Start();
    void OnMessage(WPARAM action);

private:
    // The pictures of a resolution that the General page runs when project and device differ: its
    // differences dialog, the confirmation of the download, and the progress of the download.
    enum Correlation { kNoCorrelation, kDifferences, kDownloadWarning, kDownloadProgress };
    struct CStep {
        size_t page;
        const CTourDialog* dialog; // null: the page itself
        std::wstring fileName;
        Correlation correlation = kNoCorrelation;
        bool online = false;
    };
    enum Action : WPARAM { kNextStep, kCaptureDialog };

    void Post(Action action);
    void RunStep();
    void CaptureDialog();
    // Makes the device differ, goes online and asks for the correlation; the dialogs are captured
    // from their own loops, the progress window from within the download.
    void RunCorrelation();
    void CaptureCorrelationDialog(HWND dialog);
    void CaptureProgress();
    // Online with project and device equal, and the motor running.
    void GoOnline();
    [[nodiscard]] HWND FindOpenDialog() const;
    void Capture(HWND window, bool wholeWindow);
    void Finish();

    CPropertyFrame& m_frame;
    std::wstring m_folder;
    Family m_family;
    std::vector<CStep> m_steps;
    size_t m_next = 0;
    bool m_online = false;
    int m_failures = 0;
};
