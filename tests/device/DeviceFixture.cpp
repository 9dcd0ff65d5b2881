/*
 * Builds what a device test runs on: a simulated starter, the host information made from it, the
 * parameter adapter over that and the get-set adapter on top. The helpers set device values and
 * list the calls the simulation recorded.
 */
#include "tests/device/DeviceFixture.h"

#include "platform/classlib/ModuleState.h"

HRESULT STDMETHODCALLTYPE CFakeOwner::QueryInterface(REFIID iid, void** out) {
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

HRESULT STDMETHODCALLTYPE CFakeOwner::GetTarvelMode(long* mode) {
    *mode = m_tarvelMode;
    return S_OK;
}

DeviceTest::DeviceTest() : DeviceTest(T65Family()) {}

DeviceTest::DeviceTest(const StarterFamily& family)
    : m_starter(family), m_spInfo(CreateSimVelquorInfo(m_starter)) {
    // The order matters: this adapter takes the owner and the host information, and the get-set
    // adapter below takes this one.
    m_spAdapter =
        TComPtr<IPVVelquorParamAdapter>::Attach(new CPVVelquorParamAdapter(&m_owner, m_spInfo.Get()));
    m_spGetSet = TComPtr<IPVGetSetAdapter>::Attach(new CPVVelquorGetSetAdapter(m_spAdapter.Get()));
    UseTestResources();
}

std::vector<std::wstring> DeviceTest::Calls() const {
    std::vector<std::wstring> calls;
    for (const SimCall& call : const_cast<CSimulatedStarter&>(m_starter).Calls().Calls()) {
        calls.push_back(call.ToString());
    }
    return calls;
}

void DeviceTest::SetDevice(long param, long raw) {
    ASSERT_TRUE(m_starter.SetDeviceValue(param, raw).Succeeded()) << param;
}

std::wstring DeviceTest::ChoiceText(long param, std::size_t position) const {
    const ParameterDefinition* definition = m_starter.FindParameter(param);
    // A wrong position is reported as a test failure and gives an empty text, so the vector is
    // never read past its end.
    if (!definition || position >= definition->enumeration.size()) {
        ADD_FAILURE() << "parameter " << param << " has no choice " << position;
        return {};
    }
    return definition->enumeration[position].text;
}

CVariant SingleVariant(float value) {
    CVariant result;
    // VT_R4 marks fltVal as the valid member, so both are set together.
    result.Ptr()->vt = VT_R4;
    result.Ptr()->fltVal = value;
    return result;
}

void UseTestResources() {
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
}
