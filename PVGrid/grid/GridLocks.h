// Scope guards on a grid: one holds back drawing until the outermost guard ends, the other lifts
// the read-only lock while the program writes into cells.
#pragma once

#include <windows.h>

class CGXGridCore;

class CUpdateLock {
public:
    explicit CUpdateLock(CGXGridCore* grid);
    virtual ~CUpdateLock();
    CUpdateLock(const CUpdateLock&) = delete;
    // Refused with a log line; the guard keeps its own grid and state.
    CUpdateLock& operator=(const CUpdateLock&);

private:
    CGXGridCore* m_grid = nullptr;
    BOOL m_wasLocked = FALSE;
};

class CPVInhibitReadOnlyProtection {
public:
    explicit CPVInhibitReadOnlyProtection(CGXGridCore* grid);
    virtual ~CPVInhibitReadOnlyProtection();
    CPVInhibitReadOnlyProtection(const CPVInhibitReadOnlyProtection&) = delete;
    CPVInhibitReadOnlyProtection& operator=(const CPVInhibitReadOnlyProtection&);

private:
    CGXGridCore* m_grid = nullptr;
    BOOL m_wasLocked = TRUE;
};
