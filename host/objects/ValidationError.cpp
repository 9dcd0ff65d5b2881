/*
 * Runs a page's save and, if it fails on a refused property, hands the refusal back to the page as
 * COM error information. The refusal travels through the shared CValidationErrors: put_Address
 * reports it during Save and SavePage takes it afterwards.
 */
#include "host/objects/ValidationError.h"

#include "host/services/PromptTexts.h"
#include "platform/classlib/owners/ComPtr.h"
#include "PVFrameworkInterfaces.h"

#include <oleauto.h>

HRESULT CreateValidationErrorInfo(const CValidationError& error, LCID lcid, IErrorInfo** info) {
    if (!info) {
        return E_POINTER;
    }
    *info = nullptr;
    TComPtr<ICreateErrorInfo> created;
    HRESULT hr = ::CreateErrorInfo(created.Put());
    if (FAILED(hr)) {
        return hr;
    }
    CPromptText prompt{};
    // A code without a prompt still yields an error object, with only its source set.
    if (FindPromptText(error.code, lcid, &prompt)) {
        (void)created->SetDescription(const_cast<LPOLESTR>(prompt.text));
        (void)created->SetHelpFile(const_cast<LPOLESTR>(prompt.helpFile ? prompt.helpFile : L""));
        (void)created->SetHelpContext(prompt.helpContext);
    }
    (void)created->SetSource(const_cast<LPOLESTR>(error.property.c_str()));
    return created->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(info));
}

HRESULT SavePage(IPVChild& page, CHostState& state, CValidationErrors& errors, bool* shownAtControl) {
    if (shownAtControl) {
        *shownAtControl = false;
    }
    // A refusal left from an earlier write would otherwise be blamed on this save.
    errors.Clear();
    const HRESULT hr = page.Save();
    const std::optional<CValidationError> error = errors.Take();
    // A successful save also drops a reported refusal, since Take has already emptied the store.
    if (SUCCEEDED(hr) || !error) {
        return hr;
    }
    TComPtr<IErrorInfo> info;
    if (FAILED(CreateValidationErrorInfo(*error, state.Lcid(), info.Put()))) {
        return hr;
    }
    state.Log().Note(L"Frame", L"HandleValidationError", error->property);
    IErrorInfo* raw = info.Get();
    const HRESULT handled = page.HandleValidationError(error->code, error->property.c_str(), &raw);
    if (shownAtControl) {
        *shownAtControl = SUCCEEDED(handled);
    }
    // The save's own failure is returned even if the page showed the error.
    return hr;
}
