#include <gtest/gtest.h>

#include <set>

#include "CColorPaletteUtilities.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using Palette = CColorPaletteUtilities;

namespace
{
unsigned int Packed(unsigned int c0, unsigned int c1, unsigned int c2)
{
    return c0 | (c1 << 8) | (c2 << 16);
}
} // namespace

TEST(ColorPaletteTest, ColoursOfIndices)
{
    const struct
    {
        int index;
        unsigned int c0, c1, c2;
    } cases[] = {{0, 0, 0, 0},     {1, 128, 0, 0},   {2, 0, 128, 0},      {3, 128, 128, 0},      {4, 0, 0, 128},
                 {5, 128, 0, 128}, {6, 0, 128, 128}, {7, 128, 128, 128},  {8, 64, 0, 0},         {9, 192, 0, 0},
                 {64, 32, 0, 0},   {512, 16, 0, 0},  {1000, 112, 32, 96}, {65535, 252, 248, 248}};
    for(const auto& c : cases)
    {
        EXPECT_EQ(Palette::GetColor(c.index), Packed(c.c0, c.c1, c.c2)) << c.index;
        unsigned char c0 = 0, c1 = 0, c2 = 0;
        EXPECT_EQ(Palette::GetColor(c.index, c0, c1, c2).GetResultCode(), EResult_OK);
        EXPECT_EQ(c0, c.c0);
        EXPECT_EQ(c1, c.c1);
        EXPECT_EQ(c2, c.c2);
    }
    EXPECT_EQ(Palette::GetColor(1), 128u);
    EXPECT_EQ(Palette::GetColor(4), 8388608u);
    for(const int outside : {65536, -1})
    {
        EXPECT_EQ(Palette::GetColor(outside), 0u);
        unsigned int color = 5;
        EXPECT_EQ(Palette::GetColor(outside, color).GetResultCode(), EResult_OutOfRange);
        unsigned char c = 0;
        EXPECT_EQ(Palette::GetColor(outside, c, c, c).GetResultCode(), EResult_OutOfRange);
    }
}

TEST(ColorPaletteTest, EveryColourIsDistinctAndFoundAgain)
{
    const CQVArray<unsigned int>& map = Palette::GetColorMap();
    ASSERT_EQ(map.GetCount(), 65536);
    EXPECT_EQ(Palette::GetColorComponentMap().GetCount(), 65536);
    std::set<unsigned int> seen;
    for(int index = 0; index < 65536; ++index)
    {
        seen.insert(map[index]);
        ASSERT_EQ(Palette::GetIndex(map[index]), index);
    }
    EXPECT_EQ(seen.size(), 65536u);
    EXPECT_EQ(Palette::GetIndex(8421504u), 7);
    EXPECT_EQ(Palette::GetIndex(66051u), -1);
    EXPECT_EQ(Palette::GetIndex(128, 0, 0), 1);
    EXPECT_EQ(Palette::GetIndex(Packed(128, 0, 0) | 0x01000000u), -1);
}
