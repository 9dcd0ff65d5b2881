/*
 * Keeps one count per DLL, changed only by interlocked operations so that threads can lock and
 * unlock concurrently.
 */
#include "pvconfigcomponents/server/ModuleLock.h"

#include <windows.h>

namespace {

volatile LONG g_lockCount = 0;

} // namespace

void LockModule() {
    ::InterlockedIncrement(&g_lockCount);
}

void UnlockModule() {
    ::InterlockedDecrement(&g_lockCount);
}

long GetModuleLockCount() {
    // Replacing 0 with 0 changes nothing, which makes this an atomic read.
    return ::InterlockedCompareExchange(&g_lockCount, 0, 0);
}
