// The register of the framework dialogs that pages have open.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/IPVDialogManager.h"

#include <memory>
#include <vector>

class CHostDialogManager final : public TComObject<IPVDialogManager> {
public:
    explicit CHostDialogManager(std::shared_ptr<CHostState> state) : m_state(std::move(state)) {}

    HRESULT STDMETHODCALLTYPE GetDialogCount(long* count) override;
    // Asks each open dialog to cancel, as its Cancel button would.
    HRESULT STDMETHODCALLTYPE CloseAllDialogs() override;
    HRESULT STDMETHODCALLTYPE DialogCreated(HWND dialog) override;
    HRESULT STDMETHODCALLTYPE DialogDestroyed(HWND dialog) override;

    // In the order in which they were created.
    [[nodiscard]] const std::vector<HWND>& OpenDialogs() const { return m_dialogs; }

private:
    HRESULT Call(const wchar_t* operation, std::wstring arguments = {});

    std::shared_ptr<CHostState> m_state;
    std::vector<HWND> m_dialogs;
};
