// An event sink for the host's connection points: answers one dispatch interface and keeps every
// call it receives, arguments in their natural order.
#pragma once

#include "host/core/ComObject.h"

#include <oaidl.h>

#include <string>
#include <vector>

// Arguments are kept as text with their type in front, so a test can check type and value in one
// comparison. Types other than VT_I4 and VT_BSTR leave just their number, as in "vt11".
struct CReceivedEvent {
    DISPID dispId;
    WORD flags;
    std::vector<std::wstring> arguments; // "I4:1", "BSTR:text"
};

class CRecordingSink final : public TComObject<IDispatch> {
public:
    // The event interface is chosen here, so one class can serve the module's events and the
    // correlation's.
    explicit CRecordingSink(const IID& events) : m_events(events) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Invoke works on the DISPID alone, so neither names nor type information are needed.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                     VARIANT*, EXCEPINFO*, UINT*) override {
        CReceivedEvent event{dispId, flags, {}};
        // DISPPARAMS holds the arguments last to first, so counting down restores their order:
        // with three, the indices read are 2, 1, 0. The test before the decrement also ends the
        // unsigned count correctly when there are none.
        for (UINT i = parameters->cArgs; i-- > 0;) {
            const VARIANT& argument = parameters->rgvarg[i];
            event.arguments.push_back(argument.vt == VT_I4     ? L"I4:" + std::to_wstring(argument.lVal)
                                      : argument.vt == VT_BSTR ? L"BSTR:" + std::wstring(argument.bstrVal)
                                                               : L"vt" + std::to_wstring(argument.vt));
        }
        received.push_back(event);
        return S_OK;
    }

    // Release returns what is left after the probe's own AddRef is taken back, so the count comes
    // out unchanged.
    [[nodiscard]] ULONG References() {
        AddRef();
        return Release();
    }

    std::vector<CReceivedEvent> received;

protected:
    // A connection point asks for its own event interface, which is answered with the plain
    // IDispatch pointer. The reference added belongs to the caller.
    HRESULT ExtraInterface(REFIID iid, void** out) override {
        if (iid != m_events) {
            return E_NOINTERFACE;
        }
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }

private:
    IID m_events;
};
