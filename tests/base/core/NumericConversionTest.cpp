#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "NumericConversion.h"

using namespace PixoriaLib::Base;

TEST(NumericConversionTest, SignedTruncatesAndGivesIndefiniteOutOfRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ConvertToInteger<int>(2.9), 2);
    EXPECT_EQ(ConvertToInteger<int>(-2.9), -2);
    EXPECT_EQ(ConvertToInteger<int>(2147483647.9), 2147483647);
    EXPECT_EQ(ConvertToInteger<int>(-2147483648.9), INT32_MIN);
    EXPECT_EQ(ConvertToInteger<int>(2147483648.0), INT32_MIN);
    EXPECT_EQ(ConvertToInteger<int>(1e300), INT32_MIN);
    EXPECT_EQ(ConvertToInteger<int>(nan), INT32_MIN);
    EXPECT_EQ(ConvertToInteger<long long>(9.3e18), INT64_MIN);
    EXPECT_EQ(ConvertToInteger<long long>(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(ConvertToInteger<long long>(nan), INT64_MIN);
    EXPECT_EQ(ConvertToInteger<long long>(-1e15), -1000000000000000LL);
}

TEST(NumericConversionTest, NarrowAndUnsignedTakeLowBits)
{
    EXPECT_EQ(ConvertToInteger<unsigned char>(300.0), 44);
    EXPECT_EQ(ConvertToInteger<short>(70000.0), 4464);
    EXPECT_EQ(ConvertToInteger<unsigned int>(-1.0), 0xFFFFFFFFu);
    EXPECT_EQ(ConvertToInteger<unsigned int>(4294967296.0), 0u);
    EXPECT_EQ(ConvertToInteger<unsigned int>(3e9), 3000000000u);
    EXPECT_EQ(ConvertToInteger<unsigned long long>(1.8e19), 18000000000000000000ULL);
    EXPECT_EQ(ConvertToInteger<unsigned long long>(-1.0), 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(ConvertToInteger<unsigned long long>(std::numeric_limits<double>::quiet_NaN()), 0ULL);
    EXPECT_EQ(ConvertInt64ToFloat(9007199254740993LL), 9007199254740992.0f);
}
