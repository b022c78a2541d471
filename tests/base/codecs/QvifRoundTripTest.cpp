// QVIF files written by the codec and read back: pixels, names, figure texts and extra data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(QvifRoundTripTest, OnePageComesBackWhole)
{
    CQVImage image(7, 3, CMultiVar<int>(9), EPixelFormat_C3_U8);
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    for(long long i = 0; i < image.GetImageSizeByte(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    image.SetPageName(L"first page");
    image.PushBackFigure(L"figure text");
    CQVImageExtraDataColor color;
    color.SetColorSequence(EColorSequence_RGB);
    image.AddExtraData(color);

    const CQVImageCodecQVIF codec;
    for(const bool compress : {false, true})
    {
        CQVImageFileData data;
        ASSERT_EQ(codec.Encode(image, data, compress, 6, nullptr).GetResultCode(), 0);
        EXPECT_EQ(codec.CheckSignature(data).GetResultCode(), 0);
        CQVImage read;
        ASSERT_EQ(codec.Decode(data, read, nullptr).GetResultCode(), 0);
        ASSERT_EQ(read.GetImageSizeByte(), image.GetImageSizeByte());
        EXPECT_EQ(std::memcmp(read.GetBuffer(), image.GetBuffer(), static_cast<size_t>(image.GetImageSizeByte())), 0);
        EXPECT_EQ(std::wstring(read.GetPageName()), L"first page");
        ASSERT_EQ(read.GetFigureCount(), 1);
        EXPECT_EQ(std::wstring(read.GetFigure(0)), L"figure text");
        const auto* restored = static_cast<CQVImageExtraDataColor*>(read.GetExtraData(EImageExtraDataType_Color, 0));
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->GetColorSequence(), EColorSequence_RGB);
    }
}
