#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CKDTree.h"
#include "SearchResultVector.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
template<typename T>
CQVArray<TPoint3<T>> Points3(std::initializer_list<std::array<T, 3>> values)
{
    CQVArray<TPoint3<T>> points;
    for(const auto& v : values)
        points.PushBack(TPoint3<T>(v[0], v[1], v[2]));
    return points;
}

TPoint3<double> P3(double x, double y, double z)
{
    return TPoint3<double>(x, y, z);
}

} // namespace

TEST(KDTreeTest, EmptyTreeAnswersNoData)
{
    CKDTree<TPoint3, double> tree;
    const CQVArray<TPoint3<double>> none;
    EXPECT_EQ(tree.Build(none).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetNearestIndex(P3(1, 2, 3)), 0xFFFFFFFFu);
    EXPECT_TRUE(std::isnan(tree.GetNearestPoint(P3(1, 2, 3)).x));
    EXPECT_TRUE(std::isnan(tree.GetNearestPointAndIndex(P3(1, 2, 3)).first.z));

    CQVArray<unsigned int> indices;
    indices.PushBack(5);
    CQVArray<TPoint3<double>> points;
    EXPECT_EQ(tree.GetNearestNeighborsIndices(P3(0, 0, 0), 3, indices).GetResultCode(), EResult_NoData);
    EXPECT_EQ(indices.GetCount(), 0);
    EXPECT_EQ(tree.GetPointsInRadius(P3(0, 0, 0), 1.0, points).GetResultCode(), EResult_NoData);
    EXPECT_EQ(tree.GetIndicesInRange(P3(0, 0, 0), P3(1, 1, 1), indices).GetResultCode(), EResult_NoData);
    EXPECT_EQ(tree.OperateAdd(P3(1, 1, 1)).GetResultCode(), EResult_NoData);
    EXPECT_EQ(tree.OperateMultiply(P3(1, 1, 1)).GetResultCode(), EResult_NoData);

    CKDTree<TPoint, int> integers;
    EXPECT_EQ(integers.GetNearestPoint(TPoint<int>(3, 4)).x, 0);
    EXPECT_EQ(integers.GetNearestIndex(TPoint<int>(3, 4)), 0xFFFFFFFFu);
}

TEST(KDTreeTest, NullBuildEmptiesABuiltTree)
{
    CKDTree<TPoint3, double> tree(Points3<double>({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(tree.GetCount(), 2);
    EXPECT_EQ(tree.Build(nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetNearestIndex(P3(0, 0, 0)), 0xFFFFFFFFu);
    const CKDTree<TPoint3, double> fromNull(static_cast<const CQVArray<TPoint3<double>>*>(nullptr));
    EXPECT_EQ(fromNull.GetCount(), 0);
}

TEST(KDTreeTest, NearestPointTiesAndBoundingBox)
{
    const CKDTree<TPoint3, double> tree(Points3<double>({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // Inside the bounding box the tree answers with the point met first, the root (1,0,0).
    EXPECT_EQ(tree.GetNearestIndex(P3(0.5, 0, 0)), 1u);
    // Outside it the scan in build order keeps the lower index of two equal distances.
    const CKDTree<TPoint3, double> line(Points3<double>({{0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(line.GetNearestIndex(P3(1, 0, 5)), 0u);
    const auto element = tree.GetNearestPointAndIndex(P3(1.9, 0.1, 0));
    EXPECT_EQ(element.second, 2u);
    EXPECT_EQ(element.first.x, 2.0);
    EXPECT_EQ(&tree.GetNearestPoint(P3(1.9, 0, 0)), &tree.GetNearestPoint(P3(2.1, 0, 0)));
}

TEST(KDTreeTest, NearestNeighborsRunFromNearestToFarthest)
{
    const CKDTree<TPoint3, double> tree(Points3<double>({{5, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
    CQVArray<unsigned int> indices;
    CQVArray<unsigned long long> wide;
    CQVArray<TPoint3<double>> points;
    EXPECT_EQ(tree.GetNearestNeighborsPointsAndIndices(P3(0.9, 0, 0), 10, points, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1, 3, 2, 4, 0}));
    ASSERT_EQ(points.GetCount(), 5);
    EXPECT_EQ(points[0].x, 1.0);
    EXPECT_EQ(points[4].x, 5.0);

    EXPECT_EQ(tree.GetNearestNeighborsIndices(P3(3.2, 0, 0), 2, wide).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(wide), (std::vector<unsigned long long>{2, 4}));

    for(const long long k : {0LL, -1LL})
    {
        EXPECT_EQ(tree.GetNearestNeighborsPointsAndIndices(P3(0, 0, 0), k, points, indices).GetResultCode(),
                  EResult_InvalidParameter);
        EXPECT_EQ(points.GetCount(), 0);
        EXPECT_EQ(indices.GetCount(), 0);
    }
}

TEST(KDTreeTest, IntegerNeighborsCompareExactSquaredDistances)
{
    // A truncated root would make both candidates equally far (2 and 2) and keep (2,2).
    CQVArray<TPoint<int>> points;
    points.PushBack(TPoint<int>(2, 2));
    points.PushBack(TPoint<int>(1, 2));
    const CKDTree<TPoint, int> tree(points);
    CQVArray<unsigned int> indices;
    EXPECT_EQ(tree.GetNearestNeighborsIndices(TPoint<int>(0, 0), 1, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1}));

    // Differences whose squares overflow 32 and 64 bits.
    CQVArray<TPoint<int>> far;
    far.PushBack(TPoint<int>(-2000000000, -2000000000));
    far.PushBack(TPoint<int>(2000000000, 2000000000));
    far.PushBack(TPoint<int>(1000, -1000));
    far.PushBack(TPoint<int>(2147483647, -2147483647 - 1));
    const CKDTree<TPoint, int> farTree(far);
    EXPECT_EQ(farTree.GetNearestIndex(TPoint<int>(0, 0)), 2u);
    EXPECT_EQ(farTree.GetNearestNeighborsIndices(TPoint<int>(0, 0), 2, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices[0], 2u);

    CQVArray<TPoint3<long long>> huge;
    huge.PushBack(TPoint3<long long>(LLONG_MAX, LLONG_MAX, LLONG_MAX));
    huge.PushBack(TPoint3<long long>(LLONG_MIN, LLONG_MIN, LLONG_MIN));
    huge.PushBack(TPoint3<long long>(LLONG_MAX, LLONG_MIN, 0));
    const CKDTree<TPoint3, long long> hugeTree(huge);
    EXPECT_EQ(hugeTree.GetNearestNeighborsIndices(TPoint3<long long>(LLONG_MAX - 1, LLONG_MIN + 1, 1), 3, indices)
                  .GetResultCode(),
              EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{2, 0, 1}));
}

TEST(KDTreeTest, RadiusQueries)
{
    const CKDTree<TPoint3, double> tree(Points3<double>({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {3, 0, 0}, {0, 0, -1}}));
    CQVArray<unsigned int> indices;
    EXPECT_EQ(tree.GetIndicesInRadius(P3(0, 2, 0), 0.0, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{2}));
    // Exactly at distance r is inside.
    EXPECT_EQ(tree.GetIndicesInRadius(P3(0, 0, 0), 1.0, indices).GetResultCode(), EResult_OK);
    const std::vector<unsigned long long> near = ToVector(indices);
    EXPECT_EQ(std::set<unsigned long long>(near.begin(), near.end()), (std::set<unsigned long long>{0, 1, 4}));

    CQVArray<unsigned int> all;
    tree.GetIndicesInRadius(P3(0, 0, 0), 10.0, all, -1);
    EXPECT_EQ(all.GetCount(), 5);
    EXPECT_EQ(tree.GetIndicesInRadius(P3(0, 0, 0), 10.0, indices, 0).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);
    tree.GetIndicesInRadius(P3(0, 0, 0), 10.0, indices, 1);
    ASSERT_EQ(indices.GetCount(), 1);
    EXPECT_EQ(indices[0], all[0]); // the first point met in pre-order
    tree.GetIndicesInRadius(P3(0, 0, 0), 10.0, indices, 3);
    const std::vector<unsigned long long> allFound = ToVector(all);
    EXPECT_EQ(ToVector(indices), std::vector<unsigned long long>(allFound.begin(), allFound.begin() + 3));

    CQVArray<unsigned long long> wide;
    tree.GetIndicesInRadius(P3(0, 0, 0), 10.0, wide);
    EXPECT_EQ(ToVector(wide), ToVector(all));
}

TEST(KDTreeTest, RangeQueriesAndTransforms)
{
    CKDTree<TPoint3, double> tree(Points3<double>({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    CQVArray<unsigned int> indices;
    CQVArray<TPoint3<double>> points;
    EXPECT_EQ(tree.GetPointsAndIndicesInRange(P3(2, 2, 2), P3(2, 2, 2), points, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{2}));
    EXPECT_EQ(points[0].z, 2.0);
    EXPECT_EQ(tree.GetIndicesInRange(P3(5, 5, 5), P3(6, 6, 6), indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);
    // Corners the wrong way round find nothing.
    EXPECT_EQ(tree.GetIndicesInRange(P3(3, 3, 3), P3(0, 0, 0), indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);
    tree.GetIndicesInRange(P3(0.5, 0.5, 0.5), P3(3, 3, 3), indices);
    EXPECT_EQ(indices.GetCount(), 3);

    const unsigned int before = tree.GetNearestIndex(P3(1.2, 0.9, 1));
    EXPECT_EQ(tree.OperateAdd(P3(1, 1, 1)).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetNearestIndex(P3(2.2, 1.9, 2)), before);
    EXPECT_EQ(tree.GetNearestPoint(P3(2.2, 1.9, 2)).x, 2.0);
    EXPECT_EQ(tree.OperateMultiply(P3(2, 1, 1)).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetNearestPoint(P3(4.1, 2, 2)).x, 4.0);
    tree.GetIndicesInRange(P3(1.5, 0.5, 0.5), P3(4.5, 2.5, 2.5), indices);
    const std::vector<unsigned long long> moved = ToVector(indices);
    EXPECT_EQ(std::set<unsigned long long>(moved.begin(), moved.end()), (std::set<unsigned long long>{0, 1}));

    const CKDTree<TPoint3, double> copy(tree);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_EQ(copy.GetNearestIndex(P3(8, 4, 4)), 3u);
    tree.Clear();
    EXPECT_EQ(copy.GetNearestIndex(P3(8, 4, 4)), 3u);
    CKDTree<TPoint3, double> assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetNearestIndex(P3(0, 0, 0)), copy.GetNearestIndex(P3(0, 0, 0)));
}

// ---- random queries against brute force -------------------------------------------------------------

namespace
{
template<typename P>
long double Distance2(const P& a, const P& b)
{
    long double sum = (static_cast<long double>(a.x) - b.x) * (static_cast<long double>(a.x) - b.x);
    sum += (static_cast<long double>(a.y) - b.y) * (static_cast<long double>(a.y) - b.y);
    if constexpr(requires { a.z; })
        sum += (static_cast<long double>(a.z) - b.z) * (static_cast<long double>(a.z) - b.z);
    if constexpr(requires { a.w; })
        sum += (static_cast<long double>(a.w) - b.w) * (static_cast<long double>(a.w) - b.w);
    return sum;
}

template<typename P, typename T>
P RandomPoint(std::mt19937_64& random, T low, T high)
{
    P p;
    auto draw = [&]() -> T {
        if constexpr(std::is_integral_v<T>)
            return std::uniform_int_distribution<T>(low, high)(random);
        else
            return std::uniform_real_distribution<T>(low, high)(random);
    };
    p.x = draw();
    p.y = draw();
    if constexpr(requires { p.z; })
        p.z = draw();
    if constexpr(requires { p.w; })
        p.w = draw();
    return p;
}

template<template<typename> class P, typename T>
void CheckAgainstBruteForce(T low, T high, T radius, int count, unsigned seed)
{
    std::mt19937_64 random(seed);
    CQVArray<P<T>> points;
    for(int i = 0; i < count; ++i)
    {
        // Every fourth point repeats an earlier coordinate set, so equal components occur.
        if(i % 4 == 3)
            points.PushBack(points[static_cast<long long>(random() % static_cast<unsigned>(i))]);
        else
            points.PushBack(RandomPoint<P<T>>(random, low, high));
    }
    const CKDTree<P, T> tree(points);
    ASSERT_EQ(tree.GetCount(), count);

    for(int trial = 0; trial < 60; ++trial)
    {
        const P<T> q = trial % 5 == 0 ? points[trial] : RandomPoint<P<T>>(random, low, high);
        std::vector<long double> d(static_cast<size_t>(count));
        for(int i = 0; i < count; ++i)
            d[static_cast<size_t>(i)] = Distance2(points[i], q);
        std::vector<long double> sorted = d;
        std::sort(sorted.begin(), sorted.end());

        EXPECT_EQ(d[tree.GetNearestIndex(q)], sorted[0]);

        const long long k = 1 + static_cast<long long>(random() % 12);
        CQVArray<unsigned int> indices;
        ASSERT_EQ(tree.GetNearestNeighborsIndices(q, k, indices).GetResultCode(), EResult_OK);
        ASSERT_EQ(indices.GetCount(), std::min<long long>(k, count));
        for(long long i = 0; i < indices.GetCount(); ++i)
            EXPECT_EQ(d[indices[i]], sorted[static_cast<size_t>(i)]) << "k-nearest rank " << i;

        std::set<unsigned int> inRadius;
        const long double r2 = static_cast<long double>(radius) * radius;
        for(int i = 0; i < count; ++i)
            if(d[static_cast<size_t>(i)] <= r2)
                inRadius.insert(static_cast<unsigned int>(i));
        tree.GetIndicesInRadius(q, radius, indices);
        const std::vector<unsigned long long> found = ToVector(indices);
        EXPECT_EQ(std::set<unsigned long long>(found.begin(), found.end()),
                  std::set<unsigned long long>(inRadius.begin(), inRadius.end()));
        EXPECT_EQ(found.size(), inRadius.size());

        P<T> lower = RandomPoint<P<T>>(random, low, high);
        P<T> upper = lower;
        upper.x = std::max(lower.x, q.x);
        upper.y = std::max(lower.y, q.y);
        lower.x = std::min(lower.x, q.x);
        lower.y = std::min(lower.y, q.y);
        if constexpr(requires { lower.z; })
        {
            upper.z = std::max(lower.z, q.z);
            lower.z = std::min(lower.z, q.z);
        }
        if constexpr(requires { lower.w; })
        {
            upper.w = std::max(lower.w, q.w);
            lower.w = std::min(lower.w, q.w);
        }
        std::set<unsigned long long> inBox;
        for(int i = 0; i < count; ++i)
        {
            const P<T>& p = points[i];
            bool inside = lower.x <= p.x && p.x <= upper.x && lower.y <= p.y && p.y <= upper.y;
            if constexpr(requires { p.z; })
                inside = inside && lower.z <= p.z && p.z <= upper.z;
            if constexpr(requires { p.w; })
                inside = inside && lower.w <= p.w && p.w <= upper.w;
            if(inside)
                inBox.insert(static_cast<unsigned long long>(i));
        }
        CQVArray<unsigned long long> wide;
        tree.GetIndicesInRange(lower, upper, wide);
        const std::vector<unsigned long long> boxFound = ToVector(wide);
        EXPECT_EQ(std::set<unsigned long long>(boxFound.begin(), boxFound.end()), inBox);
        EXPECT_EQ(boxFound.size(), inBox.size());
    }
}
} // namespace

TEST(KDTreeTest, RandomQueriesMatchBruteForce)
{
    CheckAgainstBruteForce<TPoint, double>(-100.0, 100.0, 15.0, 700, 1);
    CheckAgainstBruteForce<TPoint3, double>(-1.0, 1.0, 0.3, 900, 2);
    CheckAgainstBruteForce<TPoint4, double>(0.0, 1.0, 0.4, 600, 3);
    CheckAgainstBruteForce<TPoint3, float>(-50.0f, 50.0f, 12.0f, 800, 4);
    CheckAgainstBruteForce<TPoint, int>(-40, 40, 9, 500, 5);
    CheckAgainstBruteForce<TPoint3, int>(-2000000000, 2000000000, 700000000, 500, 6);
    CheckAgainstBruteForce<TPoint4, long long>(-1000, 1000, 400, 500, 7);
    CheckAgainstBruteForce<TPoint, long long>(-(1LL << 62), 1LL << 62, 1LL << 61, 400, 8);
}

namespace
{
// Points on a coarse grid, so that many candidates tie. The search passes over subtrees whose cells
// cannot hold a better candidate; that must leave every answer, ties and their order included, as
// the walk gives it without that test. A tree whose points went through operations that may reorder
// them (a negative factor, integer arithmetic) walks without it, so the two trees are compared.
template<template<typename> class P, typename T>
void CheckCellsKeepTheWalksAnswers(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grid(-6, 6);
    auto make = [&] {
        P<T> p{};
        p.x = static_cast<T>(grid(random));
        p.y = static_cast<T>(grid(random));
        if constexpr(requires { p.z; })
            p.z = static_cast<T>(grid(random));
        return p;
    };
    CQVArray<P<T>> points;
    for(int i = 0; i < 3000; ++i)
        points.PushBack(make());
    CKDTree<P, T> withCells(points);
    CKDTree<P, T> plain(points);
    P<T> unit{};
    unit.x = unit.y = T(1);
    if constexpr(requires { unit.z; })
        unit.z = T(1);
    if constexpr(std::is_integral_v<T>)
        ASSERT_EQ(plain.OperateMultiply(unit).GetResultCode(), EResult_OK);
    else
    {
        P<T> reverse{};
        reverse.x = reverse.y = T(-1);
        if constexpr(requires { reverse.z; })
            reverse.z = T(-1);
        plain.OperateMultiply(reverse);
        plain.OperateMultiply(reverse);
    }
    CQVArray<unsigned int> a, b;
    for(int trial = 0; trial < 300; ++trial)
    {
        const P<T> q = make();
        for(long long k : {1LL, 7LL, 40LL})
        {
            withCells.GetNearestNeighborsIndices(q, k, a);
            plain.GetNearestNeighborsIndices(q, k, b);
            ASSERT_EQ(ToVector(a), ToVector(b)) << trial << " " << k;
        }
    }
}
} // namespace

TEST(KDTreeTest, PassingOverFarCellsKeepsEveryAnswer)
{
    CheckCellsKeepTheWalksAnswers<TPoint, double>(11);
    CheckCellsKeepTheWalksAnswers<TPoint3, float>(12);
    CheckCellsKeepTheWalksAnswers<TPoint3, int>(13);
}

TEST(KDTreeTest, MatchesScipyReference)
{
    const char* data = std::getenv("PIXORIA_TEST_DATA");
    ASSERT_NE(data, nullptr);
    std::ifstream in(std::string(data) + "/search/kdtree_reference.txt");
    ASSERT_TRUE(in.good());
    int pointCount = 0;
    int queryCount = 0;
    int k = 0;
    double radius = 0;
    in >> pointCount >> queryCount >> k >> radius;
    CQVArray<TPoint3<double>> points;
    for(int i = 0; i < pointCount; ++i)
    {
        double x, y, z;
        in >> x >> y >> z;
        points.PushBack(P3(x, y, z));
    }
    const CKDTree<TPoint3, double> tree(points);
    for(int qi = 0; qi < queryCount; ++qi)
    {
        double x, y, z;
        in >> x >> y >> z;
        std::vector<unsigned long long> neighbours(static_cast<size_t>(k));
        std::vector<double> distances(static_cast<size_t>(k));
        for(auto& n : neighbours)
            in >> n;
        for(auto& d : distances)
            in >> d;
        size_t ballSize = 0;
        in >> ballSize;
        std::set<unsigned long long> ball;
        for(size_t i = 0; i < ballSize; ++i)
        {
            unsigned long long index = 0;
            in >> index;
            ball.insert(index);
        }

        CQVArray<unsigned long long> indices;
        CQVArray<TPoint3<double>> found;
        ASSERT_EQ(tree.GetNearestNeighborsPointsAndIndices(P3(x, y, z), k, found, indices).GetResultCode(), EResult_OK);
        EXPECT_EQ(ToVector(indices), neighbours) << "query " << qi;
        for(int i = 0; i < k; ++i)
            EXPECT_NEAR(std::sqrt(Distance2(found[i], P3(x, y, z))), distances[static_cast<size_t>(i)], 1e-12);
        tree.GetIndicesInRadius(P3(x, y, z), radius, indices);
        const std::vector<unsigned long long> inRadius = ToVector(indices);
        EXPECT_EQ(std::set<unsigned long long>(inRadius.begin(), inRadius.end()), ball) << "query " << qi;
    }
}
