// Point images and the value range of floating pages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DisplayTestPages.h"

using namespace DisplayTest;
using PixoriaLib::Foundation::CQVImageDisplayUtilities;

namespace
{
constexpr int XYZ = 0, ZYX = 1, XYZV = 2, VXYZ = 4, ZYXV = 5;

// The gray level of a one-pixel floating point image in the unit range.
int PointLevel(std::initializer_list<double> samples, int sequence)
{
    CTestPage page(1, 1, static_cast<int>(samples.size()), 64, false, true);
    page.SetPixel<double>(0, 0, samples);
    page.extra.hasXYZ = true;
    page.extra.xyzSequence = sequence;
    CTestView view(1, 1);
    EXPECT_EQ(Convert(page, view), EResult_OK);
    return view.Gray(0, 0);
}
} // namespace

TEST(PointImageKernelsTest, TheSequenceChoosesTheShownChannel)
{
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8}, XYZ), 204);
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8}, -1), 204);
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8}, 42), 204);
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8}, ZYX), 25);
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8, 0.5}, XYZ), 102); // four channels: the mean 0.4
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8, 0.5}, VXYZ), 25);
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.8, 0.5}, ZYXV), 127);
    EXPECT_EQ(PointLevel({0.1, 0.2, 0.6}, XYZV), 76); // three channels: the mean 0.3

    CTestPage integer(1, 1, 3, 16, true);
    integer.SetPixel<short>(0, 0, {256, 512, -1024});
    integer.extra.hasXYZ = true;
    integer.extra.xyzSequence = XYZV;
    CTestView view(1, 1);
    ASSERT_EQ(Convert(integer, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 128);
    integer.extra.xyzSequence = XYZ;
    ASSERT_EQ(Convert(integer, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 124); // -1024 >> 8 = -4
}

TEST(PointImageKernelsTest, NearestPixelAtEveryZoom)
{
    CTestPage page(4, 4, 3, 8);
    for(int y = 0; y < 4; ++y)
        for(int x = 0; x < 4; ++x)
            page.SetPixel<unsigned char>(x, y, {0, 0, static_cast<unsigned char>(10 * x + 50 * y)});
    page.extra.hasXYZ = true;
    CTestView view(2, 2);
    view.Zoom(0.5, 0.5);
    view.view.reductionInterpolation = true;
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 0);
    EXPECT_EQ(view.Gray(1, 1), 120);
    CTestView empty(0, 2);
    EXPECT_EQ(Convert(page, empty), EResult_InvalidParameter);
    CTestView outside(2, 2);
    outside.Offset(5.0, 0.0);
    EXPECT_EQ(Convert(page, outside), EResult_InvalidParameter);
}

TEST(PointImageKernelsTest, RangeOfFloatingPages)
{
    CTestPage page(3, 1, 1, 32, false, true);
    page.SetUnlimited();
    page.SetPixel<float>(0, 0, {1.0f});
    page.SetPixel<float>(1, 0, {std::numeric_limits<float>::quiet_NaN()});
    page.SetPixel<float>(2, 0, {-2.5f});
    double minimum = 0.0, maximum = 0.0;
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(page.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(minimum, -2.5);
    EXPECT_EQ(maximum, 1.0);
    page.SetPixel<float>(1, 0, {std::numeric_limits<float>::infinity()});
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(page.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_TRUE(std::isinf(maximum));

    // All NaN: EResult_OK with the bounds where they started.
    CTestPage nan(2, 1, 3, 64, false, true, true);
    nan.SetUnlimited();
    for(int k = 0; k < 3; ++k)
        for(int x = 0; x < 2; ++x)
            nan.Set<double>(x, 0, k, std::nan(""));
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(nan.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(minimum, 1.7976931348623157e308);
    EXPECT_EQ(maximum, -1.7976931348623157e308);
    nan.Set<double>(1, 0, 2, -7.0); // the last plane counts
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(nan.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(minimum, -7.0);

    // A Fourier page's range comes from its block without reading a pixel.
    CTestPage fourier(2, 2, 2, 64, false, true);
    fourier.SetUnlimited();
    fourier.extra.hasFT = true;
    fourier.extra.ftMaxValue = 7.5;
    fourier.SetPixel<double>(0, 0, {100.0, -100.0});
    fourier.AttachBlocks();
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(fourier.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 7.5);
    fourier.extra.hasFT = false;
    fourier.extra.hasRFT = true;
    fourier.extra.rftMaxValue = 2.5;
    fourier.AttachBlocks();
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(fourier.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(maximum, 2.5);
    fourier.extra.hasRFT = false;
    fourier.AttachBlocks();
    ASSERT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(fourier.image.get(), minimum, maximum).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(minimum, -100.0);
    EXPECT_EQ(maximum, 100.0);

    // Pages of limited range, or not floating, have no range to find.
    CTestPage limited(3, 1, 1, 32, false, true);
    minimum = maximum = 3.0;
    EXPECT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(limited.image.get(), minimum, maximum).GetResultCode(),
              EResult_DifferentType);
    EXPECT_EQ(minimum, 3.0);
    CTestPage integer(1, 1, 1, 8);
    EXPECT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(integer.image.get(), minimum, maximum).GetResultCode(),
              EResult_DifferentType);
    EXPECT_EQ(CQVImageDisplayUtilities::GetRangeOfFloatImage(nullptr, minimum, maximum).GetResultCode(),
              EResult_NullPointer);
}
