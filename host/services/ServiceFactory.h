// The class object that COM hands a client of one host service.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"

#include <functional>
#include <memory>

class CServiceFactory final : public TComObject<IClassFactory> {
public:
    using CCreate = std::function<TComPtr<IUnknown>()>;
    explicit CServiceFactory(CCreate create) : m_create(std::move(create)) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    CCreate m_create;
};
