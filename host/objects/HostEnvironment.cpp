/*
 * Wires up one simulated host, each object built from those before it, and switches its controller
 * mode for the starter, the correlation and the event sinks in one call.
 */
#include "host/objects/HostEnvironment.h"

namespace {

const StarterFamily& StarterOf(Family family) {
    return family == Family::T61 ? T61Family() : T65Family();
}

} // namespace

CHostEnvironment::CHostEnvironment(Family family) : CHostEnvironment(family, StarterOf(family)) {}

// The starter records into the state's log and the module refers to the starter, so the members
// must stay declared in this order.
CHostEnvironment::CHostEnvironment(Family family, const StarterFamily& starter)
    : m_state(std::make_shared<CHostState>(family)),
      m_starter(std::make_unique<CSimulatedStarter>(starter, &m_state->Log())),
      m_module(MakeComObject<CHostModule>(m_state, DefaultIdentity(family), *m_starter)),
      m_dialogManager(MakeComObject<CHostDialogManager>(m_state)) {}

TComPtr<CHostParent> CHostEnvironment::CreateParent() {
    return MakeComObject<CHostParent>(m_state, m_module, m_dialogManager);
}

// Mode and starter are changed before the event fires, so a sink that asks back sees the new mode.
HRESULT CHostEnvironment::ChangeTarvelMode(long mode) {
    m_state->SetTarvelMode(mode);
    m_starter->SetOnline(IsOnlineMode(mode));
    if (!IsOnlineMode(mode)) {
        // Back online, project and device are compared and resolved anew.
        m_module->Correlation().ForgetResolution();
    }
    return m_module->FireTarvelStateChanged(kTarvelFlagModeChanged);
}
