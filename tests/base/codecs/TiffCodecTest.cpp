// The TIFF codec against PIL on files PIL writes, against the written values on files the test script
// builds byte by byte (layouts PIL cannot write or read exactly), our files read back by PIL, and
// damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecManager.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "FileDataBytes.h"
#include "OutsideTools.h"
#include "PilReference.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using FileDataBytes::BytesOf;
using FileDataBytes::DataOf;
using FileDataBytes::PageBytes;

const ScratchFolder& Files()
{
    static ScratchFolder folder;
    static const bool made = PilReference::RunScript(
        (PilReference::TestsFolder() / "base" / "codecs" / "tiff_test_files.py").string(), {folder.Path().string()});
    EXPECT_TRUE(made);
    return folder;
}

std::string FileBytes(const std::string& name)
{
    return ScratchFolder::ReadBytes(Files().File(name));
}

std::string SwapRedBlue(std::string samples, int channels)
{
    for(size_t i = 0; i + 2 < samples.size(); i += static_cast<size_t>(channels))
        std::swap(samples[i], samples[i + 2]);
    return samples;
}

unsigned char Reversed(unsigned char value)
{
    unsigned char reversed = 0;
    for(int bit = 0; bit < 8; ++bit)
        if(value & (1u << bit))
            reversed = static_cast<unsigned char>(reversed | (0x80u >> bit));
    return reversed;
}

CResult DecodeBytes(const std::string& bytes, CQVImage& image, CQVImageFileWorkStatus* status = nullptr)
{
    CQVImageFileData data = DataOf(bytes);
    return CQVImageCodecTIFF().Decode(data, image, status);
}

EColorSequence SequenceOf(const CQVImage& image)
{
    auto* color = dynamic_cast<CQVImageExtraDataColor*>(image.GetExtraData(EImageExtraDataType_Color));
    return color ? color->GetColorSequence() : EColorSequence_Default;
}

// ---- files PIL writes, compared with PIL's decode ----------------------------------------------------

struct SPilCase
{
    const char* file;
    int page;
    const char* pilMode; // mode PIL reports for the page
    EPixelFormat format; // the page we make
    int tolerance = 0;   // largest sample difference allowed (colour conversions of different code)
};

void PrintTo(const SPilCase& item, std::ostream* out)
{
    *out << item.file << " page " << item.page;
}

class TiffAgainstPil : public testing::TestWithParam<SPilCase>
{
};
} // namespace

TEST_P(TiffAgainstPil, PixelsEqualPil)
{
    const SPilCase item = GetParam();
    ScratchFolder scratch;
    const std::vector<PilReference::SFrame> frames = PilReference::Decode(Files().File(item.file), scratch);
    ASSERT_GT(frames.size(), static_cast<size_t>(item.page));
    const PilReference::SFrame& frame = frames[static_cast<size_t>(item.page)];
    ASSERT_EQ(frame.mode, item.pilMode);
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes(item.file), image).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPageCount(), static_cast<int>(frames.size()));
    EXPECT_EQ(image.GetSelectedPageIndex(), 0);
    image.SelectPage(item.page);
    ASSERT_EQ(image.GetWidth(), frame.width);
    ASSERT_EQ(image.GetHeight(), frame.height);
    ASSERT_EQ(image.GetPixelFormat(), item.format);
    EXPECT_EQ(image.GetAlignByte(), 4);
    const std::string page = PageBytes(image);
    const std::string mode = frame.mode;
    if(mode == "RGB" || mode == "RGBA")
    {
        const int channels = mode == "RGB" ? 3 : 4;
        const std::string expected = SwapRedBlue(frame.pixels, channels);
        ASSERT_EQ(page.size(), expected.size());
        int largest = 0;
        for(size_t i = 0; i < page.size(); ++i)
            largest = std::max(largest,
                               std::abs(static_cast<unsigned char>(page[i]) - static_cast<unsigned char>(expected[i])));
        EXPECT_LE(largest, item.tolerance);
        EXPECT_EQ(SequenceOf(image), channels == 3 ? EColorSequence_BGR : EColorSequence_BGRA);
    }
    else if(mode == "1")
    {
        // PIL: first pixel in the highest bit; the page: in the lowest. Both: 1 is white.
        std::string expected = frame.pixels;
        for(char& c : expected)
            c = static_cast<char>(Reversed(static_cast<unsigned char>(c)));
        EXPECT_TRUE(page == expected);
    }
    else if(mode == "P")
    {
        // One channel: the luma of each palette colour by the codec's integer weights.
        ASSERT_EQ(page.size(), frame.pixels.size());
        for(size_t i = 0; i < page.size(); ++i)
        {
            const size_t entry = static_cast<unsigned char>(frame.pixels[i]) * 3u;
            const unsigned int r = static_cast<unsigned char>(frame.palette[entry]);
            const unsigned int g = static_cast<unsigned char>(frame.palette[entry + 1]);
            const unsigned int b = static_cast<unsigned char>(frame.palette[entry + 2]);
            ASSERT_EQ(static_cast<unsigned char>(page[i]), (4899 * r + 9617 * g + 1868 * b + 8192) >> 14) << i;
        }
    }
    else if(mode == "CMYK")
    {
        // libtiff's CMYK rendering and PIL's conversion differ by rounding; A is opaque.
        const std::vector<PilReference::SFrame> rgb = PilReference::Decode(Files().File(item.file), scratch, "RGB");
        ASSERT_EQ(rgb.size(), 1u);
        ASSERT_EQ(page.size(), rgb[0].pixels.size() / 3 * 4);
        for(size_t i = 0; i < page.size() / 4; ++i)
        {
            for(int c = 0; c < 3; ++c)
                EXPECT_NEAR(static_cast<unsigned char>(page[4 * i + c]),
                            static_cast<unsigned char>(rgb[0].pixels[3 * i + 2 - c]), 1);
            EXPECT_EQ(static_cast<unsigned char>(page[4 * i + 3]), 255);
        }
    }
    else
    {
        // L, I;16, I (int32), F: the same bytes.
        EXPECT_TRUE(page == frame.pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TiffAgainstPil,
    testing::Values(
        SPilCase{"multipage.tif", 0, "L", EPixelFormat_C1_U8}, SPilCase{"multipage.tif", 1, "RGB", EPixelFormat_C3_U8},
        SPilCase{"multipage.tif", 2, "RGBA", EPixelFormat_C4_U8}, SPilCase{"lzw.tif", 0, "RGB", EPixelFormat_C3_U8},
        SPilCase{"deflate.tif", 0, "RGB", EPixelFormat_C3_U8}, SPilCase{"gray16.tif", 0, "I;16", EPixelFormat_C1_U16},
        SPilCase{"float.tif", 0, "F", EPixelFormat_C1_F32}, SPilCase{"int32.tif", 0, "I", EPixelFormat_C1_S32},
        SPilCase{"palette.tif", 0, "P", EPixelFormat_C1_U8}, SPilCase{"palette-lzw.tif", 0, "P", EPixelFormat_C1_U8},
        SPilCase{"bilevel.tif", 0, "1", EPixelFormat_C1_U1}, SPilCase{"bilevel-g4.tif", 0, "1", EPixelFormat_C1_U1},
        SPilCase{"cmyk.tif", 0, "CMYK", EPixelFormat_C4_U8}, SPilCase{"planar8.tif", 0, "RGB", EPixelFormat_C3_U8},
        SPilCase{"tiled8.tif", 0, "RGB", EPixelFormat_C3_U8}, SPilCase{"rgb-jpeg.tif", 0, "RGB", EPixelFormat_C3_U8},
        SPilCase{"ycbcr-jpeg.tif", 0, "RGB", EPixelFormat_C3_U8, 3},
        SPilCase{"palette-bottom-up.tif", 0, "P", EPixelFormat_C1_U8}),
    [](const testing::TestParamInfo<SPilCase>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.')) + "_" + std::to_string(info.param.page);
        for(char& c : name)
            if(c == '-')
                c = '_';
        return name;
    });

// ---- files built by the script, compared with the values written --------------------------------------

namespace
{
struct SBuiltCase
{
    const char* name;
    EPixelFormat format;
};

void PrintTo(const SBuiltCase& item, std::ostream* out)
{
    *out << item.name;
}

class TiffBuiltFiles : public testing::TestWithParam<SBuiltCase>
{
};
} // namespace

// 16-bit colour and gray with alpha, planar and tiled layouts, 32- and 64-bit integers as the
// SampleFormat says (unsigned when the tag is absent), floating colour and gray.
TEST_P(TiffBuiltFiles, PageHoldsTheValuesWritten)
{
    const SBuiltCase item = GetParam();
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes(std::string(item.name) + ".tif"), image).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPixelFormat(), item.format);
    const std::string expected = FileBytes(std::string(item.name) + ".page");
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(PageBytes(image) == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TiffBuiltFiles,
    testing::Values(SBuiltCase{"rgb16", EPixelFormat_C3_U16}, SBuiltCase{"rgba16", EPixelFormat_C4_U16},
                    SBuiltCase{"graya16", EPixelFormat_C1_U16}, SBuiltCase{"planar8", EPixelFormat_C3_U8},
                    SBuiltCase{"planar16", EPixelFormat_C3_U16}, SBuiltCase{"tiled8", EPixelFormat_C3_U8},
                    SBuiltCase{"tiled16", EPixelFormat_C1_U16}, SBuiltCase{"uint32", EPixelFormat_C1_U32},
                    SBuiltCase{"uint32-untagged", EPixelFormat_C1_U32}, SBuiltCase{"int64", EPixelFormat_C1_S64},
                    SBuiltCase{"int16", EPixelFormat_C1_S16}, SBuiltCase{"rgb-uint32", EPixelFormat_C3_U32},
                    SBuiltCase{"float32-rgb", EPixelFormat_C3_F32}, SBuiltCase{"float64-gray", EPixelFormat_C1_F64},
                    SBuiltCase{"float64-rgb-tiled", EPixelFormat_C3_F64},
                    SBuiltCase{"bottom-up16", EPixelFormat_C1_U16}, SBuiltCase{"big-endian-rgb16", EPixelFormat_C3_U16},
                    SBuiltCase{"big-endian-float64", EPixelFormat_C1_F64},
                    SBuiltCase{"big-endian-int32", EPixelFormat_C1_S32}),
    [](const testing::TestParamInfo<SBuiltCase>& info) {
        std::string name = info.param.name;
        for(char& c : name)
            if(c == '-')
                c = '_';
        return name;
    });

// The file byte 0x80 (first pixel set) is the page byte 0x01 for min-is-black and 0xFE for min-is-white.
TEST(TiffCodecTest, BilevelPhotometric)
{
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes("bilevel-1.tif"), image).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPixelFormat(), EPixelFormat_C1_U1);
    EXPECT_EQ(image.GetBuffer()[0], 0x01);
    ASSERT_EQ(DecodeBytes(FileBytes("bilevel-0.tif"), image).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetBuffer()[0], 0xFE);
}

// ---- files other tools write ----------------------------------------------------------------------------

namespace
{
// A gray PGM of width x height with maximum 255 or 65535 at path; its samples as a page of that depth
// holds them (16-bit samples little-endian).
std::string WriteGrayPgm(const std::string& path, int width, int height, int maximum)
{
    std::string file =
        "P5 " + std::to_string(width) + " " + std::to_string(height) + " " + std::to_string(maximum) + "\n";
    std::string samples;
    for(int y = 0; y < height; ++y)
        for(int x = 0; x < width; ++x)
        {
            const unsigned value = static_cast<unsigned>(x * 4099 + y * 977 + 3) % (maximum + 1u);
            if(maximum > 255)
            {
                file += static_cast<char>(value >> 8);
                file += static_cast<char>(value & 0xFF);
                samples += static_cast<char>(value & 0xFF);
                samples += static_cast<char>(value >> 8);
            }
            else
            {
                file += static_cast<char>(value);
                samples += static_cast<char>(value);
            }
        }
    ScratchFolder::WriteBytes(path, file);
    return samples;
}

// Sets a SHORT or LONG tag of the first directory of a little-endian classic TIFF.
void SetTag(std::string& file, int tag, unsigned value)
{
    const auto read = [&](size_t at, int bytes) {
        unsigned v = 0;
        for(int k = bytes - 1; k >= 0; --k)
            v = v << 8 | static_cast<unsigned char>(file[at + static_cast<size_t>(k)]);
        return v;
    };
    const size_t directory = read(4, 4);
    const unsigned count = read(directory, 2);
    for(unsigned i = 0; i < count; ++i)
    {
        const size_t entry = directory + 2 + 12 * i;
        if(static_cast<int>(read(entry, 2)) != tag)
            continue;
        const int bytes = read(entry + 2, 2) == 3 ? 2 : 4;
        for(int k = 0; k < bytes; ++k)
            file[entry + 8 + static_cast<size_t>(k)] = static_cast<char>(value >> (8 * k));
        return;
    }
    ADD_FAILURE() << "no tag " << tag;
}
} // namespace

// Gray samples whose 0 is white (netpbm: pnmtotiff -miniswhite in.pgm) come out as the gray the PGM
// holds, at 8 and 16 bits.
TEST(TiffCodecTest, MinIsWhiteGrayFromNetpbm)
{
    PIXORIA_REQUIRE_TOOL("pnmtotiff");
    PIXORIA_REQUIRE_TOOL("tiffinfo");
    ScratchFolder scratch;
    for(const int maximum : {255, 65535})
    {
        SCOPED_TRACE(maximum);
        const std::string samples = WriteGrayPgm(scratch.File("in.pgm"), 13, 7, maximum);
        const std::string tiff = scratch.File("min-is-white.tif");
        ASSERT_TRUE(OutsideTools::Run("pnmtotiff -miniswhite " + OutsideTools::Quoted(scratch.File("in.pgm")) + " > " +
                                      OutsideTools::Quoted(tiff)));
        ASSERT_TRUE(OutsideTools::Run("tiffinfo " + OutsideTools::Quoted(tiff) + " | grep -q min-is-white"));
        CQVImage image;
        ASSERT_EQ(DecodeBytes(ScratchFolder::ReadBytes(tiff), image).GetResultCode(), EResult_OK);
        ASSERT_EQ(image.GetPixelFormat(), maximum > 255 ? EPixelFormat_C1_U16 : EPixelFormat_C1_U8);
        EXPECT_TRUE(PageBytes(image) == samples);
    }
}

// 1-bit pages in tiles (libtiff: tiffcp -t -w 16 -l 16, uncompressed and with fax and LZW coding)
// are the pages of the same picture in strips (netpbm: pnmtotiff in.pbm).
TEST(TiffCodecTest, TiledBilevelFromTiffcp)
{
    PIXORIA_REQUIRE_TOOL("pnmtotiff");
    PIXORIA_REQUIRE_TOOL("tiffcp");
    ScratchFolder scratch;
    const int width = 37;
    const int height = 29;
    std::string pbm = "P4 " + std::to_string(width) + " " + std::to_string(height) + "\n";
    std::string expected; // the page: 1 white, the first pixel in the lowest bit
    for(int y = 0; y < height; ++y)
        for(int byte = 0; byte < (width + 7) / 8; ++byte)
        {
            unsigned char stored = 0;
            unsigned char page = 0;
            for(int bit = 0; bit < 8 && byte * 8 + bit < width; ++bit)
            {
                const bool black = (byte * 8 + bit) * 3 % 5 == y % 5 || y == 0;
                stored = static_cast<unsigned char>(stored | (black ? 0x80u >> bit : 0u));
                page = static_cast<unsigned char>(page | (black ? 0u : 1u << bit));
            }
            pbm += static_cast<char>(stored);
            expected += static_cast<char>(page);
        }
    ScratchFolder::WriteBytes(scratch.File("in.pbm"), pbm);
    const std::string striped = scratch.File("striped.tif");
    ASSERT_TRUE(OutsideTools::Run("pnmtotiff " + OutsideTools::Quoted(scratch.File("in.pbm")) + " > " +
                                  OutsideTools::Quoted(striped)));
    CQVImage image;
    ASSERT_EQ(DecodeBytes(ScratchFolder::ReadBytes(striped), image).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPixelFormat(), EPixelFormat_C1_U1);
    EXPECT_TRUE(PageBytes(image) == expected);
    for(const char* compression : {"none", "g4", "g3", "lzw"})
    {
        SCOPED_TRACE(compression);
        const std::string tiled = scratch.File(std::string("tiled-") + compression + ".tif");
        ASSERT_TRUE(OutsideTools::Run("tiffcp -t -w 16 -l 16 -c " + std::string(compression) + " " +
                                      OutsideTools::Quoted(striped) + " " + OutsideTools::Quoted(tiled)));
        CQVImage tiles;
        ASSERT_EQ(DecodeBytes(ScratchFolder::ReadBytes(tiled), tiles).GetResultCode(), EResult_OK);
        ASSERT_EQ(tiles.GetPixelFormat(), EPixelFormat_C1_U1);
        EXPECT_TRUE(PageBytes(tiles) == expected);
    }
}

// Colour multiplied by alpha (ImageMagick: convert -define tiff:alpha=associated) comes out as the
// straight colour of the picture it was written from, at 8 and 16 bits. The colours and alphas are
// chosen so that multiplying and dividing back are exact; where alpha is 0 no colour is kept.
TEST(TiffCodecTest, AssociatedAlphaFromImageMagick)
{
    PIXORIA_REQUIRE_TOOL(OutsideTools::ImageMagick);
    ScratchFolder scratch;
    const int width = 18;
    const int alphas[] = {255, 153, 85, 51, 0};
    const int height = 5;
    std::string rgba;
    for(int y = 0; y < height; ++y)
        for(int x = 0; x < width; ++x)
        {
            rgba += static_cast<char>(std::min(x * 15, 255));
            rgba += static_cast<char>((x + y) * 15 % 255);
            rgba += static_cast<char>((17 - x) * 15);
            rgba += static_cast<char>(alphas[y]);
        }
    ScratchFolder::WriteBytes(scratch.File("in.rgba"), rgba);
    for(const int depth : {8, 16})
    {
        SCOPED_TRACE(depth);
        const std::string tiff = scratch.File("associated.tif");
        ASSERT_TRUE(OutsideTools::Run(
            std::string(OutsideTools::ImageMagick) + " -size " + std::to_string(width) + "x" + std::to_string(height) +
            " -depth 8 rgba:" + OutsideTools::Quoted(scratch.File("in.rgba")) + " -depth " + std::to_string(depth) +
            " -define tiff:alpha=associated " + OutsideTools::Quoted(tiff)));
        CQVImage image;
        ASSERT_EQ(DecodeBytes(ScratchFolder::ReadBytes(tiff), image).GetResultCode(), EResult_OK);
        ASSERT_EQ(image.GetChannels(), 4);
        ASSERT_EQ(image.GetDepth(), depth);
        EXPECT_EQ(SequenceOf(image), EColorSequence_BGRA);
        const int scale = depth == 16 ? 257 : 1;
        for(int y = 0; y < height; ++y)
            for(int x = 0; x < width; ++x)
            {
                const unsigned char* source = reinterpret_cast<const unsigned char*>(rgba.data()) + (y * width + x) * 4;
                const unsigned char* row = image.GetBuffer() + y * image.GetWidthStepByte();
                const auto sample = [&](int k) {
                    return depth == 16 ? reinterpret_cast<const unsigned short*>(row)[x * 4 + k]
                                       : static_cast<unsigned>(row[x * 4 + k]);
                };
                ASSERT_EQ(sample(3), source[3] * scale) << x << "," << y;
                if(source[3] == 0)
                    continue;
                EXPECT_EQ(sample(0), source[2] * scale) << x << "," << y;
                EXPECT_EQ(sample(1), source[1] * scale) << x << "," << y;
                EXPECT_EQ(sample(2), source[0] * scale) << x << "," << y;
            }
    }
}

// Headers that declare far more pixels than their data can decode to are refused before the page is
// made: a 136-byte uncompressed 1-bit file of 738,197,512 x 2 pixels, and a Deflate gray file of netpbm
// (pnmtotiff -flate in.pgm, 13 x 7) declared 16000 x 16000. Both are damaged pages (the decode goes on
// with the next directory).
TEST(TiffCodecTest, HostileSizesAreRefusedBeforeThePageIsMade)
{
    PIXORIA_REQUIRE_TOOL("pnmtotiff");
    const std::string wideBilevel(
        "\x49\x49\x2a\x00\x0a\x00\x00\x00\x80\x80\x0a\x00\x00\x01\x04\x00\x01\x00\x00\x00\x08\x00\x00\x2c"
        "\x01\x01\x04\x00\x01\x00\x00\x00\x02\x00\x00\x00\x02\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00"
        "\x03\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00\x06\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00"
        "\x11\x01\x04\x00\x01\x00\x00\x00\x08\x00\x00\x00\x15\x01\x03\x00\x01\x00\x00\x00\x01\x00\x00\x00"
        "\x16\x01\x04\x00\x01\x00\x00\x00\x02\x00\x00\x00\x17\x01\x04\x00\x01\x00\x00\x00\x02\x00\x00\x00"
        "\xff\xff\xff\x03\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00",
        136);
    ScratchFolder scratch;
    WriteGrayPgm(scratch.File("in.pgm"), 13, 7, 255);
    ASSERT_TRUE(OutsideTools::Run("pnmtotiff -flate " + OutsideTools::Quoted(scratch.File("in.pgm")) + " > " +
                                  OutsideTools::Quoted(scratch.File("flate.tif")) + " 2>/dev/null"));
    std::string deflate = ScratchFolder::ReadBytes(scratch.File("flate.tif"));
    CQVImage small;
    ASSERT_EQ(DecodeBytes(deflate, small).GetResultCode(), EResult_OK);
    SetTag(deflate, 256, 16000);
    SetTag(deflate, 257, 16000);
    SetTag(deflate, 278, 16000);
    for(const std::string* file : {&wideBilevel, static_cast<const std::string*>(&deflate)})
    {
        CQVImage image;
        EXPECT_EQ(DecodeBytes(*file, image).GetResultCode(), EResult_FailedToProcess);
        EXPECT_EQ(image.GetPageCount(), 1);
        EXPECT_EQ(image.GetBuffer(), nullptr);
    }
}

// ---- writing -------------------------------------------------------------------------------------------

namespace
{
// A page of the format filled with a pattern that uses every byte of the samples.
void FillSelectedPage(CQVImage& image, long long width, long long height, EPixelFormat format, int seed)
{
    ASSERT_EQ(image.Create(width, height, CMultiVar<double>(), format, 4).GetResultCode(), EResult_OK);
    unsigned char* const* rows = image.GetYOffsetTable();
    const long long rowBytes = image.GetDepth() < 8 ? (width * image.GetChannels() * image.GetDepth() + 7) / 8
                                                    : width * image.GetPixelSizeByte();
    const long long stride = image.GetWidthStepByte();
    for(long long y = 0; y < height; ++y)
    {
        for(long long i = 0; i < stride; ++i)
            rows[y][i] = i < rowBytes ? static_cast<unsigned char>((i * 31 + y * 17 + seed * 101) % 251) : 0;
        // Bits past the width of a 1-bit row are padding, kept 0.
        if(image.GetDepth() == 1 && width % 8 != 0)
            rows[y][rowBytes - 1] &= static_cast<unsigned char>((1u << (width % 8)) - 1);
        if(image.IsFloatingPoint())
        {
            // Finite values only: 0.5 steps.
            for(long long x = 0; x < width * image.GetChannels(); ++x)
            {
                if(image.GetDepth() == 32)
                    reinterpret_cast<float*>(rows[y])[x] = static_cast<float>((x * 7 + y * 3 + seed) % 97) * 0.5f - 20;
                else
                    reinterpret_cast<double*>(rows[y])[x] =
                        static_cast<double>((x * 5 + y * 11 + seed) % 89) * 0.25 - 7;
            }
        }
        if(image.GetDepth() > 8 && image.GetDepth() < 16)
            for(long long x = 0; x < width * image.GetChannels(); ++x)
                reinterpret_cast<unsigned short*>(rows[y])[x] &=
                    static_cast<unsigned short>((1u << image.GetDepth()) - 1);
    }
    if(image.GetChannels() >= 3)
    {
        CQVImageExtraDataColor color;
        color.SetColorSequence(image.GetChannels() == 4 ? EColorSequence_BGRA : EColorSequence_BGR);
        image.AddExtraData(color);
    }
}

const EPixelFormat WritableFormats[] = {
    EPixelFormat_C1_U1,  EPixelFormat_C1_U8,  EPixelFormat_C1_U12, EPixelFormat_C1_U16,
    EPixelFormat_C3_U8,  EPixelFormat_C4_U8,  EPixelFormat_C3_U16, EPixelFormat_C4_U16,
    EPixelFormat_C1_F32, EPixelFormat_C1_F64, EPixelFormat_C3_F32, EPixelFormat_C3_F64,
};

// Tags of each directory of a TIFF as PIL reads them: "compression predictor subfiletype pagenumber".
std::vector<std::string> DirectoryTags(const std::string& file, const ScratchFolder& scratch)
{
    const std::string script = scratch.File("tags.py");
    ScratchFolder::WriteBytes(script, "import sys\nfrom PIL import Image\n"
                                      "im = Image.open(sys.argv[1])\nout = open(sys.argv[2], 'w')\n"
                                      "for k in range(im.n_frames):\n"
                                      "    im.seek(k)\n    t = im.tag_v2\n"
                                      "    pn = t.get(297, (-1, -1))\n"
                                      "    out.write('%d %d %d %d,%d\\n' % (t.get(259, -1), t.get(317, 1), "
                                      "t.get(254, -1), pn[0], pn[1]))\n");
    std::vector<std::string> lines;
    if(!PilReference::RunScript(script, {file, scratch.File("tags.txt")}))
        return lines;
    std::ifstream in(scratch.File("tags.txt"));
    for(std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

// Every writable page kind, compressed and not, in one file: our decoder gives back the same pages.
TEST(TiffCodecTest, EveryWritableKindRoundTrips)
{
    for(const bool compress : {false, true})
    {
        CQVImage image;
        int index = 0;
        for(const EPixelFormat format : WritableFormats)
        {
            if(index > 0)
                image.SelectPage(image.CreatePage(-1));
            FillSelectedPage(image, 37 + index, 11 + index % 3, format, index);
            ++index;
        }
        CQVImageFileData data;
        ASSERT_EQ(CQVImageCodecTIFF().Encode(image, data, compress, 6, nullptr).GetResultCode(), EResult_OK);
        CQVImage back;
        ASSERT_EQ(CQVImageCodecTIFF().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
        ASSERT_EQ(back.GetPageCount(), image.GetPageCount());
        for(int page = 0; page < image.GetPageCount(); ++page)
        {
            image.SelectPage(page);
            back.SelectPage(page);
            const EPixelFormat format = image.GetPixelFormat();
            // 12-bit samples come back in a 16-bit page with the same values.
            EXPECT_EQ(back.GetPixelFormat(), format == EPixelFormat_C1_U12 ? EPixelFormat_C1_U16 : format) << format;
            EXPECT_TRUE(PageBytes(back) == PageBytes(image)) << format;
            EXPECT_EQ(back.IsColor(), image.IsColor());
        }
    }
}

// The kinds PIL has modes for (1-bit, L, I;16, RGB, RGBA, F) read in PIL as the same samples; the
// directories carry LZW with horizontal differencing for 8 and 16 bits when compressing, never for
// 1-bit and floating pages, and every directory is a page with its number.
TEST(TiffCodecTest, OurFilesReadInPil)
{
    const EPixelFormat formats[] = {EPixelFormat_C1_U1, EPixelFormat_C1_U8, EPixelFormat_C1_U16,
                                    EPixelFormat_C3_U8, EPixelFormat_C4_U8, EPixelFormat_C1_F32};
    ScratchFolder scratch;
    for(const bool compress : {false, true})
    {
        CQVImage image;
        int index = 0;
        for(const EPixelFormat format : formats)
        {
            if(index > 0)
                image.SelectPage(image.CreatePage(-1));
            FillSelectedPage(image, 37 + index, 11 + index % 3, format, index);
            ++index;
        }
        CQVImageFileData data;
        ASSERT_EQ(CQVImageCodecTIFF().Encode(image, data, compress, 6, nullptr).GetResultCode(), EResult_OK);
        const std::string file = scratch.File(compress ? "lzw.tif" : "plain.tif");
        ScratchFolder::WriteBytes(file, BytesOf(data));
        const std::vector<PilReference::SFrame> frames = PilReference::Decode(file, scratch);
        ASSERT_EQ(frames.size(), std::size(formats));
        for(int page = 0; page < image.GetPageCount(); ++page)
        {
            image.SelectPage(page);
            const PilReference::SFrame& frame = frames[static_cast<size_t>(page)];
            EXPECT_EQ(frame.width, image.GetWidth());
            if(frame.mode == "RGB" || frame.mode == "RGBA")
            {
                EXPECT_TRUE(SwapRedBlue(frame.pixels, frame.mode == "RGB" ? 3 : 4) == PageBytes(image)) << page;
            }
            else if(frame.mode == "1")
            {
                // Whole bytes only: the bits past the width are padding.
                const std::string expected = PageBytes(image);
                const size_t rowBytes = static_cast<size_t>((image.GetWidth() + 7) / 8);
                ASSERT_EQ(frame.pixels.size(), expected.size());
                for(size_t i = 0; i < expected.size(); ++i)
                {
                    if(image.GetWidth() % 8 == 0 || (i + 1) % rowBytes != 0)
                    {
                        EXPECT_EQ(static_cast<unsigned char>(frame.pixels[i]),
                                  Reversed(static_cast<unsigned char>(expected[i])))
                            << i;
                    }
                }
            }
            else
            {
                EXPECT_TRUE(frame.pixels == PageBytes(image)) << page << " " << frame.mode;
            }
        }
        const std::vector<std::string> tags = DirectoryTags(file, scratch);
        ASSERT_EQ(tags.size(), std::size(formats));
        for(size_t page = 0; page < tags.size(); ++page)
        {
            const EPixelFormat format = formats[page];
            const bool lzw = compress && format != EPixelFormat_C1_U1 && format != EPixelFormat_C1_F32;
            const std::string expected = std::string(lzw ? "5 2" : "1 1") + " 2 " + std::to_string(page) + "," +
                                         std::to_string(std::size(formats));
            EXPECT_EQ(tags[page], expected) << format;
        }
    }
}

// Compression level 0 turns compression off; only the selected page is written when the data asks.
TEST(TiffCodecTest, LevelZeroAndOnlyCurrentPage)
{
    ScratchFolder scratch;
    CQVImage image;
    for(int page = 0; page < 3; ++page)
    {
        if(page > 0)
            image.SelectPage(image.CreatePage(-1));
        FillSelectedPage(image, 20, 10, EPixelFormat_C1_U16, page);
    }
    image.SelectPage(1);
    CQVImageFileData data;
    data.SetOnlyCurrentPage(true);
    ASSERT_EQ(CQVImageCodecTIFF().Encode(image, data, true, 0, nullptr).GetResultCode(), EResult_OK);
    EXPECT_TRUE(data.IsOnlyCurrentPage());
    ScratchFolder::WriteBytes(scratch.File("one.tif"), BytesOf(data));
    const std::vector<std::string> tags = DirectoryTags(scratch.File("one.tif"), scratch);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0], "1 1 2 0,1");
    CQVImage back;
    ASSERT_EQ(CQVImageCodecTIFF().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
    ASSERT_EQ(back.GetPageCount(), 1);
    EXPECT_TRUE(PageBytes(back) == PageBytes(image));
}

// Every page to be written is checked first: a bad page anywhere writes nothing.
TEST(TiffCodecTest, EncodeRefusesPagesItCannotWrite)
{
    struct SCase
    {
        EPixelFormat format;
        int alignByte;
        EResult code;
    };
    const SCase cases[] = {
        {CQVImage::MakePixelFormat(2, 8, EValueType_Unsigned, false), 4, EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(5, 8, EValueType_Unsigned, false), 4, EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(4, 32, EValueType_FloatingPoint, false), 4, EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(2, 32, EValueType_FloatingPoint, false), 4, EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(3, 1, EValueType_Unsigned, false), 4, EResult_UnsupportedChannels},
        {EPixelFormat_C1_U32, 4, EResult_UnsupportedDepth},
        {EPixelFormat_C1_U64, 4, EResult_UnsupportedDepth},
        {EPixelFormat_C1_U4, 4, EResult_UnsupportedDepth},
        {EPixelFormat_C1_S16, 4, EResult_UnsupportedFormat},
        {EPixelFormat_C1_U8, 1, EResult_UnsupportedFormat},
        {CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, true), 4, EResult_UnsupportedFormat},
    };
    for(const SCase& item : cases)
    {
        for(const int badPage : {0, 2})
        {
            CQVImage image;
            for(int page = 0; page < 3; ++page)
            {
                if(page > 0)
                    image.SelectPage(image.CreatePage(-1));
                ASSERT_EQ(image
                              .Create(9, 5, CMultiVar<double>(), page == badPage ? item.format : EPixelFormat_C1_U8,
                                      page == badPage ? item.alignByte : 4)
                              .GetResultCode(),
                          EResult_OK);
            }
            image.SelectPage(1);
            CQVImageFileData data = DataOf("keep");
            EXPECT_EQ(CQVImageCodecTIFF().Encode(image, data, true, 3, nullptr).GetResultCode(), item.code)
                << item.format << " on page " << badPage;
            EXPECT_EQ(BytesOf(data), "keep");
        }
    }
}

TEST(TiffCodecTest, AbortKeepsTheOldBytes)
{
    CQVImage image;
    FillSelectedPage(image, 10, 10, EPixelFormat_C1_U8, 0);
    CQVImageFileWorkStatus status;
    status.Abort();
    CQVImageFileData data = DataOf("keep");
    EXPECT_EQ(CQVImageCodecTIFF().Encode(image, data, true, 3, &status).GetResultCode(), EResult_Abort);
    EXPECT_EQ(BytesOf(data), "keep");
    CQVImage decoded;
    EXPECT_EQ(DecodeBytes(FileBytes("multipage.tif"), decoded, &status).GetResultCode(), EResult_Abort);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
}

// ---- damaged files -------------------------------------------------------------------------------------

// A damaged page before good ones is reported, and the good pages are still read.
TEST(TiffCodecTest, DamagedMiddlePageIsReported)
{
    CQVImage image;
    EXPECT_EQ(DecodeBytes(FileBytes("damaged-middle.tif"), image).GetResultCode(), EResult_FailedToProcess);
    ASSERT_EQ(image.GetPageCount(), 3);
    const std::string expected = FileBytes("damaged-middle.page");
    image.SelectPage(0);
    const std::string first = PageBytes(image);
    image.SelectPage(2);
    const std::string last = PageBytes(image);
    EXPECT_TRUE(expected.substr(0, first.size()) == first);
    EXPECT_TRUE(expected.substr(expected.size() - last.size()) == last);
    image.SelectPage(1);
    EXPECT_EQ(image.GetChannels(), 3);
    const std::string middle = PageBytes(image);
    EXPECT_EQ(std::count(middle.begin(), middle.end(), 0), static_cast<long>(middle.size()));
}

// The second of three strips of the last page lies outside the file: the other strips are read and the
// decode gives EResult_FailedToProcess; the lost rows are 0.
TEST(TiffCodecTest, DamagedStripKeepsTheOthers)
{
    CQVImage image;
    EXPECT_EQ(DecodeBytes(FileBytes("damaged-strip.tif"), image).GetResultCode(), EResult_FailedToProcess);
    ASSERT_EQ(image.GetPixelFormat(), EPixelFormat_C3_U8);
    const std::string expected = FileBytes("damaged-strip.page");
    const std::string page = PageBytes(image);
    ASSERT_EQ(page.size(), expected.size());
    const size_t rowBytes = 12 * 3;
    EXPECT_TRUE(page.substr(0, 4 * rowBytes) == expected.substr(0, 4 * rowBytes));
    EXPECT_EQ(page.substr(4 * rowBytes, 4 * rowBytes), std::string(4 * rowBytes, '\0'));
    EXPECT_TRUE(page.substr(8 * rowBytes) == expected.substr(8 * rowBytes));
}

TEST(TiffCodecTest, DirectoryWithoutPhotometricInterpretation)
{
    ScratchFolder scratch;
    const std::wstring path = Files().WideFile("no-photometric.tif");
    int count = -1;
    EXPECT_EQ(CQVImageCodecTIFF().GetPageCount(path.c_str(), count).GetResultCode(), EResult_OK);
    EXPECT_EQ(count, 1);
    CQVImage image;
    EXPECT_EQ(DecodeBytes(FileBytes("no-photometric.tif"), image).GetResultCode(), EResult_FailedToProcess);
    EXPECT_EQ(image.GetPageCount(), 2);
}

// Every truncation and many changed bytes give a code and an image of at least one page (under ASan:
// without reading outside the data).
TEST(TiffCodecTest, DamagedFilesGiveCodes)
{
    for(const char* name : {"multipage.tif", "lzw.tif", "tiled8.tif", "planar16.tif", "palette-lzw.tif",
                            "bilevel-g4.tif", "float64-rgb-tiled.tif", "deflate.tif"})
    {
        const std::string file = FileBytes(name);
        ASSERT_FALSE(file.empty());
        for(size_t length = 0; length < file.size(); length += 1 + length / 12)
        {
            CQVImage image;
            DecodeBytes(file.substr(0, length), image);
            EXPECT_GE(image.GetPageCount(), 1);
        }
        unsigned int seed = 777;
        for(int round = 0; round < 300; ++round)
        {
            std::string damaged = file;
            for(int k = 0; k < 3; ++k)
            {
                seed = seed * 1103515245u + 12345u;
                damaged[(seed >> 8) % damaged.size()] = static_cast<char>(seed >> 24);
            }
            CQVImage image;
            DecodeBytes(damaged, image);
            EXPECT_GE(image.GetPageCount(), 1);
        }
    }
}

// ---- frame: signature, page count by path, one page by path, the image's Load and Save ------------------

TEST(TiffCodecTest, SignatureTest)
{
    CQVImageCodecTIFF codec;
    EXPECT_EQ(codec.CheckSignature(DataOf(FileBytes("lzw.tif"))).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf("II*")).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf("MM")).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf(std::string("II+\0", 4))).GetResultCode(), EResult_DifferentType);
    EXPECT_EQ(codec.CheckSignature(DataOf("II")).GetResultCode(), EResult_DifferentType);
    EXPECT_EQ(codec.CheckSignature(DataOf("M")).GetResultCode(), EResult_NoData);
    EXPECT_EQ(codec.CheckSignature(CQVImageFileData()).GetResultCode(), EResult_NoData);
    // "MM" that is no TIFF is taken by the test but refused by the decoder.
    CQVImage image;
    EXPECT_EQ(DecodeBytes("MM nonsense", image).GetResultCode(), EResult_FailedToProcess);
    // Through the manager, TIFF data reaches this codec.
    CQVImageFileData data = DataOf(FileBytes("multipage.tif"));
    EXPECT_EQ(CQVImageCodecManager::Decode(data, image, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetPageCount(), 3);
}

TEST(TiffCodecTest, PageCountAndOnePageByPath)
{
    const CQVImageCodecTIFF codec;
    const std::wstring path = Files().WideFile("multipage.tif");
    int count = -1;
    EXPECT_EQ(codec.GetPageCount(path.c_str(), &count).GetResultCode(), EResult_OK);
    EXPECT_EQ(count, 3);
    count = -1;
    const CQVImageCodecBase& base = codec;
    EXPECT_EQ(base.GetPageCount(path.c_str(), count).GetResultCode(), EResult_OK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(codec.GetPageCount(nullptr, &count).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(codec.GetPageCount(path.c_str(), nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_TRUE(codec.GetPageCount(Files().WideFile("missing.tif").c_str(), &count).IsFail());
    EXPECT_EQ(count, 0);

    CQVImage all;
    ASSERT_EQ(DecodeBytes(FileBytes("multipage.tif"), all).GetResultCode(), EResult_OK);
    all.SelectPage(1);
    CQVImage one;
    ASSERT_EQ(codec.DecodeSpecificPage(path.c_str(), 1, one).GetResultCode(), EResult_OK);
    EXPECT_EQ(one.GetPageCount(), 1);
    EXPECT_EQ(one.GetPixelFormat(), all.GetPixelFormat());
    EXPECT_TRUE(PageBytes(one) == PageBytes(all));
    EXPECT_EQ(codec.DecodeSpecificPage(path.c_str(), 3, one).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(codec.DecodeSpecificPage(path.c_str(), -1, one).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(codec.DecodeSpecificPage(path.c_str(), 0, nullptr).GetResultCode(), EResult_NullPointer);
}

TEST(TiffCodecTest, ImageSaveAndLoad)
{
    ScratchFolder scratch;
    CQVImage image;
    for(int page = 0; page < 3; ++page)
    {
        if(page > 0)
            image.SelectPage(image.CreatePage(-1));
        FillSelectedPage(image, 30 + page, 20, page == 1 ? EPixelFormat_C3_U8 : EPixelFormat_C1_U16, page);
    }
    ASSERT_EQ(image.Save(scratch.WideFile("saved.tif").c_str(), false, true, 6).GetResultCode(), EResult_OK);
    for(const bool delayLoad : {false, true})
    {
        CQVImage loaded;
        ASSERT_EQ(loaded.Load(scratch.WideFile("saved.tif").c_str(), false, nullptr, delayLoad).GetResultCode(),
                  EResult_OK);
        ASSERT_EQ(loaded.GetPageCount(), 3);
        for(int page = 0; page < 3; ++page)
        {
            image.SelectPage(page);
            loaded.SelectPage(page);
            EXPECT_TRUE(PageBytes(loaded) == PageBytes(image)) << page;
        }
    }
}

TEST(TiffCodecTest, WorkStatusOfADecode)
{
    CQVImageFileWorkStatus status;
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes("multipage.tif"), image, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentNumber(), 3);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
}
