/*
 * Serves one page as its parent, sharing the state, module and dialog register with the other
 * parents of the same host. Calls are recorded under "Parent" before any work is done. What
 * follows depends on the state: an interactive host shows message boxes or asks its frame,
 * otherwise scripted answers stand in for the user. The frame is optional and is therefore fetched
 * and tested at each use.
 */
#include "host/objects/HostParent.h"

#include "host/core/Answers.h"
#include "host/core/IHostFrame.h"

CHostParent::CHostParent(std::shared_ptr<CHostState> state, TComPtr<CHostModule> module,
                         TComPtr<CHostDialogManager> dialogManager)
    : m_state(std::move(state)), m_module(std::move(module)), m_dialogManager(std::move(dialogManager)) {}

HRESULT CHostParent::Call(const wchar_t* operation, std::wstring arguments) {
    return m_state->Log().Record(L"Parent", operation, std::move(arguments));
}

// A window handle from a page may be null or already destroyed, so it is used only while it is a
// window. The fallback is the frame's window; without a frame the result is null and the message
// box has no owner.
HWND CHostParent::Owner(HWND requested) const {
    if (requested && ::IsWindow(requested)) {
        return requested;
    }
    IHostFrame* frame = m_state->Frame();
    return frame ? frame->FrameWindow() : nullptr;
}

HRESULT CHostParent::ChangeModuleDefinition() {
    return Proceed(Call(L"ChangeModuleDefinition"), [&] {
        IHostFrame* frame = m_state->Frame();
        if (m_state->IsInteractive() && frame) {
            // The frame does the whole job here, including any change to the module; its answer
            // goes straight back to the page.
            return frame->ChangeModuleDefinition();
        }
        const HRESULT answer = m_state->NextModuleDefinitionAnswer();
        // Only S_OK changes the definition. Another success code, such as S_FALSE, goes back to
        // the page with the keying untouched, so do not replace this test with SUCCEEDED.
        if (answer == S_OK) {
            m_module->ChangeDefinition();
        }
        return answer;
    });
}

HRESULT CHostParent::SetProfileDirty() {
    return Proceed(Call(L"SetProfileDirty"), [&] {
        // The state is updated before the frame is told, so a frame that reads it back finds the
        // profile dirty.
        m_state->SetProfileDirty(true);
        if (IHostFrame* frame = m_state->Frame()) {
            frame->OnProfileDirty();
        }
        return S_OK;
    });
}

HRESULT CHostParent::OnChildModified(IUnknown* child) {
    return Proceed(Call(L"OnChildModified", ArgPointer(child)), [&] {
        if (IHostFrame* frame = m_state->Frame()) {
            frame->OnChildModified(child);
        }
        return S_OK;
    });
}

HRESULT CHostParent::RequestInputFocus(IUnknown* child) {
    // Granted: the page is the one showing, since only the selected page has controls to focus.
    return Proceed(Call(L"RequestInputFocus", ArgPointer(child)), [] { return S_OK; });
}

// Help file and context are recorded but do not reach the box or the frame's report. The page gets
// S_OK either way.
HRESULT CHostParent::ShowError(LPCWSTR text, LPCWSTR helpFile, DWORD helpContext) {
    return Proceed(
        Call(L"ShowError", ArgText(text) + L", " + ArgText(helpFile) + L", " + std::to_wstring(helpContext)),
        [&] {
            const wchar_t* shown = text ? text : L"";
            if (m_state->IsInteractive()) {
                ::MessageBoxW(Owner(nullptr), shown, kHostMessageCaption, MB_OK | MB_ICONERROR);
            } else if (IHostFrame* frame = m_state->Frame()) {
                frame->Report(shown);
            }
            return S_OK;
        });
}

// The answer depends on the selector, which the host state looks up.
HRESULT CHostParent::QueryState(BOOL* state, DWORD selector) {
    ClearOut(state);
    return Answer(Call(L"QueryState", std::to_wstring(selector)),
                  [&] { return CopyValue(m_state->QueryStateAnswer(selector), state); });
}

HRESULT CHostParent::OnFocusChange(IUnknown* child) {
    return Proceed(Call(L"OnFocusChange", ArgPointer(child)), [] { return S_OK; });
}

HRESULT CHostParent::GetIModule(IModule** module) {
    ClearOut(module);
    return Proceed(Call(L"GetIModule"), [&] {
        // Borrowed: the parent's own reference keeps the module alive for the page.
        return CopyValue<IModule*>(m_module.Get(), module);
    });
}

HRESULT CHostParent::GetIPVDialogManager(IPVDialogManager** manager) {
    ClearOut(manager);
    return Proceed(Call(L"GetIPVDialogManager"), [&] {
        if (!manager) {
            return E_POINTER;
        }
        *manager = m_dialogManager.Get();
        // Unlike the module from GetIModule, the manager is handed out with its own reference,
        // which the caller must release.
        m_dialogManager->AddRef();
        return S_OK;
    });
}

// The arguments arrive as plain integers and are cast back before recording, so that the log shows
// the text itself. The text pointer must therefore be valid or null even when no box is shown.
HRESULT CHostParent::HostRequest(INT_PTR a, INT_PTR b, INT_PTR c, INT_PTR d, INT_PTR e) {
    const auto owner = reinterpret_cast<HWND>(a);
    const auto text = reinterpret_cast<const wchar_t*>(b);
    const auto style = static_cast<UINT>(c);
    return Proceed(Call(L"HostRequest", ArgPointer(owner) + L", " + ArgText(text) + L", " + ArgHex(style) +
                                            L", " + std::to_wstring(d) + L", " + std::to_wstring(e)),
                   [&] {
                       int button = 0;
                       if (m_state->IsInteractive()) {
                           button =
                               ::MessageBoxW(Owner(owner), text ? text : L"", kHostMessageCaption, style);
                       } else {
                           // The scripted answer is chosen by the style, since that decides which
                           // buttons the box would have offered.
                           button = m_state->NextMessageAnswer(style);
                           if (IHostFrame* frame = m_state->Frame()) {
                               frame->Report(text ? text : L"");
                           }
                       }
                       // MessageBoxW returns 0 when it cannot show the box, so 0 becomes E_FAIL
                       // rather than a button.
                       return button == 0 ? E_FAIL : MessageButtonToHResult(button);
                   });
}

// Both values are recorded and have no further effect.
HRESULT CHostParent::HostNotify(INT_PTR a, INT_PTR b) {
    return Proceed(Call(L"HostNotify", std::to_wstring(a) + L", " + std::to_wstring(b)), [] { return S_OK; });
}

HRESULT CHostParent::GetTarvelMode(long* mode) {
    ClearOut(mode);
    return Answer(Call(L"GetTarvelMode"), [&] { return CopyValue(m_state->TarvelMode(), mode); });
}

HRESULT CHostParent::GetRedundancyState(long* state) {
    ClearOut(state);
    return Answer(Call(L"GetRedundancyState"), [&] { return CopyValue(m_state->RedundancyState(), state); });
}
