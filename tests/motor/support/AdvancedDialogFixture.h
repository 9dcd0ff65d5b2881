// The Advanced dialogs on their own, in this process: a page stand-in that gives them the services a
// device page gives (the host's parent, its controller mode and dialog register), the page's parameter
// adapter over the host's device-access object of a simulated T65, and the resource DLL's templates.
#pragma once

#include "host/objects/HostBench.h"
#include "host/objects/HostEnvironment.h"
#include "host/services/HostServiceRegistration.h"
#include "include/IPVVelquorParamAdapter.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/owners/ComPtr.h"
#include "tests/edits/TestWindows.h"
#include "tests/motor/support/ModalScript.h"
#include "tests/support/QevLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CDialog;

namespace vq::test {

// What a device page answers its Advanced dialog, from the host's parent.
class CStandInPage : public IPVPropPageEnum {
public:
    explicit CStandInPage(IPVParent* parent) : m_parent(parent) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd*, UINT, VARIANT_BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) override;
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR, INT_PTR) override { return E_NOTIMPL; }

private:
    IPVParent* m_parent;
};

class AdvancedDialogTest : public testing::Test {
protected:
    AdvancedDialogTest();
    ~AdvancedDialogTest() override;

    // The controller online, the project and the device compared.
    void GoOnline();
    void GoOffline();
    // Runs the dialog modally with the script inside it; answers DoModal's result.
    INT_PTR RunModal(CDialog& dialog, CModalScript::Script script);
    [[nodiscard]] bool LeftOpen() const { return m_lastLeftOpen; }

    void SetOnDevice(long parameter, long raw);
    // Writes that reached the device-access object since the last ClearCalls.
    [[nodiscard]] std::vector<std::wstring> Writes() const;
    [[nodiscard]] std::vector<std::wstring> Errors() const;
    [[nodiscard]] size_t DeviceCalls() const;
    void ClearCalls() { m_host.Log().Clear(); }

    QevLogCapture m_log;
    CHostEnvironment m_host{Family::T65};
    CHostBench m_bench{m_host};
    CHostServices m_services{m_host.State()};
    TComPtr<CHostParent> m_parent = m_host.CreateParent();
    CStandInPage m_page{m_parent.Get()};
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    CTestParent m_window;

private:
    HMODULE m_resources = nullptr;
    bool m_lastLeftOpen = false;
};

} // namespace vq::test
