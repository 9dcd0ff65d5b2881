#include "host/objects/HostEnvironment.h"

CHostEnvironment::CHostEnvironment(Family family)
    : m_state(std::make_shared<CHostState>(family)),
      m_module(MakeComObject<CHostModule>(m_state, DefaultIdentity(family))),
      m_dialogManager(MakeComObject<CHostDialogManager>(m_state)) {}

TComPtr<CHostParent> CHostEnvironment::CreateParent() {
    return MakeComObject<CHostParent>(m_state, m_module, m_dialogManager);
}

HRESULT CHostEnvironment::ChangeTarvelMode(long mode) {
    const bool wasOnline = IsOnlineMode(m_state->TarvelMode());
    m_state->SetTarvelMode(mode);
    if (wasOnline && !IsOnlineMode(mode)) {
        m_module->Correlation().SetCorrelationState(0, S_OK, {});
    }
    return m_module->FireTarvelStateChanged(kTarvelFlagModeChanged);
}
