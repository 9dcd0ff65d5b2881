// State shared by all objects of one host: the call log, the controller state, the language and
// the answers that stand in for the user when no one is there to click.
#pragma once

#include "host/core/CallLog.h"
#include "host/core/Family.h"

#include <deque>
#include <map>

class IHostFrame;

// Controller (Tarvel) modes: 0 offline, 1 to 6 online; 4 and 8 disable the pages' controls.
constexpr long kTarvelModeOffline = 0;
constexpr long kTarvelModeOnline = 1;
// TarvelStateChanged carries flags; this one says that the controller mode changed.
constexpr long kTarvelFlagModeChanged = 0x1;

[[nodiscard]] constexpr bool IsOnlineMode(long mode) {
    return mode >= 1 && mode <= 6;
}

class CHostState {
public:
    explicit CHostState(Family family) : m_family(family) {}

    CCallLog& Log() { return m_log; }
    [[nodiscard]] Family GetFamily() const { return m_family; }

    // Interactive: errors and questions go to message boxes. Otherwise they are recorded and
    // answered from the scripts below (tests, the tour).
    void SetInteractive(bool interactive) { m_interactive = interactive; }
    [[nodiscard]] bool IsInteractive() const { return m_interactive; }

    void SetFrame(IHostFrame* frame) { m_frame = frame; }
    [[nodiscard]] IHostFrame* Frame() const { return m_frame; }

    void SetTarvelMode(long mode) { m_tarvelMode = mode; }
    [[nodiscard]] long TarvelMode() const { return m_tarvelMode; }
    void SetRedundancyState(long state) { m_redundancyState = state; }
    [[nodiscard]] long RedundancyState() const { return m_redundancyState; }

    // The language the services answer in until a client sets another.
    void SetLcid(LCID lcid) { m_lcid = lcid; }
    [[nodiscard]] LCID Lcid() const { return m_lcid; }

    void SetProfileDirty(bool dirty) { m_profileDirty = dirty; }
    [[nodiscard]] bool IsProfileDirty() const { return m_profileDirty; }

    // Scripted answers, used in turn; when a script runs dry the defaults apply.
    void QueueMessageAnswer(int button) { m_messageAnswers.push_back(button); }
    [[nodiscard]] int NextMessageAnswer(UINT style);
    void QueueModuleDefinitionAnswer(HRESULT answer) { m_moduleDefinitionAnswers.push_back(answer); }
    [[nodiscard]] HRESULT NextModuleDefinitionAnswer();

    void SetQueryStateAnswer(DWORD selector, BOOL state) { m_queryStates[selector] = state; }
    [[nodiscard]] BOOL QueryStateAnswer(DWORD selector) const;

private:
    CCallLog m_log;
    Family m_family;
    bool m_interactive = false;
    IHostFrame* m_frame = nullptr;
    long m_tarvelMode = kTarvelModeOffline;
    long m_redundancyState = 0;
    LCID m_lcid = 1033;
    bool m_profileDirty = false;
    std::deque<int> m_messageAnswers;
    std::deque<HRESULT> m_moduleDefinitionAnswers;
    std::map<DWORD, BOOL> m_queryStates;
};

// The answer of the message display for the button the user chose: OK, Yes, Retry, Try Again and
// Continue give S_OK, No and Ignore S_FALSE, Cancel and Abort E_ABORT.
[[nodiscard]] HRESULT MessageButtonToHResult(int button);
// The button a message box of this style takes when the user just presses Enter.
[[nodiscard]] int DefaultMessageButton(UINT style);
