// The public face of the display conversion: colour sequence queries, the sequence structure, the
// row stride helper, the tables' start-up state and the entry's checks on the image.
#include <gtest/gtest.h>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageDisplayUtilities.h"
#include "CQVImageExtraDataColor.h"
#include "CQVPoint.h"
#include "DisplayTestPages.h"

using namespace DisplayTest;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
// An image of one page of the channel count and, unless sequence is -2, a colour block.
std::unique_ptr<CQVImage> ColourImage(int channels, int sequence)
{
    auto image = std::make_unique<CQVImage>();
    EXPECT_EQ(
        image->Create(2, 2, CMultiVar<double>(), CQVImage::MakePixelFormat(channels, 8, EValueType_Unsigned, false), 4)
            .GetResultCode(),
        EResult_OK);
    image->ClearExtraData();
    if(sequence != -2)
    {
        CQVImageExtraDataColor color;
        color.SetColorSequence(static_cast<EColorSequence>(sequence));
        image->AddExtraData(&color);
    }
    return image;
}

std::vector<int> Order(const sColorSequenceInfo& info, int count)
{
    return std::vector<int>(info.pi32ChannelOrder, info.pi32ChannelOrder + count);
}
} // namespace

TEST(DisplayUtilitiesTest, ColourSequencesFitTheirChannelCounts)
{
    struct
    {
        int channels;
        int sequence;
        bool colour;
    } cases[] = {
        {3, -1, true},  {4, -1, true},  {1, -1, true}, {3, 0, true},  {3, 22, true},  {4, 0, false},
        {3, 2, false},  {4, 2, true},   {4, 5, true},  {4, 9, true},  {3, 10, false}, {4, 10, true},
        {3, 23, false}, {3, -2, false}, {4, 6, false}, {5, 0, false},
    };
    for(const auto& c : cases)
        EXPECT_EQ(CQVImageDisplayUtilities::IsColorSequence(ColourImage(c.channels, c.sequence).get()), c.colour)
            << c.channels << " " << c.sequence;
    EXPECT_FALSE(CQVImageDisplayUtilities::IsColorSequence(nullptr));
    // A new three-channel image carries "BGR".
    CQVImage image;
    ASSERT_EQ(image.Create(1, 1, CMultiVar<double>(), EPixelFormat_C3_U8, 4).GetResultCode(), EResult_OK);
    EXPECT_TRUE(CQVImageDisplayUtilities::IsColorSequence(&image));
}

TEST(DisplayUtilitiesTest, SequenceInfoGivesTheSourceChannelOfEachComponent)
{
    struct
    {
        int channels;
        int sequence;
        std::vector<int> order;
    } cases[] = {
        {3, 1, {2, 1, 0}},    {3, 8, {2, 1, 0}},    {3, 22, {2, 1, 0}},   {3, 6, {0, 1, 2}},
        {4, 3, {2, 1, 0, 3}}, {4, 4, {1, 2, 3, 0}}, {4, 5, {3, 2, 1, 0}}, {4, 10, {3, 2, 1, 0}},
        {4, 9, {0, 1, 2, 3}}, {4, 1, {0, 1, 2, 3}}, // a three-channel sequence leaves the identity
    };
    for(const auto& c : cases)
    {
        sColorSequenceInfo info;
        CQVImageDisplayUtilities::GetColorSequenceInfo(info, ColourImage(c.channels, c.sequence).get());
        EXPECT_EQ(info.i32Channels, c.channels);
        EXPECT_EQ(Order(info, c.channels), c.order) << c.sequence;
        const bool fits = c.sequence != 1 || c.channels == 3;
        EXPECT_EQ(info.eColorSequence, fits ? c.sequence : 0);
    }

    // Nothing happens without an image or a buffer.
    sColorSequenceInfo untouched;
    CQVImageDisplayUtilities::GetColorSequenceInfo(untouched, nullptr);
    CQVImage empty;
    CQVImageDisplayUtilities::GetColorSequenceInfo(untouched, &empty);
    EXPECT_EQ(untouched.i32Channels, 0);
    EXPECT_EQ(untouched.pi32ChannelOrder, nullptr);
}

TEST(DisplayUtilitiesTest, SequenceInfoStructure)
{
    sColorSequenceInfo info;
    EXPECT_EQ(info.i32Channels, 0);
    EXPECT_EQ(info.eColorSequence, EColorSequence_BGR);
    EXPECT_TRUE(info.IsRGB());

    info.Assign(3);
    EXPECT_EQ(Order(info, 10), (std::vector<int>{0, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
    info.pi32ChannelOrder[0] = 7;
    int* kept = info.pi32ChannelOrder;
    info.Assign(0); // keeps the order
    EXPECT_EQ(info.i32Channels, 0);
    EXPECT_EQ(info.pi32ChannelOrder, kept);
    EXPECT_EQ(info.pi32ChannelOrder[0], 7);
    info.Assign(12); // beyond ten channels: all ten entries filled, nothing written past them
    EXPECT_EQ(Order(info, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    sColorSequenceInfo copy(info);
    EXPECT_NE(copy.pi32ChannelOrder, info.pi32ChannelOrder);
    EXPECT_EQ(Order(copy, 10), Order(info, 10));

    // The family queries.
    struct
    {
        int sequence;
        int channels;
        const char* family;
    } cases[] = {{-1, 3, "RGB"}, {-1, 4, "RGB"},   {-1, 5, ""},     {5, 4, "RGB"},  {6, 3, "YCbCr"},
                 {8, 3, "HSV"},  {10, 4, "CMYK"},  {12, 3, "Lab"},  {14, 3, "HSI"}, {16, 3, "HSL"},
                 {18, 3, "LCh"}, {20, 3, "OkLab"}, {22, 3, "OkLCh"}};
    for(const auto& c : cases)
    {
        sColorSequenceInfo s;
        s.Assign(c.channels);
        s.eColorSequence = static_cast<EColorSequence>(c.sequence);
        const std::string family = c.family;
        EXPECT_EQ(s.IsRGB(), family == "RGB") << c.sequence;
        EXPECT_EQ(s.IsYCbCr(), family == "YCbCr");
        EXPECT_EQ(s.IsHSV(), family == "HSV");
        EXPECT_EQ(s.IsCMYK(), family == "CMYK");
        EXPECT_EQ(s.IsLab(), family == "Lab");
        EXPECT_EQ(s.IsHSI(), family == "HSI");
        EXPECT_EQ(s.IsHSL(), family == "HSL");
        EXPECT_EQ(s.IsLCh(), family == "LCh");
        EXPECT_EQ(s.IsOk_Lab(), family == "OkLab");
        EXPECT_EQ(s.IsOk_LCh(), family == "OkLCh");
    }
}

TEST(DisplayUtilitiesTest, TablesAndRowStrides)
{
    EXPECT_EQ(&CQVImageDisplayUtilities::GetObjectW(), &CQVImageDisplayUtilities::GetObjectW());
    EXPECT_NE(CQVImageDisplayUtilities::GetFloatTable(), nullptr);
    EXPECT_TRUE(CQVImageDisplayUtilities::IsInitialized());
    EXPECT_TRUE(CQVImageDisplayUtilities::Initialize());
    EXPECT_EQ(CQVImageDisplayUtilities::GetFloatTable()[1000], 255);

    EXPECT_EQ(CQVImageDisplayUtilities::GetAlignedRowStrideBytes(5, 3), 16);
    EXPECT_EQ(CQVImageDisplayUtilities::GetAlignedRowStrideBytes(4, 3), 12);
    EXPECT_EQ(CQVImageDisplayUtilities::GetAlignedRowStrideBytes(1LL << 40, 3), 3LL << 40);
}

TEST(DisplayUtilitiesTest, EntryChecksTheImage)
{
    std::vector<unsigned char> buffer(12 * 2, 0xCD);
    const CQVPoint<double> offset(0.0, 0.0);
    EXPECT_EQ(CQVImageDisplayUtilities::ConvertQVImageToBuffer(nullptr, buffer.data(), 4, 2, &offset, 1.0, 1.0, 0.0,
                                                               1.0, false, false)
                  .GetResultCode(),
              EResult_UnknownError);
    // A page without pixels.
    CQVImage empty;
    EXPECT_EQ(CQVImageDisplayUtilities::ConvertQVImageToBuffer(empty, buffer.data(), 4, 2, &offset, 1.0, 1.0, 0.0, 1.0,
                                                               false, false)
                  .GetResultCode(),
              EResult_BufferDoesNotExist);
    for(unsigned char b : buffer)
        EXPECT_EQ(b, 0xCD);

    // The selected page is drawn, with the default buffer format (bottom-up, blue first).
    CQVImage image;
    ASSERT_EQ(image.Create(1, 1, CMultiVar<double>(10.0), EPixelFormat_C1_U8, 4).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.CreatePage(), 1);
    image.SelectPage(1);
    ASSERT_EQ(image.Create(1, 1, CMultiVar<double>(20.0), EPixelFormat_C3_U8, 4).GetResultCode(), EResult_OK);
    EXPECT_EQ(CQVImageDisplayUtilities::ConvertQVImageToBuffer(image, buffer.data(), 4, 2, nullptr, 1.0, 1.0, 0.0, 1.0,
                                                               false, false)
                  .GetResultCode(),
              EResult_OK);
    EXPECT_EQ(buffer[12], 20);
    EXPECT_EQ(buffer[0], 0xCD);
    image.SelectPage(0);
    EXPECT_EQ(CQVImageDisplayUtilities::ConvertQVImageToBuffer(image, buffer.data(), 4, 2, nullptr, 1.0, 1.0, 0.0, 1.0,
                                                               false, false, sBufferFormat(true, true, false))
                  .GetResultCode(),
              EResult_OK);
    EXPECT_EQ(buffer[0], 10);
}

TEST(DisplayUtilitiesTest, PointFigurePosition)
{
    CQVPoint<double> point(-10.5, -3.2);
    const CQVPoint<double> copy(point);
    EXPECT_EQ(copy.x, -10.5);
    EXPECT_EQ(copy.y, -3.2);
    CQVPoint<int> origin;
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}
