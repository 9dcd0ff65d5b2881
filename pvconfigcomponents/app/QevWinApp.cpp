#include "pvconfigcomponents/app/QevWinApp.h"

#include "platform/classlib/ModuleState.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/app/HelpFileManager.h"
#include "pvconfigcomponents/app/ResourceDllManager.h"

namespace {

// Start-up fails without these files; the log says which one is missing.
void LogMissingFile(const wchar_t* what, const CString& path) {
    QEV_LOG_ERROR(CString(what) + path);
}

} // namespace

CQevWinApp::CQevWinApp() {
    EnableHtmlHelp();
}

BOOL CQevWinApp::InitInstance(bool withHelp) {
    if (!CWinApp::InitInstance()) {
        return FALSE;
    }
    if (FAILED(IsResourceDllLoaded())) {
        LogMissingFile(L"Resource DLL not found or not loadable: ",
                       CResourceDllManager::GetInstance()->GetResourceDllName(kEnglishLcid));
        return FALSE;
    }
    if (withHelp) {
        const CHelpFileManager* help = CHelpFileManager::GetInstance();
        if (!help || !help->IsHelpFileValid()) {
            LogMissingFile(L"Help file not found: ", help ? help->GetHelpFileName(kEnglishLcid) : CString());
            return FALSE;
        }
    }
    m_withHelp = withHelp;
    return TRUE;
}

LCID CQevWinApp::GetResourceLCID() const {
    const CResourceDllManager* resources = CResourceDllManager::PeekInstance();
    return resources ? resources->GetCurrentLCID() : 0;
}

bool CQevWinApp::LocaleFilesExist(LCID lcid) const {
    const CResourceDllManager* resources = CResourceDllManager::GetInstance();
    if (!m_withHelp) {
        return resources->ResourceDllExists(lcid);
    }
    const CHelpFileManager* help = CHelpFileManager::PeekInstance();
    return help && resources->ResourceDllExists(lcid) && help->HelpFileExists(lcid);
}

bool CQevWinApp::LoadLocale(LCID lcid) {
    const bool loaded = CResourceDllManager::GetInstance()->LoadResourceDll(lcid);
    if (!loaded || !m_withHelp) {
        return loaded;
    }
    CHelpFileManager* help = CHelpFileManager::PeekInstance();
    return help ? help->SetHelpFile(lcid) : loaded;
}

CQevWinApp* GetQevWinApp() {
    return dynamic_cast<CQevWinApp*>(AfxGetApp());
}
