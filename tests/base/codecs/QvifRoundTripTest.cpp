// QVIF files written by the codec and read back, in every form it writes: the pixels of every pixel
// format, page names, figure texts, extra data of every kind and the selected page.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageExtraDataCT.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageExtraDataHeightMap.h"
#include "CQVImageExtraDataRFT.h"
#include "CQVImageExtraDataRadonTransform.h"
#include "CQVImageExtraDataST.h"
#include "CQVImageExtraDataWT.h"
#include "CQVImageExtraDataXYZ.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "QvifTestFiles.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace QvifTest;

namespace
{
// Every pixel format a page can have: 1 to 10 channels, every depth of every value kind, interleaved
// and channel-separated, and the floating formats without a value limit.
std::vector<EPixelFormat> EveryPixelFormat()
{
    std::vector<EPixelFormat> formats;
    const int depths[] = {1, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32, 64};
    for(int channels = 1; channels <= 10; ++channels)
        for(const bool separated : {false, true})
            for(const EValueType kind : {EValueType_Unsigned, EValueType_Signed, EValueType_FloatingPoint})
                for(const int depth : depths)
                {
                    const EPixelFormat format = CQVImage::MakePixelFormat(channels, depth, kind, separated);
                    if(format == EPixelFormat_Invalid)
                        continue;
                    formats.push_back(format);
                    if(kind == EValueType_FloatingPoint)
                        formats.push_back(static_cast<EPixelFormat>(format | 0x200000));
                }
    return formats;
}

std::wstring FormatText(EPixelFormat format)
{
    return std::to_wstring(static_cast<int>(format));
}

// Figure texts to carry: plain, long, and beyond the basic plane (two UTF-16 units per character).
const std::vector<std::wstring> FigureTexts = {L"rect 1 2 3 4", std::wstring(3000, L'x'),
                                               L"label \U0001F600 \u00e9t\u00e9"};

class QvifForms : public testing::TestWithParam<SForm>
{
};
} // namespace

// One image holding a page of every pixel format, each with its own name and figures.
TEST_P(QvifForms, EveryPixelFormatComesBack)
{
    const SForm form = GetParam();
    const std::vector<EPixelFormat> formats = EveryPixelFormat();
    ASSERT_GT(formats.size(), 500u);
    CQVImage image;
    for(size_t i = 0; i < formats.size(); ++i)
    {
        if(i > 0)
            image.SelectPage(image.CreatePage(-1));
        ASSERT_EQ(image.Create(5 + static_cast<long long>(i % 3), 3, CMultiVar<double>(), formats[i]).GetResultCode(),
                  EResult_OK)
            << formats[i];
        FillPixels(image, static_cast<unsigned>(i));
        image.SetPageName((L"page " + FormatText(formats[i])).c_str());
        image.PushBackFigure((L"figure " + FormatText(formats[i])).c_str());
    }
    image.SelectPage(17);

    const std::string file = Encoded(image, form);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(FieldAt<int>(file, 40), form.compressed ? 1 : 0);
    CQVImage read;
    ASSERT_EQ(Decoded(file, read), EResult_OK);
    ASSERT_EQ(read.GetPageCount(), static_cast<int>(formats.size()));
    EXPECT_EQ(read.GetSelectedPageIndex(), 17);
    for(size_t i = 0; i < formats.size(); ++i)
    {
        image.SelectPage(static_cast<int>(i));
        read.SelectPage(static_cast<int>(i));
        SCOPED_TRACE(formats[i]);
        EXPECT_EQ(read.GetPixelFormat(), formats[i]);
        EXPECT_EQ(read.GetWidth(), image.GetWidth());
        EXPECT_EQ(read.GetHeight(), 3);
        EXPECT_EQ(read.GetWidthStepByte(), image.GetWidthStepByte());
        EXPECT_TRUE(SamePixels(read, image));
        EXPECT_EQ(std::wstring(read.GetPageName()), L"page " + FormatText(formats[i]));
        // Version 1 keeps no figures.
        ASSERT_EQ(read.GetFigureCount(), form.version == 1 ? 0 : 1);
        if(form.version > 1)
        {
            EXPECT_EQ(std::wstring(read.GetFigure(0)), L"figure " + FormatText(formats[i]));
        }
    }
}

TEST_P(QvifForms, FigureTextsAndNamesKeepEveryCharacter)
{
    const SForm form = GetParam();
    CQVImage image(4, 4, CMultiVar<int>(3), EPixelFormat_C1_U16);
    for(const std::wstring& text : FigureTexts)
        image.PushBackFigure(text.c_str());
    image.SetPageName(L"\u00c5ngstr\u00f6m \U0001D11E clef");
    CQVImage read;
    ASSERT_EQ(Decoded(Encoded(image, form), read), EResult_OK);
    EXPECT_EQ(std::wstring(read.GetPageName()), L"\u00c5ngstr\u00f6m \U0001D11E clef");
    if(form.version == 1)
    {
        EXPECT_EQ(read.GetFigureCount(), 0);
        return;
    }
    ASSERT_EQ(read.GetFigureCount(), 3);
    for(int i = 0; i < 3; ++i)
        EXPECT_EQ(std::wstring(read.GetFigure(i)), FigureTexts[static_cast<size_t>(i)]);
}

TEST_P(QvifForms, ExtraDataOfEveryKindComesBack)
{
    const SForm form = GetParam();
    CQVImage image(6, 2, CMultiVar<int>(1), EPixelFormat_C3_U8);
    FillPixels(image, 5);
    CQVImageExtraDataFT ft;
    ft.SetOriginalWidth(640);
    ft.SetOriginalHeight(-480);
    ft.SetShiftState(true);
    ft.SetMaxValue(1234.5);
    CQVImageExtraDataRFT rft;
    rft.SetOriginalPixelFormat(EPixelFormat_C1_F64);
    rft.SetMaxValue(-2.25);
    CQVImageExtraDataWT wt;
    wt.SetDecompositionLevel(3);
    wt.SetBasisFunction(7);
    wt.SetOutputSubband(CQVImageExtraDataWT::ESubband_DiagonalDetail);
    CQVImageExtraDataCT ct;
    ct.SetOriginalWidthStepByte(1 << 20);
    ct.SetMaxValue(99.0);
    CQVImageExtraDataST st;
    st.SetOriginalAlignByte(16);
    CQVImageExtraDataHeightMap heightMap;
    heightMap.SetScale(TPoint3<double>{0.5, 2.0, 0.001});
    heightMap.SetOffset(TPoint3<double>{-1.0, 7.5, 1e9});
    CQVImageExtraDataRadonTransform radon;
    radon.SetStartAngle(-45.0);
    radon.SetEndAngle(135.0);
    radon.EnableInscribedCircleOnly(true);
    radon.EnableRangePreservation(true);
    CQVImageExtraDataColor color;
    color.SetColorSequence(EColorSequence_RGB);
    CQVImageExtraDataXYZ xyz;
    xyz.SetXYZSequence(EXYZSequence_ZYX);
    const CQVImageExtraDataBase* blocks[] = {&ft, &rft, &wt, &ct, &st, &heightMap, &radon, &color, &xyz};
    for(const CQVImageExtraDataBase* block : blocks)
        ASSERT_EQ(image.AddExtraData(block).GetResultCode(), EResult_OK);

    CQVImage read;
    ASSERT_EQ(Decoded(Encoded(image, form), read), EResult_OK);
    EXPECT_TRUE(SamePixels(read, image));
    EXPECT_EQ(read.GetExtraDataCount(), 9);
    for(const CQVImageExtraDataBase* block : blocks)
    {
        const CQVImageExtraDataBase* restored =
            read.GetExtraData(static_cast<EImageExtraDataType>(block->GetTypeNumber()), 0);
        ASSERT_NE(restored, nullptr) << block->GetTypeNumber();
        const long long size = block->GetDataSize(block->GetInstanceVersion());
        ASSERT_EQ(restored->GetDataSize(restored->GetInstanceVersion()), size);
        EXPECT_EQ(std::memcmp(restored->GetBuffer(), block->GetBuffer(), static_cast<size_t>(size)), 0)
            << block->GetTypeNumber();
    }
}

// Pages of 3 and 4 channels without a stored colour block get the default one; a point image
// (a stored XYZ block and no colour block) keeps none.
TEST_P(QvifForms, DefaultColourBlocks)
{
    const SForm form = GetParam();
    CQVImage image(3, 3, CMultiVar<int>(1), EPixelFormat_C3_U8);
    image.ClearExtraData();
    image.SelectPage(image.CreatePage(-1));
    image.Create(3, 3, CMultiVar<int>(1), EPixelFormat_C4_U16);
    image.ClearExtraData();
    image.SelectPage(image.CreatePage(-1));
    image.Create(3, 3, CMultiVar<int>(1), EPixelFormat_C3_F32);
    image.ClearExtraData();
    CQVImageExtraDataXYZ xyz;
    image.AddExtraData(xyz);
    image.SelectPage(image.CreatePage(-1));
    image.Create(3, 3, CMultiVar<int>(1), EPixelFormat_C2_U8);
    image.ClearExtraData();

    CQVImage read;
    ASSERT_EQ(Decoded(Encoded(image, form), read), EResult_OK);
    ASSERT_EQ(read.GetPageCount(), 4);
    auto sequenceOf = [&](int page) {
        read.SelectPage(page);
        const auto* color = static_cast<const CQVImageExtraDataColor*>(read.GetExtraData(EImageExtraDataType_Color, 0));
        return color ? static_cast<int>(color->GetColorSequence()) : -100;
    };
    EXPECT_EQ(sequenceOf(0), EColorSequence_BGR);
    EXPECT_EQ(sequenceOf(1), EColorSequence_BGRA);
    EXPECT_EQ(sequenceOf(2), -100);
    EXPECT_NE(read.GetExtraData(EImageExtraDataType_XYZ, 0), nullptr);
    EXPECT_EQ(sequenceOf(3), -100);
}

TEST_P(QvifForms, OnlyTheCurrentPage)
{
    const SForm form = GetParam();
    CQVImage image;
    for(int i = 0; i < 5; ++i)
    {
        if(i > 0)
            image.SelectPage(image.CreatePage(-1));
        image.Create(4, 2, CMultiVar<int>(i), EPixelFormat_C1_U8);
        image.SetPageName((L"page " + std::to_wstring(i)).c_str());
    }
    image.SelectPage(2);
    const std::string file = Encoded(image, form, 6, true);
    EXPECT_EQ(image.GetSelectedPageIndex(), 2);
    EXPECT_EQ(FieldAt<int>(file, 44), 1);
    EXPECT_EQ(FieldAt<int>(file, 48), 0);
    CQVImage read;
    ASSERT_EQ(Decoded(file, read), EResult_OK);
    ASSERT_EQ(read.GetPageCount(), 1);
    EXPECT_EQ(std::wstring(read.GetPageName()), L"page 2");
    EXPECT_EQ(read.GetBuffer()[0], 2);
}

// A file of the older versions numbers the colour sequences otherwise; they are renumbered on reading.
TEST_P(QvifForms, OldColourSequencesAreRenumbered)
{
    const SForm form = GetParam();
    CQVImage image(2, 2, CMultiVar<int>(0), EPixelFormat_C3_U8);
    CQVImageExtraDataColor color;
    color.SetColorSequence(static_cast<EColorSequence>(6));
    image.AddExtraData(color);
    CQVImage read;
    ASSERT_EQ(Decoded(Encoded(image, form), read), EResult_OK);
    const auto* restored = static_cast<const CQVImageExtraDataColor*>(read.GetExtraData(EImageExtraDataType_Color, 0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetColorSequence(), form.version <= 3 ? EColorSequence_BGRA : EColorSequence_YCbCr444);
}

INSTANTIATE_TEST_SUITE_P(AllForms, QvifForms, testing::ValuesIn(EveryForm()),
                         [](const testing::TestParamInfo<SForm>& info) { return FormName(info.param); });

TEST(QvifRoundTripTest, CompressionLevels)
{
    CQVImage image(64, 64, CMultiVar<int>(0), EPixelFormat_C1_U8);
    FillPixels(image, 1);
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    std::memset(pixels, 0, 2048); // something to compress
    const CQVImageCodecQVIF codec;
    auto encode = [&](bool compress, int level) {
        CQVImageFileData data;
        EXPECT_EQ(codec.Encode(image, data, compress, level, nullptr).GetResultCode(), EResult_OK);
        return BytesOf(data);
    };
    const std::string plain = encode(true, 0);
    EXPECT_EQ(plain[23], 6);
    EXPECT_EQ(FieldAt<int>(plain, 40), 0);
    EXPECT_EQ(encode(true, -3), plain);
    EXPECT_EQ(encode(false, 9), plain);
    // Level 15 is level 9.
    const std::string strongest = encode(true, 15);
    EXPECT_EQ(FieldAt<int>(strongest, 40), 1);
    EXPECT_EQ(strongest, encode(true, 9));
    EXPECT_NE(strongest, encode(true, 1));
    CQVImage read;
    ASSERT_EQ(Decoded(strongest, read), EResult_OK);
    EXPECT_TRUE(SamePixels(read, image));

    // Versions 1 to 3 never compress; 0, 6 and 9 ask for version 6.
    for(const signed char version : {0, 6, 9})
    {
        CQVImageFileData data;
        ASSERT_EQ(codec.EncodeSpecificVersion(image, data, false, 0, version).GetResultCode(), EResult_OK);
        EXPECT_EQ(BytesOf(data), plain);
    }
    CQVImageFileData three;
    ASSERT_EQ(codec.EncodeSpecificVersion(image, three, true, 9, 3).GetResultCode(), EResult_OK);
    EXPECT_EQ(BytesOf(three)[23], 3);
    EXPECT_EQ(FieldAt<int>(BytesOf(three), 40), 0);
}

TEST(QvifRoundTripTest, EncodingAgainReusesTheBuffer)
{
    CQVImage image(10, 10, CMultiVar<int>(4), EPixelFormat_C2_U16);
    const CQVImageCodecQVIF codec;
    CQVImageFileData data;
    ASSERT_EQ(codec.Encode(image, data, false, 0, nullptr).GetResultCode(), EResult_OK);
    const signed char* first = data.GetBuffer();
    const std::string bytes = BytesOf(data);
    ASSERT_EQ(codec.Encode(image, data, false, 0, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetBuffer(), first);
    EXPECT_EQ(BytesOf(data), bytes);
}

TEST(QvifRoundTripTest, WorkStatusOfEncodeAndDecode)
{
    CQVImage image(8, 8, CMultiVar<int>(1), EPixelFormat_C1_U8);
    image.SelectPage(image.CreatePage(-1));
    image.Create(8, 8, CMultiVar<int>(2), EPixelFormat_C1_U8);
    const CQVImageCodecQVIF codec;
    CQVImageFileData data;
    CQVImageFileWorkStatus status;
    ASSERT_EQ(codec.Encode(image, data, true, 6, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Encoding);
    EXPECT_EQ(status.GetCurrentNumber(), 2);
    status.Clear();
    CQVImage read;
    ASSERT_EQ(codec.Decode(data, read, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    EXPECT_EQ(status.GetCurrentNumber(), 2);
    EXPECT_EQ(read.GetSelectedPageIndex(), 1);

    // An abort before the first page: EResult_Abort, and for a decode one empty page.
    status.Clear();
    status.Abort();
    EXPECT_EQ(codec.Decode(data, read, &status).GetResultCode(), EResult_Abort);
    EXPECT_EQ(read.GetPageCount(), 1);
    EXPECT_EQ(read.GetBuffer(), nullptr);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    CQVImageFileData aborted;
    EXPECT_EQ(codec.Encode(image, aborted, false, 0, &status).GetResultCode(), EResult_Abort);
    // The buffer keeps its full size and no header digest.
    EXPECT_EQ(aborted.GetBufferSize(), 84 + 2 * (8 + 616 + 64));
    EXPECT_EQ(BytesOf(aborted).substr(52, 32), std::string(32, '\0'));
}

// Pages named by a list, repeats included, read through the path operations, in memory and delay-loaded.
TEST(QvifRoundTripTest, ChosenPagesOfAFile)
{
    ScratchFolder folder;
    CQVImage image;
    for(int i = 0; i < 3; ++i)
    {
        if(i > 0)
            image.SelectPage(image.CreatePage(-1));
        image.Create(5, 5, CMultiVar<int>(10 * i), EPixelFormat_C1_U8);
        image.SetPageName((L"page " + std::to_wstring(i)).c_str());
        image.PushBackFigure((L"figure " + std::to_wstring(i)).c_str());
    }
    for(const SForm& form : EveryForm())
    {
        SCOPED_TRACE(FormName(form));
        const std::string path = folder.File("pages.qvif");
        ScratchFolder::WriteBytes(path, Encoded(image, form));
        const std::wstring wide = folder.WideFile("pages.qvif");
        const CQVImageCodecQVIF codec;
        for(const bool delayLoad : {false, true})
        {
            CQVArray<int> pages;
            pages.PushBack(2);
            pages.PushBack(0);
            pages.PushBack(2);
            CQVImage read;
            ASSERT_EQ(codec.DecodeSpecificPages(wide.c_str(), pages, read, true, delayLoad).GetResultCode(),
                      EResult_OK);
            ASSERT_EQ(read.GetPageCount(), 3);
            EXPECT_EQ(read.GetSelectedPageIndex(), 0);
            const int expected[] = {20, 0, 20};
            for(int k = 0; k < 3; ++k)
            {
                read.SelectPage(k);
                EXPECT_EQ(read.GetBuffer()[0], expected[k]);
                EXPECT_EQ(std::wstring(read.GetPageName()), L"page " + std::to_wstring(expected[k] / 10));
                EXPECT_EQ(std::wstring(read.GetFileNameWithPath()), wide);
            }
            // The repeated page is a copy of its own.
            read.SelectPage(0);
            const unsigned char* first = read.GetBuffer();
            read.SelectPage(2);
            EXPECT_NE(read.GetBuffer(), first);

            pages.PushBack(3);
            EXPECT_EQ(codec.DecodeSpecificPages(wide.c_str(), pages, read, true, delayLoad).GetResultCode(),
                      EResult_InvalidParameter);
            EXPECT_EQ(read.GetPageCount(), 1);
            EXPECT_EQ(read.GetBuffer(), nullptr);
        }
        CQVImage one;
        ASSERT_EQ(codec.DecodeSpecificPage(wide.c_str(), 1, one, true).GetResultCode(), EResult_OK);
        EXPECT_EQ(one.GetBuffer()[0], 10);
        EXPECT_EQ(codec.DecodeSpecificPages(wide.c_str(), CQVArray<int>(), one).GetResultCode(),
                  EResult_InvalidParameter);
        EXPECT_EQ(codec.DecodeSpecificPages(L"", CQVArray<int>(), one).GetResultCode(), EResult_EmptyElement);
        EXPECT_EQ(codec.DecodeSpecificPages(nullptr, CQVArray<int>(), one).GetResultCode(), EResult_NullPointer);

        // Figures only: versions 5 and 6 leave the names empty.
        CQVImage figures;
        ASSERT_EQ(codec.DecodeOnlyFigures(wide.c_str(), figures, true, true).GetResultCode(), EResult_OK);
        ASSERT_EQ(figures.GetPageCount(), 3);
        figures.SelectPage(1);
        EXPECT_EQ(figures.GetBuffer(), nullptr);
        EXPECT_EQ(figures.GetFigureCount(), form.version == 1 ? 0 : 1);
        EXPECT_EQ(std::wstring(figures.GetPageName()),
                  form.version >= 5 ? std::wstring(CQVImage().GetPageName()) : L"page 1");

        // Information only: size and format without pixels or figures.
        CQVImage information;
        ASSERT_EQ(codec.DecodeOnlyInformation(wide.c_str(), information, true, false).GetResultCode(), EResult_OK);
        ASSERT_EQ(information.GetPageCount(), 3);
        information.SelectPage(2);
        EXPECT_EQ(information.GetBuffer(), nullptr);
        EXPECT_EQ(information.GetWidth(), 5);
        EXPECT_EQ(information.GetPixelFormat(), EPixelFormat_C1_U8);
        EXPECT_EQ(information.GetWidthStepByte(), 8);
        EXPECT_EQ(information.GetImageSizeByte(), 40);
        EXPECT_EQ(information.GetFigureCount(), 0);

        int count = 0;
        EXPECT_EQ(codec.GetPageCount(wide.c_str(), count, true).GetResultCode(), EResult_OK);
        EXPECT_EQ(count, 3);
        signed char version = 0;
        EXPECT_EQ(codec.GetFileVersion(wide.c_str(), version).GetResultCode(), EResult_OK);
        EXPECT_EQ(version, form.version);
    }
}

// Saving through the image picks the codec by the extension and loads back through the manager.
TEST(QvifRoundTripTest, SaveAndLoadThroughTheImage)
{
    ScratchFolder folder;
    CQVImage image(33, 17, CMultiVar<int>(0), EPixelFormat_C3_U16);
    FillPixels(image, 42);
    image.SetPageName(L"saved");
    image.PushBackFigure(L"circle 1 2 3");
    const std::wstring path = folder.WideFile("saved.qvif");
    for(const bool compress : {false, true})
    {
        ASSERT_EQ(image.Save(path.c_str(), false, compress, 6).GetResultCode(), EResult_OK);
        CQVImage read;
        ASSERT_EQ(read.Load(path.c_str()).GetResultCode(), EResult_OK);
        EXPECT_TRUE(SamePixels(read, image));
        EXPECT_EQ(std::wstring(read.GetPageName()), L"saved");
        ASSERT_EQ(read.GetFigureCount(), 1);
        EXPECT_EQ(std::wstring(read.GetFigure(0)), L"circle 1 2 3");
    }
}
