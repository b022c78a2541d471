#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

#include "CRandomGenerator.h"

using namespace PixoriaLib::Base;

TEST(RandomGeneratorTest, SingleValueRangeGivesThatValue)
{
    for(int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(CRandomGenerator::Int32(5, 5), 5);
        EXPECT_EQ(CRandomGenerator::UInt32(7u, 7u), 7u);
        EXPECT_EQ(CRandomGenerator::Int64(-9, -9), -9);
        EXPECT_EQ(CRandomGenerator::UInt64(1ull << 40, 1ull << 40), 1ull << 40);
    }
}

TEST(RandomGeneratorTest, IntegersStayInRangeAndReachEveryValue)
{
    std::set<int> seen;
    std::set<unsigned long long> seenUnsigned;
    for(int i = 0; i < 5000; ++i)
    {
        const int value = CRandomGenerator::Int32(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        seen.insert(value);
        const unsigned long long big = CRandomGenerator::UInt64(10, 12);
        ASSERT_GE(big, 10u);
        ASSERT_LE(big, 12u);
        seenUnsigned.insert(big);
        const long long wide = CRandomGenerator::Int64(-(1ll << 40), 1ll << 40);
        ASSERT_LE(std::llabs(wide), 1ll << 40);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seenUnsigned.size(), 3u);
}

TEST(RandomGeneratorTest, FullTypeRangeCoversBothEnds)
{
    bool lowQuarter = false, highQuarter = false, topBit = false, noTopBit = false;
    for(int i = 0; i < 1000; ++i)
    {
        const int value = CRandomGenerator::Int32(INT_MIN, INT_MAX);
        lowQuarter = lowQuarter || value < INT_MIN / 2;
        highQuarter = highQuarter || value > INT_MAX / 2;
        const unsigned long long wide = CRandomGenerator::UInt64(0, ULLONG_MAX);
        topBit = topBit || (wide >> 63) != 0;
        noTopBit = noTopBit || (wide >> 63) == 0;
    }
    EXPECT_TRUE(lowQuarter && highQuarter);
    EXPECT_TRUE(topBit && noTopBit);
}

TEST(RandomGeneratorTest, BoundsTheWrongWayRoundAreSwapped)
{
    for(int i = 0; i < 200; ++i)
    {
        const int value = CRandomGenerator::Int32(10, 1);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 10);
        const unsigned int unsignedValue = CRandomGenerator::UInt32(9u, 2u);
        EXPECT_GE(unsignedValue, 2u);
        EXPECT_LE(unsignedValue, 9u);
    }
}

TEST(RandomGeneratorTest, FloatingValuesExcludeTheUpperBound)
{
    double sum = 0;
    for(int i = 0; i < 10000; ++i)
    {
        const double value = CRandomGenerator::Double(-2.0, 6.0);
        ASSERT_GE(value, -2.0);
        ASSERT_LT(value, 6.0);
        sum += value;
        const float single = CRandomGenerator::Float(1.0f, 2.0f);
        ASSERT_GE(single, 1.0f);
        ASSERT_LE(single, 2.0f);
    }
    EXPECT_NEAR(sum / 10000, 2.0, 0.2);
    // A range one step wide can only give its lower bound.
    const double next = std::nextafter(1.0, 2.0);
    for(int i = 0; i < 100; ++i)
        EXPECT_EQ(CRandomGenerator::Double(1.0, next), 1.0);
}

TEST(RandomGeneratorTest, DrawsFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::vector<int> outOfRange(8, 0);
    for(int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&, t] {
            for(int i = 0; i < 20000; ++i)
            {
                const int value = CRandomGenerator::Int32(0, 99);
                const double real = CRandomGenerator::Double(0.0, 1.0);
                if(value < 0 || value > 99 || real < 0.0 || real >= 1.0)
                    ++outOfRange[t];
            }
        });
    }
    for(std::thread& thread : threads)
        thread.join();
    for(int count : outOfRange)
        EXPECT_EQ(count, 0);
}
