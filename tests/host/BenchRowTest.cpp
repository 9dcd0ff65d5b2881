// The frame's bench row, clicked as a person would: each button changes the simulated starter, the
// status line says so, and only the controller mode reaches the pages.

#include "host/frame/FrameIds.h"
#include "host/frame/PropertyFrame.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

// Keeps the trailing separator, so a file name can be appended directly: "C:\out\tests.exe" gives
// "C:\out\". Without a separator find_last_of returns npos, npos + 1 wraps to 0, and the folder is
// empty.
std::wstring TestFolder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// Counts lines, not occurrences: a line holding the text twice adds one. A file that cannot be
// opened counts as 0, so a log that was not written fails an expected count instead of stopping
// the test.
size_t LinesWith(const std::wstring& path, const std::string& text) {
    size_t count = 0;
    if (FILE* file = _wfopen(path.c_str(), L"r")) {
        char line[256];
        while (std::fgets(line, sizeof line, file)) {
            count += std::string(line).find(text) != std::string::npos ? 1 : 0;
        }
        std::fclose(file);
    }
    return count;
}

class BenchRow : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test processes that run side by side out of each other's log. A
        // leftover file of the same name is deleted first, because its old lines would be counted
        // too.
        m_pageLog = std::wstring(temp) + L"vqbench" + std::to_wstring(GetCurrentProcessId()) + L".log";
        DeleteFileW(m_pageLog.c_str());
        // Set before the library is loaded, so the path is already in the environment whenever the
        // pages' code looks for it.
        SetEnvironmentVariableW(L"VQ_TESTPAGES_LOG", m_pageLog.c_str());
        std::wstring error;
        ASSERT_TRUE(m_library.Load(TestFolder() + L"VqHostTestPages.dll", &error))
            << std::string(error.begin(), error.end());
        m_host.SetInteractive(false);
        m_frame = std::make_unique<CPropertyFrame>(m_host, m_library, CHostOptions{});
        ASSERT_TRUE(m_frame->Create());
    }

    void TearDown() override {
        // TearDown runs even when an ASSERT in SetUp has failed, and then the frame may not exist.
        // It must be closed and destroyed before Unload below, since it was built on the library.
        if (m_frame) {
            m_frame->Close(0);
            m_frame.reset();
        }
        // Throws away what is still queued for this thread without dispatching it, so that no
        // message left by this frame is handled after the library is gone or in the next test.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        EXPECT_TRUE(m_library.Unload());
        SetEnvironmentVariableW(L"VQ_TESTPAGES_LOG", nullptr);
        DeleteFileW(m_pageLog.c_str());
    }

    HWND Item(UINT id) const { return GetDlgItem(m_frame->FrameWindow(), static_cast<int>(id)); }
    // SendMessage returns after the button has handled the click and its parent the resulting
    // WM_COMMAND, so a test can check the effect on the next line without pumping messages.
    void Click(UINT id) { SendMessageW(Item(id), BM_CLICK, 0, 0); }
    // Part 1 is the second part of the status bar, counted from 0. SB_GETTEXTW is told no buffer
    // size, so the text has to fit in 256 characters with its terminator.
    std::wstring StarterStatus() const {
        wchar_t text[256] = {};
        SendMessageW(GetDlgItem(m_frame->FrameWindow(), kIdStatusBar), SB_GETTEXTW, 1,
                     reinterpret_cast<LPARAM>(text));
        return text;
    }

    // The order of the fields matters: m_starter is bound to a part of m_host, which must be
    // constructed before it. Destruction runs backwards, so the frame goes before the library and
    // the host it refers to.
    CHostEnvironment m_host{Family::T61};
    CSimulatedStarter& m_starter = m_host.Starter();
    CProfileLibrary m_library;
    std::unique_ptr<CPropertyFrame> m_frame;
    std::wstring m_pageLog;
};

TEST_F(BenchRow, EachButtonChangesTheStarterAndTheStatusLineSaysSo) {
    struct CStep {
        UINT button;
        std::function<bool(const CSimulatedStarter&)> holds;
        const wchar_t* status; // a part of the starter's status text
    };
    // The steps share one starter, and each begins where the last one ended. The trip finds the
    // motor running, so a stopped motor afterwards is the trip's doing, and the reset has both the
    // trip and the earlier warning to clear. Online and cable are toggles: the same button appears
    // twice with opposite outcomes.
    const CStep steps[] = {
        {kIdBenchOnline, [](const CSimulatedStarter& s) { return s.IsOnline(); }, L"T61 online"},
        {kIdBenchStart, [](const CSimulatedStarter& s) { return s.IsMotorRunning(); }, L"running"},
        {kIdBenchWarn, [](const CSimulatedStarter& s) { return s.WarningBits() != 0; }, L"warning"},
        {kIdBenchTrip,
         [](const CSimulatedStarter& s) {
             return s.IsTripped() && !s.IsMotorRunning() && s.ActiveTripCode() == 2;
         },
         L"tripped 2 Overload"},
        {kIdBenchReset, [](const CSimulatedStarter& s) { return !s.IsTripped() && s.WarningBits() == 0; },
         L"stopped"},
        {kIdBenchCable, [](const CSimulatedStarter& s) { return !s.IsCableConnected(); }, L"cable pulled"},
        {kIdBenchCable, [](const CSimulatedStarter& s) { return s.IsCableConnected(); }, L"cable plugged"},
        {kIdBenchStart, [](const CSimulatedStarter& s) { return s.IsMotorRunning(); }, L"running"},
        {kIdBenchStop, [](const CSimulatedStarter& s) { return !s.IsMotorRunning(); }, L"stopped"},
        {kIdBenchOnline, [](const CSimulatedStarter& s) { return !s.IsOnline(); }, L"T61 offline"},
    };
    // CB_SETCURSEL counts from 0 and sends the parent no CBN_SELCHANGE, so the choice has to be
    // read when the trip button is clicked. Index 1 is expected to give trip code 2.
    SendMessageW(Item(kIdBenchTripCombo), CB_SETCURSEL, 1, 0); // the second trip of the T61: overload
    for (const CStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "button " << step.button);
        Click(step.button);
        EXPECT_TRUE(step.holds(m_starter));
        EXPECT_NE(std::wstring::npos, StarterStatus().find(step.status))
            << std::string(StarterStatus().begin(), StarterStatus().end());
    }
    EXPECT_EQ(kTarvelModeOffline, m_host.State()->TarvelMode());
    // Ten clicks, but two of them change the mode: the first goes online and the last goes
    // offline. The start, stop, warning, trip, reset and cable steps must add no mode event.
    EXPECT_EQ(2u, m_host.Log().Count(L"TarvelStateChanged", L"ModuleEvents"));
    EXPECT_EQ(2u, LinesWith(m_pageLog, "General TarvelStateChanged 1")) << "the mode reaches every page";
    EXPECT_EQ(2u, m_host.Log().Count(L"PullCable", L"Bench") + m_host.Log().Count(L"PlugCable", L"Bench"));
}

TEST_F(BenchRow, TheStarterStateFitsItsPartOfTheStatusLineWithEveryTrip) {
    const HWND status = GetDlgItem(m_frame->FrameWindow(), kIdStatusBar);
    RECT part{};
    ASSERT_TRUE(SendMessageW(status, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&part)));
    const HDC dc = GetDC(status);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(status, WM_GETFONT, 0, 0));
    // WM_GETFONT returns null when a control has not been given a font, hence the fallback.
    // Measuring with the context's default font would give widths that do not match what the bar
    // draws.
    const HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    Click(kIdBenchOnline);
    Click(kIdBenchCable); // "cable pulled" is the longer ending
    const auto trips = SendMessageW(Item(kIdBenchTripCombo), CB_GETCOUNT, 0, 0);
    // CB_GETCOUNT reports an error as -1. Without this check an empty or absent list would skip
    // the loop and the test would pass having measured nothing.
    ASSERT_GT(trips, 1);
    for (LRESULT trip = 0; trip < trips; ++trip) {
        SendMessageW(Item(kIdBenchTripCombo), CB_SETCURSEL, static_cast<WPARAM>(trip), 0);
        Click(kIdBenchTrip);
        const std::wstring text = StarterStatus();
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        // The 8 pixels leave room for the space around the text. In a part 200 pixels wide, a text
        // of 192 still fits and one of 193 fails.
        EXPECT_LE(extent.cx + 8, part.right - part.left) << std::string(text.begin(), text.end());
        Click(kIdBenchReset);
    }
    // The font must be deselected before the context is released, so the previous object goes back
    // first.
    SelectObject(dc, previous);
    ReleaseDC(status, dc);
}

TEST_F(BenchRow, AValueSetOnTheDeviceStaysOutOfTheProject) {
    const long parameter = m_starter.Family().settings.fullLoadCurrent;
    const ParameterDefinition* definition = m_starter.FindParameter(parameter);
    ASSERT_NE(nullptr, definition);
    // The middle of the raw range is a value the device has to accept: limits of 10 and 110 give
    // 60. The check below makes sure the device does not hold it already, or a button that did
    // nothing would pass.
    const long raw = (definition->minRaw + definition->maxRaw) / 2;
    ASSERT_NE(raw, m_starter.DeviceRaw(parameter));
    const long project = m_starter.ProjectRaw(parameter);
    wchar_t value[32];
    // The field takes engineering units, while the starter is compared in raw ones. %g writes six
    // significant digits, and the typed text must convert back to exactly the same raw value.
    std::swprintf(value, 32, L"%g", definition->ToEngineering(raw));
    SetWindowTextW(Item(kIdBenchParameter), std::to_wstring(parameter).c_str());
    SetWindowTextW(Item(kIdBenchValue), value);
    Click(kIdBenchSet);
    EXPECT_EQ(raw, m_starter.DeviceRaw(parameter));
    EXPECT_EQ(project, m_starter.ProjectRaw(parameter));

    // Out of the device's range: refused, and nothing changes.
    std::swprintf(value, 32, L"%g", definition->ToEngineering(definition->maxRaw + 1));
    SetWindowTextW(Item(kIdBenchValue), value);
    Click(kIdBenchSet);
    EXPECT_EQ(raw, m_starter.DeviceRaw(parameter));
    // The refused attempt is logged as well, so an entry shows that the button was used, not that
    // the value was taken.
    EXPECT_EQ(2u, m_host.Log().Count(L"SetOnDevice", L"Bench"));
}

} // namespace
