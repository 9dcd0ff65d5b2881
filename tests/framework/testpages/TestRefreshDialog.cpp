#include "tests/framework/testpages/TestRefreshDialog.h"

#include "tests/framework/testpages/TestControl.h"

CTestRefreshDialog::CTestRefreshDialog(float periodSeconds)
    : TPeriodicEventControl3<CPVDialog>(IDD_TEST_NOFONT, periodSeconds) {}

HRESULT CTestRefreshDialog::OnPeriodicEvent() {
    TestBench& bench = Bench();
    ++bench.refreshCount;
    return bench.refreshResult;
}
