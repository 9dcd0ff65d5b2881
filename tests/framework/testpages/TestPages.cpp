#include "tests/framework/testpages/TestPages.h"

CTestPeriodicPage::CTestPeriodicPage() : TTestPage(IDD_TEST_PERIODIC, kTestRefreshPeriodMs) {
    SetProvidesHelp(TRUE);
}

HRESULT CTestPeriodicPage::OnPeriodicEvent() {
    TestBench& bench = Bench();
    ++bench.refreshCount;
    return bench.refreshResult;
}
