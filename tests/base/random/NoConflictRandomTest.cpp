#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CRandomGenerator.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::vector<unsigned int> Values(const CQVArray<unsigned int>& array)
{
    std::vector<unsigned int> values;
    for(long long i = 0; i < array.GetCount(); ++i)
        values.push_back(array[i]);
    return values;
}

std::vector<unsigned int> Order(unsigned int count, unsigned int seed)
{
    CQVArray<unsigned int> values;
    EXPECT_EQ(CRandomGenerator::GenerateNoConflictRandom(count, values, seed), EResult_OK);
    return Values(values);
}
} // namespace

// Reference orders computed independently from the SHA-256 chain: the seed as four little-endian
// bytes and 28 zeros, hashed before every 25 draws, draw j the little-endian word at byte j.
TEST(NoConflictRandomTest, SeededOrdersAreFixed)
{
    EXPECT_EQ(Order(1, 7), (std::vector<unsigned int>{0}));
    EXPECT_EQ(Order(10, 7), (std::vector<unsigned int>{9, 7, 6, 8, 5, 2, 4, 3, 0, 1}));
    // 30 draws: the second group of 25 starts from a second digest.
    EXPECT_EQ(Order(30, 12345), (std::vector<unsigned int>{2,  16, 22, 24, 25, 17, 11, 23, 18, 8, 10, 0,  29, 12, 7,
                                                           15, 28, 9,  5,  6,  20, 3,  21, 13, 1, 27, 19, 14, 4,  26}));
    const std::vector<unsigned int> thousand = Order(1000, 99);
    EXPECT_EQ(std::vector<unsigned int>(thousand.begin(), thousand.begin() + 10),
              (std::vector<unsigned int>{187, 275, 404, 315, 15, 379, 860, 336, 378, 240}));
    EXPECT_EQ(Order(1000, 99), thousand);
}

TEST(NoConflictRandomTest, EveryNumberOccursExactlyOnce)
{
    for(unsigned int seed : {0u, 1u, 42u})
    {
        std::vector<unsigned int> values = Order(1000, seed);
        ASSERT_EQ(values.size(), 1000u);
        std::sort(values.begin(), values.end());
        for(unsigned int i = 0; i < 1000; ++i)
            ASSERT_EQ(values[i], i) << "seed " << seed;
    }
}

TEST(NoConflictRandomTest, CountZeroIsRefusedAndOldValuesAreReplaced)
{
    CQVArray<unsigned int> values;
    values.PushBack(77u);
    EXPECT_EQ(CRandomGenerator::GenerateNoConflictRandom(0, values, 7), EResult_InvalidSize);
    EXPECT_EQ(Values(values), (std::vector<unsigned int>{77}));
    ASSERT_EQ(CRandomGenerator::GenerateNoConflictRandom(3, values, 7), EResult_OK);
    EXPECT_EQ(values.GetCount(), 3);
}
