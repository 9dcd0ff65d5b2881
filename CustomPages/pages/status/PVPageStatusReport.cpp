// The Status pages' report button. The status and configuration report is built here.
#include "CustomPages/pages/status/PVPageStatusBase.h"

#include "platform/logger/QevLog.h"

void CPVPageStatusBase::OnBnClickedReport() {
    QEV_LOG_ERROR(L"Error: The status report is not built yet.");
}
