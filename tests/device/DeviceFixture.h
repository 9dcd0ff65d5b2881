// One simulated starter behind the chain that the pages use: the host's device-access object, the
// parameter adapter over it and the get/set adapter over that.
#pragma once

#include "device/params/PVVelquorGetSetAdapter.h"
#include "device/params/PVVelquorParamAdapter.h"
#include "host/simulator/SimulatedStarter.h"
#include "host/simulator/SimVelquorInfo.h"
#include "include/PVFrameworkInterfaces.h"
#include "platform/classlib/owners/ComPtr.h"
#include "platform/classlib/owners/Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The page that owns an adapter; the adapter asks it for nothing but the controller mode.
class CFakeOwner : public IPVPropPageEnum {
public:
    long m_tarvelMode = 1;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CtrlModified(CWnd*, UINT, VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnFocusChange(CWnd*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestInputFocus(CWnd*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropPageEnumCWnd(CWnd**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR, LPCWSTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryState(VARIANT_BOOL*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR, INT_PTR, INT_PTR, INT_PTR, INT_PTR) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR, INT_PTR) override { return E_NOTIMPL; }
};

class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    explicit DeviceTest(const StarterFamily& family);

    // The calls that reached the device-access object since the last ClearCalls, as text.
    [[nodiscard]] std::vector<std::wstring> Calls() const;
    void ClearCalls() { m_starter.Calls().Clear(); }
    // Reachable, so that writes go to the device as well as to the project.
    void GoOnline() { m_starter.SetOnline(true); }
    void SetDevice(long param, long raw);
    // The text of the choice at a position, as the simulated starter names it.
    [[nodiscard]] std::wstring ChoiceText(long param, std::size_t position) const;
    [[nodiscard]] IPVVelquorParamAdapter* Adapter() const { return m_spAdapter.Get(); }
    [[nodiscard]] IPVGetSetAdapter* GetSet() const { return m_spGetSet.Get(); }

    CSimulatedStarter m_starter;
    TComPtr<IVelquorInfo> m_spInfo;
    CFakeOwner m_owner;
    TComPtr<IPVVelquorParamAdapter> m_spAdapter;
    TComPtr<IPVGetSetAdapter> m_spGetSet;
};

[[nodiscard]] CVariant SingleVariant(float value);

// Strings of the resource DLL as this test program carries them.
void UseTestResources();
