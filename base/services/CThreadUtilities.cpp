#include "CThreadUtilities.h"

#include <chrono>
#include <thread>
#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
long long CThreadUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CThreadUtilities).hash_code());
}

void CThreadUtilities::Sleep(int milliseconds)
{
    if(milliseconds <= 0)
        return;
    using Clock = std::chrono::steady_clock;
    // One sleep waits at most ten days before the deadline is checked again.
    constexpr Clock::duration longestSleep = std::chrono::seconds(864000);
    const Clock::time_point now = Clock::now();
    const Clock::duration wanted = std::chrono::milliseconds(milliseconds);
    const Clock::time_point deadline =
        (Clock::time_point::max() - now < wanted) ? Clock::time_point::max() : now + wanted;
    for(Clock::time_point current = now; current < deadline; current = Clock::now())
    {
        const Clock::duration remaining = deadline - current;
        std::this_thread::sleep_for(remaining < longestSleep ? remaining : longestSleep);
    }
}

void CThreadUtilities::Switch()
{
    std::this_thread::yield();
}
} // namespace Base
} // namespace PixoriaLib
