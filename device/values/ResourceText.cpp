#include "device/values/ResourceText.h"

#include "platform/classlib/ModuleState.h"
#include "platform/classlib/WinApp.h"
#include "platform/logger/QevLog.h"
#include "pvconfigcomponents/prompts/PromptInfo.h"

#include <vector>

namespace {

// FormatMessage accepts %1 to %99; a string that names more inserts than it is given reads
// empty ones instead of whatever lies beyond the array.
constexpr std::size_t kMaxInserts = 99;

} // namespace

CString FormatResourceString(UINT id, std::initializer_list<CString> inserts) {
    CString format;
    if (!format.LoadString(id)) {
        QEV_LOG_ERROR(L"Error: Failed to load string resource.");
        return CString();
    }
    std::vector<DWORD_PTR> arguments(kMaxInserts, reinterpret_cast<DWORD_PTR>(L""));
    std::size_t i = 0;
    for (const CString& insert : inserts) {
        if (i < kMaxInserts) {
            arguments[i++] = reinterpret_cast<DWORD_PTR>(insert.GetString());
        }
    }
    LPWSTR buffer = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER |
                                              FORMAT_MESSAGE_ARGUMENT_ARRAY,
                                          format.GetString(), 0, 0, reinterpret_cast<LPWSTR>(&buffer), 0,
                                          reinterpret_cast<va_list*>(arguments.data()));
    if (length == 0 || !buffer) {
        QEV_LOG_ERROR(L"Error: Failed to format string resource.");
        return CString();
    }
    CString text(buffer, static_cast<int>(length));
    ::LocalFree(buffer);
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
