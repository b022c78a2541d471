// One-channel and two-channel pages: levels, ranges, label colours and the mean of two channels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DisplayTables.h"
#include "DisplayTestPages.h"

using namespace DisplayTest;

namespace
{
// One row of samples of type T shown at zoom 1; the gray level of each pixel.
template<typename T>
std::vector<int> GrayLevels(std::vector<T> samples, int depth, bool isSigned, bool floating, double rangeMin = 0.0,
                            double rangeMax = 1.0)
{
    CTestPage page(static_cast<long long>(samples.size()), 1, 1, depth, isSigned, floating);
    for(size_t i = 0; i < samples.size(); ++i)
        page.Set<T>(static_cast<long long>(i), 0, 0, samples[i]);
    CTestView view(static_cast<long long>(samples.size()), 1);
    view.Range(rangeMin, rangeMax);
    EXPECT_EQ(Convert(page, view), EResult_OK);
    std::vector<int> levels;
    for(size_t i = 0; i < samples.size(); ++i)
    {
        const unsigned char* p = view.Pixel(static_cast<long long>(i), 0);
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
        levels.push_back(p[0]);
    }
    return levels;
}

// (blue, green, red) of a segmentation colour.
std::vector<int> LabelColor(int index)
{
    const unsigned int c = PixoriaLib::Foundation::DisplaySegmentationColorTable()[index];
    return {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
}

template<typename T>
std::vector<std::vector<int>> LabelColors(std::vector<T> samples, int depth, bool isSigned, bool floating,
                                          bool bgrOrder = true)
{
    CTestPage page(static_cast<long long>(samples.size()), 1, 1, depth, isSigned, floating);
    for(size_t i = 0; i < samples.size(); ++i)
        page.Set<T>(static_cast<long long>(i), 0, 0, samples[i]);
    CTestView view(static_cast<long long>(samples.size()), 1, sBufferFormat(true, bgrOrder, true));
    view.view.pixelSegmentationMode = true;
    EXPECT_EQ(Convert(page, view), EResult_OK);
    std::vector<std::vector<int>> colors;
    for(size_t i = 0; i < samples.size(); ++i)
        colors.push_back(view.BGR(static_cast<long long>(i), 0));
    return colors;
}
} // namespace

TEST(GrayKernelsTest, IntegerLevelsKeepTheHighestBitsOfTheDepth)
{
    EXPECT_EQ(GrayLevels<unsigned char>({0, 1, 127, 255}, 8, false, false), (std::vector<int>{0, 1, 127, 255}));
    EXPECT_EQ(GrayLevels<signed char>({-128, 0, 127, -1}, 8, true, false), (std::vector<int>{0, 128, 255, 127}));
    EXPECT_EQ(GrayLevels<unsigned short>({4095, 16, 4096}, 12, false, false), (std::vector<int>{255, 1, 0}));
    EXPECT_EQ(GrayLevels<unsigned short>({4095, 65535}, 16, false, false), (std::vector<int>{15, 255}));
    EXPECT_EQ(GrayLevels<short>({-2048, 2047, -32768}, 12, true, false), (std::vector<int>{0, 255, 128}));
    EXPECT_EQ(GrayLevels<int>({std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}, 32, true, false),
              (std::vector<int>{0, 255}));
    EXPECT_EQ(GrayLevels<unsigned int>({0xFFFFFFFFu, 0x01000000u}, 32, false, false), (std::vector<int>{255, 1}));
    EXPECT_EQ(GrayLevels<long long>({std::numeric_limits<long long>::min(), -1, 0x7F00000000000000LL}, 64, true, false),
              (std::vector<int>{0, 127, 255}));
    EXPECT_EQ(GrayLevels<unsigned long long>({~0ULL, 0x0100000000000000ULL}, 64, false, false),
              (std::vector<int>{255, 1}));
}

TEST(GrayKernelsTest, FloatingLevelsAgainstTheRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(GrayLevels<float>({-0.5f, 0.5f, 1.5f, nan, 1.0f, 0.0f}, 32, false, true),
              (std::vector<int>{0, 127, 255, 0, 255, 0}));
    EXPECT_EQ(GrayLevels<double>({-0.5, 0.5, 1.5, std::nan(""), 0.0045}, 64, false, true),
              (std::vector<int>{0, 127, 255, 0, 1}));
    // Other ranges divide by the step (range / 1000).
    EXPECT_EQ(GrayLevels<double>({100.0, 200.0, 300.0, 99.0, 301.0}, 64, false, true, 100.0, 300.0),
              (std::vector<int>{0, 127, 255, 0, 255}));
    // An empty range: equal shows 0, larger 255, smaller 0.
    EXPECT_EQ(GrayLevels<float>({5.0f, 6.0f, 4.0f}, 32, false, true, 5.0, 5.0), (std::vector<int>{0, 255, 0}));
    // The unit range is recognised within 2^-52 only: outside it 1.0 is divided by the step.
    EXPECT_EQ(GrayLevels<double>({1.0}, 64, false, true, 1e-17, 1.0), (std::vector<int>{255}));
    EXPECT_EQ(GrayLevels<double>({1.0}, 64, false, true, 0.0, std::nextafter(1.0, 2.0)), (std::vector<int>{254}));
}

TEST(GrayKernelsTest, LabelColoursInSegmentationMode)
{
    auto colors = LabelColors<short>({-1, 0, 500, 499, -499}, 16, true, false);
    EXPECT_EQ(colors[0], LabelColor(499));
    EXPECT_EQ(colors[1], LabelColor(500));
    EXPECT_EQ(colors[2], LabelColor(500));
    EXPECT_EQ(colors[3], LabelColor(999));
    EXPECT_EQ(colors[4], LabelColor(1));
    colors = LabelColors<unsigned short>({1001, 1000, 3}, 16, false, false);
    EXPECT_EQ(colors[0], LabelColor(0));
    EXPECT_EQ(colors[1], LabelColor(1000));
    EXPECT_EQ(colors[2], LabelColor(3));
    colors = LabelColors<double>({-3.7, 1003.2, std::nan("")}, 64, false, true);
    EXPECT_EQ(colors[0], LabelColor(3));
    EXPECT_EQ(colors[1], LabelColor(2));
    EXPECT_EQ(colors[2], LabelColor(0));
    // Red first without the BGR order: the same colour.
    EXPECT_EQ(LabelColors<unsigned char>({255}, 8, false, false, false)[0], LabelColor(255));
}

TEST(GrayKernelsTest, TwoChannelsShowTheirMean)
{
    struct
    {
        signed char c0, c1;
        int level;
    } signedCases[] = {{100, -101, 128}, {127, 126, 254}, {-128, -128, 0}, {-3, 0, 127}};
    for(const auto& c : signedCases)
    {
        CTestPage page(1, 1, 2, 8, true);
        page.SetPixel<signed char>(0, 0, {c.c0, c.c1});
        CTestView view(1, 1);
        ASSERT_EQ(Convert(page, view), EResult_OK);
        EXPECT_EQ(view.Gray(0, 0), c.level) << int(c.c0) << " " << int(c.c1);
    }
    // Unsigned 12-bit samples are shifted before they are added.
    CTestPage twelve(1, 1, 2, 12, false, false, true);
    twelve.SetPixel<unsigned short>(0, 0, {4095, 31});
    CTestView view(1, 1);
    ASSERT_EQ(Convert(twelve, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), (255 + 1) / 2);
    // Floating: the sum in the sample type, halved in double.
    CTestPage floating(2, 1, 2, 32, false, true);
    floating.SetPixel<float>(0, 0, {0.25f, 0.75f});
    floating.SetPixel<float>(1, 0, {3.0e38f, 3.0e38f});
    ASSERT_EQ(Convert(floating, view), EResult_OK);
    CTestView both(2, 1);
    ASSERT_EQ(Convert(floating, both), EResult_OK);
    EXPECT_EQ(both.Gray(0, 0), 127);
    EXPECT_EQ(both.Gray(1, 0), 255); // the float sum overflows to infinity
    // A zero destination width: nothing visible for the two-channel kernel, a zero size for gray.
    CTestView empty(0, 1);
    EXPECT_EQ(Convert(floating, empty), EResult_UnknownError);
}
