// Levels and colours that the conversion kernels give single pixels of every kind of page. Each
// case is a one-pixel page written as a QVIF file; its thumbnail shows one colour (blue, green, red).
#include "QvifTestWriter.h"
#include "ThumbnailModel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace QvifTest;

namespace
{
const auto Table = LevelTable();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

Bgr Grey(std::uint8_t level)
{
    return {level, level, level};
}

template<typename T>
Bgr Pixel(int depth, int kind, std::initializer_list<T> values, std::vector<ExtraBlock> extra = {}, bool planar = false)
{
    Page page = PixelPage<T>(depth, kind, planar, values);
    page.extra = std::move(extra);
    return ColourOfPage(page);
}

template<typename T>
bool Drawn(int depth, int kind, std::initializer_list<T> values, std::vector<ExtraBlock> extra = {})
{
    Page page = PixelPage<T>(depth, kind, false, values);
    page.extra = std::move(extra);
    bool made = false;
    ColourOfPage(page, &made);
    return made;
}

// A one-row page of packed low-depth samples given as bytes.
Bgr PackedPixel(int width, int depth, int channels, std::vector<std::uint8_t> row, std::vector<ExtraBlock> extra = {},
                int column = 0)
{
    Page page;
    page.width = width;
    page.height = 1;
    page.pixelFormat = Format(depth, 0, channels);
    page.alignByte = 4;
    page.widthStep = RowStride(width, page.pixelFormat, 4);
    row.resize(static_cast<std::size_t>(page.widthStep), 0);
    page.pixels = row;
    page.extra = std::move(extra);
    const Picture picture = DecodeBytes(WriteFile(6, false, {page}));
    EXPECT_FALSE(picture.bgr.empty());
    if(picture.bgr.empty())
        return {0, 0, 0};
    // The thumbnail column that shows source column `column` (width a multiple of 4: scale 1).
    return picture.At(column, 0);
}
} // namespace

TEST(SingleChannelLevels, IntegerValuesShowTheirTopEightBits)
{
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {200}), Grey(200));
    for(auto [value, level] : {std::pair{-128, 0}, {-1, 127}, {0, 128}, {127, 255}})
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {static_cast<std::int8_t>(value)}), Grey(level)) << value;
    for(auto [value, level] : {std::pair{4095, 255}, {16, 1}, {15, 0}, {4096, 0}})
        EXPECT_EQ(Pixel<std::uint16_t>(12, 0, {static_cast<std::uint16_t>(value)}), Grey(level)) << value;
    EXPECT_EQ(Pixel<std::uint16_t>(16, 0, {65535}), Grey(255));
    EXPECT_EQ(Pixel<std::uint16_t>(16, 0, {256}), Grey(1));
    for(auto [value, level] : {std::pair{-32768, 0}, {-1, 127}, {32767, 255}})
        EXPECT_EQ(Pixel<std::int16_t>(16, 1, {static_cast<std::int16_t>(value)}), Grey(level)) << value;
    EXPECT_EQ(Pixel<std::uint32_t>(32, 0, {2147483648u}), Grey(128));
    EXPECT_EQ(Pixel<std::int64_t>(64, 1, {0}), Grey(128));
    EXPECT_EQ(Pixel<std::uint64_t>(64, 0, {0xAB00000000000000ull}), Grey(0xAB));
}

TEST(SingleChannelLevels, FloatingValuesUseTheLevelTable)
{
    struct Case
    {
        double value;
        std::uint8_t level;
    };
    const Case cases[] = {{1.0, Table[1000]}, {1.0000001, 255}, {0.5, Table[500]}, {-0.5, 0},         {-Inf, 0},
                          {Inf, 255},         {-0.0, Table[0]}, {NaN, Table[0]},   {0.25, Table[250]}};
    for(const Case& c : cases)
    {
        EXPECT_EQ(Pixel<double>(64, 2, {c.value}), Grey(c.level)) << c.value;
        EXPECT_EQ(Pixel<float>(32, 2, {static_cast<float>(c.value)}), Grey(c.level)) << c.value;
    }
    EXPECT_LT(Table[1000], 255);
}

TEST(FloatLevelRule, ProductWithThousandInTheValuesOwnPrecision)
{
    // The float nearest 0.7 (0.699999988) gives exactly 700 in single precision, like the double
    // 0.7; every kernel takes that entry. 0.71 is a value whose entry differs from the one below it,
    // so the rule shows in the level.
    EXPECT_EQ(Pixel<float>(32, 2, {0.7f}), Grey(Table[700]));
    EXPECT_EQ(Pixel<double>(64, 2, {0.7}), Grey(Table[700]));
    ASSERT_NE(Table[710], Table[709]);
    const Bgr expected = Grey(Table[710]);
    EXPECT_EQ(Pixel<float>(32, 2, {0.71f}), expected);
    EXPECT_EQ(Pixel<double>(64, 2, {0.71}), expected);
    EXPECT_EQ(Pixel<float>(32, 2, {0.71f, 0.71f}), expected);                      // two channels
    EXPECT_EQ(Pixel<float>(32, 2, {0.71f, 0.71f, 0.71f}), expected);               // colour, direct rule
    EXPECT_EQ(Pixel<float>(32, 2, {0.71f, 0.71f, 0.71f, 0.71f}), expected);        // four channels
    EXPECT_EQ(Pixel<float>(32, 2, {0.71f, 0.71f, 0.71f, 0.71f, 0.71f}), expected); // grey average
    EXPECT_EQ(Pixel<float>(32, 2, {0.0f, 0.0f, 0.71f}, {XYZBlock(0)}), expected);  // coordinates
}

TEST(TwoChannelLevels, TheAverageOfBothChannels)
{
    for(bool planar : {false, true})
    {
        EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {100, 201}, {}, planar), Grey(150));
        EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {255, 255}, {}, planar), Grey(255));
        EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 1}, {}, planar), Grey(0));
        EXPECT_EQ(Pixel<std::uint16_t>(9, 0, {1, 1}, {}, planar), Grey(0));
        EXPECT_EQ(Pixel<std::uint16_t>(9, 0, {3, 3}, {}, planar), Grey(1));
        EXPECT_EQ(Pixel<std::uint16_t>(9, 0, {511, 511}, {}, planar), Grey(255));
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-1, -2}, {}, planar), Grey(127));
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-128, -128}, {}, planar), Grey(0));
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {127, 127}, {}, planar), Grey(255));
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-128, 127}, {}, planar), Grey(128));
        EXPECT_EQ(Pixel<std::int16_t>(16, 1, {-32768, 32767}, {}, planar), Grey(128));
        EXPECT_EQ(Pixel<double>(64, 2, {0.25, 0.75}, {}, planar), Grey(Table[500]));
        EXPECT_EQ(Pixel<double>(64, 2, {1.5, 0.5}, {}, planar), Grey(Table[1000]));
        EXPECT_EQ(Pixel<double>(64, 2, {3.0, 0.0}, {}, planar), Grey(255));
        EXPECT_EQ(Pixel<double>(64, 2, {-0.5, 0.25}, {}, planar), Grey(0));
        EXPECT_EQ(Pixel<double>(64, 2, {2.0, -2.0}, {}, planar), Grey(Table[0]));
        EXPECT_EQ(Pixel<double>(64, 2, {NaN, 0.5}, {}, planar), Grey(Table[0]));
        EXPECT_EQ(Pixel<double>(64, 2, {Inf, -Inf}, {}, planar), Grey(Table[0]));
        EXPECT_EQ(Pixel<float>(32, 2, {static_cast<float>(Inf), 0.5f}, {}, planar), Grey(255));
    }
}

TEST(ThreeChannelColours, DirectOrders)
{
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {200, 100, 50}), (Bgr{200, 100, 50}));                  // no extra data: BGR
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {200, 100, 50}, {ColorBlock(1)}), (Bgr{50, 100, 200})); // RGB
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {200, 100, 50}, {ColorBlock(-1)}), (Bgr{200, 100, 50}));
    EXPECT_EQ(Pixel<std::int16_t>(16, 1, {-32768, 0, 32767}), (Bgr{0, 128, 255}));
    EXPECT_EQ(Pixel<std::uint16_t>(12, 0, {4095, 4096, 16}), (Bgr{255, 0, 1}));
    EXPECT_EQ(Pixel<double>(64, 2, {1.0, 2.0, 0.5}), (Bgr{Table[1000], 255, Table[500]}));
    EXPECT_EQ(Pixel<double>(64, 2, {-0.0, NaN, -Inf}), (Bgr{Table[0], Table[0], 0}));
}

TEST(ThreeChannelColours, YCbCr)
{
    const std::vector<ExtraBlock> ycbcr = {ColorBlock(6)};
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {128, 128, 128}, ycbcr), (Bgr{128, 127, 128}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {255, 128, 128}, ycbcr), (Bgr{255, 254, 255}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 128, 128}, ycbcr), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 0, 0}, {ColorBlock(7)}), (Bgr{0, 134, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 0, 0}, {ColorBlock(8)}), (Bgr{0, 134, 0}));
    // Signed chroma is centred on 0 in both storage layouts alike.
    for(bool planar : {false, true})
    {
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {0, 0, 0}, ycbcr, planar), (Bgr{128, 128, 128})) << planar;
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {127, 0, 0}, ycbcr, planar), (Bgr{255, 255, 255})) << planar;
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-128, 0, 0}, ycbcr, planar), (Bgr{0, 0, 0})) << planar;
    }
    EXPECT_EQ(Pixel<double>(64, 2, {1.0, 0.5, 0.5}, ycbcr), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.5, 0.5, 0.5}, ycbcr), (Bgr{127, 127, 127}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.0, 0.0, 0.0}, ycbcr), (Bgr{0, 134, 0}));
    EXPECT_EQ(Pixel<double>(64, 2, {NaN, 0.5, 0.5}, ycbcr), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.5, NaN, 0.5}, ycbcr), (Bgr{255, 255, 127}));
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(Pixel<std::uint64_t>(64, 0, {top, 1ull << 63, 1ull << 63}, ycbcr), (Bgr{255, 255, 255}));
}

TEST(ThreeChannelColours, HueSaturationValue)
{
    const std::vector<ExtraBlock> hsv = {ColorBlock(9)};
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 255, 255}, hsv), (Bgr{0, 0, 255}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {85, 255, 255}, hsv), (Bgr{0, 255, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {170, 255, 255}, hsv), (Bgr{255, 0, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {255, 255, 255}, hsv), (Bgr{0, 0, 255}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {43, 255, 255}, hsv), (Bgr{0, 255, 251}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 0, 255}, hsv), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 255, 128}, hsv), (Bgr{0, 0, 128}));
    EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-128, 127, 127}, hsv), (Bgr{0, 0, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {1.0, 1.0, 1.0}, hsv), (Bgr{0, 0, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.5, 1.0, 1.0}, hsv), (Bgr{255, 255, 0}));
    EXPECT_EQ(Pixel<double>(64, 2, {2.0, 1.0, 1.0}, hsv), (Bgr{0, 0, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.3, 1.0, -1.0}, hsv), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel<double>(64, 2, {NaN, 1.0, 1.0}, hsv), (Bgr{0, 0, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.3, NaN, 1.0}, hsv), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {255, 255, 0}, {ColorBlock(10)}), (Bgr{0, 0, 255})); // VSH
    EXPECT_EQ(Pixel<std::uint16_t>(12, 0, {0, 0, 8190}, hsv), (Bgr{254, 254, 254}));
}

TEST(FourChannelColours, RgbFamilyIgnoresTheFourthChannel)
{
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}), (Bgr{10, 20, 30}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 0}), (Bgr{10, 20, 30}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {ColorBlock(3)}), (Bgr{30, 20, 10})); // RGBA
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {40, 10, 20, 30}, {ColorBlock(5)}), (Bgr{30, 20, 10})); // ARGB
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {40, 10, 20, 30}, {ColorBlock(4)}), (Bgr{10, 20, 30})); // ABGR
    EXPECT_EQ(Pixel<std::int16_t>(16, 1, {-32768, 255, 32767, 0}), (Bgr{0, 128, 255}));
    EXPECT_EQ(Pixel<std::uint16_t>(12, 0, {4095, 4096, 0, 0}), (Bgr{255, 0, 0}));
    EXPECT_EQ(Pixel<float>(32, 2, {1.0f, 2.0f, -1.0f, 0.0f}), (Bgr{Table[1000], 255, 0}));
    // A three-channel sequence on four channels is no colour page: the grey average.
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {ColorBlock(1)}), Grey(25));
}

TEST(FourChannelColours, CmykInks)
{
    const std::vector<ExtraBlock> cmyk = {ColorBlock(11)};
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 0, 0, 0}, cmyk), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 100, 200, 255}, cmyk), (Bgr{0, 0, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {255, 0, 0, 0}, cmyk), (Bgr{255, 255, 0}));
    EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-128, -128, -128, -128}, cmyk), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {0.0, 0.0, 0.0, 0.5}, cmyk), Grey(127));
    EXPECT_EQ(Pixel<double>(64, 2, {0.0, 0.0, 0.0, -1.0}, cmyk), Grey(255));
    EXPECT_EQ(Pixel<double>(64, 2, {0.0, 0.0, 0.0, 2.0}, cmyk), Grey(0));
    EXPECT_EQ(Pixel<double>(64, 2, {-0.5, 1.5, 0.0, 0.0}, cmyk), (Bgr{255, 0, 255}));
    EXPECT_EQ(Pixel<double>(64, 2, {NaN, 0.0, 0.0, 0.0}, cmyk), (Bgr{255, 255, 0}));
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(Pixel<std::uint64_t>(64, 0, {0, 0, 0, 0}, cmyk), (Bgr{255, 255, 255}));
    EXPECT_EQ(Pixel<std::uint64_t>(64, 0, {top, top, top, 0}, cmyk), (Bgr{0, 0, 0}));
    // KYMC: channel 0 is K, channel 3 cyan (which drives red).
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 0, 0, 255}, {ColorBlock(12)}), (Bgr{255, 255, 0}));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {255, 0, 0, 0}, {ColorBlock(12)}), (Bgr{0, 0, 0}));
}

TEST(ManyChannelLevels, TheAverageOfAllChannels)
{
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40, 50}), Grey(30));
    EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-128, -128, -128, -128, -128}), Grey(0));
    EXPECT_EQ(Pixel<std::int8_t>(8, 1, {0, 0, 0, 0, 0}), Grey(128));
    EXPECT_EQ(Pixel<std::int8_t>(8, 1, {127, 127, 127, 127, 127}), Grey(255));
    for(bool planar : {false, true})
    {
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {-1, -1, -1, -1, -2}, {}, planar), Grey(127));
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {1, -1, 1, -1, 0}, {}, planar), Grey(128));
    }
    EXPECT_EQ(Pixel<std::uint16_t>(12, 0, {4095, 4095, 4095, 4095, 4095}), Grey(255));
    EXPECT_EQ(Pixel<std::uint16_t>(12, 0, {16, 16, 16, 16, 16}), Grey(1));
    EXPECT_EQ(Pixel<std::uint16_t>(10, 0, {2000, 2000, 2000, 2000, 2000}), Grey(244));
    EXPECT_EQ(Pixel<double>(64, 2, {1.0, 1.0, 1.0, 1.0, 1.0}), Grey(Table[1000]));
    EXPECT_EQ(Pixel<double>(64, 2, {1.0, 1.0, 1.0, 1.0, 1.00001}), Grey(255));
    EXPECT_EQ(Pixel<double>(64, 2, {-1.0, 0.0, 0.0, 0.0, 0.0}), Grey(0));
    EXPECT_EQ(Pixel<double>(64, 2, {0.0, 1.0, 0.0, 1.0, 0.5, 0.5}), Grey(Table[500]));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}), Grey(45));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30}, {ColorBlock(11)}), Grey(20));
}

TEST(LowDepthLevels, PackedSamplesFromTheLowestBitUp)
{
    EXPECT_EQ(PackedPixel(8, 1, 1, {0x01}, {}, 0), Grey(255));
    for(int column = 1; column < 8; ++column)
        EXPECT_EQ(PackedPixel(8, 1, 1, {0x01}, {}, column), Grey(0)) << column;
    EXPECT_EQ(PackedPixel(8, 1, 1, {0x80}, {}, 7), Grey(255));
    EXPECT_EQ(PackedPixel(4, 4, 1, {0x2F}, {}, 0), Grey(255));
    EXPECT_EQ(PackedPixel(4, 4, 1, {0x2F}, {}, 1), Grey(34));
    // Three 1-bit channels, BGR: channel 0 set shows pure blue.
    EXPECT_EQ(PackedPixel(4, 1, 3, {0x01}), (Bgr{255, 0, 0}));
    // Two 1-bit channels: the grey average of the bits.
    EXPECT_EQ(PackedPixel(4, 1, 2, {0x00}), Grey(0));
    EXPECT_EQ(PackedPixel(4, 1, 2, {0x02}), Grey(127));
    EXPECT_EQ(PackedPixel(4, 1, 2, {0x03}), Grey(255));
    // Five channels: two of five bits set, or nibbles 15, 15, 0, 0, 0, give 102.
    EXPECT_EQ(PackedPixel(4, 1, 5, {0x05}), Grey(102));
    EXPECT_EQ(PackedPixel(4, 4, 5, {0xFF, 0x00, 0x00}), Grey(102));
}

TEST(LowDepthLevels, FourBitColourModels)
{
    // Three 4-bit channels of column 0: channel 0 in the low nibble of byte 0, channel 1 in its high
    // nibble, channel 2 in the low nibble of byte 1.
    auto colour = [](int s0, int s1, int s2, std::int32_t sequence) {
        return PackedPixel(4, 4, 3, {static_cast<std::uint8_t>(s0 | (s1 << 4)), static_cast<std::uint8_t>(s2)},
                           {ColorBlock(sequence)});
    };
    EXPECT_EQ(colour(0, 15, 15, 9), (Bgr{0, 0, 255}));
    EXPECT_EQ(colour(5, 15, 15, 9), (Bgr{0, 255, 0}));
    EXPECT_EQ(colour(10, 15, 15, 9), (Bgr{255, 0, 0}));
    EXPECT_EQ(colour(2, 15, 15, 9), (Bgr{0, 204, 255}));
    EXPECT_EQ(colour(0, 0, 8, 9), Grey(136));
    EXPECT_EQ(colour(15, 15, 15, 9), (Bgr{0, 0, 255}));
    EXPECT_EQ(colour(8, 8, 8, 6), (Bgr{151, 127, 147}));
    EXPECT_EQ(colour(15, 8, 8, 6), (Bgr{255, 246, 255}));
    EXPECT_EQ(colour(1, 2, 3, 0), (Bgr{17, 34, 51}));

    auto ink = [](int c, int m, int y, int k) {
        return PackedPixel(4, 4, 4, {static_cast<std::uint8_t>(c | (m << 4)), static_cast<std::uint8_t>(y | (k << 4))},
                           {ColorBlock(11)});
    };
    EXPECT_EQ(ink(0, 0, 0, 0), Grey(255));
    EXPECT_EQ(ink(15, 0, 0, 0), (Bgr{255, 255, 0}));
    EXPECT_EQ(ink(3, 7, 11, 15), Grey(0));
    EXPECT_EQ(ink(0, 0, 0, 8), Grey(119));
}

TEST(FourierLevels, MagnitudeAgainstTheStoredMaximum)
{
    auto level = [](double real, double imaginary, double maximum, int type = 0, bool planar = false) {
        return Pixel<double>(64, 2, {real, imaginary}, {FourierBlock(type, maximum)}, planar)[0];
    };
    EXPECT_EQ(level(0.5, 0.5, 1000.0), 0); // magnitude below 1
    EXPECT_EQ(level(31.62, 0.0, 1000.0), 127);
    EXPECT_GE(level(1000.0, 0.0, 1000.0), 254); // the top level, L x (255 / L) truncated
    EXPECT_EQ(level(5000.0, 0.0, 1000.0), level(1000.0, 0.0, 1000.0));
    EXPECT_EQ(level(0.25, 0.0, 0.5), 127); // linear below a maximum of 1
    EXPECT_EQ(level(0.6, 0.0, 0.5), 255);
    EXPECT_EQ(level(3.0, 4.0, 5.0, 2), level(5.0, 0.0, 5.0, 2)); // magnitude 5, RFT extra data
    EXPECT_EQ(level(3.0, 4.0, 5.0, 0, true), level(5.0, 0.0, 5.0, 0, true));
    EXPECT_EQ(level(100.0, 0.0, 0.0), 0);  // a maximum of 0: black
    EXPECT_EQ(level(100.0, 0.0, -5.0), 0); // a negative maximum: black
    EXPECT_EQ(Pixel<float>(32, 2, {31.62f, 0.0f}, {FourierBlock(0, 1000.0)})[0], 127);
}

TEST(TransformLevels, MagnitudeOverAllChannels)
{
    auto level = [](std::initializer_list<double> values, double maximum, int type = 4) {
        return Pixel<double>(64, 2, values, {TransformBlock(type, maximum)})[0];
    };
    EXPECT_EQ(level({0.5}, 1.0), 127);
    EXPECT_EQ(level({2.0}, 1.0), 255);
    EXPECT_EQ(level({0.9}, 100.0), 0);
    EXPECT_EQ(level({1.0}, 100.0), 0);
    EXPECT_EQ(level({7.0}, 7.0), 254);
    EXPECT_EQ(level({-5.0}, 100.0), level({5.0}, 100.0));
    EXPECT_EQ(level({3.0, 4.0}, 100.0), level({5.0}, 100.0));
    EXPECT_EQ(level({3.0, 4.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 100.0), level({5.0}, 100.0));
    EXPECT_EQ(level({50.0}, 0.0), 0);
    EXPECT_EQ(level({50.0}, NaN), 0);
    EXPECT_EQ(level({50.0}, Inf), 0);
    EXPECT_EQ(level({50.0}, -10.0), 0);
    EXPECT_EQ(level({0.5}, 1.0, 6), 127); // ST
    EXPECT_EQ(Pixel<float>(32, 2, {0.5f}, {TransformBlock(4, 1.0)})[0], 127);
    // A CT block after other blocks is still found; CT decides over ST.
    EXPECT_EQ(Pixel<double>(64, 2, {0.5}, {ColorBlock(0), TransformBlock(6, 0.25), TransformBlock(4, 1.0)})[0], 127);
}

TEST(XYZLevels, TheZOrVChannelOrTheMean)
{
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30}, {XYZBlock(0)}), Grey(30));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30}, {XYZBlock(1)}), Grey(10));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30}, {XYZBlock(-1)}), Grey(30));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30}, {XYZBlock(9)}), Grey(30));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {XYZBlock(2)}), Grey(40));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {XYZBlock(5)}), Grey(40));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {XYZBlock(3)}), Grey(10));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {XYZBlock(4)}), Grey(10));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30, 40}, {XYZBlock(0)}), Grey(25));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {10, 20, 30}, {XYZBlock(2)}), Grey(20));
    EXPECT_EQ(Pixel<std::uint8_t>(8, 0, {77}, {XYZBlock(0)}), Grey(77));
    for(auto [value, level] : {std::pair{-128, 0}, {-1, 127}, {0, 128}, {127, 255}})
        EXPECT_EQ(Pixel<std::int8_t>(8, 1, {0, 0, static_cast<std::int8_t>(value)}, {XYZBlock(0)}), Grey(level));
    for(auto [value, level] : {std::pair{-2048, 0}, {0, 128}, {2047, 255}})
        EXPECT_EQ(Pixel<std::int16_t>(12, 1, {0, 0, static_cast<std::int16_t>(value)}, {XYZBlock(0)}), Grey(level));
    EXPECT_EQ(Pixel<std::uint16_t>(16, 0, {0, 0, 0x1234}, {XYZBlock(0)}), Grey(0x12));
    EXPECT_EQ(Pixel<std::uint16_t>(10, 0, {0, 0, 1023}, {XYZBlock(0)}), Grey(255));
    EXPECT_EQ(Pixel<std::int16_t>(16, 1, {-256, 0}, {XYZBlock(0)}), Grey(128));
    EXPECT_EQ(Pixel<std::uint16_t>(9, 0, {65535, 65535, 65535}, {XYZBlock(2)}), Grey(169));
    EXPECT_EQ(Pixel<double>(64, 2, {0, 0, -0.001}, {XYZBlock(0)}), Grey(0));
    EXPECT_EQ(Pixel<double>(64, 2, {0, 0, 1.0}, {XYZBlock(0)}), Grey(Table[1000]));
    EXPECT_EQ(Pixel<double>(64, 2, {0, 0, 1.0000001}, {XYZBlock(0)}), Grey(255));
    EXPECT_EQ(Pixel<double>(64, 2, {0, 0, NaN}, {XYZBlock(0)}), Grey(Table[0]));
}

TEST(KernelSelection, PagesThatNoKernelDrawsGiveNoThumbnail)
{
    EXPECT_FALSE(Drawn<std::uint16_t>(16, 2, {0}));                           // floating depth 16
    EXPECT_FALSE(Drawn<std::uint16_t>(12, 2, {0}, {TransformBlock(4, 1.0)})); // CT needs floating 32/64
    EXPECT_FALSE(Drawn<std::uint16_t>(12, 0, {0}, {TransformBlock(4, 1.0)}));
    EXPECT_FALSE(Drawn<std::uint8_t>(24, 0, {0, 0, 0}));                        // depth 24
    EXPECT_FALSE(Drawn<std::uint8_t>(8, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})); // 11 channels
    EXPECT_TRUE(Drawn<std::uint8_t>(8, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Drawn<std::uint8_t>(8, 0, {0}, {TransformBlock(4, 1.0), XYZBlock(0)}) == false);

    Page fourBitXyz;
    fourBitXyz.width = 4;
    fourBitXyz.height = 1;
    fourBitXyz.pixelFormat = Format(4, 0, 3);
    fourBitXyz.widthStep = RowStride(4, fourBitXyz.pixelFormat, 4);
    fourBitXyz.pixels.assign(static_cast<std::size_t>(fourBitXyz.widthStep), 0x55);
    fourBitXyz.extra = {XYZBlock(0)};
    bool made = true;
    ColourOfPage(fourBitXyz, &made);
    EXPECT_FALSE(made);
}
