// One simulated host: its shared state with the one call log, the simulated starter of its family,
// the module with its port, correlation and device-access objects, the dialog register, and a parent
// for each page. host.exe and the tests build the same set.
#pragma once

#include "host/core/HostState.h"
#include "host/objects/HostDialogManager.h"
#include "host/objects/HostModule.h"
#include "host/objects/HostParent.h"
#include "host/simulator/SimulatedStarter.h"

#include <memory>

class CHostEnvironment {
public:
    explicit CHostEnvironment(Family family);
    // A starter of the family's kind with another parameter list (a synthetic one, for measuring);
    // the list must outlive the host.
    CHostEnvironment(Family family, const StarterFamily& starter);
    CHostEnvironment(const CHostEnvironment&) = delete;
    CHostEnvironment& operator=(const CHostEnvironment&) = delete;

    [[nodiscard]] const std::shared_ptr<CHostState>& State() const { return m_state; }
    [[nodiscard]] CCallLog& Log() { return m_state->Log(); }
    [[nodiscard]] CHostModule& Module() { return *m_module.Get(); }
    [[nodiscard]] CSimulatedStarter& Starter() { return *m_starter; }
    [[nodiscard]] CHostDialogManager& DialogManager() { return *m_dialogManager.Get(); }

    void SetInteractive(bool interactive) { m_state->SetInteractive(interactive); }

    // A new parent for one page; the caller owns the reference.
    [[nodiscard]] TComPtr<CHostParent> CreateParent();

    // Changes the controller mode, takes the starter online or offline with it, and tells the
    // module's event sinks (flags: the mode changed). The pages themselves are told by whoever
    // drives them (the frame, a test).
    HRESULT ChangeTarvelMode(long mode);

private:
    std::shared_ptr<CHostState> m_state;
    std::unique_ptr<CSimulatedStarter> m_starter; // records into the state's log
    TComPtr<CHostModule> m_module;
    TComPtr<CHostDialogManager> m_dialogManager;
};
