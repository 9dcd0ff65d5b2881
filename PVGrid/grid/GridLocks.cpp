/*
 * Each guard saves one lock flag of the grid's parameters, changes it and puts the saved value
 * back in its destructor, so guards of one kind nest when they end in reverse order.
 */
#include "PVGrid/grid/GridLocks.h"

#include "platform/gridkit/core/GXGridCore.h"
#include "platform/logger/QevLog.h"

CUpdateLock::CUpdateLock(CGXGridCore* grid) {
    if (!grid || !grid->GetParam()) {
        QEV_LOG_ERROR(L"Specified grid is in an invalid state.");
        return;
    }
    m_grid = grid;
    // With two nested guards the outer saves FALSE and the inner TRUE. The inner's end leaves the
    // lock on without drawing; the outer's end unlocks first, then redraws once for all changes.
    m_wasLocked = grid->GetParam()->IsLockUpdate();
    grid->GetParam()->SetLockUpdate(TRUE);
}

CUpdateLock::~CUpdateLock() {
    if (!m_grid) {
        return;
    }
    m_grid->GetParam()->SetLockUpdate(m_wasLocked);
    if (!m_wasLocked) {
        m_grid->Redraw(kUpdateInvalidate, FALSE);
    }
}

CUpdateLock& CUpdateLock::operator=(const CUpdateLock&) {
    QEV_LOG_ERROR(L"CUpdateLock assignment is prohibited.");
    return *this;
}

CPVInhibitReadOnlyProtection::CPVInhibitReadOnlyProtection(CGXGridCore* grid) {
    if (!grid || !grid->GetParam()) {
        QEV_LOG_ERROR(L"Specified grid is in an invalid state.");
        return;
    }
    m_grid = grid;
    m_wasLocked = grid->GetParam()->IsLockReadOnly();
    grid->GetParam()->SetLockReadOnly(FALSE);
}

CPVInhibitReadOnlyProtection::~CPVInhibitReadOnlyProtection() {
    if (m_grid) {
        m_grid->GetParam()->SetLockReadOnly(m_wasLocked);
    }
}

CPVInhibitReadOnlyProtection& CPVInhibitReadOnlyProtection::operator=(const CPVInhibitReadOnlyProtection&) {
    QEV_LOG_ERROR(L"CPVInhibitReadOnlyProtection assignment is prohibited.");
    return *this;
}
