#include <gtest/gtest.h>

#include <chrono>

#include "CThreadUtilities.h"

using namespace PixoriaLib::Base;

TEST(ThreadUtilitiesTest, SleepWaitsAtLeastTheGivenTime)
{
    using Clock = std::chrono::steady_clock;
    for(int milliseconds : {0, -5})
    {
        const Clock::time_point start = Clock::now();
        CThreadUtilities::Sleep(milliseconds);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50)) << milliseconds;
    }
    const Clock::time_point start = Clock::now();
    CThreadUtilities::Sleep(20);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(20));
    CThreadUtilities::Switch();
}
