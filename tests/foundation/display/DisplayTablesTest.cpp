#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CQVImageDisplayUtilities.h"

using namespace PixoriaLib::Foundation;

namespace
{
// (red, green, blue) of a table colour 0x00BBGGRR.
std::vector<int> RGB(unsigned int color)
{
    EXPECT_EQ(color >> 24, 0u);
    return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF), static_cast<int>(color >> 16 & 0xFF)};
}
} // namespace

TEST(DisplayTablesTest, FloatTableIsFloorOfTheScaledIndex)
{
    const unsigned char* table = CQVImageDisplayUtilities::GetFloatTable();
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[3], 0);
    EXPECT_EQ(table[4], 1);
    EXPECT_EQ(table[8], 2);
    EXPECT_EQ(table[999], 254);
    EXPECT_EQ(table[1000], 255);
    for(int i = 0; i <= 1000; ++i)
        EXPECT_EQ(table[i], i * 255 / 1000) << i;
}

TEST(DisplayTablesTest, SegmentationColoursAreTheLabelPalette)
{
    const unsigned int* colors = CQVImageDisplayUtilities::GetSegmentationColorTable();
    struct
    {
        int index;
        std::vector<int> rgb;
    } cases[] = {
        {0, {0, 0, 0}},       {1, {128, 0, 0}}, {2, {0, 128, 0}},       {3, {128, 128, 0}},    {4, {0, 0, 128}},
        {7, {128, 128, 128}}, {8, {64, 0, 0}},  {255, {224, 224, 192}}, {1000, {112, 32, 96}},
    };
    for(const auto& c : cases)
        EXPECT_EQ(RGB(colors[c.index]), c.rgb) << c.index;
    // Every entry has a colour of its own.
    for(int i = 0; i < 1001; ++i)
        for(int j = i + 1; j < 1001; ++j)
            ASSERT_NE(colors[i], colors[j]) << i << " " << j;
}

TEST(DisplayTablesTest, IntensitySpectrumRamps)
{
    const unsigned int* ramps = CQVImageDisplayUtilities::GetIntensitySpectrumTable();
    EXPECT_EQ(RGB(ramps[0]), (std::vector<int>{128, 0, 0}));
    EXPECT_EQ(RGB(ramps[1]), (std::vector<int>{130, 0, 0}));
    EXPECT_EQ(RGB(ramps[99]), (std::vector<int>{250, 245, 0}));
    EXPECT_EQ(RGB(ramps[149]), (std::vector<int>{5, 250, 122}));
    EXPECT_EQ(RGB(ramps[199]), (std::vector<int>{98, 201, 247}));
    EXPECT_EQ(RGB(ramps[200]), (std::vector<int>{100, 200, 250}));
    EXPECT_EQ(RGB(ramps[255]), (std::vector<int>{210, 255, 250}));
}

TEST(DisplayTablesTest, ThreadsMeetingAtTheFirstUseSeeCompleteTables)
{
    std::vector<std::thread> threads;
    std::vector<int> sums(8, 0);
    for(int t = 0; t < 8; ++t)
        threads.emplace_back([t, &sums] {
            const unsigned char* table = CQVImageDisplayUtilities::GetFloatTable();
            int sum = 0;
            for(int i = 0; i <= 1000; ++i)
                sum += table[i];
            sums[static_cast<size_t>(t)] =
                sum + static_cast<int>(CQVImageDisplayUtilities::GetSegmentationColorTable()[1000] & 0xFF);
        });
    for(std::thread& thread : threads)
        thread.join();
    int expected = 0;
    for(int i = 0; i <= 1000; ++i)
        expected += i * 255 / 1000;
    for(int sum : sums)
        EXPECT_EQ(sum, expected + 112);
}
