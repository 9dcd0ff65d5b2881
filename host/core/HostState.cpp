#include "host/core/HostState.h"

#include <iterator>

int CHostState::NextMessageAnswer(UINT style) {
    if (m_messageAnswers.empty()) {
        return DefaultMessageButton(style);
    }
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

HRESULT CHostState::NextModuleDefinitionAnswer() {
    if (m_moduleDefinitionAnswers.empty()) {
        return S_OK;
    }
    const HRESULT answer = m_moduleDefinitionAnswers.front();
    m_moduleDefinitionAnswers.pop_front();
    return answer;
}

BOOL CHostState::QueryStateAnswer(DWORD selector) const {
    const auto found = m_queryStates.find(selector);
    return found == m_queryStates.end() ? FALSE : found->second;
}

HRESULT MessageButtonToHResult(int button) {
    switch (button) {
    case IDOK:
    case IDYES:
    case IDRETRY:
    case IDTRYAGAIN:
    case IDCONTINUE:
        return S_OK;
    case IDNO:
    case IDIGNORE:
        return S_FALSE;
    default:
        return E_ABORT;
    }
}

int DefaultMessageButton(UINT style) {
    // The buttons of each MB_TYPEMASK value, in the order the box shows them.
    static constexpr int kButtons[][3] = {
        {IDOK, 0, 0},                       // MB_OK
        {IDOK, IDCANCEL, 0},                // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},       // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},            // MB_YESNOCANCEL
        {IDYES, IDNO, 0},                   // MB_YESNO
        {IDRETRY, IDCANCEL, 0},             // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, // MB_CANCELTRYCONTINUE
    };
    const UINT type = style & MB_TYPEMASK;
    if (type >= std::size(kButtons)) {
        return IDOK;
    }
    const UINT position = (style & MB_DEFMASK) >> 8; // MB_DEFBUTTON1 is 0, MB_DEFBUTTON2 0x100, ...
    const int* buttons = kButtons[type];
    return position < 3 && buttons[position] != 0 ? buttons[position] : buttons[0];
}
