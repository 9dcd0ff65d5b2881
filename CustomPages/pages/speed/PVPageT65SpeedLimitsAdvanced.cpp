// The Advanced button of the Speed Limits page. The dialog reads and writes the device through the
// page's parameter adapter by itself; the page's next refresh shows whatever it changed.
#include "CustomPages/pages/speed/PVPageT65SpeedLimits.h"

#include "platform/logger/QevLog.h"

#if __has_include("CustomPages/advanced/PVPageT65SpeedLimitsAdv.h")
#include "CustomPages/advanced/PVPageT65SpeedLimitsAdv.h"

void CPVPageT65SpeedLimits::OpenAdvancedDialog() {
    ::OpenAdvancedDialog<CPVPageT65SpeedLimitsAdv>(this, GetIPVParent(), GetModule(), GetParamAdapter());
}

#else

// A build without the Advanced dialogs keeps the button, which then does nothing but say so.
void CPVPageT65SpeedLimits::OpenAdvancedDialog() {
    QEV_LOG_TRACE(L"The Speed Control Advanced dialog is not part of this build.");
}

#endif
