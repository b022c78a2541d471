// Bounded waits for what another thread is to bring about: a test waits until the condition it needs
// holds, never a fixed time in the hope that it does.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace ConditionWait
{
// Long enough for a loaded machine, short enough that a condition that never comes fails the test.
constexpr std::chrono::milliseconds GenerousBound{10000};

// Polls the condition until it holds (true) or the bound has passed (false).
inline bool Until(const std::function<bool()>& condition, std::chrono::milliseconds bound = GenerousBound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while(!condition())
    {
        if(std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace ConditionWait
