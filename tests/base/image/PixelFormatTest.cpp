#include <gtest/gtest.h>

#include "EPixelFormat.h"
#include "PixelFormatMath.h"

using namespace PixoriaLib::Base;

TEST(PixelFormatTest, EnumeratorsPackTheirFields)
{
    EXPECT_EQ(EPixelFormat_C1_U8, 8);
    EXPECT_EQ(EPixelFormat_C3_U8, 8200);
    EXPECT_EQ(EPixelFormat_C1_S16, 272);
    EXPECT_EQ(EPixelFormat_C1_F32, 544);
    EXPECT_EQ(EPixelFormat_C2_U12, 4108);
    EXPECT_EQ(EPixelFormat_C3_U16_SEPARATED, 1056784);
    EXPECT_EQ(EPixelFormat_C1_F32_Unlimited, 2097696);
    EXPECT_EQ(EPixelFormat_C10_F64_SEPARATED_Unlimited, 3183168);

    EXPECT_EQ(GetPixelFormatChannels(EPixelFormat_C10_F64_SEPARATED_Unlimited), 10);
    EXPECT_EQ(GetPixelFormatDepth(EPixelFormat_C10_F64_SEPARATED_Unlimited), 64);
    EXPECT_EQ(GetPixelFormatValueType(EPixelFormat_C10_F64_SEPARATED_Unlimited), EValueType_FloatingPoint);
    EXPECT_TRUE(IsPixelFormatChannelSeparated(EPixelFormat_C10_F64_SEPARATED_Unlimited));
    EXPECT_TRUE(IsPixelFormatUnlimited(EPixelFormat_C10_F64_SEPARATED_Unlimited));
    EXPECT_EQ(GetPixelFormatValueType(EPixelFormat_C4_S9), EValueType_Signed);
}

TEST(PixelFormatTest, ValidFormatsAreExactlyTheNamedOnes)
{
    // 26 kind/depth pairs per channel count, each with a separated twin, and the floating ones
    // (2 per twin) once more with the Unlimited flag: 560 values in all.
    int valid = 0;
    for(int value = 0; value < (1 << 22); ++value)
        valid += IsValidPixelFormat(static_cast<EPixelFormat>(value)) ? 1 : 0;
    EXPECT_EQ(valid, 560);

    EXPECT_TRUE(IsValidPixelFormat(EPixelFormat_C10_F64_SEPARATED_Unlimited));
    EXPECT_FALSE(IsValidPixelFormat(static_cast<EPixelFormat>(0)));
    EXPECT_FALSE(IsValidPixelFormat(static_cast<EPixelFormat>(EPixelFormat_C1_U8 | (1 << 21))));
    EXPECT_FALSE(IsValidPixelFormat(static_cast<EPixelFormat>(0x104)));  // signed 4-bit
    EXPECT_FALSE(IsValidPixelFormat(static_cast<EPixelFormat>(0xA008))); // 11 channels
    EXPECT_FALSE(IsValidPixelFormat(static_cast<EPixelFormat>(EPixelFormat_C1_U8 | (1 << 16))));
}

TEST(PixelFormatTest, PixelSizes)
{
    struct Case
    {
        EPixelFormat format;
        int bits;
        int bytes;
    };
    const Case cases[] = {
        {EPixelFormat_C3_U12, 48, 6},           {EPixelFormat_C3_U1, 3, 1},     {EPixelFormat_C1_U4, 4, 1},
        {EPixelFormat_C3_U16_SEPARATED, 16, 2}, {EPixelFormat_C4_F64, 256, 32}, {EPixelFormat_C3_U8, 24, 3},
        {EPixelFormat_C3_U4_SEPARATED, 4, 1},   {EPixelFormat_C10_S9, 160, 20}, {static_cast<EPixelFormat>(0), 0, 0},
    };
    for(const Case& c : cases)
    {
        EXPECT_EQ(PixelFormatMath::FormatPixelSizeBit(c.format, 8), c.bits) << c.format;
        EXPECT_EQ(PixelFormatMath::FormatPixelSizeByte(c.format, 8), c.bytes) << c.format;
    }
    // A depth byte of 0 takes the page's depth.
    EXPECT_EQ(PixelFormatMath::FormatPixelSizeBit(static_cast<EPixelFormat>(0x2000), 16), 48);
    EXPECT_EQ(PixelFormatMath::FormatPixelSizeByte(static_cast<EPixelFormat>(0x100000), 12), 2);
    EXPECT_EQ(PixelFormatMath::PixelSizeByte(3, 1), 1);
    EXPECT_EQ(PixelFormatMath::PixelSizeBit(3, 12), 48);
}

TEST(PixelFormatTest, WidthStepForEveryAlignment)
{
    struct Case
    {
        long long width;
        EPixelFormat format;
        int align;
        long long step;
    };
    const Case cases[] = {
        {3, EPixelFormat_C3_U8, 4, 12},
        {5, EPixelFormat_C1_U1, 4, 4},
        {5, EPixelFormat_C1_U4, 1, 3},
        {10, EPixelFormat_C3_U8, 0, 30},
        {7, EPixelFormat_C3_U16_SEPARATED, 4, 16},
        {0, EPixelFormat_C3_U8, 4, 0},
        {17, EPixelFormat_C1_U1, 0, 3},
        {17, EPixelFormat_C3_U1, 1, 7}, // 51 bits
        {3, EPixelFormat_C2_U4, 2, 4},  // 24 bits = 3 bytes, to 4
        {10, static_cast<EPixelFormat>(0), 4, 0},
    };
    for(const Case& c : cases)
        EXPECT_EQ(PixelFormatMath::WidthStep(c.width, c.format, c.align, 8), c.step)
            << c.width << " " << c.format << " " << c.align;

    // Every alignment from 1 to 64 rounds a 3-byte-pixel row of width 7 (21 bytes) up to its
    // next multiple.
    for(int align = 1; align <= 64; ++align)
    {
        const long long expected = (21 + align - 1) / align * align;
        EXPECT_EQ(PixelFormatMath::WidthStep(7, EPixelFormat_C3_U8, align, 8), expected) << align;
    }
    // Widths that no buffer can hold saturate instead of wrapping.
    EXPECT_EQ(PixelFormatMath::WidthStep(1LL << 62, EPixelFormat_C4_F64, 4, 8), INT64_MAX);
}
