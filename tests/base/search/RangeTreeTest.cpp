#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "CRangeTree.h"
#include "SearchResultVector.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
TRange<double> Box(double x0, double y0, double x1, double y1)
{
    return TRange<double>(x0, y0, x1, y1);
}
} // namespace

TEST(RangeTreeTest, EmptyAndNull)
{
    CRangeTree<TRange, double> tree;
    CQVArray<unsigned int> indices;
    EXPECT_EQ(tree.GetIndicesInRange(Box(0, 0, 1, 1), indices).GetResultCode(), EResult_NoData);
    const CQVArray<TRange<double>> none;
    EXPECT_EQ(tree.Build(none).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetIndicesInRange(Box(0, 0, 1, 1), indices).GetResultCode(), EResult_NoData);

    CQVArray<TRange<double>> boxes;
    boxes.PushBack(Box(0, 0, 1, 1));
    EXPECT_EQ(tree.Build(boxes).GetResultCode(), EResult_OK);
    EXPECT_EQ(tree.GetCount(), 1);
    EXPECT_EQ(tree.Build(nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(tree.GetCount(), 0);
    CQVArray<TRange<double>> found;
    EXPECT_EQ(tree.GetObjectsInRange(Box(0, 0, 1, 1), found).GetResultCode(), EResult_NoData);
}

TEST(RangeTreeTest, SplitsAtTheCentreOfTheExtent)
{
    CQVArray<TRange<double>> boxes;
    boxes.PushBack(Box(0, 0, 1, 1));
    boxes.PushBack(Box(2, 0, 3, 1));
    boxes.PushBack(Box(4, 0, 5, 1));
    const CRangeTree<TRange, double> tree(boxes);

    CQVArray<unsigned int> indices;
    CQVArray<unsigned long long> wide;
    CQVArray<TRange<double>> found;
    EXPECT_EQ(tree.GetObjectsAndIndicesInRange(Box(-1, -1, 6, 2), found, indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1, 0, 2}));
    EXPECT_EQ(found[0].lower.x, 2.0);
    EXPECT_EQ(found[2].upper.x, 5.0);
    EXPECT_EQ(tree.GetIndicesInRange(Box(0, 0, 0.5, 1), wide).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(wide), (std::vector<unsigned long long>{0}));

    // Touching an edge or a corner counts; missing everything is OK and empty.
    tree.GetIndicesInRange(Box(3, 1, 3.5, 7), indices);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1}));
    tree.GetIndicesInRange(Box(5, 1, 6, 2), indices);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{2}));
    EXPECT_EQ(tree.GetIndicesInRange(Box(1.5, -3, 1.7, 9), indices).GetResultCode(), EResult_OK);
    EXPECT_EQ(indices.GetCount(), 0);

    // Identical boxes: the node is the middle entry.
    CQVArray<TRange<double>> same;
    for(int i = 0; i < 5; ++i)
        same.PushBack(Box(1, 1, 2, 2));
    const CRangeTree<TRange, double> sameTree(same);
    sameTree.GetIndicesInRange(Box(0, 0, 3, 3), indices);
    ASSERT_EQ(indices.GetCount(), 5);
    EXPECT_EQ(indices[0], 2u);

    const CRangeTree<TRange, double> copy(tree);
    copy.GetIndicesInRange(Box(-1, -1, 6, 2), indices);
    EXPECT_EQ(ToVector(indices), (std::vector<unsigned long long>{1, 0, 2}));
}

namespace
{
template<template<typename> class R, typename T>
void CheckAgainstBruteForce(T low, T high, T maxSize, int count, unsigned seed)
{
    std::mt19937_64 random(seed);
    auto draw = [&](T a, T b) -> T {
        if constexpr(std::is_integral_v<T>)
            return std::uniform_int_distribution<T>(a, b)(random);
        else
            return std::uniform_real_distribution<T>(a, b)(random);
    };
    auto makeBox = [&]() {
        R<T> box;
        auto corner = [&](auto& lowerComponent, auto& upperComponent) {
            lowerComponent = draw(low, high);
            upperComponent = lowerComponent + draw(T(0), maxSize);
        };
        corner(box.lower.x, box.upper.x);
        corner(box.lower.y, box.upper.y);
        if constexpr(requires { box.lower.z; })
            corner(box.lower.z, box.upper.z);
        if constexpr(requires { box.lower.w; })
            corner(box.lower.w, box.upper.w);
        return box;
    };
    auto overlaps = [](const R<T>& a, const R<T>& b) {
        bool result =
            a.lower.x <= b.upper.x && b.lower.x <= a.upper.x && a.lower.y <= b.upper.y && b.lower.y <= a.upper.y;
        if constexpr(requires { a.lower.z; })
            result = result && a.lower.z <= b.upper.z && b.lower.z <= a.upper.z;
        if constexpr(requires { a.lower.w; })
            result = result && a.lower.w <= b.upper.w && b.lower.w <= a.upper.w;
        return result;
    };

    CQVArray<R<T>> boxes;
    for(int i = 0; i < count; ++i)
        boxes.PushBack(makeBox());
    const CRangeTree<R, T> tree(boxes);
    ASSERT_EQ(tree.GetCount(), count);
    for(int trial = 0; trial < 100; ++trial)
    {
        const R<T> query = makeBox();
        std::set<unsigned long long> expected;
        for(int i = 0; i < count; ++i)
            if(overlaps(boxes[i], query))
                expected.insert(static_cast<unsigned long long>(i));
        CQVArray<unsigned int> indices;
        CQVArray<unsigned long long> wide;
        ASSERT_EQ(tree.GetIndicesInRange(query, indices).GetResultCode(), EResult_OK);
        tree.GetIndicesInRange(query, wide);
        const std::vector<unsigned long long> found = ToVector(indices);
        EXPECT_EQ(found.size(), expected.size());
        EXPECT_EQ(std::set<unsigned long long>(found.begin(), found.end()), expected);
        EXPECT_EQ(ToVector(wide), found);
    }
}
} // namespace

TEST(RangeTreeTest, RandomQueriesMatchBruteForce)
{
    CheckAgainstBruteForce<TRange, double>(0.0, 1000.0, 40.0, 1500, 1);
    CheckAgainstBruteForce<TRange, float>(-500.0f, 500.0f, 30.0f, 1500, 2);
    CheckAgainstBruteForce<TRange, int>(-2000, 2000, 150, 1500, 3);
    CheckAgainstBruteForce<TRange3, double>(0.0, 100.0, 12.0, 1200, 4);
    CheckAgainstBruteForce<TRange3, long long>(-1000000000000LL, 1000000000000LL, 100000000000LL, 1000, 5);
    CheckAgainstBruteForce<TRange4, int>(-1000000000, 1000000000, 600000000, 800, 6);
    CheckAgainstBruteForce<TRange4, float>(0.0f, 10.0f, 3.0f, 800, 7);
}
