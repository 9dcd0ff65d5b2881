#include "host/events/ConnectionPoint.h"

#include "host/core/ComObject.h"
#include "host/events/Enumerator.h"

#include <algorithm>

CConnectionPoint::~CConnectionPoint() = default;

HRESULT CConnectionPoint::QueryInterface(REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (iid == IID_IConnectionPoint) {
        *out = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    if (iid == IID_IUnknown) {
        return m_container.QueryInterface(iid, out);
    }
    return E_NOINTERFACE;
}

HRESULT CConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) {
        return E_POINTER;
    }
    *iid = m_iid;
    return S_OK;
}

HRESULT CConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    if (!container) {
        return E_POINTER;
    }
    *container = &m_container;
    m_container.AddRef();
    return S_OK;
}

HRESULT CConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!cookie) {
        return E_POINTER;
    }
    *cookie = 0;
    if (!sink) {
        return E_POINTER;
    }
    // A sink must speak the point's dispatch interface; a plain IDispatch of another is refused.
    TComPtr<IDispatch> dispatch;
    if (FAILED(sink->QueryInterface(m_iid, dispatch.PutVoid())) || !dispatch) {
        return CONNECT_E_CANNOTCONNECT;
    }
    return ComBoundary([&] {
        m_sinks.push_back({m_nextCookie, std::move(dispatch)});
        *cookie = m_nextCookie++;
        return S_OK;
    });
}

HRESULT CConnectionPoint::Unadvise(DWORD cookie) {
    const auto found = std::find_if(m_sinks.begin(), m_sinks.end(),
                                    [cookie](const CSink& sink) { return sink.cookie == cookie; });
    if (found == m_sinks.end()) {
        return CONNECT_E_NOCONNECTION;
    }
    TComPtr<IDispatch> leaving = std::move(found->dispatch);
    m_sinks.erase(found);
    return S_OK; // the sink's reference goes after the list is consistent again
}

HRESULT CConnectionPoint::EnumConnections(IEnumConnections** connections) {
    if (!connections) {
        return E_POINTER;
    }
    *connections = nullptr;
    return ComBoundary([&] {
        std::vector<CONNECTDATA> data;
        for (const CSink& sink : m_sinks) {
            data.push_back({sink.dispatch.Get(), sink.cookie});
        }
        *connections = MakeComObject<CEnumConnections>(std::move(data)).Detach();
        return S_OK;
    });
}

HRESULT CConnectionPoint::Fire(DISPID dispId, std::vector<VARIANT> arguments) {
    const HRESULT hr = ComBoundary([&] { return FireNow(dispId, arguments); });
    for (VARIANT& argument : arguments) {
        ::VariantClear(&argument);
    }
    return hr;
}

HRESULT CConnectionPoint::FireNow(DISPID dispId, std::vector<VARIANT>& arguments) {
    // COM wants the last argument first.
    std::vector<VARIANT> reversed;
    reversed.reserve(arguments.size());
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
        reversed.push_back(*it);
    }
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};

    // A sink may unadvise itself, or others, while it is called.
    std::vector<TComPtr<IDispatch>> sinks;
    for (const CSink& sink : m_sinks) {
        sinks.push_back(sink.dispatch);
    }
    HRESULT first = S_OK;
    for (const TComPtr<IDispatch>& sink : sinks) {
        const HRESULT hr = sink->Invoke(dispId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                        nullptr, nullptr, nullptr);
        if (FAILED(hr) && SUCCEEDED(first)) {
            first = hr;
        }
    }
    return first;
}

HRESULT EnumConnectionPointsOf(std::initializer_list<CConnectionPoint*> points, IEnumConnectionPoints** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    return ComBoundary([&] {
        *out =
            MakeComObject<CEnumConnectionPoints>(std::vector<IConnectionPoint*>(points.begin(), points.end()))
                .Detach();
        return S_OK;
    });
}

HRESULT FindConnectionPointIn(std::initializer_list<CConnectionPoint*> points, REFIID iid,
                              IConnectionPoint** point) {
    if (!point) {
        return E_POINTER;
    }
    *point = nullptr;
    for (CConnectionPoint* candidate : points) {
        if (candidate->Iid() == iid) {
            *point = candidate;
            candidate->AddRef();
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

VARIANT LongArgument(long value) {
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_I4;
    argument.lVal = value;
    return argument;
}

VARIANT TextArgument(const wchar_t* text) {
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_BSTR;
    argument.bstrVal = ::SysAllocString(text ? text : L"");
    return argument;
}
