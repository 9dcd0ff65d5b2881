// The property-sheet frame: a page tree on the left, the selected page on the right, the bench row,
// OK, Cancel, Apply and Help below, the controller mode and a status line. It drives the pages in the order
// they expect and passes the host's events on to them.
#pragma once

#include "host/core/IHostFrame.h"
#include "host/frame/BenchRow.h"
#include "host/frame/CommandLine.h"
#include "host/frame/PageSite.h"
#include "host/frame/ProfileLibrary.h"
#include "host/objects/HostEnvironment.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

class CTour;

class CPropertyFrame final : public IHostFrame {
public:
    CPropertyFrame(CHostEnvironment& host, CProfileLibrary& library, const CHostOptions& options);
    CPropertyFrame(const CPropertyFrame&) = delete;
    CPropertyFrame& operator=(const CPropertyFrame&) = delete;
    ~CPropertyFrame();

    // Creates the window and every page that the profile serves; false when nothing can be shown.
    [[nodiscard]] bool Create();
    // Runs the message loop until the frame closes; answers the process's exit code.
    [[nodiscard]] int Run();

    // IHostFrame
    [[nodiscard]] HWND FrameWindow() const override { return m_window; }
    void OnProfileDirty() override;
    void OnChildModified(IUnknown* child) override;
    [[nodiscard]] HRESULT ChangeModuleDefinition() override;
    void Report(const wchar_t* text) override;

    // What the tour uses.
    [[nodiscard]] size_t PageCount() const { return m_pages.size(); }
    [[nodiscard]] CPageSite& Page(size_t index) { return *m_pages[index]; }
    [[nodiscard]] bool SelectPage(size_t index);
    [[nodiscard]] HWND PageArea() const { return m_pageArea; }
    [[nodiscard]] CHostEnvironment& Host() { return m_host; }
    // Changes the controller mode as the mode box does, and tells every page.
    void SetTarvelMode(long mode);
    // Lets every window finish what it has queued and paints it now; timers are left waiting.
    void Settle();
    // Shows a failure: a message box when interactive, else the status line and standard error.
    void ShowFailure(const std::wstring& text);
    [[nodiscard]] int FailureCount() const { return m_failures; }
    // Ends the session as Cancel does; the exit code is the one Run answers.
    void Close(int exitCode);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void CreatePages();
    void Layout();
    [[nodiscard]] SIZE ClientSizeForPages() const;
    [[nodiscard]] int DluX(int dlu) const { return MulDiv(dlu, m_baseUnits.cx, 4); }
    [[nodiscard]] int DluY(int dlu) const { return MulDiv(dlu, m_baseUnits.cy, 8); }
    [[nodiscard]] RECT PageRect() const;

    [[nodiscard]] bool OnSelectionChanging();
    void OnSelectionChanged(size_t index);
    void OnCommand(UINT id);
    [[nodiscard]] bool SaveAll();
    void OnOk();
    void SetLanguage(LCID lcid);
    void RefreshTitles();
    void SendModuleEvent(UINT command);
    void AfterModuleDefinitionChange();
    void ShowPageFailure(const CPageSite& page, const wchar_t* step, HRESULT hr);
    void SetStatus(const std::wstring& text);
    void ShowStarterState();
    void OnBenchTimer();
    void UpdateButtons();
    [[nodiscard]] bool PreTranslate(MSG* message);

    CHostEnvironment& m_host;
    CProfileLibrary& m_library;
    CHostOptions m_options;
    HWND m_window = nullptr;
    HWND m_tree = nullptr;
    HWND m_pageArea = nullptr;
    HWND m_status = nullptr;
    HWND m_modeCombo = nullptr;
    HFONT m_font = nullptr;
    SIZE m_baseUnits{6, 13};
    std::vector<std::unique_ptr<CPageSite>> m_pages;
    std::vector<HTREEITEM> m_items;
    size_t m_active = static_cast<size_t>(-1);
    bool m_activeDeactivated = false;
    bool m_closing = false;
    int m_failures = 0;
    int m_exitCode = 0;
    std::unique_ptr<CTour> m_tour;
    std::unique_ptr<CBenchRow> m_bench;
    DWORD m_benchTick = 0;
};
