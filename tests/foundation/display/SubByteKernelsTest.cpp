// Pages of 1 and 4 bits. Colours are listed as red, green, blue where the example says so.
#include <gtest/gtest.h>

#include <algorithm>

#include "DisplayTables.h"
#include "DisplayTestPages.h"

using namespace DisplayTest;

namespace
{
using Color = std::vector<int>;

// A page of one row whose bytes are given.
CTestPage RowPage(long long width, int channels, int depth, std::vector<unsigned char> row, int sequence = -2,
                  bool separated = false)
{
    CTestPage page(width, 1, channels, depth, false, false, separated);
    std::copy(row.begin(), row.begin() + static_cast<long>(std::min(row.size(), page.bytes.size())),
              page.bytes.begin());
    if(sequence != -2)
        page.SetColorSequence(sequence);
    return page;
}

// Packs samples (channel by channel within each pixel) into a 1-bit or 4-bit interleaved row.
std::vector<unsigned char> Pack(int depth, std::vector<int> samples)
{
    std::vector<unsigned char> bytes((samples.size() * static_cast<size_t>(depth) + 7) / 8, 0);
    for(size_t i = 0; i < samples.size(); ++i)
    {
        if(depth == 1)
            bytes[i / 8] |= static_cast<unsigned char>((samples[i] & 1) << (i % 8));
        else
            bytes[i / 2] |= static_cast<unsigned char>((samples[i] & 15) << (4 * (i % 2)));
    }
    return bytes;
}

// (red, green, blue) of a one-pixel page.
Color RedGreenBlue(int depth, std::vector<int> samples, int sequence)
{
    CTestPage page = RowPage(1, static_cast<int>(samples.size()), depth, Pack(depth, samples), sequence);
    CTestView view(1, 1);
    EXPECT_EQ(Convert(page, view), EResult_OK);
    const Color bgr = view.BGR(0, 0);
    return {bgr[2], bgr[1], bgr[0]};
}

Color LabelColor(int index)
{
    const unsigned int c = PixoriaLib::Foundation::DisplaySegmentationColorTable()[index];
    return {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
}

constexpr int RGB = 1, ARGB = 5, YCbCr = 6, HSV = 7, CMYK = 9;
} // namespace

TEST(SubByteKernelsTest, GrayLevelsAndLabels)
{
    CTestPage bits = RowPage(8, 1, 1, {0x05});
    CTestView view(4, 1);
    ASSERT_EQ(Convert(bits, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (Color{255, 255, 255}));
    EXPECT_EQ(view.BGR(1, 0), (Color{0, 0, 0}));
    EXPECT_EQ(view.BGR(2, 0), (Color{255, 255, 255}));
    EXPECT_EQ(view.BGR(3, 0), (Color{0, 0, 0}));

    CTestPage nibbles = RowPage(2, 1, 4, {0xA3});
    CTestView two(2, 1);
    ASSERT_EQ(Convert(nibbles, two), EResult_OK);
    EXPECT_EQ(two.Gray(0, 0), 51);
    EXPECT_EQ(two.Gray(1, 0), 170);
    two.view.pixelSegmentationMode = true;
    ASSERT_EQ(Convert(nibbles, two), EResult_OK);
    EXPECT_EQ(two.BGR(0, 0), LabelColor(3));
    EXPECT_EQ(two.BGR(1, 0), LabelColor(10));
}

TEST(SubByteKernelsTest, AlwaysTheNearestSample)
{
    CTestPage nibbles = RowPage(4, 1, 4, {0x21, 0x43});
    CTestView zoomed(16, 4);
    zoomed.Zoom(4.0, 4.0);
    ASSERT_EQ(Convert(nibbles, zoomed), EResult_OK);
    for(int x = 0; x < 16; ++x)
        for(int y = 0; y < 4; ++y)
            EXPECT_EQ(zoomed.Gray(x, y), 17 * (x / 4 + 1));
    CTestView reduced(2, 1);
    reduced.Zoom(0.5, 0.5);
    reduced.view.reductionInterpolation = true;
    ASSERT_EQ(Convert(nibbles, reduced), EResult_OK);
    EXPECT_EQ(reduced.Gray(0, 0), 17);
    EXPECT_EQ(reduced.Gray(1, 0), 51);
}

TEST(SubByteKernelsTest, ThreeChannelColourModels)
{
    EXPECT_EQ(RedGreenBlue(1, {1, 1, 1}, HSV), (Color{255, 0, 0}));
    EXPECT_EQ(RedGreenBlue(1, {0, 1, 1}, HSV), (Color{255, 0, 0}));
    EXPECT_EQ(RedGreenBlue(1, {1, 0, 1}, HSV), (Color{255, 255, 255}));
    EXPECT_EQ(RedGreenBlue(1, {1, 1, 0}, HSV), (Color{0, 0, 0}));
    struct
    {
        int hue;
        Color rgb;
    } hues[] = {{0, {255, 0, 0}},   {1, {255, 102, 0}}, {4, {101, 255, 0}}, {5, {0, 255, 0}},
                {8, {0, 203, 255}}, {10, {0, 0, 255}},  {15, {255, 0, 0}}};
    for(const auto& h : hues)
        EXPECT_EQ(RedGreenBlue(4, {h.hue, 15, 15}, HSV), h.rgb) << h.hue;

    EXPECT_EQ(RedGreenBlue(1, {1, 1, 1}, YCbCr), (Color{255, 120, 255}));
    EXPECT_EQ(RedGreenBlue(1, {0, 0, 0}, YCbCr), (Color{0, 134, 0}));
    EXPECT_EQ(RedGreenBlue(1, {1, 0, 0}, YCbCr), (Color{76, 255, 28}));
    EXPECT_EQ(RedGreenBlue(4, {15, 8, 8}, YCbCr), (Color{255, 246, 255}));
    EXPECT_EQ(RedGreenBlue(4, {8, 8, 8}, YCbCr), (Color{147, 127, 151}));
    EXPECT_EQ(RedGreenBlue(1, {1, 0, 0}, RGB), (Color{255, 0, 0}));

    // With the BGR order the bytes of that red pixel are 0, 0, 255.
    CTestPage red = RowPage(1, 3, 1, Pack(1, {1, 0, 0}), RGB);
    CTestView view(1, 1);
    ASSERT_EQ(Convert(red, view), EResult_OK);
    EXPECT_EQ(view.Pixel(0, 0)[0], 0);
    EXPECT_EQ(view.Pixel(0, 0)[2], 255);
}

TEST(SubByteKernelsTest, FourChannelAndMultiChannelPages)
{
    EXPECT_EQ(RedGreenBlue(4, {15, 0, 0, 0}, CMYK), (Color{0, 255, 255}));
    EXPECT_EQ(RedGreenBlue(4, {0, 0, 0, 5}, CMYK), (Color{170, 170, 170}));
    EXPECT_EQ(RedGreenBlue(4, {3, 9, 12, 15}, CMYK), (Color{0, 0, 0}));
    EXPECT_EQ(RedGreenBlue(1, {0, 1, 1, 0}, ARGB), (Color{255, 255, 0}));
    EXPECT_EQ(RedGreenBlue(1, {1, 1, 1, 0}, ARGB), (Color{255, 255, 0}));

    CTestPage three = RowPage(1, 3, 1, Pack(1, {1, 1, 0}));
    CTestView view(1, 1);
    ASSERT_EQ(Convert(three, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 170);
    CTestPage two = RowPage(1, 2, 4, Pack(4, {15, 0}));
    ASSERT_EQ(Convert(two, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 127);
}

TEST(SubByteKernelsTest, InterleavedAndSeparatedChannelPositions)
{
    // Column 3 of an interleaved three-channel 1-bit row: bits 9, 10 and 11 (bits 1 to 3 of byte 1).
    CTestPage page = RowPage(4, 3, 1, {0x00, 0x0E}, RGB);
    CTestView view(4, 1);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.BGR(3, 0), (Color{255, 255, 255}));
    EXPECT_EQ(view.BGR(2, 0), (Color{0, 0, 0}));

    // Channel-separated: channel j lies in plane j, column s is bit s of its row.
    CTestPage planes(4, 1, 3, 1, false, false, true);
    planes.bytes[0] = 0x08;                                                     // channel 0 (red): column 3
    planes.bytes[static_cast<size_t>(planes.Page().GetWidthStepByte())] = 0x04; // channel 1 (green): column 2
    planes.SetColorSequence(RGB);
    ASSERT_EQ(Convert(planes, view), EResult_OK);
    EXPECT_EQ(view.BGR(3, 0), (Color{0, 0, 255}));
    EXPECT_EQ(view.BGR(2, 0), (Color{0, 255, 0}));
}
