/*
 * Registers one class object per host service and keeps the cookies, which the destructor uses to
 * revoke them. Each factory shares the host state and builds a new service object per request. COM
 * must therefore still be initialised when this object is destroyed.
 */
#include "host/services/HostServiceRegistration.h"

#include "host/HeaderImageService.h"
#include "host/HostServices.h"
#include "host/services/HeaderImageService.h"
#include "host/services/PromptService.h"
#include "host/services/ServiceFactory.h"
#include "host/services/StringService.h"
#include "platform/logger/QevLog.h"

CHostServices::CHostServices(std::shared_ptr<CHostState> state) {
    const auto prompts = MakeComObject<CServiceFactory>(
        [state] { return TComPtr<IUnknown>(MakeComObject<CHostPromptService>(state)->Unknown()); });
    Register(CLSID_HostPromptService, prompts->Unknown());
    const auto headerImages = MakeComObject<CServiceFactory>(
        [state] { return TComPtr<IUnknown>(MakeComObject<CHostHeaderImageService>(state)->Unknown()); });
    Register(CLSID_HeaderImageService, headerImages->Unknown());
    for (const CStringTable& table : StringTables()) {
        // The table is captured by reference, so it must outlive the factory and its services.
        const auto strings = MakeComObject<CServiceFactory>([state, &table] {
            return TComPtr<IUnknown>(MakeComObject<CHostStringService>(state, table)->Unknown());
        });
        Register(*table.clsid, strings->Unknown());
    }
}

CHostServices::~CHostServices() {
    for (DWORD cookie : m_cookies) {
        ::CoRevokeClassObject(cookie);
    }
}

void CHostServices::Register(REFCLSID clsid, IUnknown* factory) {
    DWORD cookie = 0;
    const HRESULT hr =
        ::CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    if (FAILED(hr)) {
        QEV_LOG_ERROR(L"A host service cannot be registered with COM.");
        // Keeps the first failure; later services are still registered.
        m_result = SUCCEEDED(m_result) ? hr : m_result;
        return;
    }
    // Reached only on success, so the destructor revokes only valid cookies.
    m_cookies.push_back(cookie);
}
