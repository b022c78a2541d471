// Zoomed out with reduction interpolation: each destination pixel shows the mean of its block.
#include <gtest/gtest.h>

#include "DisplayTables.h"
#include "DisplayTestPages.h"

using namespace DisplayTest;

namespace
{
template<typename T>
CTestPage FilledPage(long long width, long long height, int channels, int depth, bool isSigned, bool floating,
                     bool separated, T value)
{
    CTestPage page(width, height, channels, depth, isSigned, floating, separated);
    for(long long y = 0; y < height; ++y)
        for(long long x = 0; x < width; ++x)
            for(int k = 0; k < channels; ++k)
                page.Set<T>(x, y, k, value);
    return page;
}

CTestView Reduced(long long width, long long height, double scaleX, double scaleY,
                  sBufferFormat format = sBufferFormat())
{
    CTestView view(width, height, format);
    view.Zoom(scaleX, scaleY);
    view.view.reductionInterpolation = true;
    return view;
}
} // namespace

TEST(BlockAveragingTest, IntegerMeansTruncateOnce)
{
    CTestPage page(2, 2, 1, 8);
    page.SetPixel<unsigned char>(0, 0, {0});
    page.SetPixel<unsigned char>(1, 0, {0});
    page.SetPixel<unsigned char>(0, 1, {255});
    page.SetPixel<unsigned char>(1, 1, {255});
    CTestView view = Reduced(1, 1, 0.5, 0.5);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 127);

    CTestPage signedPage(2, 2, 1, 8, true);
    signedPage.SetPixel<signed char>(0, 0, {-128});
    signedPage.SetPixel<signed char>(1, 0, {-128});
    signedPage.SetPixel<signed char>(0, 1, {127});
    signedPage.SetPixel<signed char>(1, 1, {127});
    ASSERT_EQ(Convert(signedPage, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 128); // the mean -0.5 truncates to 0

    // 12-bit samples of 4095 show 255, interleaved and channel-separated.
    for(bool separated : {false, true})
    {
        CTestPage twelve = FilledPage<unsigned short>(4, 4, 2, 12, false, false, separated, 4095);
        CTestView reduced = Reduced(2, 2, 0.5, 0.5, sBufferFormat(true, false, true));
        ASSERT_EQ(Convert(twelve, reduced), EResult_OK);
        EXPECT_EQ(reduced.BGR(1, 1), (std::vector<int>{255, 255, 255})) << separated;
    }
}

TEST(BlockAveragingTest, FloatingPagesMapAndAverageInTheirOrder)
{
    // Interleaved pages map every pixel first, separated pages map the mean of the samples.
    for(bool separated : {false, true})
    {
        CTestPage page(2, 1, 2, 64, false, true, separated);
        page.SetPixel<double>(0, 0, {-1.0, -1.0});
        page.SetPixel<double>(1, 0, {1.0, 1.0});
        CTestView view = Reduced(1, 1, 0.5, 1.0);
        ASSERT_EQ(Convert(page, view), EResult_OK);
        EXPECT_EQ(view.Gray(0, 0), separated ? 0 : 127);
    }
    // 300 pixels that all show 255 do not wrap.
    CTestPage bright = FilledPage<float>(20, 15, 1, 32, false, true, false, 2.0f);
    CTestView view = Reduced(1, 1, 0.05, 1.0 / 15.0);
    ASSERT_EQ(Convert(bright, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 255);
}

TEST(BlockAveragingTest, EveryVisiblePixelIsWritten)
{
    // The last visible row and column show their blocks too.
    CTestPage page(4, 4, 1, 8);
    for(int y = 0; y < 4; ++y)
        for(int x = 0; x < 4; ++x)
            page.Set<unsigned char>(x, y, 0, static_cast<unsigned char>(10 * x + 100 * y));
    CTestView view = Reduced(3, 3, 0.5, 0.5);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), (0 + 10 + 100 + 110) / 4);
    EXPECT_EQ(view.Gray(1, 0), (20 + 30 + 120 + 130) / 4);
    EXPECT_EQ(view.Gray(0, 1), (200 + 210 + 300 % 256 + 310 % 256) / 4);
    EXPECT_EQ(view.Gray(2, 0), 0xCD); // outside the page
    EXPECT_EQ(view.Gray(0, 2), 0xCD);

    // A page smaller than one destination pixel.
    CTestPage single(1, 1, 1, 8);
    single.Set<unsigned char>(0, 0, 0, 77);
    CTestView one = Reduced(2, 2, 0.25, 0.25);
    ASSERT_EQ(Convert(single, one), EResult_OK);
    EXPECT_EQ(one.Gray(0, 0), 77);
    EXPECT_EQ(one.Gray(1, 0), 0xCD);

    // A view one column wide writes its column.
    CTestView column = Reduced(1, 2, 0.5, 0.5);
    ASSERT_EQ(Convert(page, column), EResult_OK);
    EXPECT_EQ(column.Gray(0, 0), 55);
    EXPECT_EQ(column.Gray(0, 1), (200 + 210 + 300 % 256 + 310 % 256) / 4);
}

TEST(BlockAveragingTest, EmptyBlocksWhenOneAxisZoomsIn)
{
    // Zoom 2 across and 0.5 down: every second destination column covers no source column.
    CTestPage page = FilledPage<unsigned char>(2, 4, 1, 8, false, false, false, 200);
    CTestView view = Reduced(4, 2, 2.0, 0.5);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 0);
    EXPECT_EQ(view.Gray(1, 0), 200);
    EXPECT_EQ(view.Gray(2, 1), 0);
    EXPECT_EQ(view.Gray(3, 1), 200);
    // Signed pages show 128 for an empty block.
    CTestPage signedPage = FilledPage<signed char>(2, 4, 1, 8, true, false, false, 72);
    ASSERT_EQ(Convert(signedPage, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 128);
    EXPECT_EQ(view.Gray(1, 0), 200);
    // Without reduction interpolation the same zoom samples the nearest pixel everywhere.
    view.view.reductionInterpolation = false;
    ASSERT_EQ(Convert(signedPage, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 200);
}

TEST(BlockAveragingTest, ColourComponentsAreAveragedApart)
{
    CTestPage page(2, 2, 3, 8);
    page.SetColorSequence(1); // RGB: channel 2 is blue
    page.SetPixel<unsigned char>(0, 0, {10, 20, 30});
    page.SetPixel<unsigned char>(1, 0, {11, 21, 31});
    page.SetPixel<unsigned char>(0, 1, {12, 22, 32});
    page.SetPixel<unsigned char>(1, 1, {13, 23, 37});
    for(bool bgr : {true, false})
    {
        CTestView view = Reduced(1, 1, 0.5, 0.5, sBufferFormat(true, bgr, true));
        ASSERT_EQ(Convert(page, view), EResult_OK);
        EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{32, 21, 11})) << bgr;
    }
    // Label colours of a one-channel page: the mean of each component.
    CTestPage labels(2, 1, 1, 16);
    labels.SetPixel<unsigned short>(0, 0, {1});    // (128, 0, 0) as red, green, blue
    labels.SetPixel<unsigned short>(1, 0, {1006}); // 1006 mod 1001 = 5: (128, 0, 128)
    CTestView view = Reduced(1, 1, 0.5, 1.0);
    view.view.pixelSegmentationMode = true;
    ASSERT_EQ(Convert(labels, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{64, 0, 128}));
}
