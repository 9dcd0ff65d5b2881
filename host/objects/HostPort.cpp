/*
 * Holds the port's address and answers questions about addresses. Except for QueryInterface, each
 * interface method records its call through Call and hands the log's result, with the real work as
 * a lambda, to Proceed or Answer. A refused address goes into m_validationErrors, where SavePage
 * picks it up after the page's save.
 */
#include "host/objects/HostPort.h"

#include "host/core/Answers.h"
#include "host/objects/EntryRules.h"
#include "host/services/PromptCodes.h"

CHostPort::CHostPort(std::shared_ptr<CHostState> state, std::wstring address,
                     std::shared_ptr<CValidationErrors> errors)
    : m_state(std::move(state)), m_address(std::move(address)), m_validationErrors(std::move(errors)) {}

HRESULT CHostPort::QueryInterface(REFIID iid, void** out) {
    // Tested on each request, so a pointer handed out earlier outlives a later switch-off.
    if (iid == __uuidof(IPortPrivateNetwork) && !m_privateNetwork) {
        ClearOut(out);
        return out ? E_NOINTERFACE : E_POINTER;
    }
    return TComObject::QueryInterface(iid, out);
}

HRESULT CHostPort::Call(const wchar_t* operation, std::wstring arguments) {
    return m_state->Log().Record(L"Port", operation, std::move(arguments));
}

HRESULT CHostPort::get_Address(BSTR* address) {
    ClearOut(address);
    return Proceed(Call(L"get_Address"), [&] { return CopyText(m_address, address); });
}

HRESULT CHostPort::put_Address(BSTR address) {
    return Proceed(Call(L"put_Address", ArgText(address)), [&] {
        const std::wstring text = TextOf(address);
        // Refused only if both rules fail. The leading :: selects the free function; without it
        // the member of the same name would be found.
        if (m_refusesInvalid && !IsValidIPv4Address(text) && !::IsValidHostName(text)) {
            // The refusal is reported before the failure is returned, and m_address keeps its old
            // value.
            m_validationErrors->Report(L"BusAddress", kPromptInvalidAddress);
            return kPromptInvalidAddress;
        }
        m_address = text;
        return S_OK;
    });
}

HRESULT CHostPort::IsValidAddress(BSTR address, VARIANT_BOOL* valid) {
    ClearOut(valid);
    // A host name is as good an address as a dotted one.
    return Answer(Call(L"IsValidAddress", ArgText(address)), [&] {
        const std::wstring text = TextOf(address);
        return CopyFlag(IsValidIPv4Address(text) || ::IsValidHostName(text), valid);
    });
}

HRESULT CHostPort::IsValidHostName(BSTR name, VARIANT_BOOL* valid) {
    ClearOut(valid);
    return Answer(Call(L"IsValidHostName", ArgText(name)),
                  [&] { return CopyFlag(::IsValidHostName(TextOf(name)), valid); });
}

HRESULT CHostPort::IsValidPrivateNetworkAddress(BSTR address, VARIANT_BOOL* valid) {
    ClearOut(valid);
    return Answer(Call(L"IsValidPrivateNetworkAddress", ArgText(address)),
                  [&] { return CopyFlag(::IsValidPrivateNetworkAddress(TextOf(address)), valid); });
}
