// The application object of a profile DLL: English resources and help before any page exists,
// and the language switch that pages ask for.
#pragma once

#include "platform/classlib/WinApp.h"

class CQevWinApp : public CWinApp {
public:
    CQevWinApp();

    using CWinApp::InitInstance;
    virtual BOOL InitInstance(bool withHelp);

    [[nodiscard]] LCID GetResourceLCID() const;
    // Both files of a language must exist before either is switched.
    [[nodiscard]] bool LocaleFilesExist(LCID lcid) const;
    [[nodiscard]] bool LoadLocale(LCID lcid);

private:
    bool m_withHelp = false;
};

// The module's application object if it is a CQevWinApp.
[[nodiscard]] CQevWinApp* GetQevWinApp();
