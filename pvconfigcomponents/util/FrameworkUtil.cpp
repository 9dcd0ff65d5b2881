#include "pvconfigcomponents/util/FrameworkUtil.h"

#include "platform/logger/QevLog.h"

bool InterfaceIsValid(const void* pointer) {
    if (!pointer) {
        QEV_LOG_ERROR(L"Error: Interface pointer check failed!");
        return false;
    }
    return true;
}
