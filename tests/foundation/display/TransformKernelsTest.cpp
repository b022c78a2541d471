// Pages of transform coefficients shown as magnitudes: cosine, sine and Fourier transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestPages.h"

using namespace DisplayTest;

namespace
{
enum class EKind
{
    CT,
    ST,
    FT,
    RFT
};

// Levels of one row of pixels (each a list of channel samples) of a transform page.
template<typename T>
std::vector<int> Levels(EKind kind, std::vector<std::vector<T>> pixels, double maxValue, double rangeMin = 0.0,
                        double rangeMax = 1.0, bool separated = false)
{
    const int channels = static_cast<int>(pixels[0].size());
    CTestPage page(static_cast<long long>(pixels.size()), 1, channels, 8 * sizeof(T), false, true, separated);
    for(size_t x = 0; x < pixels.size(); ++x)
        for(int k = 0; k < channels; ++k)
            page.Set<T>(static_cast<long long>(x), 0, k, pixels[x][static_cast<size_t>(k)]);
    switch(kind)
    {
    case EKind::CT:
        page.extra.hasCT = true;
        page.extra.ctMaxValue = maxValue;
        break;
    case EKind::ST:
        page.extra.hasST = true;
        page.extra.stMaxValue = maxValue;
        break;
    case EKind::FT:
        page.extra.hasFT = true;
        page.extra.ftMaxValue = maxValue;
        break;
    case EKind::RFT:
        page.extra.hasRFT = true;
        page.extra.rftMaxValue = maxValue;
        break;
    }
    CTestView view(static_cast<long long>(pixels.size()), 1, sBufferFormat(true, false, true));
    view.Range(rangeMin, rangeMax);
    EXPECT_EQ(Convert(page, view), EResult_OK);
    std::vector<int> levels;
    for(size_t x = 0; x < pixels.size(); ++x)
    {
        const unsigned char* p = view.Pixel(static_cast<long long>(x), 0);
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
        levels.push_back(p[0]);
    }
    return levels;
}
} // namespace

TEST(TransformKernelsTest, CosineAndSineMagnitudes)
{
    for(EKind kind : {EKind::CT, EKind::ST})
    {
        // Default range with maximum 1000: logarithmic.
        EXPECT_EQ(Levels<float>(kind, {{2000}, {-2000}, {20}, {0.5f}}, 1000.0), (std::vector<int>{255, 255, 110, 0}));
        EXPECT_EQ(Levels<double>(kind, {{2000}, {20}}, 1000.0), (std::vector<int>{255, 110}));
        EXPECT_EQ(Levels<float>(kind, {{1}, {50}, {200}}, 0.0, 0.0, 100.0), (std::vector<int>{0, 216, 255}));
        EXPECT_EQ(Levels<double>(kind, {{1}, {50}, {200}}, 0.0, 0.0, 100.0), (std::vector<int>{0, 216, 255}));
        EXPECT_EQ(Levels<double>(kind, {{2}}, 0.0, 1.0, 101.0), (std::vector<int>{0}));
        // Spans of 1 or less are linear.
        EXPECT_EQ(Levels<float>(kind, {{0.25f}}, 0.0, 0.0, 0.5), (std::vector<int>{127}));
        EXPECT_EQ(Levels<double>(kind, {{0.25}}, 0.0, 0.0, 0.5), (std::vector<int>{127}));
        EXPECT_EQ(Levels<double>(kind, {{0.25}}, 0.0, -0.5, 0.5), (std::vector<int>{191}));
        EXPECT_EQ(Levels<double>(kind, {{0.5}}, 1.0), (std::vector<int>{127}));
        // Empty and reversed ranges: every pixel 0.
        EXPECT_EQ(Levels<double>(kind, {{0.5}, {7.0}}, 0.0), (std::vector<int>{0, 0}));
        EXPECT_EQ(Levels<float>(kind, {{2.0f}, {7.0f}}, 0.0, 2.0, 2.0), (std::vector<int>{0, 0}));
        EXPECT_EQ(Levels<double>(kind, {{2.0}, {7.0}}, 0.0, 10.0, 0.0), (std::vector<int>{0, 0}));
        // Several channels: the length of the channel vector.
        EXPECT_EQ(Levels<float>(kind, {{3, 4}}, 0.0, 0.0, 10.0), (std::vector<int>{178}));
        EXPECT_EQ(Levels<double>(kind, {{3, 4}}, 0.0, 0.0, 10.0), (std::vector<int>{178}));
        EXPECT_EQ(Levels<float>(kind, {{2, 3, 6}}, 0.0, 0.0, 10.0), (std::vector<int>{215}));
        EXPECT_EQ(Levels<float>(kind, {{2, 3, 6}}, 0.0, 0.0, 10.0, true), (std::vector<int>{215}));
        // Float pages whose range exceeds single precision work in double.
        EXPECT_EQ(Levels<float>(kind, {{2e20f}}, 0.0, 0.0, 1e20), (std::vector<int>{255}));
        EXPECT_EQ(Levels<float>(kind, {{1e20f, 0.0f}}, 0.0, 0.0, 1e20), (std::vector<int>{253}));
    }
}

TEST(TransformKernelsTest, CosineBlockComesBeforeSine)
{
    CTestPage page(1, 1, 1, 64, false, true);
    page.SetPixel<double>(0, 0, {0.5});
    page.extra.hasCT = true;
    page.extra.ctMaxValue = 1.0;
    page.extra.hasST = true;
    page.extra.stMaxValue = 0.0;
    CTestView view(1, 1);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 127);
}

TEST(TransformKernelsTest, FourierMagnitudes)
{
    EXPECT_EQ(Levels<float>(EKind::FT, {{3, 4}, {20, 0}, {2000, 0}, {600, 800}, {0.5f, 0}}, 1000.0),
              (std::vector<int>{59, 110, 255, 255, 0}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{3, 4}, {20, 0}, {2000, 0}}, 1000.0), (std::vector<int>{59, 110, 255}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{30, 40}, {1, 0}, {200, 0}}, 0.0, 0.0, 100.0),
              (std::vector<int>{216, 0, 255}));
    EXPECT_EQ(Levels<float>(EKind::FT, {{0.3f, 0.4f}, {0.15f, 0.2f}}, 0.0, 0.0, 0.5), (std::vector<int>{255, 127}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{0.3, 0.4}, {0, 0}}, 0.0, -0.5, 0.5), (std::vector<int>{255, 127}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{3, 4}}, 0.0), (std::vector<int>{0}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{3, 4}}, 0.0, 2.0, 2.0), (std::vector<int>{0}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{3, 4}}, 0.0, 10.0, 0.0), (std::vector<int>{0}));
    // A page with only the real-input block uses that block's maximum.
    EXPECT_EQ(Levels<float>(EKind::RFT, {{3, 4}}, 1000.0), (std::vector<int>{59}));
    // Interleaved and channel-separated pages give the same picture.
    EXPECT_EQ(Levels<float>(EKind::FT, {{3, 4}, {20, 0}}, 1000.0, 0.0, 1.0, true), (std::vector<int>{59, 110}));
}

TEST(TransformKernelsTest, FourierDefaultMaximumIsRoundedToSingle)
{
    // 1000.1 acts as 1000.0999755859375: e^ln(span) reaches it exactly from below.
    const double single = static_cast<double>(static_cast<float>(1000.1));
    EXPECT_EQ(single, 1000.0999755859375);
    EXPECT_EQ(Levels<double>(EKind::FT, {{single, 0.0}}, 1000.1), (std::vector<int>{255}));
    EXPECT_EQ(Levels<double>(EKind::FT, {{1000.05, 0.0}}, 1000.1), Levels<double>(EKind::FT, {{1000.05, 0.0}}, single));
}

TEST(TransformKernelsTest, ZoomedOutPagesShowOneSourcePixel)
{
    CTestPage page(4, 1, 2, 64, false, true);
    page.SetPixel<double>(0, 0, {0.0, 0.0});
    page.SetPixel<double>(1, 0, {1000.0, 0.0});
    page.SetPixel<double>(2, 0, {20.0, 0.0});
    page.SetPixel<double>(3, 0, {1000.0, 0.0});
    page.extra.hasFT = true;
    page.extra.ftMaxValue = 1000.0;
    CTestView view(2, 1);
    view.Zoom(0.5, 1.0);
    view.view.reductionInterpolation = true;
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 0);
    EXPECT_EQ(view.Gray(1, 0), 110);
}
