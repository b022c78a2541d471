#include "CPermutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <numeric>
#include <vector>

using namespace PixoriaLib::Foundation;
using Lists = std::vector<std::vector<int>>;

namespace
{
Lists Entries(CPermutation& permutation)
{
    Lists lists;
    auto& entries = permutation.GetPermutations();
    for(long long i = 0; i < entries.GetCount(); ++i)
    {
        std::vector<int> entry;
        for(long long j = 0; j < entries[i].GetCount(); ++j)
            entry.push_back(entries[i][j]);
        lists.push_back(entry);
    }
    return lists;
}

Lists Generated(int n, int k)
{
    CPermutation permutation;
    permutation.SetElementCount(n);
    permutation.SetSelectionCount(k);
    permutation.Generate();
    return Entries(permutation);
}

// The k-permutations of n in lexicographic order, from the standard library's orderings.
Lists Reference(int n, int k)
{
    Lists lists;
    if(k < 0 || k > n)
        return lists;
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    do
    {
        std::vector<int> prefix(order.begin(), order.begin() + k);
        if(lists.empty() || lists.back() != prefix)
            lists.push_back(prefix);
    } while(std::next_permutation(order.begin(), order.end()));
    return lists;
}
} // namespace

TEST(CPermutation, ListsOrderedSelectionsInLexicographicOrder)
{
    EXPECT_EQ(Generated(3, 2), (Lists{{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}));
    EXPECT_EQ(Generated(3, 3), (Lists{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}));
    EXPECT_EQ(Generated(4, 1), (Lists{{0}, {1}, {2}, {3}}));
    for(int n = 0; n <= 6; ++n)
        for(int k = -1; k <= n + 1; ++k)
            EXPECT_EQ(Generated(n, k), Reference(n, k)) << "n " << n << ", k " << k;
    // k = 0 gives one empty entry, also on an object that never got n.
    CPermutation fresh;
    fresh.Generate();
    EXPECT_EQ(Entries(fresh), (Lists{{}}));
    // A selection longer than the elements gives nothing at once, without walking n! orderings.
    EXPECT_TRUE(Generated(20, 21).empty());
    EXPECT_TRUE(Generated(20, -1).empty());
}

TEST(CPermutation, CountsAndListAcrossCalls)
{
    CPermutation permutation;
    permutation.SetSelectionCount(2);
    permutation.SetElementCount(3); // sets k back to 0
    permutation.Generate();
    EXPECT_EQ(Entries(permutation), (Lists{{}}));

    permutation.SetSelectionCount(2);
    auto& list = permutation.GetPermutations();
    permutation.Generate();
    permutation.Generate(); // the same list, not twice as many entries
    EXPECT_EQ(list.GetCount(), 6);
    permutation.SetElementCount(4);
    EXPECT_EQ(list.GetCount(), 0);
    permutation.SetLength(3);
    permutation.Generate();
    EXPECT_EQ(list.GetCount(), 24); // the reference shows the new list

    // The other names and copies.
    CPermutation created;
    created.Create(3);
    created.SetLength(2);
    created.Generate();
    EXPECT_EQ(Entries(created), Generated(3, 2));
    CPermutation copy(created);
    EXPECT_EQ(Entries(copy), Entries(created));
    copy.Generate();
    EXPECT_EQ(Entries(copy), Generated(3, 2));
    std::unique_ptr<CPermutation> duplicate(static_cast<CPermutation*>(created.DuplicateObject()));
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->GetClassType(), created.GetClassType());
    duplicate->Generate();
    EXPECT_EQ(Entries(*duplicate), Generated(3, 2));
    created.Clear();
    EXPECT_EQ(created.GetPermutations().GetCount(), 0);
    created.Generate();
    EXPECT_EQ(Entries(created), (Lists{{}}));

    // A negative count throws and leaves the object reset.
    EXPECT_THROW(created.SetElementCount(-1), std::bad_alloc);
    created.SetSelectionCount(1);
    created.Generate();
    EXPECT_TRUE(Entries(created).empty());
}
