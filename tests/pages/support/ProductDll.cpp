/*
 * Loads the product DLL once and forwards calls to two of its exports. A failed load keeps its
 * error code and leaves both pointers null, so the forwarding methods answer E_UNEXPECTED instead
 * of calling through them. The instance is a function-local static, made on the first Get().
 */
#include "tests/pages/support/ProductDll.h"

#include "tests/support/DistDir.h"

namespace vq::test {

namespace {

template <class F> F LoadExport(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

} // namespace

CProductDll& CProductDll::Get() {
    static CProductDll dll;
    return dll;
}

CProductDll::CProductDll() {
    m_module = ::LoadLibraryW(DistFile(L"PVVelquorT61E.dll").c_str());
    if (!m_module) {
        m_loadError = ::GetLastError();
        return;
    }
    m_getClassObject = LoadExport<GetClassObjectFn>(m_module, "DllGetClassObject");
    m_canUnloadNow = LoadExport<CanUnloadNowFn>(m_module, "DllCanUnloadNow");
}

HRESULT CProductDll::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const {
    return m_getClassObject ? m_getClassObject(clsid, iid, object) : E_UNEXPECTED;
}

HRESULT CProductDll::CanUnloadNow() const {
    return m_canUnloadNow ? m_canUnloadNow() : E_UNEXPECTED;
}

} // namespace vq::test
