// The BMP codec against PIL on a table of bitmaps that the tests write, its own files read back by
// PIL, the layout it writes, and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecBMP.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "FileDataBytes.h"
#include "OutsideTools.h"
#include "PilPageComparison.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using FileDataBytes::BytesOf;
using FileDataBytes::DataOrNoBufferOf;

int DecodeBytes(const std::string& bytes, CQVImage& image)
{
    CQVImageFileData data = DataOrNoBufferOf(bytes);
    return CQVImageCodecBMP().Decode(data, image, nullptr).GetResultCode();
}

int ColorSequenceOf(const CQVImage& image)
{
    const auto* color = dynamic_cast<const CQVImageExtraDataColor*>(image.GetExtraData(EImageExtraDataType_Color));
    return color ? static_cast<int>(color->GetColorSequence()) : -1;
}

bool IsOneEmptyPage(const CQVImage& image)
{
    return image.GetPageCount() == 1 && image.GetBuffer() == nullptr;
}

void PutUInt32(std::string& bytes, size_t offset, std::uint32_t value)
{
    for(int k = 0; k < 4; ++k)
        bytes[offset + k] = static_cast<char>(value >> (8 * k));
}

void PutUInt16(std::string& bytes, size_t offset, std::uint32_t value)
{
    bytes[offset] = static_cast<char>(value);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

// A bitmap with the 40-byte header: width, height, bit count, compression, palette (B, G, R
// entries) and pixel data given as they are stored.
std::string MakeBitmap(int width, int height, int bitCount, int compression, const std::vector<std::uint32_t>& palette,
                       const std::string& pixelData)
{
    const size_t offset = 54 + 4 * palette.size();
    std::string bytes(offset, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutUInt32(bytes, 2, static_cast<std::uint32_t>(offset + pixelData.size()));
    PutUInt32(bytes, 10, static_cast<std::uint32_t>(offset));
    PutUInt32(bytes, 14, 40);
    PutUInt32(bytes, 18, static_cast<std::uint32_t>(width));
    PutUInt32(bytes, 22, static_cast<std::uint32_t>(height));
    PutUInt16(bytes, 26, 1);
    PutUInt16(bytes, 28, static_cast<std::uint32_t>(bitCount));
    PutUInt32(bytes, 30, static_cast<std::uint32_t>(compression));
    PutUInt32(bytes, 46, static_cast<std::uint32_t>(palette.size()));
    for(size_t i = 0; i < palette.size(); ++i)
        PutUInt32(bytes, 54 + 4 * i, palette[i]);
    return bytes + pixelData;
}

std::string Codes(std::initializer_list<int> codes)
{
    return std::string(codes.begin(), codes.end());
}

// A palette whose entry 0 is the colour (B, G, R) = (3, 2, 1) and the others grey-free colours.
std::vector<std::uint32_t> RunPalette()
{
    std::vector<std::uint32_t> palette = {0x010203};
    for(std::uint32_t i = 1; i < 16; ++i)
        palette.push_back((i * 40) << 16 | (255 - i * 9) << 8 | (i * 13));
    return palette;
}

void ExpectPixel(const CQVImage& image, long long x, long long y, std::uint32_t entry)
{
    const unsigned char* pixel = image.GetBuffer() + y * image.GetWidthStepByte() + 3 * x;
    EXPECT_EQ(pixel[0], entry & 0xFF) << x << "," << y;
    EXPECT_EQ(pixel[1], entry >> 8 & 0xFF) << x << "," << y;
    EXPECT_EQ(pixel[2], entry >> 16 & 0xFF) << x << "," << y;
}

// PIL scales 5- and 6-bit fields to 0..255; the codec shifts them (a field of 31 gives 248). Both keep
// the field, so PIL's samples are brought back to their fields and shifted the same way.
void ToFieldLevels(SPilImage& reference, bool greenHasSixBits)
{
    for(size_t i = 0; i < reference.samples.size(); ++i)
    {
        const int bits = greenHasSixBits && i % 3 == 1 ? 6 : 5;
        const int top = (1 << bits) - 1;
        const int level = (reference.samples[i] * top + 127) / 255;
        reference.samples[i] = static_cast<unsigned char>(level << (8 - bits));
    }
}

struct SBitmapCase
{
    const char* file;
    int channels;
    int depth;
};

const SBitmapCase BitmapCases[] = {
    {"pil_1bit.bmp", 1, 1},
    {"pil_8bit_grey.bmp", 1, 8},
    {"pil_8bit_palette.bmp", 3, 8},
    {"pil_24bit.bmp", 3, 8},
    {"4bit.bmp", 3, 8},
    {"4bit_grey_palette.bmp", 3, 8},
    {"1bit_colour.bmp", 3, 1},
    {"1bit_core.bmp", 3, 1},
    {"8bit_top_down.bmp", 3, 8},
    {"8bit_core.bmp", 3, 8},
    {"8bit_few_colours.bmp", 3, 8},
    {"16bit_555.bmp", 3, 8},
    {"16bit_555_fields.bmp", 3, 8},
    {"16bit_565.bmp", 3, 8},
    {"16bit_565_v5.bmp", 3, 8},
    {"24bit_top_down.bmp", 3, 8},
    {"32bit_bgra_v5.bmp", 4, 8},
    {"32bit_top_down_v4.bmp", 4, 8},
    {"rle8.bmp", 3, 8},
    {"rle8_grey.bmp", 1, 8},
    {"rle4.bmp", 3, 8},
};

class BmpFiles : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new ScratchFolder;
        ASSERT_TRUE(PilReference::RunScript((PilReference::TestsFolder() / "base/codecs/bmp_test_files.py").string(),
                                            {s_folder->Path().string()}));
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    static std::string File(const std::string& name) { return s_folder->File(name); }

    static ScratchFolder* s_folder;
};

ScratchFolder* BmpFiles::s_folder = nullptr;
} // namespace

// Every form the decoder reads, against PIL: the page format, the colour block and every sample. The
// top-down 24-bit file starts at its stated pixel offset; 16-bit masks come from inside the longer
// headers; 4-bit files are colour even with a grey palette, the core header always colour.
TEST_F(BmpFiles, DecodedPixelsEqualPil)
{
    for(const SBitmapCase& c : BitmapCases)
    {
        SCOPED_TRACE(c.file);
        CQVImageFileData data;
        ASSERT_EQ(data.Read(CQVString<wchar_t>(s_folder->WideFile(c.file).c_str())).GetResultCode(), EResult_OK);
        CQVImage image;
        ASSERT_EQ(CQVImageCodecBMP().Decode(data, image, nullptr).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetChannels(), c.channels);
        EXPECT_EQ(image.GetDepth(), c.depth);
        EXPECT_EQ(image.GetAlignByte(), 4);
        EXPECT_EQ(ColorSequenceOf(image), c.channels == 1   ? -1
                                          : c.channels == 3 ? EColorSequence_BGR
                                                            : EColorSequence_BGRA);
        SPilImage reference;
        ASSERT_TRUE(PilPageComparison::Decode(File(c.file), *s_folder, reference,
                                              PilPageComparison::ModeForChannels(c.channels)));
        if(std::string(c.file).find("16bit") == 0)
            ToFieldLevels(reference, std::string(c.file).find("565") != std::string::npos);
        EXPECT_EQ(PilPageComparison::ComparePage(image, reference), "");
    }
}

// The image's own load picks the codec by the bytes; its save writes a bitmap that PIL reads back.
TEST_F(BmpFiles, ImageLoadAndSaveGoThroughTheCodec)
{
    CQVImage image;
    ASSERT_EQ(image.Load(s_folder->WideFile("pil_24bit.bmp").c_str()).GetResultCode(), EResult_OK);
    SPilImage reference;
    ASSERT_TRUE(PilPageComparison::Decode(File("pil_24bit.bmp"), *s_folder, reference, "RGB"));
    EXPECT_EQ(PilPageComparison::ComparePage(image, reference), "");

    ASSERT_EQ(image.Save(s_folder->WideFile("saved.bmp").c_str()).GetResultCode(), EResult_OK);
    SPilImage saved;
    ASSERT_TRUE(PilPageComparison::Decode(File("saved.bmp"), *s_folder, saved, "RGB"));
    EXPECT_EQ(PilPageComparison::ComparePage(image, saved), "");
}

// Pages of every kind the encoder takes, odd widths included, come back equal from PIL and from the
// codec itself. PIL reads 32-bit files without masks as RGB, so their alpha is checked by the codec.
TEST_F(BmpFiles, EncodedFilesDecodeEqualInPil)
{
    struct SPageCase
    {
        int channels;
        int depth;
        long long width;
    };
    const SPageCase cases[] = {{1, 1, 1}, {1, 1, 45}, {1, 8, 1}, {1, 8, 33},
                               {3, 8, 1}, {3, 8, 35}, {4, 8, 3}, {4, 8, 34}};
    for(const SPageCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, depth " + std::to_string(c.depth) + ", width " +
                     std::to_string(c.width));
        const long long height = 9;
        CQVImage page;
        ASSERT_EQ(page.Create(c.width, height, CMultiVar<double>(0.0),
                              CQVImage::MakePixelFormat(c.channels, c.depth, EValueType_Unsigned, false), 4)
                      .GetResultCode(),
                  EResult_OK);
        unsigned char* pixels = const_cast<unsigned char*>(page.GetBuffer());
        const long long rowBytes = (c.width * c.channels * c.depth + 7) / 8;
        for(long long y = 0; y < height; ++y)
            for(long long k = 0; k < rowBytes; ++k)
                pixels[y * page.GetWidthStepByte() + k] = static_cast<unsigned char>((k * 37 + y * 101 + 5) % 251);
        if(c.depth == 1 && c.width % 8)
            for(long long y = 0; y < height; ++y)
                pixels[y * page.GetWidthStepByte() + rowBytes - 1] &=
                    static_cast<unsigned char>((1 << (c.width % 8)) - 1);

        CQVImageFileData data;
        ASSERT_EQ(CQVImageCodecBMP().Encode(page, data, true, 6, nullptr).GetResultCode(), EResult_OK);
        const std::string file = File("encoded.bmp");
        ScratchFolder::WriteBytes(file, BytesOf(data));
        SPilImage reference;
        ASSERT_TRUE(PilPageComparison::Decode(
            file, *s_folder, reference, c.channels == 4 ? "RGB" : PilPageComparison::ModeForChannels(c.channels)));
        if(c.channels == 4)
        {
            CQVImage colour;
            ASSERT_EQ(colour
                          .Create(c.width, height, CMultiVar<double>(0.0),
                                  CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false), 4)
                          .GetResultCode(),
                      EResult_OK);
            for(long long y = 0; y < height; ++y)
                for(long long x = 0; x < c.width; ++x)
                    std::memcpy(const_cast<unsigned char*>(colour.GetBuffer()) + y * colour.GetWidthStepByte() + 3 * x,
                                page.GetBuffer() + y * page.GetWidthStepByte() + 4 * x, 3);
            EXPECT_EQ(PilPageComparison::ComparePage(colour, reference), "");
        }
        else
            EXPECT_EQ(PilPageComparison::ComparePage(page, reference), "");

        CQVImage back;
        ASSERT_EQ(CQVImageCodecBMP().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
        ASSERT_EQ(back.GetPixelFormat(), page.GetPixelFormat());
        for(long long y = 0; y < height; ++y)
            EXPECT_EQ(std::memcmp(back.GetBuffer() + y * back.GetWidthStepByte(),
                                  page.GetBuffer() + y * page.GetWidthStepByte(), static_cast<size_t>(rowBytes)),
                      0)
                << "row " << y;
    }
}

TEST(BmpCodec, EncodedLayoutOfTheSmallestGreyPage)
{
    CQVImage page(1, 1, CMultiVar<double>(77.0), CQVImage::MakePixelFormat(1, 8, EValueType_Unsigned, false));
    CQVImageFileData data;
    CQVImageFileWorkStatus status;
    ASSERT_EQ(CQVImageCodecBMP().Encode(page, data, false, 0, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Encoding);
    EXPECT_EQ(status.GetCurrentNumber(), 1);
    ASSERT_EQ(data.GetBufferSize(), 1096);
    const std::string bytes = BytesOf(data);
    auto field = [&](size_t offset) {
        return static_cast<std::uint32_t>(
            static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8 |
            static_cast<unsigned char>(bytes[offset + 2]) << 16 | static_cast<unsigned char>(bytes[offset + 3]) << 24);
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(field(2), 1082u);
    EXPECT_EQ(field(10), 1078u);
    EXPECT_EQ(field(14), 40u);
    EXPECT_EQ(field(46), 256u);
    EXPECT_EQ(field(54 + 4 * 200), 0x00C8C8C8u); // the grey ramp
    EXPECT_EQ(static_cast<unsigned char>(bytes[1078]), 77);
    EXPECT_EQ(bytes.substr(1079), std::string(1096 - 1079, '\0'));
}

// A 1-bit page keeps its first pixel in bit 0; the file holds it in the top bit.
TEST(BmpCodec, OneBitPagesReverseTheirBitsInTheFile)
{
    CQVImage page(8, 1, CMultiVar<double>(0.0), CQVImage::MakePixelFormat(1, 1, EValueType_Unsigned, false));
    const_cast<unsigned char*>(page.GetBuffer())[0] = 0x01;
    CQVImageFileData data;
    ASSERT_EQ(CQVImageCodecBMP().Encode(page, data, false, 0, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(static_cast<unsigned char>(data.GetBuffer()[62]), 0x80);
    CQVImage back;
    ASSERT_EQ(CQVImageCodecBMP().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(back.GetChannels(), 1);
    EXPECT_EQ(back.GetBuffer()[0], 0x01);
}

TEST(BmpCodec, EncodeRefusesPagesItCannotWrite)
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
        {CQVImage::MakePixelFormat(3, 1, EValueType_Unsigned, false), 4, EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(1, 16, EValueType_Unsigned, false), 4, EResult_UnsupportedDepth},
        {CQVImage::MakePixelFormat(1, 4, EValueType_Unsigned, false), 4, EResult_UnsupportedDepth},
        {CQVImage::MakePixelFormat(3, 32, EValueType_FloatingPoint, false), 4, EResult_UnsupportedDepth},
        {CQVImage::MakePixelFormat(1, 8, EValueType_Signed, false), 4, EResult_UnsupportedFormat},
        {CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, true), 4, EResult_UnsupportedFormat},
        {CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false), 1, EResult_UnsupportedFormat},
    };
    for(const SCase& c : cases)
    {
        CQVImage page(5, 3, CMultiVar<double>(0.0), c.format, c.alignByte);
        ASSERT_NE(page.GetBuffer(), nullptr) << c.format;
        CQVImageFileData data;
        EXPECT_EQ(CQVImageCodecBMP().Encode(page, data, false, 0, nullptr).GetResultCode(), c.code) << c.format;
    }
    CQVImage empty;
    CQVImageFileData data;
    EXPECT_NE(CQVImageCodecBMP().Encode(empty, data, false, 0, nullptr).GetResultCode(), EResult_OK);
}

TEST(BmpCodec, SignatureCheck)
{
    const CQVImageCodecBMP codec;
    EXPECT_EQ(codec.CheckSignature(DataOrNoBufferOf("BMxxxx")).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOrNoBufferOf("BAxxxx")).GetResultCode(), EResult_DifferentType);
    EXPECT_EQ(codec.CheckSignature(DataOrNoBufferOf("B")).GetResultCode(), EResult_NoData);
    EXPECT_EQ(codec.CheckSignature(CQVImageFileData()).GetResultCode(), EResult_NoData);
}

// Facts of the decoder that PIL does not share or that need a closed form: 16-bit 5-5-5 samples
// move by three bits, grey palettes map through the grey level, a height of -h turns the rows.
TEST(BmpCodec, ClosedFormSamples)
{
    CQVImage image;
    ASSERT_EQ(DecodeBytes(MakeBitmap(1, 1, 16, 0, {}, std::string("\xFF\x7F\0\0", 4)), image), EResult_OK);
    EXPECT_EQ(image.GetBuffer()[0], 248);
    EXPECT_EQ(image.GetBuffer()[1], 248);
    EXPECT_EQ(image.GetBuffer()[2], 248);

    std::vector<std::uint32_t> ramp;
    for(std::uint32_t i = 0; i < 256; ++i)
        ramp.push_back(i * 0x010101);
    std::string rows;
    for(int y = 0; y < 10; ++y)
        rows += std::string(1, static_cast<char>(y * 20)) + std::string(3, '\0');
    ASSERT_EQ(DecodeBytes(MakeBitmap(1, 10, 8, 0, ramp, rows), image), EResult_OK);
    ASSERT_EQ(image.GetChannels(), 1);
    for(int y = 0; y < 10; ++y)
        EXPECT_EQ(image.GetBuffer()[y * 4], (9 - y) * 20);
    ASSERT_EQ(DecodeBytes(MakeBitmap(1, -10, 8, 0, ramp, rows), image), EResult_OK);
    for(int y = 0; y < 10; ++y)
        EXPECT_EQ(image.GetBuffer()[y * 4], y * 20);
    ramp[255] = 0x0000FF;
    ASSERT_EQ(DecodeBytes(MakeBitmap(1, 10, 8, 0, ramp, rows), image), EResult_OK);
    EXPECT_EQ(image.GetChannels(), 3);
}

// Run-length codes with a closed-form result: an end of bitmap fills with palette entry 0, a delta
// skips (fills) dx pixels and dy rows, an end of line right after a full row adds no row.
TEST(BmpCodec, RunLengthCodes)
{
    const std::vector<std::uint32_t> palette = RunPalette();
    CQVImage image;
    ASSERT_EQ(DecodeBytes(MakeBitmap(5, 4, 8, 1, palette, Codes({0, 1})), image), EResult_OK);
    for(long long y = 0; y < 4; ++y)
        for(long long x = 0; x < 5; ++x)
            ExpectPixel(image, x, y, palette[0]);

    // Bottom-up: file row 0 is page row 3. Row 0: 5 x entry 1, end of line (adds nothing); row 1:
    // 2 x entry 2, delta (1, 1) to row 2 column 3, 2 x entry 3, then the end of the data.
    ASSERT_EQ(DecodeBytes(MakeBitmap(5, 4, 8, 1, palette, Codes({5, 1, 0, 0, 2, 2, 0, 2, 1, 1, 2, 3, 0, 1})), image),
              EResult_OK);
    for(long long x = 0; x < 5; ++x)
        ExpectPixel(image, x, 3, palette[1]);
    ExpectPixel(image, 0, 2, palette[2]);
    ExpectPixel(image, 1, 2, palette[2]);
    ExpectPixel(image, 2, 2, palette[0]);
    ExpectPixel(image, 4, 2, palette[0]);
    ExpectPixel(image, 2, 1, palette[0]);
    ExpectPixel(image, 3, 1, palette[3]);
    ExpectPixel(image, 4, 1, palette[3]);
    ExpectPixel(image, 0, 0, palette[0]);

    // Runs past the row's end are cut there and the row goes on to the end of line: row 0 of 3 x
    // entry 1 and a run of 4 x entry 2 cut to 2; row 1 an absolute run of 7 cut to 5.
    ASSERT_EQ(DecodeBytes(
                  MakeBitmap(5, 3, 8, 1, palette, Codes({3, 1, 4, 2, 0, 0, 0, 7, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 1})),
                  image),
              EResult_OK);
    for(long long x = 0; x < 5; ++x)
    {
        ExpectPixel(image, x, 2, palette[x < 3 ? 1 : 2]);
        ExpectPixel(image, x, 1, palette[x + 1]);
        ExpectPixel(image, x, 0, palette[0]);
    }

    // RLE4 absolute run of 5 pixels (3 bytes, padded to 4): nibbles 1 2 3 4 5.
    ASSERT_EQ(DecodeBytes(MakeBitmap(5, 1, 4, 2, palette, Codes({0, 5, 0x12, 0x34, 0x50, 0, 0, 1})), image),
              EResult_OK);
    for(long long x = 0; x < 5; ++x)
        ExpectPixel(image, x, 0, palette[x + 1]);
}

// ImageMagick's run-length files (convert in.ppm -type Palette -compress RLE BMP3:out.bmp) code each
// row through its padding to the stored row size: at widths that need padding, runs cross the row's
// end or start behind it. The page is the picture that was written.
TEST(BmpCodec, RunLengthFilesFromImageMagick)
{
    PIXORIA_REQUIRE_TOOL(OutsideTools::ImageMagick);
    ScratchFolder scratch;
    const unsigned char colours[][3] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                        {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {128, 64, 32}};
    for(const int width : {45, 46, 44})
    {
        SCOPED_TRACE(width);
        const int height = 21;
        std::string rgb;
        for(int y = 0; y < height; ++y)
            for(int x = 0; x < width; ++x)
                rgb.append(reinterpret_cast<const char*>(colours[(x / 3 + y / 4 * 3 + x * y % 2) % 8]), 3);
        const std::string ppm = "P6 " + std::to_string(width) + " " + std::to_string(height) + " 255\n" + rgb;
        ScratchFolder::WriteBytes(scratch.File("in.ppm"), ppm);
        const std::string bmp = scratch.File("rle.bmp");
        ASSERT_TRUE(OutsideTools::Run(std::string(OutsideTools::ImageMagick) + " " +
                                      OutsideTools::Quoted(scratch.File("in.ppm")) +
                                      " -type Palette -compress RLE BMP3:" + OutsideTools::Quoted(bmp)));
        const std::string file = ScratchFolder::ReadBytes(bmp);
        ASSERT_GT(file.size(), 54u);
        ASSERT_EQ(file[30], 1); // RLE8
        CQVImage image;
        ASSERT_EQ(DecodeBytes(file, image), EResult_OK);
        ASSERT_EQ(image.GetChannels(), 3);
        for(int y = 0; y < height; ++y)
            for(int x = 0; x < width; ++x)
            {
                const unsigned char* pixel = image.GetBuffer() + y * image.GetWidthStepByte() + 3 * x;
                const unsigned char* expected =
                    reinterpret_cast<const unsigned char*>(rgb.data()) + (y * width + x) * 3;
                ASSERT_TRUE(pixel[0] == expected[2] && pixel[1] == expected[1] && pixel[2] == expected[0])
                    << x << "," << y;
            }
    }
}

// Data that ends before the last row keeps what was decoded, never leaves a pixel unset, and reports
// the file as damaged.
TEST(BmpCodec, BrokenRunsGivePartialPagesWithoutUnsetPixels)
{
    const std::vector<std::uint32_t> palette = RunPalette();
    struct SCase
    {
        const char* name;
        int bitCount;
        int compression;
        std::string codes;
        int code;
        int decodedRows; // file rows (from the bottom) of entry 1; all else entry 0
    };
    const SCase cases[] = {
        {"runs after a full row without an end of line", 8, 1, Codes({6, 1, 6, 1, 7, 1}), EResult_PartialOK, 1},
        {"absolute run past the row end", 8, 1, Codes({6, 1, 0, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}), EResult_PartialOK,
         1},
        {"data ends early", 8, 1, Codes({6, 1, 0, 0, 6, 1}), EResult_PartialOK, 2},
        {"code cut in two", 8, 1, Codes({6, 1, 6}), EResult_PartialOK, 1},
        {"absolute run cut short", 8, 1, Codes({6, 1, 0, 6, 0, 0}), EResult_PartialOK, 1},
        {"absolute run past the data", 8, 1, Codes({6, 1, 0, 6}), EResult_FailedToRead, 0},
        {"first run past the row end", 8, 1, Codes({7, 1}), EResult_PartialOK, 1},
        {"RLE4 file that begins with its end", 4, 2, Codes({0, 1}), EResult_FailedToProcess, 0},
        {"RLE4 run past the row end", 4, 2, Codes({6, 0x11, 9, 0x11}), EResult_PartialOK, 1},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CQVImage image;
        ASSERT_EQ(DecodeBytes(MakeBitmap(6, 4, c.bitCount, c.compression, palette, c.codes), image), c.code);
        if(c.code != 0 && c.code != 1)
        {
            EXPECT_TRUE(IsOneEmptyPage(image));
            continue;
        }
        for(long long y = 0; y < 4; ++y)
            for(long long x = 0; x < 6; ++x)
                ExpectPixel(image, x, y, 3 - y < c.decodedRows ? palette[1] : palette[0]);
    }
}

// Damaged headers, sizes and offsets give codes and one empty page.
TEST(BmpCodec, DamagedHeadersGiveCodes)
{
    const std::string good = MakeBitmap(4, 2, 24, 0, {}, std::string(24, '\x40'));
    struct SCase
    {
        const char* name;
        size_t offset;
        int size; // 2 or 4 bytes
        std::uint32_t value;
        int code;
    };
    const SCase cases[] = {
        {"header size 20", 14, 4, 20, EResult_FailedToProcess},
        {"bit count 7", 28, 2, 7, EResult_FailedToProcess},
        {"compression 5", 30, 4, 5, EResult_FailedToProcess},
        {"RLE8 with 24 bits", 30, 4, 1, EResult_FailedToProcess},
        {"negative width", 18, 4, 0xFFFFFFFF, EResult_FailedToRead},
        {"zero height", 22, 4, 0, EResult_FailedToRead},
        {"zero width", 18, 4, 0, EResult_ZeroSize},
        {"pixel offset past the end", 10, 4, 5000, EResult_FailedToRead},
        {"pixel offset far past the end", 10, 4, 0xFFFFFFF0, EResult_FailedToRead},
        {"height beyond the data", 22, 4, 0x7FFFFFFF, EResult_FailedToRead},
        {"top-down height beyond the data", 22, 4, 0x80000000, EResult_FailedToRead},
        {"width beyond the data", 18, 4, 0x7FFFFFFF, EResult_FailedToRead},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        if(c.size == 2)
            PutUInt16(bytes, c.offset, c.value);
        else
            PutUInt32(bytes, c.offset, c.value);
        CQVImage image(3, 3, CMultiVar<double>(1.0), CQVImage::MakePixelFormat(1, 8, EValueType_Unsigned, false));
        EXPECT_EQ(DecodeBytes(bytes, image), c.code);
        EXPECT_TRUE(IsOneEmptyPage(image));
    }

    std::string palette = MakeBitmap(4, 2, 8, 0, std::vector<std::uint32_t>(4, 0x102030), std::string(8, '\1'));
    PutUInt32(palette, 46, 300);
    CQVImage image;
    EXPECT_EQ(DecodeBytes(palette, image), EResult_FailedToProcess);
    std::string masks = MakeBitmap(4, 2, 16, 3, {0xF800, 0x7E0, 0x3F}, std::string(16, '\1'));
    EXPECT_EQ(DecodeBytes(masks, image), EResult_FailedToProcess);
    EXPECT_TRUE(IsOneEmptyPage(image));
}

// Every file of the table cut at every length: no crash or over-read (the sanitizer build watches),
// and either a code with one empty page or a page with every row set.
TEST_F(BmpFiles, TruncatedFilesNeverCrash)
{
    for(const SBitmapCase& c : BitmapCases)
    {
        SCOPED_TRACE(c.file);
        const std::string whole = ScratchFolder::ReadBytes(File(c.file));
        const bool core = whole[14] == 12;
        const int bitCount = static_cast<unsigned char>(whole[core ? 24 : 28]);
        const size_t lastRowStart = whole.size() - static_cast<size_t>((37 * bitCount + 31) / 32 * 4);
        for(size_t length = 0; length < whole.size(); ++length)
        {
            CQVImage image;
            const int code = DecodeBytes(whole.substr(0, length), image);
            if(code != 0 && code != 1)
            {
                ASSERT_TRUE(IsOneEmptyPage(image)) << length;
            }
            else
            {
                ASSERT_EQ(image.GetChannels(), c.channels) << length;
                // A last stored row of one byte: the page is partial.
                if(length == lastRowStart + 1 && std::string(c.file).find("rle") == std::string::npos)
                {
                    EXPECT_EQ(code, EResult_PartialOK);
                }
            }
        }
    }
}

TEST_F(BmpFiles, DecodeReportsItsWorkAndHonoursAbort)
{
    CQVImageFileData data;
    ASSERT_EQ(data.Read(CQVString<wchar_t>(s_folder->WideFile("pil_8bit_grey.bmp").c_str())).GetResultCode(),
              EResult_OK);
    CQVImageFileWorkStatus status;
    CQVImage image;
    ASSERT_EQ(CQVImageCodecBMP().Decode(data, image, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentNumber(), 1);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);

    status.Abort();
    EXPECT_EQ(CQVImageCodecBMP().Decode(data, image, &status).GetResultCode(), EResult_Abort);
    EXPECT_TRUE(IsOneEmptyPage(image));
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
}
