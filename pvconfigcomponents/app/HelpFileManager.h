// Owns the choice of the compiled help file of the user's language.
#pragma once

#include "platform/classlib/String.h"

#include <windows.h>

class CHelpFileManager {
public:
    // Created on the first call, which sets the English help file.
    static CHelpFileManager* GetInstance();
    static CHelpFileManager* PeekInstance();

    CHelpFileManager(const CHelpFileManager&) = delete;
    CHelpFileManager& operator=(const CHelpFileManager&) = delete;

    [[nodiscard]] CString GetHelpFileName(LCID lcid) const;
    [[nodiscard]] bool HelpFileExists(LCID lcid) const;
    // Replaces the application's help-file path.
    [[nodiscard]] bool SetHelpFile(LCID lcid);
    // The application's help path exists and is the file of the current language.
    [[nodiscard]] bool IsHelpFileValid() const;
    [[nodiscard]] LCID GetCurrentLCID() const { return m_currentLcid; }

private:
    CHelpFileManager();

    LCID m_currentLcid = 0;
};
