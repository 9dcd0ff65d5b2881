/*
 * Builds a new service through m_create for each request, refuses aggregation, and returns the
 * interface that the client asked for.
 */
#include "host/services/ServiceFactory.h"

HRESULT CServiceFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (outer) {
        return CLASS_E_NOAGGREGATION;
    }
    return ComBoundary([&] {
        const TComPtr<IUnknown> service = m_create();
        return service ? service->QueryInterface(iid, out) : E_OUTOFMEMORY;
    });
}
