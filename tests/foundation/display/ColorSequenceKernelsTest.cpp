// Three- and four-channel colour pages: direct mapping, YCbCr, HSV, the floating colour models,
// the additive orders and CMYK. Colours are listed as blue, green, red.
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestPages.h"

using namespace DisplayTest;

namespace
{
using Color = std::vector<int>;

// One pixel of a colour page drawn at zoom 1.
template<typename T>
Color DrawPixel(std::initializer_list<T> samples, int sequence, int depth, bool isSigned, bool floating,
                bool separated = false, double rangeMin = 0.0, double rangeMax = 1.0, bool bgrOrder = true)
{
    CTestPage page(1, 1, static_cast<int>(samples.size()), depth, isSigned, floating, separated);
    page.SetPixel<T>(0, 0, samples);
    page.SetColorSequence(sequence);
    CTestView view(1, 1, sBufferFormat(true, bgrOrder, true));
    view.Range(rangeMin, rangeMax);
    EXPECT_EQ(Convert(page, view), EResult_OK);
    return view.BGR(0, 0);
}

Color Unsigned8(std::initializer_list<unsigned char> samples, int sequence, bool separated = false)
{
    return DrawPixel<unsigned char>(samples, sequence, 8, false, false, separated);
}

Color Signed8(std::initializer_list<signed char> samples, int sequence, bool separated = false)
{
    return DrawPixel<signed char>(samples, sequence, 8, true, false, separated);
}

Color UnitDouble(std::initializer_list<double> samples, int sequence)
{
    return DrawPixel<double>(samples, sequence, 64, false, true);
}

constexpr int BGR = 0, RGB = 1, BGRA = 2, RGBA = 3, ABGR = 4, ARGB = 5, YCbCr = 6, HSV = 7, VSH = 8, CMYK = 9,
              KYMC = 10, Lab = 11, baL = 12, HSI = 13, HSL = 15, LCh = 17, OkLab = 19, OkLCh = 21;
} // namespace

TEST(ColorSequenceKernelsTest, DirectMappingFollowsTheChannelOrder)
{
    EXPECT_EQ(Unsigned8({10, 20, 30}, -1), (Color{10, 20, 30}));
    EXPECT_EQ(Unsigned8({10, 20, 30}, BGR), (Color{10, 20, 30}));
    EXPECT_EQ(Unsigned8({10, 20, 30}, RGB), (Color{30, 20, 10}));
    EXPECT_EQ(Unsigned8({10, 20, 30}, RGB, true), (Color{30, 20, 10}));
    EXPECT_EQ((DrawPixel<unsigned char>({10, 20, 30}, BGR, 8, false, false, false, 0, 1, false)), (Color{10, 20, 30}));
    EXPECT_EQ(Signed8({-128, 0, 127}, BGR), (Color{0, 128, 255}));
    EXPECT_EQ(DrawPixel<unsigned short>({4095, 4096, 16}, BGR, 12, false, false), (Color{255, 0, 1}));
    // Models that only floating unit-range pages convert are shown directly elsewhere.
    for(int sequence : {Lab, HSI, HSL, LCh, OkLab, OkLCh})
        EXPECT_EQ(Unsigned8({10, 20, 30}, sequence), (Color{10, 20, 30})) << sequence;
    EXPECT_EQ(Unsigned8({10, 20, 30}, baL), (Color{30, 20, 10})); // b, a, L stored: L shows as blue
    // 100 in the range 0 .. 255 is float table entry 392.
    EXPECT_EQ((DrawPixel<double>({100.0, 0.0, 255.0}, Lab, 64, false, true, false, 0.0, 255.0)), (Color{99, 0, 255}));
    EXPECT_EQ((DrawPixel<double>({0.5, 0.5, 0.5}, Lab, 64, false, true, false, 0.0, 1.000000000000001)),
              (Color{127, 127, 127}));
    // Float pages form the unit-range product in single precision.
    EXPECT_EQ(DrawPixel<float>({0.5f, -0.1f, 1.5f}, BGR, 32, false, true), (Color{127, 0, 255}));
}

TEST(ColorSequenceKernelsTest, HSVAndYCbCrOnEveryPageKind)
{
    EXPECT_EQ(Unsigned8({0, 255, 255}, HSV), (Color{0, 0, 255}));
    EXPECT_EQ(Unsigned8({255, 255, 255}, HSV), (Color{0, 0, 255}));
    EXPECT_EQ(Unsigned8({255, 255, 0}, VSH), (Color{0, 0, 255})); // V, S, H stored in reverse
    EXPECT_EQ(Signed8({-128, 127, 127}, HSV), (Color{0, 0, 255}));
    EXPECT_EQ((DrawPixel<double>({0.0, 255.0, 255.0}, HSV, 64, false, true, false, 0.0, 255.0)), (Color{0, 0, 255}));

    EXPECT_EQ(Unsigned8({0, 128, 128}, YCbCr), (Color{0, 0, 0}));
    EXPECT_EQ(UnitDouble({1.0, 0.5, 0.5}, YCbCr), (Color{255, 255, 255}));
    // Signed chroma is centred on zero, interleaved and planar alike.
    EXPECT_EQ(Signed8({127, 0, 0}, YCbCr), (Color{255, 255, 255}));
    EXPECT_EQ(Signed8({127, 0, 0}, YCbCr, true), (Color{255, 255, 255}));
    EXPECT_EQ(Signed8({0, 0, 0}, YCbCr), (Color{128, 128, 128}));
    EXPECT_EQ(Signed8({0, 0, 0}, YCbCr, true), (Color{128, 128, 128}));
    EXPECT_EQ(Signed8({-128, 127, -128}, YCbCr), Signed8({-128, 127, -128}, YCbCr, true));
}

TEST(ColorSequenceKernelsTest, FloatingColourModelsInTheUnitRange)
{
    EXPECT_EQ(UnitDouble({100.0, 0.0, 0.0}, Lab), (Color{254, 255, 254}));
    EXPECT_EQ(UnitDouble({50.0, 0.0, 0.0}, Lab), (Color{118, 118, 118}));
    EXPECT_EQ(UnitDouble({0.0, 0.0, 100.0}, baL), (Color{254, 255, 254}));
    for(double hue : {0.0, 1.0, 4.0})
        EXPECT_EQ(UnitDouble({50.0, 0.0, hue}, LCh), UnitDouble({50.0, 0.0, 0.0}, Lab));
    EXPECT_EQ(UnitDouble({1.0, 0.0, 0.0}, OkLab), (Color{254, 254, 254}));
    EXPECT_EQ(UnitDouble({0.5, 0.0, 0.0}, OkLab), (Color{99, 99, 99}));
    EXPECT_EQ(UnitDouble({0.5, 0.0, 2.0}, OkLCh), UnitDouble({0.5, 0.0, 0.0}, OkLab));
    EXPECT_EQ(UnitDouble({0.0, 0.0, 0.5}, HSI), (Color{127, 127, 127}));
    EXPECT_EQ(UnitDouble({361.0, 0.5, 0.5}, HSI), (Color{0, 0, 0}));
    EXPECT_EQ(UnitDouble({-1.0, 0.5, 0.5}, HSI), (Color{0, 0, 0}));
    EXPECT_EQ(UnitDouble({0.0, 1.0, 0.5}, HSL), (Color{0, 0, 255}));
    EXPECT_EQ(UnitDouble({360.0, 1.0, 0.5}, HSL), (Color{0, 0, 255}));
    EXPECT_EQ(UnitDouble({400.0, 1.0, 0.5}, HSL), (Color{0, 0, 0}));
    EXPECT_EQ(UnitDouble({-30.0, 1.0, 0.5}, HSL), (Color{0, 129, 255}));
}

TEST(ColorSequenceKernelsTest, FourChannelOrdersHideAlpha)
{
    EXPECT_EQ(Unsigned8({10, 20, 30, 40}, BGRA), (Color{10, 20, 30}));
    EXPECT_EQ(Unsigned8({10, 20, 30, 0}, BGRA), (Color{10, 20, 30}));
    EXPECT_EQ(Unsigned8({10, 20, 30, 40}, RGBA), (Color{30, 20, 10}));
    EXPECT_EQ(Unsigned8({10, 20, 30, 40}, ABGR), (Color{20, 30, 40}));
    EXPECT_EQ(Unsigned8({10, 20, 30, 40}, ARGB), (Color{40, 30, 20}));
    EXPECT_EQ(Unsigned8({10, 20, 30, 40}, -1), (Color{10, 20, 30}));
    EXPECT_EQ(Unsigned8({10, 20, 30, 40}, ARGB, true), (Color{40, 30, 20}));
    EXPECT_EQ((DrawPixel<unsigned char>({10, 20, 30, 40}, BGRA, 8, false, false, false, 0, 1, false)),
              (Color{10, 20, 30}));
    EXPECT_EQ((DrawPixel<short>({-32768, 0, 32767, 5}, BGRA, 16, true, false)), (Color{0, 128, 255}));
    EXPECT_EQ(DrawPixel<unsigned short>({4095, 4096, 0, 0}, BGRA, 12, false, false), (Color{255, 0, 0}));
    EXPECT_EQ(DrawPixel<float>({0.5f, -0.1f, 1.5f, 0.0f}, BGRA, 32, false, true), (Color{127, 0, 255}));
    EXPECT_EQ(DrawPixel<float>({1.0f, 0.0f, 0.0f, 0.0f}, BGRA, 32, false, true), (Color{255, 0, 0}));
    EXPECT_EQ((DrawPixel<double>({200.0, 0.0, 0.0, 0.0}, BGRA, 64, false, true, false, 100.0, 300.0)),
              (Color{127, 0, 0}));
    EXPECT_EQ((DrawPixel<double>({4.0, 5.0, 6.0, 0.0}, BGRA, 64, false, true, false, 5.0, 5.0)), (Color{0, 0, 255}));
}

TEST(ColorSequenceKernelsTest, SubtractiveInks)
{
    EXPECT_EQ(Unsigned8({0, 0, 0, 0}, CMYK), (Color{255, 255, 255}));
    EXPECT_EQ(Unsigned8({128, 128, 128, 128}, CMYK), (Color{63, 63, 63}));
    EXPECT_EQ(Unsigned8({255, 0, 0, 0}, CMYK), (Color{255, 255, 0}));
    EXPECT_EQ(Unsigned8({30, 60, 90, 255}, CMYK), (Color{0, 0, 0}));
    EXPECT_EQ(Unsigned8({0, 0, 0, 255}, KYMC), (Color{255, 255, 0}));
    EXPECT_EQ(Signed8({-128, -128, -128, -128}, CMYK), (Color{255, 255, 255}));
    EXPECT_EQ(Signed8({0, 0, 0, 0}, CMYK), (Color{63, 63, 63}));
    // Floating inks in the unit range are clamped to 0 .. 1.
    EXPECT_EQ(DrawPixel<double>({-0.2, 1.2, 0.5, 0.0}, CMYK, 64, false, true), (Color{127, 0, 255}));
    EXPECT_EQ(DrawPixel<float>({0.0f, 0.0f, 0.0f, 0.5f}, CMYK, 32, false, true), (Color{127, 127, 127}));
    // An empty range counts as a range of 1.
    EXPECT_EQ((DrawPixel<double>({5.0, 6.0, 5.0, 5.0}, CMYK, 64, false, true, false, 5.0, 5.0)), (Color{255, 0, 255}));
}

TEST(ColorSequenceKernelsTest, MultiChannelGrayMean)
{
    EXPECT_EQ(Unsigned8({10, 20, 30, 40, 51}, -1), (Color{30, 30, 30}));
    EXPECT_EQ(Signed8({-128, -128, -128, -128, 127}, -1), (Color{51, 51, 51}));
    EXPECT_EQ(UnitDouble({0.2, 0.4, 0.9}, -1).size(), 3u);
    CTestPage page(1, 1, 3, 64, false, true);
    page.SetPixel<double>(0, 0, {0.2, 0.4, 0.9});
    CTestView view(1, 1);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 127);
    // Ten 16-bit channels of 4095 at depth 12.
    CTestPage ten(1, 1, 10, 12, false, false, true);
    for(int k = 0; k < 10; ++k)
        ten.Set<unsigned short>(0, 0, k, 4095);
    ASSERT_EQ(Convert(ten, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 255);
}
