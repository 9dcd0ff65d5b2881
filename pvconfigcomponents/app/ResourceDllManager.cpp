#include "pvconfigcomponents/app/ResourceDllManager.h"

#include "platform/classlib/ModuleState.h"
#include "pvconfigcomponents/app/FilePath.h"

#include <memory>

namespace {

std::unique_ptr<CResourceDllManager>& Instance() {
    static std::unique_ptr<CResourceDllManager> instance;
    return instance;
}

} // namespace

CResourceDllManager* CResourceDllManager::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        instance.reset(new CResourceDllManager());
    }
    return instance.get();
}

CResourceDllManager* CResourceDllManager::PeekInstance() {
    return Instance().get();
}

CResourceDllManager::CResourceDllManager() : m_module(AfxGetInstanceHandle()) {
    // Without the English file the manager stays without a DLL, and start-up fails on that.
    (void)LoadResourceDll(kEnglishLcid);
}

CResourceDllManager::~CResourceDllManager() {
    ReleaseResourceDll();
}

void CResourceDllManager::ReleaseResourceDll() {
    if (m_resourceDll && m_resourceDll != m_module) {
        AfxSetResourceHandle(m_module);
        ::FreeLibrary(m_resourceDll);
    }
    m_resourceDll = nullptr;
}

CString CResourceDllManager::GetResourceDllName(LCID lcid) const {
    return GetLocaleFileName(m_module, lcid, L"dll");
}

bool CResourceDllManager::ResourceDllExists(LCID lcid) const {
    return CFilePath(GetResourceDllName(lcid)).Exists();
}

bool CResourceDllManager::LoadResourceDll(LCID lcid) {
    if (m_resourceDll && lcid == m_currentLcid) {
        return true;
    }
    if (!ResourceDllExists(lcid)) {
        return false;
    }
    const HINSTANCE loaded = ::LoadLibraryW(GetResourceDllName(lcid));
    if (!loaded) {
        return false;
    }
    // An unknown language names the module itself, which is then its own resource module.
    if (loaded == m_module) {
        ::FreeLibrary(loaded);
    }
    ReleaseResourceDll();
    m_resourceDll = loaded;
    AfxSetResourceHandle(loaded);
    m_currentLcid = lcid;
    return true;
}

HRESULT IsResourceDllLoaded() {
    const CResourceDllManager* manager = CResourceDllManager::GetInstance();
    return manager && manager->GetModuleHandle() && manager->GetResourceDllHandle() ? S_OK : E_FAIL;
}

LCID CurrentResourceLcid() {
    if (!AfxGetInstanceHandle()) {
        return kEnglishLcid;
    }
    const CResourceDllManager* manager = CResourceDllManager::PeekInstance();
    return manager && manager->GetResourceDllHandle() ? manager->GetCurrentLCID() : kEnglishLcid;
}
