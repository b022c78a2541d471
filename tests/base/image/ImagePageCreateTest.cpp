#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::vector<unsigned char> Row(const CQVImage& image, long long row)
{
    const unsigned char* start = image.GetYOffsetTable()[row];
    return std::vector<unsigned char>(start, start + image.GetWidthStepByte());
}

EColorSequence ColorOf(const CQVImage& image)
{
    const auto* color = dynamic_cast<const CQVImageExtraDataColor*>(image.GetExtraData(EImageExtraDataType_Color, 0));
    return color ? color->GetColorSequence() : EColorSequence_Default;
}
} // namespace

TEST(ImagePageCreateTest, FillsEveryPixelAndMarksColour)
{
    CQVImage image;
    ASSERT_EQ(image.Create(640, 480, CMultiVar<int>(7), EPixelFormat_C3_U8, 4).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetWidthStepByte(), 1920);
    EXPECT_EQ(image.GetImageSizeByte(), 1920 * 480);
    EXPECT_EQ(image.GetChannels(), 3);
    EXPECT_EQ(image.GetPixelSizeByte(), 3);
    EXPECT_TRUE(image.IsColor());
    EXPECT_EQ(ColorOf(image), EColorSequence_BGR);
    for(long long y : {0LL, 239LL, 479LL})
        for(unsigned char byte : Row(image, y))
            ASSERT_EQ(byte, 7);

    ASSERT_EQ(image.Create(5, 2, CMultiVar<int>(1, 2, 3, 4), EPixelFormat_C4_U8, 4).GetResultCode(), EResult_OK);
    EXPECT_EQ(ColorOf(image), EColorSequence_BGRA);
    EXPECT_EQ(image.GetExtraDataCount(), 1);

    ASSERT_EQ(image.Create(5, 2, CMultiVar<int>(1), EPixelFormat_C2_U8, 4).GetResultCode(), EResult_OK);
    EXPECT_FALSE(image.IsColor());
}

TEST(ImagePageCreateTest, RowLayoutsOfPackedAndInterleavedFormats)
{
    struct Case
    {
        const char* what;
        EPixelFormat format;
        long long width;
        CMultiVar<int> value;
        int align;
        std::vector<unsigned char> row;
    };
    const Case cases[] = {
        {"C1_U1 width 10", EPixelFormat_C1_U1, 10, CMultiVar<int>(1), 4, {0xFF, 0x03, 0x00, 0x00}},
        {"C2_U4 width 3", EPixelFormat_C2_U4, 3, CMultiVar<int>(1, 2), 4, {0x21, 0x21, 0x21, 0x00}},
        {"C3_U8 width 3",
         EPixelFormat_C3_U8,
         3,
         CMultiVar<int>(10, 20, 30),
         4,
         {10, 20, 30, 10, 20, 30, 10, 20, 30, 0, 0, 0}},
        {"C1_U4 width 3", EPixelFormat_C1_U4, 3, CMultiVar<int>(9), 1, {0x99, 0x09}},
        {"C3_U1 width 3", EPixelFormat_C3_U1, 3, CMultiVar<int>(1, 0, 1), 1, {0x6D, 0x01}},
        {"C1_U12 width 2", EPixelFormat_C1_U12, 2, CMultiVar<int>(0xABC), 4, {0xBC, 0x0A, 0xBC, 0x0A}},
        {"C2_S16 width 1", EPixelFormat_C2_S16, 1, CMultiVar<int>(-2, 300), 4, {0xFE, 0xFF, 0x2C, 0x01}},
    };
    for(const Case& c : cases)
    {
        CQVImage image;
        ASSERT_EQ(image.Create(c.width, 3, c.value, c.format, c.align).GetResultCode(), EResult_OK) << c.what;
        for(long long y = 0; y < 3; ++y)
            EXPECT_EQ(Row(image, y), c.row) << c.what << " row " << y;
    }
}

TEST(ImagePageCreateTest, FloatingFillsAndSeparatedPlanes)
{
    CQVImage image;
    ASSERT_EQ(image.Create(3, 2, CMultiVar<double>(1.5, -2.25), EPixelFormat_C2_F32, 4).GetResultCode(), EResult_OK);
    const float* row = reinterpret_cast<const float*>(image.GetYOffsetTable()[1]);
    EXPECT_EQ(row[0], 1.5f);
    EXPECT_EQ(row[1], -2.25f);
    EXPECT_EQ(row[4], 1.5f);

    // Each plane holds its own channel; the plane step is height x width step.
    ASSERT_EQ(image.Create(7, 5, CMultiVar<int>(1, 2, 3), EPixelFormat_C3_U16_SEPARATED, 4).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(image.GetWidthStepByte(), 16);
    EXPECT_EQ(image.GetImageSizeByte(), 240);
    EXPECT_EQ(image.GetSeparatedChannelStepByte(), 80);
    EXPECT_EQ(image.GetPixelSizeByte(), 2);
    for(int k = 0; k < 3; ++k)
    {
        const unsigned short* planeRow = reinterpret_cast<const unsigned short*>(image.GetYOffsetTable()[k * 5 + 4]);
        for(int x = 0; x < 7; ++x)
            EXPECT_EQ(planeRow[x], k + 1);
    }
}

TEST(ImagePageCreateTest, ValueRanges)
{
    struct Case
    {
        const char* what;
        EPixelFormat format;
        CResult (*create)(CQVImage&, EPixelFormat);
        EResult code;
    };
    const Case cases[] = {
        {"-129 signed 8", EPixelFormat_C1_S8,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<int>(-129), f, 4)); },
         EResult_OutOfRange},
        {"-128 signed 8", EPixelFormat_C1_S8,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<int>(-128), f, 4)); }, EResult_OK},
        {"unsigned 100 signed 8", EPixelFormat_C1_S8,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<unsigned int>(100u), f, 4)); },
         EResult_OK},
        {"unsigned 100 three signed 8", EPixelFormat_C3_S8,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<unsigned int>(100u), f, 4)); },
         EResult_OK},
        {"255.9 one channel", EPixelFormat_C1_U8,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<double>(255.9), f, 4)); },
         EResult_OK},
        {"255.9 three channels", EPixelFormat_C3_U8,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<double>(255.9), f, 4)); },
         EResult_OutOfRange},
        {"4096 in 12 bits", EPixelFormat_C1_U12,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<int>(4096), f, 4)); },
         EResult_OutOfRange},
        {"-1 unsigned 32", EPixelFormat_C1_U32,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<long long>(-1), f, 4)); },
         EResult_OutOfRange},
        {"2^64-1 unsigned 64", EPixelFormat_C1_U64,
         [](CQVImage& i, EPixelFormat f) {
             return CResult(i.Create(2, 2, CMultiVar<unsigned long long>(~0ULL), f, 4));
         },
         EResult_OK},
        {"2^64 as double", EPixelFormat_C1_U64,
         [](CQVImage& i, EPixelFormat f) {
             return CResult(i.Create(2, 2, CMultiVar<double>(18446744073709551616.0), f, 4));
         },
         EResult_OutOfRange},
        {"1e39 in float", EPixelFormat_C1_F32,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<double>(1e39), f, 4)); },
         EResult_OutOfRange},
        {"1e300 in double", EPixelFormat_C1_F64,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<double>(1e300), f, 4)); },
         EResult_OK},
        {"2 in one bit", EPixelFormat_C1_U1,
         [](CQVImage& i, EPixelFormat f) { return CResult(i.Create(2, 2, CMultiVar<int>(2), f, 4)); },
         EResult_OutOfRange},
    };
    for(const Case& c : cases)
    {
        CQVImage image;
        EXPECT_EQ(c.create(image, c.format).GetResultCode(), c.code) << c.what;
        EXPECT_EQ(image.GetBuffer() != nullptr, c.code == EResult_OK) << c.what;
    }

    CQVImage image;
    ASSERT_EQ(image.Create(2, 2, CMultiVar<double>(255.9), EPixelFormat_C1_U8, 4).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetBuffer()[0], 255);
}

TEST(ImagePageCreateTest, ValidationOrderAndRefusedArguments)
{
    struct Case
    {
        const char* what;
        long long width;
        long long height;
        EPixelFormat format;
        CMultiVar<int> value;
        EResult code;
    };
    const Case cases[] = {
        {"zero width before format", 0, 5, static_cast<EPixelFormat>(0), CMultiVar<int>(1), EResult_ZeroSize},
        {"zero format", 5, 5, static_cast<EPixelFormat>(0), CMultiVar<int>(1), EResult_InvalidParameter},
        {"signed 4-bit", 5, 5, static_cast<EPixelFormat>(0x104), CMultiVar<int>(1), EResult_UnsupportedFormat},
        {"two values for three channels", 5, 5, EPixelFormat_C3_U8, CMultiVar<int>(1, 2), EResult_DifferentChannel},
        {"eleven channels", 5, 5, static_cast<EPixelFormat>(0xA008), CMultiVar<int>(), EResult_UnsupportedChannels},
        {"depth 5", 5, 5, static_cast<EPixelFormat>(5), CMultiVar<int>(), EResult_UnsupportedDepth},
        {"value outside the samples", 5, 5, EPixelFormat_C1_U8, CMultiVar<int>(256), EResult_OutOfRange},
        {"50000 x 50000", 50000, 50000, EPixelFormat_C1_U8, CMultiVar<int>(0), EResult_OutOfRange},
        {"50000 x 50000 x 3", 50000, 50000, EPixelFormat_C3_U8, CMultiVar<int>(0), EResult_OutOfRange},
        {"negative height", 5, -5, EPixelFormat_C1_U8, CMultiVar<int>(0), EResult_InvalidParameter},
    };
    for(const Case& c : cases)
    {
        // A refused creation leaves the page as it was: buffer, pixels, name and extra data.
        CQVImage image;
        ASSERT_EQ(image.Create(4, 3, CMultiVar<int>(9, 8, 7), EPixelFormat_C3_U8, 4).GetResultCode(), EResult_OK);
        image.SetPageName(L"kept");
        const unsigned char* buffer = image.GetBuffer();
        EXPECT_EQ(image.Create(c.width, c.height, c.value, c.format, 4).GetResultCode(), c.code) << c.what;
        EXPECT_EQ(image.GetBuffer(), buffer) << c.what;
        EXPECT_EQ(image.GetWidth(), 4) << c.what;
        EXPECT_EQ(image.GetPixelFormat(), EPixelFormat_C3_U8) << c.what;
        EXPECT_STREQ(image.GetPageName(), L"kept") << c.what;
        EXPECT_EQ(image.GetBuffer()[2], 7) << c.what;
        EXPECT_TRUE(image.IsColor()) << c.what;
    }
}

TEST(ImagePageCreateTest, SameGeometryReusesTheBuffer)
{
    CQVImage image;
    ASSERT_EQ(image.Create(30, 20, CMultiVar<int>(1), EPixelFormat_C1_U16, 4).GetResultCode(), EResult_OK);
    image.SetPageName(L"named");
    image.PushBackFigure(L"figure");
    const unsigned char* buffer = image.GetBuffer();
    ASSERT_EQ(image.Create(30, 20, CMultiVar<int>(2), EPixelFormat_C1_U16, 4).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetBuffer(), buffer);
    EXPECT_STREQ(image.GetPageName(), L"named");
    EXPECT_EQ(image.GetFigureCount(), 1);
    EXPECT_EQ(reinterpret_cast<const unsigned short*>(image.GetBuffer())[0], 2);

    // A new format gives a new buffer and a fresh description.
    ASSERT_EQ(image.Create(30, 20, CMultiVar<int>(2), EPixelFormat_C1_S16, 4).GetResultCode(), EResult_OK);
    EXPECT_STREQ(image.GetPageName(), L"No Page Name");
    EXPECT_EQ(image.GetFigureCount(), 0);
}

TEST(ImagePageCreateTest, CreateFromBytesCopiesTheRows)
{
    std::vector<unsigned char> source(6 * 2);
    for(size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i * 3);
    CQVImage image(5, 2, source.data(), EPixelFormat_C1_U8, 1, 6);
    EXPECT_EQ(image.GetWidthStepByte(), 6);
    EXPECT_EQ(image.GetAlignByte(), 1);
    EXPECT_EQ(std::memcmp(image.GetBuffer(), source.data(), source.size()), 0);
    EXPECT_EQ(image.Create(5, 2, static_cast<const unsigned char*>(nullptr), EPixelFormat_C1_U8, 1, 6).GetResultCode(),
              EResult_NullPointer);
    EXPECT_NE(image.GetBuffer(), nullptr);
}

TEST(ImagePageCreateTest, SetBufferRules)
{
    const size_t bytes = 64 * 2;
    {
        CQVImage image;
        unsigned char* buffer = static_cast<unsigned char*>(std::malloc(bytes));
        ASSERT_EQ(image.SetBuffer(buffer, 10, 2, EPixelFormat_C3_U8, 4, true, true, 32).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetWidthStepByte(), 32);
        EXPECT_EQ(image.GetAlignByte(), 4);
        EXPECT_EQ(image.GetBuffer(), buffer);
        EXPECT_TRUE(image.IsAutoDestroyBuffer());
        EXPECT_EQ(image.GetXOffsetTable()[4], 12);
        EXPECT_EQ(image.GetYOffsetTable()[1], buffer + 32);
    }
    {
        CQVImage image;
        unsigned char* buffer = static_cast<unsigned char*>(std::malloc(bytes));
        ASSERT_EQ(image.SetBuffer(buffer, 10, 2, EPixelFormat_C3_U8, 4, true, true, 33).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetAlignByte(), 1);
        // A step below the computed 32 is refused; the handed-over buffer is released.
        unsigned char* second = static_cast<unsigned char*>(std::malloc(bytes));
        EXPECT_EQ(image.SetBuffer(second, 10, 2, EPixelFormat_C3_U8, 4, true, true, 29).GetResultCode(),
                  EResult_InvalidParameter);
        EXPECT_EQ(image.GetBuffer(), nullptr);
        unsigned char* third = static_cast<unsigned char*>(std::malloc(bytes));
        EXPECT_EQ(image.SetBuffer(third, 10, 2, static_cast<EPixelFormat>(0xA008), 4, true, true, 0).GetResultCode(),
                  EResult_UnsupportedChannels);
    }
    {
        // Format 0 empties the page and leaves the caller's buffer alone.
        unsigned char local[bytes] = {};
        CQVImage image(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
        EXPECT_EQ(image.SetBuffer(local, 10, 2, static_cast<EPixelFormat>(0), 4, false, true, 0).GetResultCode(),
                  EResult_InvalidParameter);
        EXPECT_EQ(image.GetBuffer(), nullptr);
        EXPECT_EQ(image.SetBuffer(nullptr, 10, 2, EPixelFormat_C1_U8, 4, false, true, 0).GetResultCode(),
                  EResult_NullPointer);
        ASSERT_EQ(image.SetBuffer(local, 10, 2, EPixelFormat_C1_U8, 0, false, true, 0).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetAlignByte(), 4);
        EXPECT_FALSE(image.IsAutoDestroyBuffer());
        local[12] = 77;
        EXPECT_EQ(image.GetYOffsetTable()[1][0], 77);
    }
    {
        // The page's own buffer handed back in is kept, not freed.
        CQVImage image(8, 2, CMultiVar<int>(5), EPixelFormat_C1_U8);
        const unsigned char* own = image.GetBuffer();
        ASSERT_EQ(image.SetBuffer(own, 4, 4, EPixelFormat_C1_U8, 4, true, true, 0).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetBuffer()[15], 5);
    }
}

TEST(ImagePageCreateTest, SetPixelFormatRefusesWhatWouldMisreadTheBuffer)
{
    CQVImage image(4, 4, CMultiVar<int>(1000), EPixelFormat_C1_U16);
    EXPECT_EQ(image.SetPixelFormat(static_cast<EPixelFormat>(0x208)).GetResultCode(),
              EResult_InvalidParameter); // floating 8-bit: no such format
    EXPECT_EQ(image.SetPixelFormat(static_cast<EPixelFormat>(0)).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(image.SetPixelFormat(EPixelFormat_C3_U8).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(image.SetPixelFormat(EPixelFormat_C1_F32).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(image.GetPixelFormat(), EPixelFormat_C1_U16);

    EXPECT_EQ(image.SetPixelFormat(EPixelFormat_C1_S16).GetResultCode(), EResult_OK);
    EXPECT_TRUE(image.IsSigned());
    EXPECT_EQ(image.SetPixelFormat(EPixelFormat_C1_U12).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetDepth(), 12);
    EXPECT_EQ(image.GetWidthStepByte(), 8);

    CQVImage floating(4, 4, CMultiVar<float>(0.5f), EPixelFormat_C1_F32);
    EXPECT_EQ(floating.SetPixelFormat(EPixelFormat_C1_F32_Unlimited).GetResultCode(), EResult_OK);
    EXPECT_EQ(floating.GetPixelFormat(), EPixelFormat_C1_F32_Unlimited);
}

TEST(ImagePageCreateTest, PixelFormatBuilderAndForwardedCalculations)
{
    EXPECT_EQ(CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false), 8200);
    EXPECT_EQ(CQVImage::MakePixelFormat(1, 12, EValueType_Signed, false), 268);
    EXPECT_EQ(CQVImage::MakePixelFormat(3, 16, EValueType_Unsigned, true), 1056784);
    EXPECT_EQ(CQVImage::MakePixelFormat(10, 64, EValueType_FloatingPoint, true), 3183168 & ~(1 << 21));
    for(auto [channels, depth, type] :
        {std::tuple{1, 16, EValueType_FloatingPoint}, std::tuple{1, 4, EValueType_Signed},
         std::tuple{11, 8, EValueType_Unsigned}, std::tuple{0, 8, EValueType_Unsigned},
         std::tuple{1, 2, EValueType_Unsigned}, std::tuple{1, 8, static_cast<EValueType>(3)}})
        EXPECT_EQ(CQVImage::MakePixelFormat(channels, depth, type, false), 0) << channels << " " << depth;

    const CQVImage image;
    EXPECT_EQ(image.CalculatePixelSizeBit(EPixelFormat_C3_U12), 48);
    EXPECT_EQ(image.CalculatePixelSizeByte(EPixelFormat_C3_U1), 1);
    EXPECT_EQ(image.CalculatePixelSizeBit(3, 0), 24);  // depth 0: the page's 8
    EXPECT_EQ(image.CalculatePixelSizeByte(0, 16), 2); // channels 0: the page's 1
    EXPECT_EQ(image.CalculateWidthStep(7, EPixelFormat_C3_U16_SEPARATED, 4), 16);
    EXPECT_EQ(image.CalculateWidthStep(5, EPixelFormat_C1_U1, 4), 4);
}
