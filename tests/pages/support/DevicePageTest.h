// A device page of the built DLL in a frame like the host's: a page tree (item 101) beside the page
// area, the host's objects with the simulated starter of the family, and the user's hand on the page's
// windows through real messages. The refresh timer is driven by sending WM_TIMER, never by waiting.
#pragma once

#include "host/objects/HostBench.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "platform/classlib/owners/ComPtr.h"
#include "tests/support/QevLogCapture.h"

#include "PVFrameworkInterfaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq::test {

class CDevicePageTest : public testing::Test {
protected:
    explicit CDevicePageTest(Family family = Family::T61);

    void SetUp() override;
    void TearDown() override;

    // Made by its class factory, given the host's parent, created in the page area, shown and
    // activated, as the host does it. The page is open when this returns without a test failure.
    // The template id is also the id of the page's refresh timer.
    void OpenPage(REFCLSID clsid, UINT templateId);
    // As OpenPage, for a host whose calls may fail: answers the first failure and names its step.
    // What was made is left for ClosePage, as the host would release it.
    [[nodiscard]] HRESULT TryOpenPage(REFCLSID clsid, UINT templateId, const char** step = nullptr);
    [[nodiscard]] HWND PageArea() const { return m_pageArea; }
    void ClosePage();

    [[nodiscard]] HWND Page() const { return m_pageWindow; }
    [[nodiscard]] HWND Item(UINT id) const;
    [[nodiscard]] std::wstring Text(UINT id) const;
    [[nodiscard]] bool IsShown(UINT id) const;
    [[nodiscard]] bool IsEnabled(UINT id) const;

    // The controller goes to the mode; the host tells the module's sinks and the frame tells the page.
    void SetControllerMode(long mode);
    // The controller online, its comparison of project and device done.
    void GoOnline() { SetControllerMode(kTarvelModeOnline); }
    // One tick of the page's refresh timer; whether the page read the device on it (a page whose
    // timer does not run ignores the tick).
    bool Tick();

    // The user picks the item of the list, as a mouse click in the dropped list does it.
    void Choose(UINT comboId, int index);
    [[nodiscard]] int Selection(UINT comboId) const;
    [[nodiscard]] std::wstring SelectedText(UINT comboId) const;
    [[nodiscard]] std::vector<std::wstring> ListTexts(UINT comboId) const;
    void Click(UINT buttonId);
    [[nodiscard]] int CheckState(UINT buttonId) const;
    // The user replaces the edit's text by typing it.
    void Type(UINT editId, const wchar_t* text);
    // Presses Set; a warning that comes up is answered with the button. Answers how many came up.
    int PressSet(int warningAnswer = IDOK);
    // The host frame's Apply and OK: the page is saved as the frame saves it, after OK has left it
    // (and, as the frame does, activated again when the save failed). A warning that comes up is
    // answered with the button; warnings counts those that came up. Answers the page's result.
    HRESULT PressApply(int warningAnswer = IDOK, int* warnings = nullptr);
    HRESULT PressOk(int warningAnswer = IDOK, int* warnings = nullptr);

    // Parameter writes that reached the device-access object since the last ClearCalls, in order,
    // as "SetValue(13, "Velquor", 3)".
    [[nodiscard]] std::vector<std::wstring> Writes() const;
    // Texts that the page showed through the host's error display since the last ClearCalls.
    [[nodiscard]] std::vector<std::wstring> Errors() const;
    [[nodiscard]] size_t HostCalls(const wchar_t* operation, const wchar_t* object) const;
    void ClearCalls() { m_host.Log().Clear(); }
    // A string of the English resource DLL.
    [[nodiscard]] static std::wstring ResourceText(UINT id);

    [[nodiscard]] CSimulatedStarter& Starter() { return m_host.Starter(); }
    // A value set at the device itself, in raw units.
    void SetOnDevice(long parameter, long raw);
    // The network cable to the device, out and back in. While it is out the device-access object
    // answers reads of current values with "device unavailable", as a host does whose device stopped
    // answering; the stand-in host by itself would answer them from the project.
    void PullCable();
    void PlugCable();

    [[nodiscard]] HWND Frame() const { return m_frame; }
    [[nodiscard]] HWND Tree() const { return m_tree; }
    [[nodiscard]] UINT TemplateId() const { return m_templateId; }

    QevLogCapture m_log;
    CHostEnvironment m_host;
    CHostBench m_bench{m_host};
    CHostServices m_services{m_host.State()};
    TComPtr<CHostParent> m_parent = m_host.CreateParent();
    TComPtr<IPVChild> m_page;

private:
    HWND m_frame = nullptr;
    HWND m_tree = nullptr;
    HWND m_pageArea = nullptr;
    HWND m_pageWindow = nullptr;
    UINT m_templateId = 0;
};

// Items of the host's page tree that the tests look for.
inline constexpr wchar_t kFaultStatusTreeItem[] = L"Fault Status";

} // namespace vq::test
