// A lock that needs no runtime library beyond Windows itself and no destructor.
#pragma once

#include <windows.h>

namespace classlib::detail {

struct CSrwLock {
    SRWLOCK lock = SRWLOCK_INIT;
};

class CSrwExclusive {
public:
    explicit CSrwExclusive(CSrwLock& lock) noexcept : m_lock(lock) {
        ::AcquireSRWLockExclusive(&m_lock.lock);
    }
    ~CSrwExclusive() { ::ReleaseSRWLockExclusive(&m_lock.lock); }
    CSrwExclusive(const CSrwExclusive&) = delete;
    CSrwExclusive& operator=(const CSrwExclusive&) = delete;

private:
    CSrwLock& m_lock;
};

} // namespace classlib::detail
