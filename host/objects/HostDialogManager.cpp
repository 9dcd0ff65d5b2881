/*
 * Keeps a register of the open dialogs' window handles, which the dialogs' owners fill through
 * DialogCreated and empty through DialogDestroyed. CloseAllDialogs only asks the dialogs to
 * cancel; it does not touch the register itself.
 */
#include "host/objects/HostDialogManager.h"

#include "host/core/Answers.h"

#include <algorithm>

HRESULT CHostDialogManager::Call(const wchar_t* operation, std::wstring arguments) {
    return m_state->Log().Record(L"DialogManager", operation, std::move(arguments));
}

HRESULT CHostDialogManager::GetDialogCount(long* count) {
    ClearOut(count);
    return Answer(Call(L"GetDialogCount"),
                  [&] { return CopyValue(static_cast<long>(m_dialogs.size()), count); });
}

HRESULT CHostDialogManager::CloseAllDialogs() {
    return Proceed(Call(L"CloseAllDialogs"), [&] {
        // A dialog leaves the register as it is destroyed, so walk a copy.
        const std::vector<HWND> open = m_dialogs;
        for (HWND dialog : open) {
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        // The result does not tell whether the dialogs closed: one that ignores the cancel command
        // stays registered and is still counted.
        return S_OK;
    });
}

HRESULT CHostDialogManager::DialogCreated(HWND dialog) {
    return Proceed(Call(L"DialogCreated", ArgPointer(dialog)), [&] {
        if (!::IsWindow(dialog)) {
            return E_INVALIDARG;
        }
        // Each handle is held once, so the single erase in DialogDestroyed is enough to remove it.
        if (std::find(m_dialogs.begin(), m_dialogs.end(), dialog) != m_dialogs.end()) {
            return S_FALSE;
        }
        m_dialogs.push_back(dialog);
        return S_OK;
    });
}

HRESULT CHostDialogManager::DialogDestroyed(HWND dialog) {
    return Proceed(Call(L"DialogDestroyed", ArgPointer(dialog)), [&] {
        // The handle is only compared and not tested with IsWindow, as its window may already be
        // gone.
        const auto found = std::find(m_dialogs.begin(), m_dialogs.end(), dialog);
        if (found == m_dialogs.end()) {
            return S_FALSE;
        }
        m_dialogs.erase(found);
        return S_OK;
    });
}
