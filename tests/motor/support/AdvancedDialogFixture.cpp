#include "tests/motor/support/AdvancedDialogFixture.h"

#include "device/params/PVVelquorParamAdapter.h"
#include "host/core/CallLog.h"
#include "host/simulator/CallRecorder.h"
#include "include/host/IVelquorInfo.h"
#include "platform/classlib/Dialog.h"
#include "platform/classlib/ModuleState.h"
#include "tests/support/CallLogQueries.h"
#include "tests/support/DistDir.h"

namespace vq::test {

// No reference is counted here, and AddRef and Release answer constants, because the page is a
// member of the fixture and lives exactly as long as it.
HRESULT CStandInPage::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(IPVPropPageEnum))) {
        *out = static_cast<IPVPropPageEnum*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

HRESULT CStandInPage::ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) {
    return m_parent->ShowError(text, helpFile, helpContext);
}

HRESULT CStandInPage::GetTarvelMode(long* mode) {
    const auto properties = QueryAs<IPVTarvelProperties>(m_parent);
    return properties ? properties->GetTarvelMode(mode) : E_FAIL;
}

HRESULT CStandInPage::GetRedundancyState(long* state) {
    const auto properties = QueryAs<IPVTarvelProperties>(m_parent);
    return properties ? properties->GetRedundancyState(state) : E_FAIL;
}

HRESULT CStandInPage::GetIPVDialogManager(IPVDialogManager** manager) {
    return m_parent->GetIPVDialogManager(manager);
}

AdvancedDialogTest::AdvancedDialogTest() {
    m_resources = ::LoadLibraryExW(DistFile(L"PVVelquorT61EENU.dll").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    // A constructor cannot use ASSERT, so a failed load is recorded and the setup goes on with the
    // executable's own resources.
    EXPECT_NE(m_resources, nullptr) << "the resource DLL did not load";
    AfxSetResourceHandle(m_resources ? m_resources : ::GetModuleHandleW(nullptr));
    const auto info = QueryAs<IVelquorInfo>(&m_host.Module());
    EXPECT_TRUE(info);
    m_spAdapter = TComPtr<IPVVelquorParamAdapter>::Attach(new CPVVelquorParamAdapter(&m_page, info.Get()));
    EXPECT_EQ(m_services.Result(), S_OK);
    m_host.SetInteractive(false);
    ::SetForegroundWindow(m_window.m_hWnd);
}

// The adapter goes while the page it was given still exists, and the resource handle is turned
// back before the DLL is freed, so it never names an unloaded module.
AdvancedDialogTest::~AdvancedDialogTest() {
    m_spAdapter.Reset();
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    if (m_resources) {
        ::FreeLibrary(m_resources);
    }
}

void AdvancedDialogTest::GoOnline() {
    ASSERT_EQ(m_host.ChangeTarvelMode(kTarvelModeOnline), S_OK);
}

void AdvancedDialogTest::GoOffline() {
    ASSERT_EQ(m_host.ChangeTarvelMode(kTarvelModeOffline), S_OK);
}

INT_PTR AdvancedDialogTest::RunModal(CDialog& dialog, CModalScript::Script script) {
    // The handle is read when the script looks for the dialog, since m_hWnd has no window before
    // DoModal creates one.
    CModalScript runner([&dialog] { return dialog.m_hWnd; });
    INT_PTR result = -1;
    runner.Run([&] { result = dialog.DoModal(); }, std::move(script));
    EXPECT_TRUE(runner.Ran()) << "the dialog never ran its loop";
    m_lastLeftOpen = runner.LeftOpen();
    return result;
}

// A failed ASSERT leaves only this helper; the test body goes on unless it checks HasFatalFailure.
void AdvancedDialogTest::SetOnDevice(long parameter, long raw) {
    ASSERT_TRUE(m_host.Starter().SetDeviceValue(parameter, raw).Succeeded()) << parameter;
}

std::vector<std::wstring> AdvancedDialogTest::Writes() const {
    return DeviceWrites(m_host.State()->Log());
}

std::vector<std::wstring> AdvancedDialogTest::Errors() const {
    return ShownErrors(m_host.State()->Log());
}

size_t AdvancedDialogTest::DeviceCalls() const {
    return m_host.State()->Log().Operations(kDeviceObject).size();
}

} // namespace vq::test
