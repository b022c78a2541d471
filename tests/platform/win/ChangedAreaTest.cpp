#include <gtest/gtest.h>

#include <random>

#include "CChangedArea.h"
#include "CRectRegion.h"

using PixoriaLib::Draw::CRectRegion;
using PixoriaLib::Win::CChangedArea;

namespace
{
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct SAddCase
{
    const char* name;
    std::vector<RECT> added;
    std::vector<RECT> expected;
};

class ChangedAreaAdding : public ::testing::TestWithParam<SAddCase>
{
};

TEST_P(ChangedAreaAdding, KeepsSeparateChangesAndMergesFreeOnes)
{
    CChangedArea area;
    for(const RECT& rect : GetParam().added)
    {
        area.Add(rect);
    }
    const std::vector<RECT>& rects = area.GetRects();
    ASSERT_EQ(rects.size(), GetParam().expected.size());
    for(size_t i = 0; i < rects.size(); ++i)
    {
        EXPECT_TRUE(SameRect(rects[i], GetParam().expected[i])) << "rectangle " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedAreaAdding,
    ::testing::Values(SAddCase{"Empty", {RECT{5, 5, 5, 9}, RECT{3, 3, 1, 1}}, {}},
                      SAddCase{"InsideKnown", {RECT{0, 0, 10, 10}, RECT{2, 2, 5, 5}}, {RECT{0, 0, 10, 10}}},
                      SAddCase{"CoversKnown", {RECT{2, 2, 5, 5}, RECT{0, 0, 10, 10}}, {RECT{0, 0, 10, 10}}},
                      SAddCase{"SideBySide", {RECT{0, 0, 10, 10}, RECT{10, 0, 20, 10}}, {RECT{0, 0, 20, 10}}},
                      SAddCase{"FarApart",
                               {RECT{0, 0, 10, 10}, RECT{500, 400, 510, 410}},
                               {RECT{0, 0, 10, 10}, RECT{500, 400, 510, 410}}},
                      // Joining the first two makes a rectangle that holds the third as well.
                      SAddCase{"ChainOfMerges",
                               {RECT{0, 0, 10, 20}, RECT{20, 0, 30, 20}, RECT{10, 0, 20, 20}},
                               {RECT{0, 0, 30, 20}}}),
    [](const ::testing::TestParamInfo<SAddCase>& info) { return std::string(info.param.name); });

TEST(ChangedArea, BeyondTheLimitTheClosestRectanglesMerge)
{
    CChangedArea area;
    // One small change in each of nine places far apart, the last one close to the first.
    for(int i = 0; i < 8; ++i)
    {
        area.Add(RECT{i * 200, i * 100, i * 200 + 10, i * 100 + 10});
    }
    area.Add(RECT{15, 0, 25, 10});
    ASSERT_EQ(area.GetRects().size(), CChangedArea::MaxRectangles);
    size_t merged = 0;
    for(const RECT& rect : area.GetRects())
    {
        merged += SameRect(rect, RECT{0, 0, 25, 10}) ? 1 : 0;
    }
    EXPECT_EQ(merged, 1u);
}

TEST(ChangedArea, EveryChangedPixelStaysCoveredWithinTheLimit)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> position(0, 1900);
    std::uniform_int_distribution<int> size(1, 120);
    for(int round = 0; round < 50; ++round)
    {
        CChangedArea area;
        std::vector<RECT> added;
        for(int i = 0; i < 1 + round % 25; ++i)
        {
            const int left = position(random);
            const int top = position(random) / 2;
            added.push_back(RECT{left, top, left + size(random), top + size(random)});
            area.Add(added.back());
        }
        ASSERT_LE(area.GetRects().size(), CChangedArea::MaxRectangles);
        const CRectRegion covered = CRectRegion::FromRects(area.GetRects());
        EXPECT_TRUE(CRectRegion::FromRects(added).Subtract(covered).IsEmpty()) << "round " << round;
    }
}

TEST(ChangedArea, ClipKeepsWhatLiesInside)
{
    CChangedArea area;
    area.Add(RECT{-20, -20, 10, 10});
    area.Add(RECT{90, 90, 150, 150});
    area.Add(RECT{300, 300, 310, 310});
    area.Clip(RECT{0, 0, 100, 100});
    ASSERT_EQ(area.GetRects().size(), 2u);
    EXPECT_TRUE(SameRect(area.GetRects()[0], RECT{0, 0, 10, 10}));
    EXPECT_TRUE(SameRect(area.GetRects()[1], RECT{90, 90, 100, 100}));
}
} // namespace
