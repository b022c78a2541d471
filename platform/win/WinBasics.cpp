#include "WinBasics.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
thread_local DWORD t_lastError = ERROR_SUCCESS;
thread_local DWORD t_threadId = 0;

std::chrono::steady_clock::time_point ClockOrigin()
{
    static const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    return origin;
}
} // namespace

DWORD GetLastError()
{
    return t_lastError;
}

void SetLastError(DWORD error)
{
    t_lastError = error;
}

DWORD GetCurrentThreadId()
{
    if(t_threadId == 0)
    {
        t_threadId = static_cast<DWORD>(::syscall(SYS_gettid));
    }
    return t_threadId;
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}

ULONGLONG GetTickCount64()
{
    // Start above zero so that a time of 0 never means "now" by accident.
    const auto elapsed = std::chrono::steady_clock::now() - ClockOrigin();
    return 1000 + static_cast<ULONGLONG>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

DWORD GetTickCount()
{
    return static_cast<DWORD>(GetTickCount64() & 0xFFFFFFFFULL);
}

void Sleep(DWORD milliseconds)
{
    if(milliseconds == 0)
    {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int MulDiv(int number, int numerator, int denominator)
{
    if(denominator == 0)
    {
        return -1;
    }
    const long long product = static_cast<long long>(number) * numerator;
    long long magnitude = std::llabs(product);
    const long long divisor = std::llabs(static_cast<long long>(denominator));
    long long quotient = (magnitude + divisor / 2) / divisor;
    const bool negative = (product < 0) != (denominator < 0);
    if(negative)
    {
        quotient = -quotient;
    }
    if(quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
    {
        return -1;
    }
    return static_cast<int>(quotient);
}
