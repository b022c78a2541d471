#include "CObjectMutex.h"

#include <cerrno>
#include <system_error>

namespace PixoriaLib
{
namespace Base
{
CObjectMutex::CObjectMutex()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ERRORCHECK);
    const int error = pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if(error != 0)
        throw std::system_error(error, std::generic_category(), "mutex");
}

CObjectMutex::~CObjectMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

void CObjectMutex::Lock()
{
    const int error = pthread_mutex_lock(&m_mutex);
    if(error == EDEADLK)
        throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy));
    if(error != 0)
        throw std::system_error(error, std::generic_category(), "mutex");
}

bool CObjectMutex::TryLock()
{
    const int error = pthread_mutex_trylock(&m_mutex);
    if(error == 0)
        return true;
    if(error == EBUSY)
        return false;
    throw std::system_error(error, std::generic_category(), "mutex");
}

void CObjectMutex::Unlock()
{
    // An error-checking mutex refuses (EPERM) an unlock by a thread that does not hold it.
    pthread_mutex_unlock(&m_mutex);
}

} // namespace Base
} // namespace PixoriaLib
