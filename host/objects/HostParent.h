// The parent of one page: its services towards the page, and the controller state as the page's
// controls see it. Messages go to boxes when the host is interactive, else to the call log and the
// scripted answers of the host state.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/IPVParent.h"
#include "host/objects/HostDialogManager.h"
#include "host/objects/HostModule.h"
#include "PVFrameworkInterfaces.h"

#include <memory>

class CHostParent final : public TComObject<IPVParent, IPVTarvelProperties> {
public:
    CHostParent(std::shared_ptr<CHostState> state, TComPtr<CHostModule> module,
                TComPtr<CHostDialogManager> dialogManager);

    HRESULT STDMETHODCALLTYPE ChangeModuleDefinition() override;
    HRESULT STDMETHODCALLTYPE SetProfileDirty() override;
    HRESULT STDMETHODCALLTYPE OnChildModified(IUnknown* child) override;
    HRESULT STDMETHODCALLTYPE RequestInputFocus(IUnknown* child) override;
    HRESULT STDMETHODCALLTYPE ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) override;
    HRESULT STDMETHODCALLTYPE QueryState(BOOL* state, DWORD selector) override;
    HRESULT STDMETHODCALLTYPE OnFocusChange(IUnknown* child) override;
    HRESULT STDMETHODCALLTYPE GetIModule(IModule** module) override;
    HRESULT STDMETHODCALLTYPE GetIPVDialogManager(IPVDialogManager** manager) override;
    // a: owner window, b: the text (LPCWSTR), c: the message-box style; d and e are not used.
    // Answers the button as MessageButtonToHResult does.
    HRESULT STDMETHODCALLTYPE HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) override;
    HRESULT STDMETHODCALLTYPE HostNotify(INT_PTR a, INT_PTR b) override;

    HRESULT STDMETHODCALLTYPE GetTarvelMode(long* mode) override;
    HRESULT STDMETHODCALLTYPE GetRedundancyState(long* state) override;

private:
    HRESULT Call(const wchar_t* operation, std::wstring arguments = {});
    [[nodiscard]] HWND Owner(HWND requested) const;

    std::shared_ptr<CHostState> m_state;
    TComPtr<CHostModule> m_module;
    TComPtr<CHostDialogManager> m_dialogManager;
};

// The caption of the host's message boxes.
inline constexpr const wchar_t* kHostMessageCaption = L"Module Properties";
