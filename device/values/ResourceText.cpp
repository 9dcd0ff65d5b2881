#include "device/values/ResourceText.h"

#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <vector>

CString FormatResourceString(UINT id, std::initializer_list<CString> inserts) {
    CString format;
    if (!format.LoadString(id)) {
        QEV_LOG_ERROR(L"Error: Failed to load string resource.");
        return CString();
    }
    std::vector<DWORD_PTR> arguments;
    arguments.reserve(inserts.size());
    for (const CString& insert : inserts) {
        arguments.push_back(reinterpret_cast<DWORD_PTR>(insert.GetString()));
    }
    CString text;
    if (!text.FormatMessageV(format.GetString(), arguments.data(), arguments.size())) {
        QEV_LOG_ERROR(L"Error: Failed to format string resource.");
    }
    return text;
}

CString CurrentHelpFile() {
    const CWinApp* app = AfxGetApp();
    return CString(app && app->m_pszHelpFilePath ? app->m_pszHelpFilePath : L"");
}

void FillRangePrompt(CPromptInfo* prompt, UINT id, const CString& name, const CString& value,
                     const CString& limit) {
    if (!prompt) {
        return;
    }
    prompt->m_text = FormatResourceString(id, {name, value, limit});
    prompt->m_helpFile = CurrentHelpFile();
}
