#include <gtest/gtest.h>

#include <vector>

#include "CCombination.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Foundation;

namespace
{
std::vector<std::vector<int>> Selections(const CCombination& combination)
{
    std::vector<std::vector<int>> selections;
    const Base::CQVArray<Base::CQVArray<int>>& results = combination.GetResults();
    for(long long i = 0; i < results.GetCount(); ++i)
    {
        std::vector<int> selection;
        for(long long j = 0; j < results[i].GetCount(); ++j)
            selection.push_back(results[i][j]);
        selections.push_back(selection);
    }
    return selections;
}

long long Binomial(int n, int k)
{
    long long value = 1;
    for(int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}
} // namespace

TEST(CombinationTest, FourChooseTwoInLexicographicOrder)
{
    CCombination combination;
    ASSERT_EQ(combination.SetItemCount(4), EResult_OK);
    ASSERT_EQ(combination.SetSelectionCount(2), EResult_OK);
    ASSERT_EQ(combination.Enumerate(), EResult_OK);
    EXPECT_EQ(Selections(combination), (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));

    // Enumerating again replaces the results.
    ASSERT_EQ(combination.Enumerate(), EResult_OK);
    EXPECT_EQ(combination.GetResults().GetCount(), 6);
}

TEST(CombinationTest, CountsMatchTheBinomialCoefficients)
{
    for(int n = 0; n <= 9; ++n)
    {
        for(int k = 0; k <= n; ++k)
        {
            CCombination combination;
            combination.SetItemCount(n);
            combination.SetSelectionCount(k);
            combination.Enumerate();
            const std::vector<std::vector<int>> selections = Selections(combination);
            ASSERT_EQ(static_cast<long long>(selections.size()), Binomial(n, k)) << n << " choose " << k;
            for(size_t i = 1; i < selections.size(); ++i)
                EXPECT_LT(selections[i - 1], selections[i]); // strictly ascending: no repeats
        }
    }
}

TEST(CombinationTest, EdgeCounts)
{
    CCombination combination;
    combination.SetItemCount(3);
    combination.SetSelectionCount(0);
    combination.Enumerate();
    EXPECT_EQ(Selections(combination), (std::vector<std::vector<int>>{{}}));

    combination.SetSelectionCount(4);
    combination.Enumerate();
    EXPECT_EQ(combination.GetResults().GetCount(), 0);
    combination.SetSelectionCount(-1);
    combination.Enumerate();
    EXPECT_EQ(combination.GetResults().GetCount(), 0);

    EXPECT_EQ(combination.SetItemCount(-2), EResult_InvalidParameter);
    combination.Enumerate();
    EXPECT_EQ(Selections(combination), (std::vector<std::vector<int>>{{}})); // 0 choose 0
}

TEST(CombinationTest, CopiesAndClear)
{
    CCombination combination;
    combination.SetItemCount(5);
    combination.SetSelectionCount(3);
    combination.Enumerate();

    Base::CQVBase* duplicate = combination.DuplicateObject();
    ASSERT_NE(duplicate, nullptr);
    CCombination* copy = static_cast<CCombination*>(duplicate);
    EXPECT_EQ(Selections(*copy), Selections(combination));
    copy->Enumerate(); // the copy has flags and counts of its own
    EXPECT_EQ(copy->GetResults().GetCount(), 10);
    delete duplicate;

    Base::CQVBase* fresh = combination.CreateNewObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(static_cast<CCombination*>(fresh)->GetResults().GetCount(), 0);
    delete fresh;

    combination.Clear();
    EXPECT_EQ(combination.GetResults().GetCount(), 0);
    combination.Enumerate();
    EXPECT_EQ(Selections(combination), (std::vector<std::vector<int>>{{}}));
}
