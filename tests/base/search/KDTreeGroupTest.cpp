#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "CKDTreeGroup.h"
#include "SearchResultVector.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
struct Fixture
{
    CQVArray<TPoint<double>> points;
    CQVArray<long long> groups;
    Fixture()
    {
        points.PushBack(TPoint<double>(0.0, 0.0));
        points.PushBack(TPoint<double>(1.0, 0.0));
        points.PushBack(TPoint<double>(5.0, 0.0));
        groups.PushBack(7);
        groups.PushBack(8);
        groups.PushBack(7);
    }
};
} // namespace

TEST(KDTreeGroupTest, BuildChecksItsArrays)
{
    Fixture f;
    CKDTreeGroup<TPoint, double> tree(f.points, f.groups);
    EXPECT_EQ(tree.GetCount(), 3);
    f.groups.PopBack();
    EXPECT_EQ(tree.Build(f.points, f.groups).GetResultCode(), EResult_CountMismatch);
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.Build(&f.points, nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(tree.Build(nullptr, &f.groups).GetResultCode(), EResult_NullPointer);
    CQVArray<unsigned int> indices;
    EXPECT_EQ(tree.GetNearestNeighborsIndices(TPoint<double>(0.0, 0.0), 1, indices).GetResultCode(), EResult_NoData);
    EXPECT_EQ(tree.OperateAdd(TPoint<double>(1.0, 1.0)).GetResultCode(), EResult_NoData);
}

TEST(KDTreeGroupTest, ExcludedGroupsAreInvisible)
{
    Fixture f;
    CKDTreeGroup<TPoint, double> tree;
    tree.AddExcludedGroupNumber(7); // before the build: emptied by it
    ASSERT_EQ(tree.Build(f.points, f.groups).GetResultCode(), EResult_OK);

    CQVArray<unsigned int> indices;
    CQVArray<TPoint<double>> points;
    EXPECT_EQ(tree.GetNearestNeighborsPointsAndIndices(TPoint<double>(0.0, 0.0), 2, points, indices).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{0, 1}));

    EXPECT_EQ(tree.AddExcludedGroupNumber(7).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.AddExcludedGroupNumber(7).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetNearestNeighborsPointsAndIndices(TPoint<double>(0.0, 0.0), 2, points, indices).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1}));
    EXPECT_EQ(points[0].x, 1.0);
    EXPECT_EQ(tree.GetCount(), 3);

    EXPECT_EQ(tree.AddExcludedGroupNumber(8).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetNearestNeighborsIndices(TPoint<double>(0.0, 0.0), 3, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);
    EXPECT_EQ(tree.GetIndicesInRadius(TPoint<double>(0.0, 0.0), 100.0, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);
    EXPECT_EQ(tree.GetIndicesInRange(TPoint<double>(-1.0, -1.0), TPoint<double>(9.0, 9.0), indices).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);
    // Outside the bounding box the scan filters as well.
    EXPECT_EQ(tree.GetNearestNeighborsIndices(TPoint<double>(-9.0, 3.0), 3, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);

    EXPECT_EQ(tree.RemoveExcludedGroupNumber(99).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.RemoveExcludedGroupNumber(8).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetNearestNeighborsIndices(TPoint<double>(-9.0, 3.0), 3, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1}));
    EXPECT_EQ(tree.ClearExcludedGroupNumbers().GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetNearestNeighborsIndices(TPoint<double>(-9.0, 3.0), 3, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{0, 1, 2}));

    // A copy keeps the excluded set; the original's changes do not reach it.
    tree.AddExcludedGroupNumber(8);
    const CKDTreeGroup<TPoint, double> copy(tree);
    tree.ClearExcludedGroupNumbers();
    EXPECT_EQ(copy.GetNearestNeighborsIndices(TPoint<double>(1.0, 0.0), 1, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{0}));
}

TEST(KDTreeGroupTest, MaximumCountCountsCollectedPointsOnly)
{
    CQVArray<TPoint<int>> points;
    CQVArray<long long> groups;
    for(int i = 0; i < 9; ++i)
    {
        points.PushBack(TPoint<int>(i, 0));
        groups.PushBack(i % 3);
    }
    CKDTreeGroup<TPoint, int> tree(points, groups);
    CQVArray<unsigned int> all;
    tree.GetIndicesInRadius(TPoint<int>(4, 0), 10, all);
    tree.AddExcludedGroupNumber(static_cast<long long>(all[0] % 3));
    std::vector<unsigned long long> visible;
    for(const unsigned long long index : ToVector(all))
        if(index % 3 != all[0] % 3)
            visible.push_back(index);
    CQVArray<unsigned int> first;
    EXPECT_EQ(tree.GetIndicesInRadius(TPoint<int>(4, 0), 10, first, 1).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(first), std::vector<unsigned long long>{visible.front()});
    tree.GetIndicesInRadius(TPoint<int>(4, 0), 10, first, 4);
    EXPECT_EQ(ToVector(first), std::vector<unsigned long long>(visible.begin(), visible.begin() + 4));
}

TEST(KDTreeGroupTest, RandomQueriesMatchBruteForceWithExclusions)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    CQVArray<TPoint3<double>> points;
    CQVArray<long long> groups;
    for(int i = 0; i < 800; ++i)
    {
        points.PushBack(TPoint3<double>(coordinate(random), coordinate(random), coordinate(random)));
        groups.PushBack(static_cast<long long>(random() % 20));
    }
    CKDTreeGroup<TPoint3, double> tree(points, groups);
    std::set<long long> excluded;
    for(int trial = 0; trial < 80; ++trial)
    {
        const long long group = static_cast<long long>(random() % 20);
        if(excluded.count(group))
        {
            excluded.erase(group);
            tree.RemoveExcludedGroupNumber(group);
        }
        else
        {
            excluded.insert(group);
            tree.AddExcludedGroupNumber(group);
        }
        const TPoint3<double> q(coordinate(random), coordinate(random), coordinate(random));
        std::vector<std::pair<double, unsigned long long>> visible;
        for(long long i = 0; i < points.GetCount(); ++i)
        {
            if(excluded.count(groups[i]))
                continue;
            const double dx = points[i].x - q.x, dy = points[i].y - q.y, dz = points[i].z - q.z;
            visible.emplace_back(dx * dx + dy * dy + dz * dz, static_cast<unsigned long long>(i));
        }
        std::sort(visible.begin(), visible.end());
        CQVArray<unsigned long long> indices;
        ASSERT_EQ(tree.GetNearestNeighborsIndices(q, 6, indices).GetResultCode(), EResult_OK);
        ASSERT_EQ(static_cast<size_t>(indices.GetCount()), std::min<size_t>(6, visible.size()));
        for(long long i = 0; i < indices.GetCount(); ++i)
            EXPECT_EQ(indices[i], visible[static_cast<size_t>(i)].second);
        std::set<unsigned long long> near;
        for(const auto& [d, index] : visible)
            if(d <= 9.0)
                near.insert(index);
        tree.GetIndicesInRadius(q, 3.0, indices);
        const std::vector<unsigned long long> found = ToVector(indices);
        EXPECT_EQ(std::set<unsigned long long>(found.begin(), found.end()), near);
    }
}
