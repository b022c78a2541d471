// Reading pixel values: checked and unchecked reads and the bilinear sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// An image of width x height samples of type T taken from values, row by row.
template<typename T>
CQVImage ImageOf(long long width, long long height, EPixelFormat format, const std::vector<T>& values)
{
    CQVImage image;
    image.Create(width, height, CMultiVar<int>(), format, 4);
    for(long long y = 0; y < height; ++y)
        std::memcpy(image.GetYOffsetTable()[y], values.data() + y * width, static_cast<size_t>(width) * sizeof(T));
    return image;
}

// The bilinear interpolation of a grid at (x, y), in long double, written from its definition: the
// weighted mean of the four surrounding samples (edges clamp to the last row and column).
template<typename T>
long double Bilinear(const std::vector<T>& grid, long long width, long long height, double x, double y)
{
    const long long x0 = static_cast<long long>(std::floor(x));
    const long long y0 = static_cast<long long>(std::floor(y));
    const long long x1 = std::min(x0 + 1, width - 1);
    const long long y1 = std::min(y0 + 1, height - 1);
    const long double ax = x - x0;
    const long double ay = y - y0;
    auto at = [&](long long cx, long long cy) { return static_cast<long double>(grid[cy * width + cx]); };
    const long double top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * ax;
    const long double bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * ax;
    return top + (bottom - top) * ay;
}
} // namespace

TEST(ImagePixelAccessTest, GetPixelChecksPositionAndChannels)
{
    const CQVImage empty;
    unsigned char value = 77;
    for(auto [x, y] : {std::pair{0LL, 0LL}, std::pair{-1LL, 0LL}, std::pair{3LL, 3LL}})
        EXPECT_EQ(empty.GetPixel(x, y, value).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(value, 77);

    CQVImage image(4, 3, CMultiVar<int>(1, 2, 3), EPixelFormat_C3_U8);
    unsigned char a = 0, b = 0, c = 0;
    EXPECT_EQ(image.GetPixel(3, 2, a, b, c).GetResultCode(), EResult_OK);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(image.GetPixel(4, 0, a, b, c).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.GetPixel(0, -1, a, b, c).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.GetPixel(0, 0, value).GetResultCode(), EResult_UnsupportedChannels);
    // A wider type than the samples would read past the last pixel.
    unsigned int wide = 0;
    EXPECT_EQ(image.GetPixel(3, 2, wide).GetResultCode(), EResult_UnsupportedType);

    CQVImage gray(4, 3, CMultiVar<int>(9), EPixelFormat_C1_U8);
    EXPECT_EQ(gray.GetPixel(0, 0, a, b, c).GetResultCode(), EResult_UnsupportedChannels);
    EXPECT_EQ(gray.GetPixel(3, 2, value).GetResultCode(), EResult_OK);
    EXPECT_EQ(value, 9);
}

TEST(ImagePixelAccessTest, PlanesListsAndUncheckedReads)
{
    CQVImage planes(5, 4, CMultiVar<int>(100, -200, 300), EPixelFormat_C3_S16_SEPARATED);
    short first = 0, second = 0, third = 0;
    ASSERT_EQ(planes.GetPixel(4, 3, first, second, third).GetResultCode(), EResult_OK);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(second, -200);
    EXPECT_EQ(third, 300);
    first = second = third = 0;
    planes.GetPixelUnsafe(2, 1, first, second, third);
    EXPECT_EQ(third, 300);

    CQVImage four(2, 2, CMultiVar<double>(0.5, 1.5, 2.5, 3.5), EPixelFormat_C4_F64);
    CQVArray<double> values;
    values.PushBack(-1.0);
    ASSERT_EQ(four.GetPixel(1, 1, values).GetResultCode(), EResult_OK);
    ASSERT_EQ(values.GetCount(), 4);
    EXPECT_EQ(values.GetAt(0), 0.5);
    EXPECT_EQ(values.GetAt(3), 3.5);
    double single = 0.0;
    four.GetPixelUnsafe(0, 1, single);
    EXPECT_EQ(single, 0.5);

    // On packed pages the value is the byte that holds the pixel.
    CQVImage bits(10, 1, CMultiVar<int>(1), EPixelFormat_C1_U1);
    unsigned char byte = 0;
    ASSERT_EQ(bits.GetPixel(9, 0, byte).GetResultCode(), EResult_OK);
    EXPECT_EQ(byte, 0x03);
}

TEST(ImagePixelAccessTest, SubPixelEdgeCases)
{
    const CQVImage image = ImageOf<unsigned char>(3, 2, EPixelFormat_C1_U8, {10, 20, 40, 50, 60, 80});
    int whole = 0;
    double real = 0.0;
    EXPECT_EQ(image.GetSubPixel(0.5f, 0.0f, whole).GetResultCode(), EResult_OK);
    EXPECT_EQ(whole, 15);
    EXPECT_EQ(image.GetSubPixel(0.25f, 0.0f, whole).GetResultCode(), EResult_OK);
    EXPECT_EQ(whole, 12);
    EXPECT_EQ(image.GetSubPixel(0.25f, 0.0f, real).GetResultCode(), EResult_OK);
    EXPECT_EQ(real, 12.5);
    EXPECT_EQ(image.GetSubPixel(2.0f, 1.0f, real).GetResultCode(), EResult_OK); // the corner itself
    EXPECT_EQ(real, 80.0);

    real = -1.0;
    for(auto [x, y] : {std::pair{2.5f, 0.0f}, std::pair{-0.001f, 0.0f}, std::pair{0.0f, 1.01f},
                       std::pair{std::nanf(""), 0.0f}, std::pair{0.0f, std::numeric_limits<float>::infinity()}})
        EXPECT_EQ(image.GetSubPixel(x, y, real).GetResultCode(), EResult_OutOfRange) << x << " " << y;
    EXPECT_EQ(real, -1.0);

    unsigned char a = 0, b = 0, c = 0;
    EXPECT_EQ(image.GetSubPixel(0.5f, 0.5f, a, b, c).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(CQVImage(4, 4, CMultiVar<int>(1, 2, 3), EPixelFormat_C3_U8).GetSubPixel(0.5f, 0.5f, real).GetResultCode(),
              EResult_UnsupportedFormat);
    EXPECT_EQ(CQVImage(8, 4, CMultiVar<int>(1), EPixelFormat_C1_U1).GetSubPixel(0.5f, 0.5f, real).GetResultCode(),
              EResult_UnsupportedFormat);

    // A 12-bit page reads 16-bit samples.
    const CQVImage twelve = ImageOf<unsigned short>(2, 1, EPixelFormat_C1_U12, {4000, 4090});
    EXPECT_EQ(twelve.GetSubPixel(0.5f, 0.0f, real).GetResultCode(), EResult_OK);
    EXPECT_EQ(real, 4045.0);
}

// Every one-channel pixel type against the interpolation computed here from its definition.
template<typename T>
void CheckAgainstReference(EPixelFormat format, double low, double high, double tolerance)
{
    const long long width = 17;
    const long long height = 11;
    std::mt19937 random(static_cast<unsigned>(format));
    std::uniform_real_distribution<double> sample(low, high);
    std::vector<T> grid(static_cast<size_t>(width * height));
    for(T& value : grid)
        value = static_cast<T>(sample(random));
    CQVImage image = ImageOf<T>(width, height, format, grid);
    EXPECT_EQ(image.IsChannelSeparated(), (format & (1 << 20)) != 0);

    std::uniform_real_distribution<float> px(0.0f, static_cast<float>(width - 1));
    std::uniform_real_distribution<float> py(0.0f, static_cast<float>(height - 1));
    for(int i = 0; i < 500; ++i)
    {
        const float x = i == 0 ? static_cast<float>(width - 1) : px(random);
        const float y = i == 0 ? static_cast<float>(height - 1) : py(random);
        double value = 0.0;
        ASSERT_EQ(image.GetSubPixel(x, y, value).GetResultCode(), EResult_OK);
        const long double expected = Bilinear(grid, width, height, x, y);
        EXPECT_NEAR(value, static_cast<double>(expected), tolerance * std::max({1.0, std::fabs(low), std::fabs(high)}))
            << format << " at " << x << ", " << y;
    }
}

TEST(ImagePixelAccessTest, SubPixelMatchesBilinearReference)
{
    CheckAgainstReference<unsigned char>(EPixelFormat_C1_U8, 0, 255, 1e-5);
    CheckAgainstReference<signed char>(EPixelFormat_C1_S8, -128, 127, 1e-5);
    CheckAgainstReference<unsigned short>(EPixelFormat_C1_U16, 0, 65535, 1e-5);
    CheckAgainstReference<short>(EPixelFormat_C1_S10, -512, 511, 1e-5);
    CheckAgainstReference<unsigned int>(EPixelFormat_C1_U32, 0, 4e9, 1e-5);
    CheckAgainstReference<int>(EPixelFormat_C1_S32, -2e9, 2e9, 1e-5);
    CheckAgainstReference<unsigned long long>(EPixelFormat_C1_U64, 0, 1e18, 1e-5);
    CheckAgainstReference<long long>(EPixelFormat_C1_S64, -1e18, 1e18, 1e-5);
    CheckAgainstReference<float>(EPixelFormat_C1_F32, -1e3, 1e3, 1e-5);
    CheckAgainstReference<float>(EPixelFormat_C1_F32_SEPARATED_Unlimited, -1e3, 1e3, 1e-5);
    CheckAgainstReference<double>(EPixelFormat_C1_F64, -1e6, 1e6, 1e-6);
}

TEST(ImagePixelAccessTest, SubPixelOnDoublePagesIsComputedInDouble)
{
    // Values that single precision cannot hold apart.
    const CQVImage image = ImageOf<double>(2, 1, EPixelFormat_C1_F64, {1.0, 1.0 + 1e-12});
    double value = 0.0;
    ASSERT_EQ(image.GetSubPixel(0.5f, 0.0f, value).GetResultCode(), EResult_OK);
    EXPECT_DOUBLE_EQ(value, 1.0 + 0.5e-12);
    EXPECT_NE(value, 1.0);
}
