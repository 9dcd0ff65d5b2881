// One outgoing dispatch interface of a host object. It lives inside its container and shares the
// container's reference count, so a client holding the point keeps the container alive.
#pragma once

#include "platform/classlib/owners/ComPtr.h"

#include <ocidl.h>
#include <olectl.h>

#include <vector>

class CConnectionPoint final : public IConnectionPoint {
public:
    CConnectionPoint(IConnectionPointContainer& container, REFIID iid) : m_container(container), m_iid(iid) {}
    CConnectionPoint(const CConnectionPoint&) = delete;
    CConnectionPoint& operator=(const CConnectionPoint&) = delete;
    ~CConnectionPoint();

    // IUnknown: the container's identity for IUnknown, this object for IConnectionPoint.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return m_container.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return m_container.Release(); }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

    [[nodiscard]] const IID& Iid() const { return m_iid; }
    [[nodiscard]] size_t ConnectionCount() const { return m_sinks.size(); }

    // Invokes the method on every sink; arguments in their natural order, owned by the call (they
    // are cleared after it). A sink that fails does not stop the others; the first failure is answered.
    HRESULT Fire(DISPID dispId, std::vector<VARIANT> arguments = {});

private:
    HRESULT FireNow(DISPID dispId, std::vector<VARIANT>& arguments);

    struct CSink {
        DWORD cookie;
        TComPtr<IDispatch> dispatch;
    };

    IConnectionPointContainer& m_container;
    IID m_iid;
    std::vector<CSink> m_sinks;
    DWORD m_nextCookie = 1;
};

// Event arguments for Fire.
[[nodiscard]] VARIANT LongArgument(long value);
[[nodiscard]] VARIANT TextArgument(const wchar_t* text); // a null text gives an empty BSTR

// Answers EnumConnectionPoints of a container that has the given points.
[[nodiscard]] HRESULT EnumConnectionPointsOf(std::initializer_list<CConnectionPoint*> points,
                                             IEnumConnectionPoints** out);
// Answers FindConnectionPoint of a container that has the given points.
[[nodiscard]] HRESULT FindConnectionPointIn(std::initializer_list<CConnectionPoint*> points, REFIID iid,
                                            IConnectionPoint** point);
