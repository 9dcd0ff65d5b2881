#include "pvconfigcomponents/sinks/Connection.h"

#include "platform/classlib/owners/ComPtr.h"

namespace {

HRESULT FindConnectionPoint(IUnknown* source, REFIID events, TComPtr<IConnectionPoint>& point) {
    if (!source) {
        return E_POINTER;
    }
    TComPtr<IConnectionPointContainer> container;
    HRESULT hr = source->QueryInterface(IID_IConnectionPointContainer, container.PutVoid());
    if (SUCCEEDED(hr)) {
        hr = container->FindConnectionPoint(events, point.Put());
    }
    return hr;
}

} // namespace

HRESULT ConnectSink(IUnknown* source, REFIID events, IUnknown* sink, bool connectionHoldsSink,
                    DWORD* cookie) {
    *cookie = 0;
    TComPtr<IConnectionPoint> point;
    HRESULT hr = FindConnectionPoint(source, events, point);
    if (SUCCEEDED(hr)) {
        hr = point->Advise(sink, cookie);
    }
    // The source's reference would keep the sink alive for as long as its owner is advised.
    if (SUCCEEDED(hr) && !connectionHoldsSink) {
        sink->Release();
    }
    return hr;
}

HRESULT DisconnectSink(IUnknown* source, REFIID events, IUnknown* sink, bool connectionHoldsSink,
                       DWORD cookie) {
    TComPtr<IConnectionPoint> point;
    HRESULT hr = FindConnectionPoint(source, events, point);
    if (FAILED(hr)) {
        return hr;
    }
    // The source releases the reference it took at Advise; give it back the one that was undone.
    if (!connectionHoldsSink) {
        sink->AddRef();
    }
    hr = point->Unadvise(cookie);
    if (FAILED(hr) && !connectionHoldsSink) {
        sink->Release();
    }
    return hr;
}
