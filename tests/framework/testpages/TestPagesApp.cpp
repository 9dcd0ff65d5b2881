#include "tests/framework/testpages/TestPagesApp.h"

BOOL CTestPagesApp::InitInstance() {
    m_runsWithHelp = CQevWinApp::InitInstance(true);
    return m_runsWithHelp;
}
