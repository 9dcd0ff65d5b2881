#include "pvconfigcomponents/app/HelpFileManager.h"

#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "pvconfigcomponents/app/FilePath.h"
#include "pvconfigcomponents/app/ResourceDllManager.h"

#include <cstdlib>
#include <cwchar>
#include <memory>

namespace {

std::unique_ptr<CHelpFileManager>& Instance() {
    static std::unique_ptr<CHelpFileManager> instance;
    return instance;
}

} // namespace

CHelpFileManager* CHelpFileManager::GetInstance() {
    auto& instance = Instance();
    if (!instance) {
        instance.reset(new CHelpFileManager());
    }
    return instance.get();
}

CHelpFileManager* CHelpFileManager::PeekInstance() {
    return Instance().get();
}

CHelpFileManager::CHelpFileManager() {
    (void)SetHelpFile(kEnglishLcid);
}

CString CHelpFileManager::GetHelpFileName(LCID lcid) const {
    return GetLocaleFileName(AfxGetInstanceHandle(), lcid, L"chm");
}

bool CHelpFileManager::HelpFileExists(LCID lcid) const {
    return CFilePath(GetHelpFileName(lcid)).Exists();
}

bool CHelpFileManager::SetHelpFile(LCID lcid) {
    if (m_currentLcid != 0 && lcid == m_currentLcid) {
        return true;
    }
    if (!HelpFileExists(lcid)) {
        return false;
    }
    CWinApp* app = AfxGetApp();
    if (!app) {
        return false;
    }
    wchar_t* copy = ::_wcsdup(GetHelpFileName(lcid));
    if (!copy) {
        return false;
    }
    ::free(const_cast<wchar_t*>(app->m_pszHelpFilePath));
    app->m_pszHelpFilePath = copy;
    m_currentLcid = lcid;
    return true;
}

bool CHelpFileManager::IsHelpFileValid() const {
    const CWinApp* app = AfxGetApp();
    if (!app || !app->m_pszHelpFilePath) {
        return false;
    }
    const CString path(app->m_pszHelpFilePath);
    return CFilePath(path).Exists() && path.CompareNoCase(GetHelpFileName(m_currentLcid)) == 0;
}
