// The test DLL's application object: English resources and help at start-up, like the product's.
#pragma once

#include "pvconfigcomponents/app/QevWinApp.h"

class CTestPagesApp : public CQevWinApp {
public:
    BOOL InitInstance() override;

    [[nodiscard]] BOOL RunsWithHelp() const { return m_runsWithHelp; }

private:
    BOOL m_runsWithHelp = FALSE;
};
