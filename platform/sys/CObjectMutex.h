// A non-recursive mutex that reports re-locking by its holder instead of deadlocking.
#pragma once

#include <pthread.h>

namespace PixoriaLib
{
namespace Base
{
class CObjectMutex
{
public:
    CObjectMutex();
    ~CObjectMutex();
    CObjectMutex(const CObjectMutex&) = delete;
    CObjectMutex& operator=(const CObjectMutex&) = delete;

    // Waits for the mutex. Throws std::system_error (device or resource busy) when the calling
    // thread already holds it, and for any other failure of the platform mutex.
    void Lock();
    // False when the mutex is held, also by the calling thread.
    bool TryLock();
    // Releases the mutex; does nothing unless the calling thread holds it.
    void Unlock();

private:
    pthread_mutex_t m_mutex;
};
} // namespace Base
} // namespace PixoriaLib
