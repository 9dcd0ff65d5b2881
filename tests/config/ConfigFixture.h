// Configuration controls on real windows of a test parent, bound to value objects over the page's real
// adapters and a simulated T65 starter, with the host's prompt service registered.
#pragma once

#include "device/params/PVVelquorGetSetAdapter.h"
#include "device/params/PVVelquorParamAdapter.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "host/simulator/SimulatedStarter.h"
#include "host/simulator/SimVelquorInfo.h"
#include "include/IPVGetSetValue.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/owners/ComPtr.h"
#include "pvconfigcomponents/controls/PVCtrl.h"
#include "tests/edits/TestWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq::test {

// Parameters of the simulated T65 that the tests bind.
constexpr long kParamWarnLevel = 22;    // 0 to 100, may be written while running
constexpr long kParamResetMode = 23;    // Manual, Automatic
constexpr long kParamTripEnable = 24;   // bit field
constexpr long kParamRatedVolts = 131;  // 20 to 600, written only while stopped
constexpr long kParamCurrentTrip = 198; // tenths, 0 to 80
constexpr long kParamControlMode = 225; // 0 volts per hertz, 1 sensorless vector

// Resource strings of the test program.
constexpr UINT IDS_TEST_EXTRA_ITEM = 5018;

// The page that owns the controls and the adapter: what it is told, and the controller mode it reports.
class CTestPage : public IPVPropPageEnum {
public:
    struct Modification {
        UINT controlId;
        VARIANT_BOOL makesDirty;
    };

    long m_tarvelMode = 1;
    CWnd* m_window = nullptr;
    std::vector<Modification> m_modified;
    std::vector<std::wstring> m_errors;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd* control, UINT controlId, VARIANT_BOOL makesDirty) override;
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd** page) override;
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) override;
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR, INT_PTR) override { return E_NOTIMPL; }
};

class ConfigTest : public testing::Test {
public:
    ConfigTest();
    ~ConfigTest() override;

    // Dialog items of the test parent, made by Windows' own classes.
    HWND AddLabel(UINT id, const wchar_t* text, int x, int y);
    HWND AddCheckBox(UINT id, const wchar_t* caption, int x, int y, DWORD type = BS_3STATE);
    HWND AddCombo(UINT id, int x, int y);
    // An edit with its up-down button (spinId) to the right.
    HWND AddSpin(UINT id, UINT spinId, int x, int y);
    [[nodiscard]] HWND Item(UINT id) const { return ::GetDlgItem(m_parent.m_hWnd, static_cast<int>(id)); }
    [[nodiscard]] std::wstring Text(UINT id) const { return WindowText(Item(id)); }
    [[nodiscard]] bool Enabled(UINT id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }

    // Gives the control its page and module and subclasses its item, as the page's dialog exchange does.
    void Attach(CPVCtrl& control, CWnd& window, UINT id);

    // Value objects over the page's get/set adapter; the caller owns the reference.
    [[nodiscard]] TComPtr<IPVGetSetValue> IntegerValue(long param) const;
    [[nodiscard]] TComPtr<IPVGetSetValue> DecimalValue(long param, int places) const;
    [[nodiscard]] TComPtr<IPVGetSetValue> BitValue(long param, int bit) const;
    [[nodiscard]] TComPtr<IPVGetSetValue> EnumValue(long param) const;
    [[nodiscard]] TComPtr<IPVGetSetValue> EnumTexts(long param) const;
    [[nodiscard]] TComPtr<IPVGetSetValue> FixedTexts(long param, const wchar_t* texts) const;

    // The writes that reached the simulated device-access object since the last ClearCalls.
    [[nodiscard]] std::vector<std::wstring> Writes() const;
    // The writes among them that went to another parameter than param.
    [[nodiscard]] std::vector<std::wstring> WritesBesides(long param) const;
    void ClearCalls() { m_starter.Calls().Clear(); }
    // The controller online and the device reachable: writes reach the device as well as the project.
    void GoOnline();
    void SetDevice(long param, long raw);
    [[nodiscard]] long Device(long param) const { return m_starter.DeviceRaw(param); }
    // How often the page was told that this control holds an edit.
    [[nodiscard]] size_t ModifiedReports(UINT id) const;

    CHostEnvironment m_host{Family::T65};
    CHostServices m_services{m_host.State()};
    CSimulatedStarter m_starter;
    TComPtr<IVelquorInfo> m_spInfo;
    CTestPage m_page;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    TComPtr<IPVGetSetAdapter> m_spGetSet;
    CTestParent m_parent;
};

} // namespace vq::test
